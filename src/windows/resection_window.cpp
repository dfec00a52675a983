#include "intersections/resection_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "intersections/resection.h"
#include "intersections/resection_window_sketch.h"
#include "shell/report_panel.h"

namespace intersections {

TForm1::TForm1(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm1"), QStringLiteral("Вычисление обратной засечки"), QSize(531, 374),
                         std::nullopt, true, QStringLiteral("Засечка"), QStringLiteral("txt"),
                         shell::fileTypeFilters(QStringLiteral("Текстовой файл|*.txt|Все файлы |*.*"))},
                        parent) {
    const auto edit = [this](const char* name, int x, int y, int w) {
        addEdit(QString::fromLatin1(name), x, y, w, 21, shell::designedSample(resection::fields(), name));
    };

    addLabel(QStringLiteral("Label4"), 176, 4, QStringLiteral("Углы"));
    addLabel(QStringLiteral("Label7"), 280, 4, QStringLiteral("Х"));  // Cyrillic
    addLabel(QStringLiteral("Label8"), 352, 4, QStringLiteral("Y"));

    // Station rows: name, X, Y. The row captions use Latin letters.
    addLabel(QStringLiteral("Label1"), 4, 28, QStringLiteral("Пункт(A)"));
    edit("Edit1", 52, 24, 117);
    edit("Edit6", 256, 24, 69);
    edit("Edit9", 332, 24, 69);
    addLabel(QStringLiteral("Label5"), 4, 56, QStringLiteral("Пункт(B)"));
    edit("Edit2", 52, 52, 117);
    edit("Edit7", 256, 52, 69);
    edit("Edit10", 332, 52, 69);
    addLabel(QStringLiteral("Label6"), 4, 84, QStringLiteral("Пункт(C)"));
    edit("Edit3", 52, 80, 117);
    edit("Edit8", 256, 80, 69);
    edit("Edit11", 332, 80, 69);
    addLabel(QStringLiteral("Label10"), 4, 116, QStringLiteral("Пункт(E)"));
    edit("Edit12", 52, 108, 117);
    edit("Edit14", 256, 108, 69);
    edit("Edit15", 332, 108, 69);

    // Angles at P, labelled with the Greek letters of the sketch.
    addLabel(QStringLiteral("Label2"), 172, 40, QStringLiteral("α"));
    edit("Edit4", 188, 36, 61);
    addLabel(QStringLiteral("Label3"), 172, 72, QStringLiteral("β"));
    edit("Edit5", 188, 68, 61);
    addLabel(QStringLiteral("Label11"), 172, 104, QStringLiteral("γ"));
    edit("Edit13", 188, 100, 61);

    addLabel(QStringLiteral("Label12"), 4, 140, QStringLiteral("Определяемый пункт"));
    edit("Edit16", 120, 136, 121);
    QPushButton* compute = addButton(QStringLiteral("Button1"), 252, 140, 75, 25, QStringLiteral("Вычисление"));
    addLabel(QStringLiteral("Label13"), 344, 140, QStringLiteral("Аналитическая сеть"));
    addClassLabel(QStringLiteral("Label14"), 344, 160);
    addLabel(QStringLiteral("Label15"), 4, 168, QStringLiteral("СКП измерения углов в секундах"));
    edit("Edit17", 180, 164, 25);
    QPushButton* clear = addButton(QStringLiteral("Button2"), 380, 176, 75, 25, QStringLiteral("Очистить"));
    addLabel(QStringLiteral("Label9"), 4, 188, QStringLiteral("Результаты"));
    addReport(4, 204, 513, 121, QString(), true);

    addPicture(QStringLiteral("Image1"), 412, 8, 105, 105, resectionSketch());

    QMenu* file = addFileMenu(QStringLiteral("Файл"));
    addMenuItem(file, QStringLiteral("N2"), QStringLiteral("Сохранить как..."), [this] { saveReportAs(); });
    addMenuItem(file, QStringLiteral("N3"), QStringLiteral("Сохранить"), [this] { saveReport(); });
    addMenuSeparator(file);
    addMenuItem(file, QStringLiteral("N4"), QStringLiteral("Печать..."), [this] { printReport(); });
    addMenuSeparator(file);
    addMenuItem(file, QStringLiteral("N7"), QStringLiteral("Вычислить"), [this] { Button1Click(); });

    connect(compute, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(clear, &QPushButton::clicked, this, &TForm1::clearReport);

    setTabOrderChain({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                      "Edit11", "Memo1", "Button1", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17",
                      "Button2"});
}

void TForm1::Button1Click() { runCommand(resection::compute); }

}  // namespace intersections
