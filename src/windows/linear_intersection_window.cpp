#include "intersections/distan_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "intersections/distan.h"
#include "shell/report_panel.h"
#include "shell/sketch.h"

namespace intersections {
namespace {

// The 105 × 105 diagram: C at the top left, B in the middle and A at the bottom on a broken line, P to
// the right of it; the sides A-B and B-C black, the distances Da, Db, Dc green.
QPixmap linearDiagram() {
    return shell::drawSketch(10, [](QPainter& painter) {
        const QPointF c(14, 12), b(30, 52), a(18, 94), p(88, 50);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
        painter.setPen(QPen(QColor(0, 128, 0), 1));
        for (const QPointF& station : {a, b, c}) painter.drawLine(station, p);
        painter.drawText(QPointF(52, 84), QStringLiteral("Da"));
        painter.drawText(QPointF(54, 49), QStringLiteral("Db"));
        painter.drawText(QPointF(46, 24), QStringLiteral("Dc"));

        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        for (const QPointF& station : {a, b, c}) painter.drawEllipse(station, 2.5, 2.5);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        painter.drawEllipse(p, 2.5, 2.5);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(a.x() - 10, a.y() + 4), QStringLiteral("A"));
        painter.drawText(QPointF(b.x() - 12, b.y() + 4), QStringLiteral("B"));
        painter.drawText(QPointF(c.x() - 10, c.y() + 4), QStringLiteral("C"));
        painter.setPen(Qt::red);
        painter.drawText(QPointF(p.x() + 4, p.y() - 5), QStringLiteral("P"));
    });
}

}  // namespace

TForm3::TForm3(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm3"), QStringLiteral("Линейная засечка"), QSize(460, 393), QPoint(183, 90),
                         true, QStringLiteral("Линейная"), QStringLiteral("txt"),
                         shell::fileTypeFilters(QStringLiteral("Текстовые файлы|*.txt|Все файлы|*.*"))},
                        parent) {
    const auto edit = [this](const char* name, int x, int y, int w) {
        addEdit(QString::fromLatin1(name), x, y, w, 21, shell::designedSample(distan::fields(), name));
    };

    addLabel(QStringLiteral("Label4"), 160, 4, QStringLiteral("X"));
    addLabel(QStringLiteral("Label5"), 232, 4, QStringLiteral("Y"));
    addLabel(QStringLiteral("Label6"), 272, 4, QStringLiteral("Расстояния"));

    // One row per station: name, X, Y, distance to P.
    addLabel(QStringLiteral("Label1"), 4, 28, QStringLiteral("Пункт(А)"));
    edit("Edit1", 56, 24, 65);
    edit("Edit6", 128, 24, 69);
    edit("Edit7", 204, 24, 65);
    edit("Edit12", 276, 24, 61);
    addLabel(QStringLiteral("Label2"), 4, 52, QStringLiteral("Пункт(В)"));
    edit("Edit2", 56, 48, 65);
    edit("Edit5", 128, 48, 69);
    edit("Edit8", 204, 48, 65);
    edit("Edit11", 276, 48, 61);
    addLabel(QStringLiteral("Label3"), 4, 76, QStringLiteral("Пункт(С)"));
    edit("Edit3", 56, 72, 65);
    edit("Edit4", 128, 72, 69);
    edit("Edit9", 204, 72, 65);
    edit("Edit10", 276, 72, 61);

    addLabel(QStringLiteral("Label7"), 4, 100, QStringLiteral("Определяемый пункт"));
    edit("Edit13", 120, 96, 69);
    addClassLabel(QStringLiteral("Label8"), 216, 112);
    QPushButton* compute = addButton(QStringLiteral("Button1"), 8, 132, 75, 21, QStringLiteral("Вычисление"));
    addLabel(QStringLiteral("Label9"), 92, 136, QStringLiteral("Точность измерения расстояниz"));  // Latin z
    edit("Edit14", 268, 132, 29);
    QPushButton* clear = addButton(QStringLiteral("Button2"), 324, 128, 75, 25, QStringLiteral("Очистить"));

    addPicture(QStringLiteral("Image1"), 344, 0, 105, 105, linearDiagram());

    addReport(0, 156, 449, 189, QStringLiteral("\n"), true);

    QMenu* file = addFileMenu(QStringLiteral("&Файл"));
    addMenuItem(file, QStringLiteral("N2"), QStringLiteral("&Сохранить как..."), [this] { saveReportAs(); });
    addMenuItem(file, QStringLiteral("N3"), QStringLiteral("С&охранить"), [this] { saveReport(); });
    addMenuSeparator(file, QStringLiteral("N4"));
    addMenuItem(file, QStringLiteral("N5"), QStringLiteral("&Печать..."), [this] { printReport(); });
    addMenuSeparator(file, QStringLiteral("N6"));
    addMenuItem(file, QStringLiteral("N7"), QStringLiteral("&Вычислить"), [this] { Button1Click(); });
    addMenuSeparator(file, QStringLiteral("N8"));
    addMenuItem(file, QStringLiteral("N9"), QStringLiteral("В&ыход"), [this] { close(); });

    connect(compute, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(clear, &QPushButton::clicked, this, &TForm3::clearReport);

    setTabOrderChain({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                      "Edit11", "Edit12", "Button1", "Edit13", "Memo1", "Edit14", "Button2"});
}

void TForm3::Button1Click() { runCommand(distan::compute); }

}  // namespace intersections
