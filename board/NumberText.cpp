/*
 * Converts between caption text and whole numbers, so that what numberText writes readNumber can
 * read back.
 */
#include "board/NumberText.h"

double readNumber(const QString& caption)
{
    qsizetype i = 0;
    while (i < caption.size() && caption[i] == QLatin1Char(' '))
        ++i;
    const bool negative = i < caption.size() && caption[i] == QLatin1Char('-');
    if (negative)
        ++i;
    double value = 0;
    // The scan ends at the first character that is no digit: "12.5" gives 12, and an empty caption
    // gives 0.
    for (; i < caption.size() && caption[i] >= QLatin1Char('0') && caption[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (caption[i].unicode() - u'0');
    return negative ? -value : value;
}

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral(" 0"); // never "-0"
    const QString digits = QString::number(value, 'f', 0);
    return value > 0 ? QLatin1Char(' ') + digits : digits;
}
