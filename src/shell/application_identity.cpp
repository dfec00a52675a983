#include "shell/application_identity.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include "build_identity.h"

namespace shell {

QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Sans Serif")});
    font.setPixelSize(11);
    return font;
}

// A triangle of control points with the sight lines to a determined point in its middle.
QPixmap programIconPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(20, 60, 140), 1.5));
    painter.setBrush(QColor(250, 240, 200));
    const QPolygonF triangle{QPointF(16, 3), QPointF(29, 27), QPointF(3, 27)};
    painter.drawPolygon(triangle);
    painter.setPen(QPen(QColor(0, 130, 60), 1.2));
    const QPointF point(16, 19);
    for (const QPointF& corner : triangle) painter.drawLine(corner, point);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(point, 2.5, 2.5);
    painter.setBrush(QColor(20, 60, 140));
    for (const QPointF& corner : triangle) painter.drawEllipse(corner, 2.2, 2.2);
    return pixmap;
}

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon drawn;
        for (int size : {16, 32, 48, 64}) drawn.addPixmap(programIconPicture(size));
        return QIcon::fromTheme(QString::fromLatin1(build_identity::applicationId), drawn);
    }();
    return icon;
}

}  // namespace shell
