/*
 * Builds the description of the traverse window: its controls, menu, stations and choices, with
 * the command each button or menu item carries. The fixed controls stand in constexpr tables,
 * while those of the intermediate points are generated from the layout's row designs and placed,
 * hidden, between the known points and the end group. form() joins them on its first call and
 * keeps the result in function-local statics, so later calls return the same object. entry hands
 * that function to the task list together with the one that runs the task.
 */
#include "tasks/traverse_form.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "tasks/task_file_menu.h"
#include "tasks/traverse_layout.h"
#include "tasks/traverse_replay.h"

namespace tasks::traverse {
namespace {

using namespace fields;
using enum survey::ControlKind;
using enum survey::Command;
using survey::Control;
using survey::MenuItem;
using survey::checked;

constexpr int nameWidth = 73;
constexpr int numberWidth = 61;
// The column lefts leave three pixels between neighbouring edits: a name at 60 ends at 133 before
// the angle at 136, and that ends at 197 before the leg at 200. The right column repeats this from
// 324, 400 and 464, so a wider edit soon covers its neighbour.
constexpr int editHeight = 21;

// name, kind, {left, top, width, height}, text, {key, meaning, title}, field list position, tab position, parent, look,
// command
constexpr std::array classAndKnownPoints{
    // The traverse class: shape, relative error and network kind.
    Control{"GroupBox1", groupBox, {0, 0, 193, 33}, "Ход"},
    Control{openShape, radioButton, {8, 14, 90, 17}, "Разомкнутый", {}, 0, 1, "GroupBox1", checked},
    Control{closedShape, radioButton, {104, 14, 84, 17}, "Замкнутый", {}, 0, 2, "GroupBox1"},
    Control{"GroupBox2", groupBox, {196, 0, 197, 33}, "Относительная погрешность"},
    Control{error5000, radioButton, {8, 14, 60, 17}, "1:5000", {}, 0, 3, "GroupBox2", checked},
    Control{error3000, radioButton, {70, 14, 60, 17}, "1:3000", {}, 0, 4, "GroupBox2"},
    Control{error1000, radioButton, {132, 14, 60, 17}, "1:1000", {}, 0, 5, "GroupBox2"},
    Control{"GroupBox3", groupBox, {396, 0, 185, 33}, "Виды АС"},
    Control{networkAC04, radioButton, {8, 14, 62, 17}, "АС-0.4", {}, 0, 6, "GroupBox3", checked},
    Control{networkAC1, radioButton, {72, 14, 54, 17}, "АС-1", {}, 0, 7, "GroupBox3"},
    Control{networkAC2, radioButton, {128, 14, 54, 17}, "АС-2", {}, 0, 8, "GroupBox3"},

    Control{startButton, button, {264, 35, 57, 25}, "Начало", {}, 0, 10, {}, 0, start},
    Control{addButton, button, {324, 36, 89, 25}, "Добавить пункт", {}, 0, 11, {}, 0, addPoint},
    Control{computeButton, button, {416, 36, 75, 25}, "Вычисление", {}, 0, 12, {}, 0, compute},
    Control{"Button4", button, {584, 8, 75, 25}, "Сброс", {}, 0, 9, {}, 0, reset},

    Control{"Label6", label, {76, 32}, "Пункт"},
    // The angle and leg headings stand a few pixels apart over their columns, so that each reads alone.
    Control{"Label7", label, {128, 32}, "Направление"},
    Control{"Label8", label, {203, 32}, "Расстояние"},
    Control{"Label2", label, {552, 32}, "Х"},  // Cyrillic
    Control{"Label3", label, {616, 32}, "Y"},

    Control{"Label4", label, {0, 48}, "Направл с"},
    Control{startDirectionName, edit, {60, 44, nameWidth, editHeight}, "Кут",
            {"start_dir.name", "start-direction point: name", "Пункт начального направления"}, 1, 13},
    Control{startDirectionX, edit, {528, 44, numberWidth, editHeight}, "4624395,3",
            {"start_dir.x", "start-direction point: X, metres", "X пункта начального направления"}, 2, 14},
    Control{startDirectionY, edit, {592, 44, numberWidth, editHeight}, "8622924,7",
            {"start_dir.y", "start-direction point: Y, metres", "Y пункта начального направления"}, 3, 15},
    Control{"Label1", label, {0, 72}, "Начальный"},
    Control{initialName, edit, {60, 68, nameWidth, editHeight}, "Чевруй",
            {"start.name", "initial point: name", "Начальный пункт"}, 4, 16},
    Control{initialAngle, edit, {136, 68, numberWidth, editHeight}, "105,579",
            {"start.angle", "angle at the initial point, degrees", "Направление на начальном пункте"}, 5, 17, {},
            survey::angleField},
    Control{initialX, edit, {528, 68, numberWidth, editHeight}, "4624007,2",
            {"start.x", "initial point: X, metres", "X начального пункта"}, 6, 18},
    Control{initialY, edit, {592, 68, numberWidth, editHeight}, "8622003,1",
            {"start.y", "initial point: Y, metres", "Y начального пункта"}, 7, 19},
};

// The rows of the intermediate points come between these and the known points; they take the tab
// positions from 20 on and the field list positions from 16 on.
constexpr int firstRowTab = 20;
// The fixed edits hold list positions 1 to 15, so twenty rows of three fields fill 16 to 75. Their
// tab positions fill 20 to 79, ending just before the last leg's 80. Another row or another fixed
// edit means renumbering the positions after it.
constexpr int firstRowListed = 16;

// The tab positions of the last leg, end name and end angle, 80 to 82, continue the rows' order of
// leg, name, angle, although the field list puts the last leg after the end point's coordinates.
constexpr std::array endGroupAndReport{
    // The end group, below the last revealed row.
    Control{"Label31", label, {0, 95}, "Конечный"},
    Control{endName, edit, {60, 91, nameWidth, editHeight}, "Бровня",
            {"end.name", "end point: name", "Конечный пункт"}, 8, 81},
    Control{endAngle, edit, {136, 92, numberWidth, editHeight}, "269,984",
            {"end.angle", "angle at the end point, degrees", "Направление на конечном пункте"}, 9, 82, {},
            survey::angleField},
    Control{endX, edit, {528, 91, numberWidth, editHeight}, "4612006,9",
            {"end.x", "end point: X, metres", "X конечного пункта"}, 10, 83},
    Control{endY, edit, {592, 91, numberWidth, editHeight}, "8628002",
            {"end.y", "end point: Y, metres", "Y конечного пункта"}, 11, 84},
    Control{lastLeg, edit, {200, 80, numberWidth, editHeight}, "5500,1",
            {"end.leg", "last leg, from the last added point to the end point, metres",
             "Расстояние до конечного пункта"},
            12, 80},
    Control{"Label32", label, {0, 120}, "Направл на"},
    Control{endDirectionName, edit, {60, 116, nameWidth, editHeight}, "Пахта",
            {"end_dir.name", "end-direction point: name", "Пункт конечного направления"}, 13, 85},
    Control{endDirectionX, edit, {528, 116, numberWidth, editHeight}, "4612004,1",
            {"end_dir.x", "end-direction point: X, metres", "X пункта конечного направления"}, 14, 86},
    Control{endDirectionY, edit, {592, 116, numberWidth, editHeight}, "8627002,0",
            {"end_dir.y", "end-direction point: Y, metres", "Y пункта конечного направления"}, 15, 87},

    Control{"Memo1", report, {0, 372, 657, 129}, "", {}, 0, 88},
    // The traverse lists, kept in hidden list boxes as the window's state.
    Control{"ListBox1", list, {}},
    Control{"ListBox2", list, {}},
    Control{"ListBox3", list, {}},
    Control{"ListBox4", list, {}},
    Control{"ListBox5", list, {}},
    Control{"ListBox6", list, {}},
    Control{"ListBox7", list, {}},
    Control{"ListBox8", list, {}},
};

// The form's own items of "Файл", as designed.
constexpr std::array designedFileMenu{
    MenuItem{"N2", "&Сохранить как...", saveReportAs},
    MenuItem{"C1", "C&охранить", saveReport},  // Latin C
    MenuItem{"N3"},
    MenuItem{"N4", "&Печать", printReport},
};
constexpr std::array fileMenu = fileMenuOf(designedFileMenu);

// Each station's name field with its X and Y fields.
constexpr std::array stations{
    survey::StationFields{fields::startDirectionName, fields::startDirectionX, fields::startDirectionY},
    survey::StationFields{fields::initialName, fields::initialX, fields::initialY},
    survey::StationFields{fields::endName, fields::endX, fields::endY},
    survey::StationFields{fields::endDirectionName, fields::endDirectionX, fields::endDirectionY},
};


constexpr std::array menus{survey::Menu{"N1", "&Файл", fileMenu}};

// The known points, then every row's label "№k", name, angle and leg, hidden until an add reveals them,
// then the end group, the report and the lists.
std::vector<Control> allControls() {
    // The controls hold string views into these strings, so the strings must outlive this call and
    // must not move. A deque keeps its elements in place when it grows at the end; a vector would
    // relocate them, and views of short strings stored inside the objects would dangle. Each call
    // appends a fresh set of texts, which is why form() calls this only once.
    static std::deque<std::string> texts;
    std::vector<Control> controls(classAndKnownPoints.begin(), classAndKnownPoints.end());
    for (const RowDesign& row : rows()) {
        const std::string number = std::to_string(row.number);
        // A leg belongs to the row of the point it leads to: row 1 is measured from the initial
        // point, row 3 from point 2.
        const std::string previous = row.number == 1 ? "the initial point" : "point " + std::to_string(row.number - 1);
        // Each row takes three consecutive positions in both orders, but in different sequences.
        // Row 2 starts at tab 23 and list position 19: Tab visits leg 23, name 24, angle 25, while
        // the field list has name 19, angle 20, leg 21.
        const int tab = firstRowTab + 3 * (row.number - 1);
        const int listed = firstRowListed + 3 * (row.number - 1);
        const auto text = [](std::string value) { return std::string_view(texts.emplace_back(std::move(value))); };
        controls.push_back({row.label, label, {row.labelPlace.left, row.labelPlace.top}, text("№" + number), {}, 0, 0,
                            {}, survey::hidden});
        // The key, meaning and title are all made from the row number, so row 3 gets the key
        // "rows.3.name". A change in this pattern changes the key of every row's name field.
        controls.push_back({row.name, edit, {row.namePlace.left, row.namePlace.top, nameWidth, editHeight},
                            row.nameSample,
                            {text("rows." + number + ".name"), text("row " + number + ": name of point " + number),
                             text("Пункт №" + number)},
                            listed, tab + 1, {}, survey::hidden});
        // The angleField look goes together with hidden here, as the initial and end points' angle
        // edits carry it too; a row's angle without it would be marked differently from those two.
        controls.push_back({row.angle, edit, {row.anglePlace.left, row.anglePlace.top, numberWidth, editHeight},
                            row.angleSample,
                            {text("rows." + number + ".angle"),
                             text("row " + number + ": angle at point " + number + ", degrees"),
                             text("Направление на пункте №" + number)},
                            listed + 1, tab + 2, {}, survey::hidden | survey::angleField});
        controls.push_back({row.leg, edit, {row.legPlace.left, row.legPlace.top, numberWidth, editHeight},
                            row.legSample,
                            {text("rows." + number + ".leg"),
                             text("row " + number + ": leg from " + previous + " to point " + number + ", metres"),
                             text("Расстояние до пункта №" + number)},
                            listed + 2, tab, {}, survey::hidden});
    }
    controls.insert(controls.end(), endGroupAndReport.begin(), endGroupAndReport.end());
    return controls;
}

}  // namespace

const survey::Form& form() {
    // The control list is declared before the form because the form's initializer takes it. Both
    // are static, so the list lives as long as the form that is returned by reference.
    static const std::vector<Control> controls = allControls();
    static const survey::Form traverseForm{
        .objectName = "TForm6",
        .caption = "Полигонометрический ход",
        .outerWidth = 668,
        .outerHeight = 549,
        .saveFileName = "Полигон",
        .defaultSuffix = "txt",
        .saveFilters = "Текстовой файл|*.txt|Все файлы|*.*",
        .classLabel = "",
        .controls = controls,
        .menus = menus,
        .taskName = "traverse",
        .choices = choices,
        .stations = stations,
    };
    return traverseForm;
}

// The form member receives the function itself, not its result, so initializing this entry does
// not build the controls. The extern declaration in the header gives this const object external
// linkage; without it the name would be local to this source. hasClassLabel agrees with the empty
// classLabel in the form.
const TaskEntry entry{
    .form = form,
    .chooser = {5, "Полигонометрический ход", 161},
    .hasClassLabel = false,
    .run = traverse::run,
};

}  // namespace tasks::traverse
