#pragma once
// The about box's layout: every control at its place in twips.

#include "platform/layout/Layout.h"

#include <span>

std::span<const platform::ControlRow> aboutControls();
