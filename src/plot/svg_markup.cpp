#include "plot/svg_markup.h"

#include <charconv>
#include <cmath>

namespace plot::svg {

QByteArray number(double value, int decimals) {
    if (!std::isfinite(value)) return QByteArrayLiteral("0");
    // Room for the 309 integral digits of the largest double, its sign and the decimals.
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return QByteArrayLiteral("0");
    QByteArray written(text, int(end - text));
    if (written.contains('.')) {
        while (written.endsWith('0')) written.chop(1);
        if (written.endsWith('.')) written.chop(1);
    }
    if (written == "-0") return QByteArrayLiteral("0");
    return written;
}

QByteArray escaped(const QString& text) {
    QByteArray result;
    const QByteArray utf8 = text.toUtf8();
    result.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&apos;"; break;
        // The control characters XML has no place for.
        case '\t': case '\n': case '\r': result += c; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20) result += c;
        }
    }
    return result;
}

QByteArray colour(const QColor& colour) { return colour.toRgb().name(QColor::HexRgb).toLatin1(); }

}  // namespace plot::svg
