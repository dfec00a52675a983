#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// The pieces of SVG markup the own SVG writer is made of, written the same on every machine.
namespace plot::svg {

// Decimals written of a length in millimetres: a tenth of a micrometre is finer than any print.
inline constexpr int lengthDecimals = 4;
// Decimals written of a transform's scale and rotation factors, which multiply lengths of hundreds of units.
inline constexpr int factorDecimals = 8;

// A finite number in decimal notation with '.', whatever the locale, trailing zeros left out: 2.5, 210,
// -0.0625. Callers leave out what is not finite.
QByteArray number(double value, int decimals = lengthDecimals);
// Text as XML character data or an attribute's value: & < > " ' escaped, control characters other than
// tab and line breaks left out, UTF-8.
QByteArray escaped(const QString& text);
// "#rrggbb"; the alpha goes into an opacity attribute of its own.
QByteArray colour(const QColor& colour);

}  // namespace plot::svg
