#include "shell/sketch.h"

#include <QGuiApplication>
#include <QPainter>
#include <cmath>

#include "shell/application_identity.h"

namespace shell {
namespace {

constexpr int sketchSide = 105;

}  // namespace

qreal sketchPixelRatio() { return qApp != nullptr ? qApp->devicePixelRatio() : 1.0; }

QPixmap blankSketch(qreal pixelRatio) {
    const int deviceSide = int(std::ceil(sketchSide * pixelRatio));
    QPixmap picture(deviceSide, deviceSide);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::white);
    return picture;
}

QPixmap drawSketch(int fontPixels, const std::function<void(QPainter&)>& draw, qreal pixelRatio) {
    QPixmap picture = blankSketch(pixelRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = windowFont();
    font.setPixelSize(fontPixels);
    painter.setFont(font);
    draw(painter);
    painter.end();
    return picture;
}

}  // namespace shell
