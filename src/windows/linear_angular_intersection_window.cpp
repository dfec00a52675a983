#include "intersections/lin_ugl_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "intersections/lin_ugl_window_sketch.h"
#include "shell/report_panel.h"

namespace intersections {
namespace {

// A white rectangle over the sketch that hides one of its marks.
QWidget* addCover(QWidget* parent, const QString& name, const QRect& overSketch, QPoint sketchOrigin) {
    auto* cover = new QWidget(parent);
    cover->setObjectName(name);
    cover->setGeometry(overSketch.translated(sketchOrigin));
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, Qt::white);
    cover->setPalette(palette);
    cover->setAutoFillBackground(true);
    cover->hide();
    return cover;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm5"), QStringLiteral("Линейно-угловая засечка"), QSize(519, 380),
                         QPoint(185, 103), true, QStringLiteral("Линейно_угловая"), QStringLiteral("txt"),
                         shell::fileTypeFilters(QStringLiteral("Текстовые |*.txt|Все файлы|*.*"))},
                        parent) {
    const auto edit = [this](const char* name, int x, int y, int w) {
        addEdit(QString::fromLatin1(name), x, y, w, 21, shell::designedSample(lin_ugl::fields(), name));
    };

    // Column headings; "Х" is Cyrillic, "Y" Latin.
    addLabel(QStringLiteral("Label4"), 168, 0, QStringLiteral("Х"));
    addLabel(QStringLiteral("Label5"), 224, 0, QStringLiteral("Y"));
    addLabel(QStringLiteral("Label6"), 272, 0, QStringLiteral("Дистанция"));
    addLabel(QStringLiteral("Label7"), 336, 0, QStringLiteral("Угол"));

    // Station rows: name, X, Y, distance to P, angle at the station.
    addLabel(QStringLiteral("Label1"), 4, 24, QStringLiteral("Пункт А"));
    edit("Edit1", 48, 16, 93);
    edit("Edit3", 148, 16, 53);
    edit("Edit5", 208, 16, 53);
    edit("Edit7", 268, 16, 61);
    edit("Edit9", 336, 16, 61);
    addLabel(QStringLiteral("Label2"), 4, 48, QStringLiteral("Пункт В"));
    edit("Edit2", 48, 40, 93);
    edit("Edit4", 148, 40, 53);
    edit("Edit6", 208, 40, 53);
    edit("Edit8", 268, 40, 61);
    edit("Edit10", 336, 40, 61);

    QLabel* pointHeading = addLabel(QStringLiteral("Label3"), 4, 80, QStringLiteral("Определяемый  пункт"));
    pointHeading->setWordWrap(true);
    pointHeading->setGeometry(4, 80, 81, 26);
    edit("Edit13", 96, 84, 93);

    // The accuracies of the measurements.
    addLabel(QStringLiteral("Label8"), 308, 68, QStringLiteral("С К П"));
    addLabel(QStringLiteral("Label9"), 248, 88, QStringLiteral("угла в сек"));
    edit("Edit11", 308, 84, 37);
    addLabel(QStringLiteral("Label10"), 248, 116, QStringLiteral("расст в м"));
    edit("Edit12", 308, 108, 37);

    // One compute button per variant on one row; the variant shown decides which one is visible.
    QPushButton* compute1 = addButton(QStringLiteral("Button1"), 100, 116, 75, 25, QStringLiteral("Рассчет"));
    QPushButton* compute2 = addButton(QStringLiteral("Button2"), 88, 116, 75, 25, QStringLiteral("Рассчет"));
    QPushButton* compute3 = addButton(QStringLiteral("Button4"), 76, 116, 75, 25, QStringLiteral("Рассчет"));
    QPushButton* clear = addButton(QStringLiteral("Button3"), 432, 120, 75, 25, QStringLiteral("Очистить"));

    addLabel(QStringLiteral("Label11"), 8, 136, QStringLiteral("Результаты"));
    addClassLabel(QStringLiteral("Label12"), 252, 132);

    const QPoint sketchOrigin(400, 4);
    auto* sketch = new QLabel(client());
    sketch->setObjectName(QStringLiteral("Image1"));
    sketch->setGeometry(QRect(sketchOrigin, QSize(105, 105)));
    sketch->setPixmap(linearAngularSketch());
    addCover(client(), QStringLiteral("Shape1"), sketchArcAtBCover, sketchOrigin);
    addCover(client(), QStringLiteral("Shape2"), sketchDbCover, sketchOrigin);

    addReport(0, 152, 509, 181, QStringLiteral("\n"), true);

    QMenu* file = addFileMenu(QStringLiteral("&Файл"));
    addMenuItem(file, QStringLiteral("N2"), QStringLiteral("&Сохранить как... "), [this] { saveReportAs(); });
    addMenuItem(file, QStringLiteral("N3"), QStringLiteral("С&охранить"), [this] { saveReport(); });
    addMenuSeparator(file, QStringLiteral("N4"));
    addMenuItem(file, QStringLiteral("N5"), QStringLiteral("&Вычислить"), [this] { Button1Click(); });
    addMenuItem(file, QStringLiteral("N13"), QStringLiteral("&Вычислить"), [this] { Button2Click(); });
    addMenuItem(file, QStringLiteral("N14"), QStringLiteral("&Вычислить"), [this] { Button4Click(); });
    addMenuSeparator(file, QStringLiteral("N6"));
    addMenuItem(file, QStringLiteral("N7"), QStringLiteral("&Печать"), [this] { printReport(); });
    addMenuSeparator(file, QStringLiteral("N8"));
    addMenuItem(file, QStringLiteral("N9"), QStringLiteral("В&ыход"), [this] { close(); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("Ви&д"));
    view->setObjectName(QStringLiteral("N10"));
    view->menuAction()->setObjectName(QStringLiteral("N10"));
    addMenuItem(view, QStringLiteral("N15"), QStringLiteral("Два угла и два &расстояния"), [this] { N15Click(); });
    addMenuItem(view, QStringLiteral("N11"), QStringLiteral("Дв&а расстояния и угол"), [this] { N11Click(); });
    addMenuItem(view, QStringLiteral("N12"), QStringLiteral("Два &угла и расстояние"), [this] { N12Click(); });

    connect(compute1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(compute2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(compute3, &QPushButton::clicked, this, &TForm5::Button4Click);
    connect(clear, &QPushButton::clicked, this, &TForm5::clearReport);

    setTabOrderChain({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                      "Edit11", "Edit12", "Edit13", "Memo1", "Button1", "Button2", "Button3", "Button4"});

    showVariant(lin_ugl::Variant::twoAnglesTwoDistances);
}

void TForm5::Button1Click() { runCommand(lin_ugl::computeTwoAnglesTwoDistances); }
void TForm5::Button2Click() { runCommand(lin_ugl::computeTwoDistancesOneAngle); }
void TForm5::Button4Click() { runCommand(lin_ugl::computeTwoAnglesOneDistance); }

void TForm5::N15Click() { showVariant(lin_ugl::Variant::twoAnglesTwoDistances); }
void TForm5::N11Click() { showVariant(lin_ugl::Variant::twoDistancesOneAngle); }
void TForm5::N12Click() { showVariant(lin_ugl::Variant::twoAnglesOneDistance); }

void TForm5::showVariant(lin_ugl::Variant variant) {
    for (const lin_ugl::VariantControl& entry : lin_ugl::variantControls()) {
        const QString name = QString::fromLatin1(entry.control.data(), qsizetype(entry.control.size()));
        const bool shown = lin_ugl::isShownIn(variant, entry.control);
        if (auto* item = findChild<QAction*>(name)) item->setVisible(shown);
        else if (auto* control = client()->findChild<QWidget*>(name)) control->setVisible(shown);
    }
}

}  // namespace intersections
