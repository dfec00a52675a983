#include "traverse/poligo_window.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "shell/report_panel.h"
#include "traverse/traverse_commands.h"
#include "traverse/traverse_fields.h"

namespace traverse {
namespace {

constexpr int nameWidth = 73;
constexpr int numberWidth = 61;
constexpr int editHeight = 21;

}  // namespace

TForm6::TForm6(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm6"), QStringLiteral("Полигонометрический ход"), QSize(668, 549),
                         std::nullopt, true, QStringLiteral("Полигон"), QStringLiteral("txt"),
                         shell::fileTypeFilters(QStringLiteral("Текстовой файл|*.txt|Все файлы|*.*"))},
                        parent) {
    const auto nameEdit = [this](std::string_view name, int x, int y) {
        addEdit(shell::qtText(name), x, y, nameWidth, editHeight, shell::designedSample(fields(), name));
    };
    const auto numberEdit = [this](std::string_view name, int x, int y) {
        addEdit(shell::qtText(name), x, y, numberWidth, editHeight, shell::designedSample(fields(), name));
    };

    // The traverse class: shape, relative error and network kind.
    QGroupBox* shape = addGroupBox(QStringLiteral("GroupBox1"), 0, 0, 193, 33, QStringLiteral("Ход"));
    addRadioButton(shape, QStringLiteral("RadioButton1"), 8, 14, 90, 17, QStringLiteral("Разомкнутый"))
        ->setChecked(true);
    addRadioButton(shape, QStringLiteral("RadioButton2"), 104, 14, 84, 17, QStringLiteral("Замкнутый"));
    QGroupBox* error =
        addGroupBox(QStringLiteral("GroupBox2"), 196, 0, 197, 33, QStringLiteral("Относительная погрешность"));
    addRadioButton(error, QStringLiteral("RadioButton3"), 8, 14, 60, 17, QStringLiteral("1:5000"))->setChecked(true);
    addRadioButton(error, QStringLiteral("RadioButton4"), 70, 14, 60, 17, QStringLiteral("1:3000"));
    addRadioButton(error, QStringLiteral("RadioButton5"), 132, 14, 60, 17, QStringLiteral("1:1000"));
    QGroupBox* network = addGroupBox(QStringLiteral("GroupBox3"), 396, 0, 185, 33, QStringLiteral("Виды АС"));
    addRadioButton(network, QStringLiteral("RadioButton6"), 8, 14, 62, 17, QStringLiteral("АС-0.4"))
        ->setChecked(true);
    addRadioButton(network, QStringLiteral("RadioButton7"), 72, 14, 54, 17, QStringLiteral("АС-1"));
    addRadioButton(network, QStringLiteral("RadioButton8"), 128, 14, 54, 17, QStringLiteral("АС-2"));

    QPushButton* start = addButton(QStringLiteral("Button1"), 264, 35, 57, 25, QStringLiteral("Начало"));
    QPushButton* add = addButton(QStringLiteral("Button2"), 324, 36, 89, 25, QStringLiteral("Добавить пункт"));
    QPushButton* compute = addButton(QStringLiteral("Button3"), 416, 36, 75, 25, QStringLiteral("Вычисление"));
    QPushButton* reset = addButton(QStringLiteral("Button4"), 584, 8, 75, 25, QStringLiteral("Сброс"));

    addLabel(QStringLiteral("Label6"), 76, 32, QStringLiteral("Пункт"));
    // The angle and leg headings stand a few pixels apart over their columns, so that each reads alone.
    addLabel(QStringLiteral("Label7"), 128, 32, QStringLiteral("Направление"));
    addLabel(QStringLiteral("Label8"), 203, 32, QStringLiteral("Расстояние"));
    addLabel(QStringLiteral("Label2"), 552, 32, QStringLiteral("Х"));  // Cyrillic
    addLabel(QStringLiteral("Label3"), 616, 32, QStringLiteral("Y"));

    addLabel(QStringLiteral("Label4"), 0, 48, QStringLiteral("Направл с"));
    nameEdit("Edit1", 60, 44);
    numberEdit("Edit2", 528, 44);
    numberEdit("Edit3", 592, 44);
    addLabel(QStringLiteral("Label1"), 0, 72, QStringLiteral("Начальный"));
    nameEdit("Edit4", 60, 68);
    numberEdit("Edit70", 136, 68);
    numberEdit("Edit5", 528, 68);
    numberEdit("Edit6", 592, 68);

    // The rows of the intermediate points, hidden until an add reveals them.
    for (const RowDesign& row : rows()) {
        addLabel(shell::qtText(row.label), row.labelPlace.left, row.labelPlace.top, QStringLiteral("№%1").arg(row.number))
            ->hide();
        nameEdit(row.name, row.namePlace.left, row.namePlace.top);
        numberEdit(row.angle, row.anglePlace.left, row.anglePlace.top);
        numberEdit(row.leg, row.legPlace.left, row.legPlace.top);
        for (std::string_view edit : {row.name, row.angle, row.leg}) findChild<QLineEdit*>(shell::qtText(edit))->hide();
    }

    // The end group, below the last revealed row.
    addLabel(QStringLiteral("Label31"), 0, 95, QStringLiteral("Конечный"));
    nameEdit("Edit67", 60, 91);
    numberEdit("Edit75", 136, 92);
    numberEdit("Edit68", 528, 91);
    numberEdit("Edit69", 592, 91);
    numberEdit("Edit76", 200, 80);
    addLabel(QStringLiteral("Label32"), 0, 120, QStringLiteral("Направл на"));
    nameEdit("Edit72", 60, 116);
    numberEdit("Edit73", 528, 116);
    numberEdit("Edit74", 592, 116);

    addReport(0, 372, 657, 129, QString(), false);

    // The traverse lists, kept in hidden list boxes as the window's state.
    for (int list = 1; list <= 8; ++list) {
        auto* box = new QListWidget(client());
        box->setObjectName(QStringLiteral("ListBox%1").arg(list));
        box->hide();
    }

    QMenu* file = addFileMenu(QStringLiteral("&Файл"));
    addMenuItem(file, QStringLiteral("N2"), QStringLiteral("&Сохранить как..."), [this] { saveReportAs(); });
    addMenuItem(file, QStringLiteral("C1"), QStringLiteral("C&охранить"), [this] { saveReport(); });  // Latin C
    addMenuSeparator(file, QStringLiteral("N3"));
    addMenuItem(file, QStringLiteral("N4"), QStringLiteral("&Печать"), [this] { printReport(); });

    connect(start, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(add, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(compute, &QPushButton::clicked, this, &TForm6::Button3Click);
    connect(reset, &QPushButton::clicked, this, &TForm6::Button4Click);

    // Reading order: the class, the commands, the known points, the rows, the end group, the report.
    QStringList tabOrder{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
                         "RadioButton6", "RadioButton7", "RadioButton8", "Button4",      "Button1",
                         "Button2",      "Button3",      "Edit1",        "Edit2",        "Edit3",
                         "Edit4",        "Edit70",       "Edit5",        "Edit6"};
    for (const RowDesign& row : rows()) tabOrder << shell::qtText(row.leg) << shell::qtText(row.name) << shell::qtText(row.angle);
    tabOrder << "Edit76" << "Edit67" << "Edit75" << "Edit68" << "Edit69" << "Edit72" << "Edit73" << "Edit74"
             << "Memo1";
    setTabOrderChain(tabOrder);

    showTraverse();
}

void TForm6::Button1Click() { runTraverseCommand(start); }
void TForm6::Button2Click() { runTraverseCommand(addPoint); }
void TForm6::Button3Click() { runTraverseCommand(compute); }

void TForm6::Button4Click() {
    reset(traverse_);
    clearReport();
    placeEndGroup(endGroupPlaces(0));
    endGroupRows_ = 0;
    showTraverse();
}

void TForm6::hideEvent(QHideEvent* event) {
    // A minimised window is not hidden in the traverse's sense.
    if (!event->spontaneous()) Button4Click();
    shell::TaskWindow::hideEvent(event);
}

void TForm6::runTraverseCommand(void (*command)(survey::TaskPicture&, TraverseState&)) {
    runCommand([this, command](survey::TaskPicture& picture) { command(picture, traverse_); });
    showTraverse();
}

void TForm6::showTraverse() {
    findChild<QPushButton*>(QStringLiteral("Button1"))->setVisible(traverse_.stage == Stage::idle);
    findChild<QPushButton*>(QStringLiteral("Button2"))->setVisible(traverse_.stage != Stage::idle);
    findChild<QPushButton*>(QStringLiteral("Button3"))->setVisible(traverse_.stage == Stage::entering);

    const int revealed = traverse_.revealedRows();
    for (const RowDesign& row : rows())
        for (std::string_view control : {row.label, row.name, row.angle, row.leg})
            findChild<QWidget*>(shell::qtText(control))->setVisible(row.number <= revealed);
    // The group moves only when the rows change, so that it stands as designed until the first add.
    if (revealed != endGroupRows_) {
        placeEndGroup(endGroupPlaces(revealed));
        endGroupRows_ = revealed;
    }

    const TraverseLists lists = traverseLists(traverse_);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        auto* box = findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(list + 1));
        box->clear();
        for (const std::string& entry : lists[list]) box->addItem(QString::fromStdString(entry));
    }
}

void TForm6::placeEndGroup(const EndGroupPlaces& places) {
    for (const ControlPlace& placed : places)
        findChild<QWidget*>(shell::qtText(placed.control))->move(placed.place.left, placed.place.top);
}

}  // namespace traverse
