/*
 * Builds the window for forward and combined intersections and ties it to the pr_zas computation.
 * The constructor places the controls under the names pr_zas uses for its fields, so a name is the
 * link between a box on the screen and a value in the formulas. Button and menu both end in
 * Button1Click, which hands pr_zas::compute to runCommand. The radio buttons select the mode, and
 * their toggled signals change the two angle letters that depend on it.
 */
#include "intersections/pr_zas_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "intersections/pr_zas.h"
#include "shell/report_panel.h"
#include "shell/sketch.h"

namespace intersections {
namespace {

// The 105 × 105 diagram: A on the left, B at the bottom, C on the right, P at the top; the sides A-B and
// B-C black, the sight lines to P green; α at A, β and γ at B, δ at C, ω and φ at P.
QPixmap intersectionDiagram() {
    return shell::drawSketch(11, [](QPainter& painter) {
        // Painter coordinates grow downward, so P at y = 16 is above B at y = 92. Both have x =
        // 52, which makes the line B-P vertical and splits the figure into the triangles of the
        // two solutions.
        const QPointF a(12, 64), b(52, 92), c(93, 64), p(52, 16);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
        painter.setPen(QPen(QColor(0, 128, 0), 1));
        for (const QPointF& station : {a, b, c}) painter.drawLine(station, p);

        painter.setPen(Qt::blue);
        painter.drawText(QPointF(22, 70), QStringLiteral("α"));
        painter.drawText(QPointF(40, 80), QStringLiteral("β"));
        painter.drawText(QPointF(57, 80), QStringLiteral("γ"));
        painter.drawText(QPointF(76, 70), QStringLiteral("δ"));
        // ω starts left of the line B-P at x = 52 and φ right of it, so each letter falls in the
        // triangle whose angle at P it names.
        painter.drawText(QPointF(40, 38), QStringLiteral("ω"));
        painter.drawText(QPointF(57, 38), QStringLiteral("φ"));

        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        // The dots come after the lines so that they cover the line ends meeting at each station.
        // The radii of 2.5 make a dot 5 units across.
        for (const QPointF& station : {a, b, c}) painter.drawEllipse(station, 2.5, 2.5);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        painter.drawEllipse(p, 2.5, 2.5);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(a.x() - 8, a.y() - 5), QStringLiteral("A"));
        painter.drawText(QPointF(b.x() + 5, b.y() + 8), QStringLiteral("B"));
        painter.drawText(QPointF(c.x() + 1, c.y() - 5), QStringLiteral("C"));
        painter.setPen(Qt::red);
        painter.drawText(QPointF(p.x() + 5, p.y() - 2), QStringLiteral("P"));
    });
}

}  // namespace

// The order of steps matters here: controls first, then the initial mode, then the signals, and
// last the tab chain, which refers to controls by name.
TForm2::TForm2(QWidget* parent)
    : shell::TaskWindow({QStringLiteral("TForm2"), QStringLiteral("Прямая и комбинированная засечки"), QSize(463, 387),
                         std::nullopt, true, QStringLiteral("Обратная"), QStringLiteral(""),
                         shell::fileTypeFilters(QStringLiteral("Текстовой файл|*.txt|Все файлы|*.*"))},
                        parent) {
    // One name serves both as the control's object name and as the key to its sample text, so it
    // has to match an entry of pr_zas::fields().
    const auto edit = [this](const char* name, int x, int y, int w) {
        addEdit(QString::fromLatin1(name), x, y, w, 21, shell::designedSample(pr_zas::fields(), name));
    };
    // The font is copied, changed and set back because a label's font cannot be edited in place.
    // The size is adjusted afterwards, since italic text may need a different width.
    const auto italic = [](QLabel* label) {
        QFont font = label->font();
        font.setItalic(true);
        label->setFont(font);
        label->adjustSize();
    };

    // Column headings; the X heading is the Cyrillic letter Х.
    italic(addLabel(QStringLiteral("Label5"), 136, 4, QStringLiteral("Углы")));
    italic(addLabel(QStringLiteral("Label10"), 228, 4, QStringLiteral("Х")));
    italic(addLabel(QStringLiteral("Label11"), 304, 4, QStringLiteral("Y")));

    // One row per point: name, angle field, X, Y. The angle fields only sit in these rows; what each
    // holds depends on the mode.
    addLabel(QStringLiteral("Label1"), 4, 32, QStringLiteral("Пункт(А)"));
    edit("Edit1", 52, 28, 73);
    // Only this letter and Label9 change with the mode; β and γ are measured at B in both modes,
    // so their labels stay fixed.
    addLabel(QStringLiteral("Label6"), 132, 32, QStringLiteral("α"));
    edit("Edit5", 148, 28, 45);
    edit("Edit8", 200, 28, 65);
    edit("Edit12", 272, 28, 65);
    addLabel(QStringLiteral("Label2"), 4, 56, QStringLiteral("Пункт(В)"));
    edit("Edit2", 52, 52, 73);
    addLabel(QStringLiteral("Label7"), 132, 56, QStringLiteral("β"));
    edit("Edit6", 148, 52, 45);
    edit("Edit9", 200, 52, 65);
    edit("Edit13", 272, 52, 65);
    addLabel(QStringLiteral("Label3"), 4, 80, QStringLiteral("Пункт(С)"));
    edit("Edit3", 52, 76, 73);
    addLabel(QStringLiteral("Label8"), 132, 80, QStringLiteral("γ"));
    // Field numbers do not follow the rows: the angles run Edit5, Edit6, Edit11, Edit7 from top to
    // bottom, while X is Edit8 to Edit10 and Y is Edit12 to Edit14.
    edit("Edit11", 148, 76, 45);
    edit("Edit10", 200, 76, 65);
    edit("Edit14", 272, 76, 65);
    addLabel(QStringLiteral("Label4"), 4, 104, QStringLiteral("Пункт(Р)"));
    edit("Edit4", 52, 100, 73);
    addLabel(QStringLiteral("Label9"), 132, 104, QStringLiteral("δ"));
    // This row has no X or Y boxes because P's coordinates are the result. In forward mode its
    // angle belongs to station C, not to P.
    edit("Edit7", 148, 100, 45);

    QLabel* accuracyCaption = addLabel(QStringLiteral("Label13"), 4, 128, QStringLiteral("СКП измерения углов в секундах"));
    accuracyCaption->setWordWrap(true);
    // With a width of 86 from x = 4 the caption ends at x = 90, clear of the accuracy field at 96;
    // word wrap lets it use a second line.
    accuracyCaption->setGeometry(4, 128, 86, 26);
    edit("Edit15", 96, 132, 37);
    QPushButton* compute = addButton(QStringLiteral("Button1"), 164, 132, 75, 25, QStringLiteral("Вычисление"));
    QPushButton* clear = addButton(QStringLiteral("Button2"), 164, 164, 75, 25, QStringLiteral("Очистить"));
    // A long class caption wraps before "Очистить" rather than running into its frame.
    addClassLabel(QStringLiteral("Label12"), 8, 160, 152);

    QGroupBox* modes = addGroupBox(QStringLiteral("GroupBox1"), 288, 120, 161, 69, QStringLiteral("Выбор"));
    QRadioButton* forward = addRadioButton(modes, QStringLiteral("RadioButton1"), 24, 20, 113, 17,
                                           QStringLiteral("Прямая засечка"));
    QRadioButton* combined = addRadioButton(modes, QStringLiteral("RadioButton2"), 24, 44, 113, 17,
                                            QStringLiteral("Комбинированная"));
    // Set before the toggled signals are connected, so no handler runs here. None is needed, as
    // the labels were created with the forward letters α and δ.
    forward->setChecked(true);

    // Image2 is an empty picture under the diagram; nothing draws on it.
    addPicture(QStringLiteral("Image2"), 344, 4, 105, 105, QPixmap());
    // Occupies the same rectangle as Image2 and is added after it, so the diagram lies on top.
    addPicture(QStringLiteral("Image1"), 344, 4, 105, 105, intersectionDiagram());

    addReport(0, 200, 453, 133, QStringLiteral("\n"), false);

    QMenu* file = addFileMenu(QStringLiteral("&Файл"));
    // The marked access letters differ within the menu: С and о for the two save commands, В and ы
    // for computing and leaving. A new item needs a letter not yet taken.
    addMenuItem(file, QStringLiteral("N2"), QStringLiteral("&Сохранить как..."), [this] { saveReportAs(); });
    addMenuItem(file, QStringLiteral("N3"), QStringLiteral("С&охранить"), [this] { saveReport(); });
    addMenuSeparator(file, QStringLiteral("N4"));
    addMenuItem(file, QStringLiteral("N5"), QStringLiteral("&Печать..."), [this] { printReport(); });
    addMenuSeparator(file, QStringLiteral("N7"));
    addMenuItem(file, QStringLiteral("N6"), QStringLiteral("&Вычислить"), [this] { Button1Click(); });
    addMenuSeparator(file, QStringLiteral("N8"));
    addMenuItem(file, QStringLiteral("N9"), QStringLiteral("В&ыход"), [this] { close(); });

    connect(compute, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(clear, &QPushButton::clicked, this, &TForm2::clearReport);
    // A radio button reports only a change to selected, whether the user or a computation made it.
    connect(forward, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton1Click();
    });
    // Going from forward to combined makes both buttons emit toggled, forward with false and
    // combined with true. The test lets only the newly selected one set the letters.
    connect(combined, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });

    // The chain goes by control number, not by row: from the name of A it moves down the names,
    // and the angle in row C is reached only after the X column.
    setTabOrderChain({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                      "Edit11", "Edit12", "Edit13", "Edit14", "Button1", "Memo1", "Edit15", "RadioButton1",
                      "RadioButton2", "Button2"});
}

// In combined mode the computation overwrites the typed angles at P and selects forward mode. With
// ω = 60 and β = 50, Edit5 ends up holding α = 180 - 110 = 70, so pressing the button again
// computes a forward intersection from the derived angles.
void TForm2::Button1Click() { runCommand(pr_zas::compute); }

namespace {

// The labels are looked up by object name and the result is used directly, so both must exist
// under these names before a mode handler runs. Renaming one in the constructor means renaming it
// here.
void showModeLetters(QWidget& window, pr_zas::Mode mode) {
    const pr_zas::ModeLetters letters = pr_zas::modeLetters(mode);
    window.findChild<QLabel*>(QStringLiteral("Label6"))->setText(shell::qtText(letters.rowA));
    window.findChild<QLabel*>(QStringLiteral("Label9"))->setText(shell::qtText(letters.rowP));
}

}  // namespace

// Each handler passes its own fixed mode instead of asking which button is checked, so the letters
// do not depend on the order in which the two buttons change state.
void TForm2::RadioButton1Click() { showModeLetters(*this, pr_zas::Mode::forward); }
void TForm2::RadioButton2Click() { showModeLetters(*this, pr_zas::Mode::combined); }

}  // namespace intersections
