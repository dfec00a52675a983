#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

namespace plot {

// Text of a given height on paper, in millimetres, the same on the screen, in a PDF, an SVG and an image.
// The height is that of the capital letters, as drawings give a font's size. The text is laid out in a
// font of a fixed large pixel size and drawn under a scale that brings it to that height, since a font's
// own point or pixel size comes out differently on devices of different resolutions.
class PaperText {
public:
    explicit PaperText(double capitalHeight, bool bold = false);

    double capitalHeight() const { return capitalHeight_; }
    // How far letters such as "р" and "у" reach below the baseline, in millimetres.
    double descent() const;
    // The advance of the text along its baseline, in millimetres.
    double width(const QString& text) const;
    // The text cut to `width` millimetres with an ellipsis.
    QString elided(const QString& text, double width) const;
    // The text in lines of at most `width` millimetres, broken between words; a word longer than a line
    // is elided.
    QStringList wrapped(const QString& text, double width) const;

    // Draws the text on the baseline through `at`: starting there (Qt::AlignLeft), ending there
    // (Qt::AlignRight) or centred on it (Qt::AlignHCenter).
    void draw(QPainter& painter, QPointF at, const QString& text, Qt::Alignment alignment = Qt::AlignLeft) const;

private:
    QFont font_;
    double capitalHeight_;
    double millimetresPerPixel_;
};

}  // namespace plot
