#pragma once
// Numbers kept as label text: scores, counters and the pending prize live only in captions.

#include <QString>

// Reads a caption as a number: leading blanks skipped, then an optional minus and the digits that
// follow; a caption that starts with no number reads 0.
double readNumber(const QString& caption);

// Writes a whole number as a caption: a blank before a value of zero or more, a minus before a
// negative one; no grouping, no decimal point, no limit of 16 or 32 bits.
QString numberText(double value);
