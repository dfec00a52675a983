#include "plot/paper_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace plot {
namespace {

// The pixel size the text is laid out at: large enough that the rounding of glyph metrics is negligible.
constexpr int layoutPixels = 100;
// Liberation Sans's capital height for an em of 1, should the font give none.
constexpr double usualCapitalShare = 0.69;

QFont layoutFont(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(layoutPixels);
    font.setBold(bold);
    // Unhinted glyphs advance alike on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool allDigits(const QString& word) {
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// The words of a text, the groups of a number's digits ("10 000") kept together.
QStringList unbreakableWords(const QString& text) {
    QStringList words;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!words.isEmpty() && !words.last().isEmpty() && words.last().back().isDigit() && allDigits(word))
            words.last() += QLatin1Char(' ') + word;
        else
            words.append(word);
    }
    return words;
}

}  // namespace

PaperText::PaperText(double capitalHeight, bool bold) : font_(layoutFont(bold)), capitalHeight_(capitalHeight) {
    double capitalPixels = QFontMetricsF(font_).capHeight();
    if (!(capitalPixels > 0)) capitalPixels = usualCapitalShare * layoutPixels;
    millimetresPerPixel_ = capitalHeight / capitalPixels;
}

double PaperText::descent() const { return QFontMetricsF(font_).descent() * millimetresPerPixel_; }

double PaperText::width(const QString& text) const {
    return QFontMetricsF(font_).horizontalAdvance(text) * millimetresPerPixel_;
}

QString PaperText::elided(const QString& text, double width) const {
    if (!(width > 0)) return {};
    return QFontMetricsF(font_).elidedText(text, Qt::ElideRight, width / millimetresPerPixel_);
}

QStringList PaperText::wrapped(const QString& text, double width) const {
    QStringList lines;
    QString line;
    for (const QString& word : unbreakableWords(text)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || this->width(longer) <= width) {
            line = longer;
            continue;
        }
        lines.append(elided(line, width));
        line = word;
    }
    if (!line.isEmpty()) lines.append(elided(line, width));
    return lines;
}

void PaperText::draw(QPainter& painter, QPointF at, const QString& text, Qt::Alignment alignment) const {
    if (text.isEmpty()) return;
    double start = 0;
    if (alignment & Qt::AlignRight) start = -width(text);
    else if (alignment & Qt::AlignHCenter) start = -width(text) / 2;
    painter.save();
    painter.translate(at.x() + start, at.y());
    painter.scale(millimetresPerPixel_, millimetresPerPixel_);
    painter.setFont(font_);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

}  // namespace plot
