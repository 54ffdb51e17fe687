#pragma once
// The board window's layout: every control and line at its place in twips.

#include "platform/layout/Layout.h"

#include <span>

std::span<const platform::ControlRow> mainFormControls();
std::span<const platform::LineRow> mainFormLines();
