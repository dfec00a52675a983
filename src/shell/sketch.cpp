#include "shell/sketch.h"

#include <QPainter>

#include "shell/application_identity.h"

namespace shell {

QPixmap drawSketch(int fontPixels, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(105, 105);
    picture.fill(Qt::white);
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
