/*
 * Lays out the window of the linear-angular intersection as constant tables and offers it to the
 * task list. Controls, menus, stations and choices come first and the form refers to them, so each
 * table has to stand above its use. One set of controls serves the three variants: a mask on a
 * control or menu item tells which variants show it. The commands set here reach a variant through
 * variantShownBy and variantComputedBy, while the entry reaches one through run and the choice.
 */
#include "tasks/linear_angular_form.h"

#include <array>

#include "tasks/linear_angular.h"
#include "tasks/task_file_menu.h"

namespace tasks::linear_angular {
namespace {

using namespace fields;
using enum survey::ControlKind;
using enum survey::Command;
using survey::Control;
using survey::MenuItem;

// The variants a control is shown in.
constexpr survey::Variants only1 = 0b001;
// Bit n - 1 stands for variant n, so variant 2 is 1 << 1 = 0b010. Shape1 carries this mask because
// variant 2 takes no angle at B.
constexpr survey::Variants only2 = 0b010;
// Shape2 carries this mask: variant 3 does not take the distance from B as measured, so its label
// on the sketch is covered.
constexpr survey::Variants only3 = 0b100;
// The complement of only3, worn by the field of the distance from B. computeTwoAnglesOneDistance
// still reads that field for its second error, so its text has to be a number even in variant 3,
// where it is hidden.
constexpr survey::Variants in1And2 = 0b011;
// The complement of only2: 0b101 & 0b010 is 0, so no variant shows both the field of the angle at
// B and the shape over its arc.
constexpr survey::Variants in1And3 = 0b101;

// name, kind, {left, top, width, height}, text, {key, meaning, title}, field list position, tab position, parent, look,
// command, variants shown in
constexpr std::array controls{
    // Column headings; "Х" is Cyrillic, "Y" Latin.
    Control{"Label4", label, {168, 0}, "Х"},
    Control{"Label5", label, {224, 0}, "Y"},
    Control{"Label6", label, {272, 0}, "Дистанция"},
    Control{"Label7", label, {336, 0}, "Угол"},
    // Station rows: name, X, Y, distance to P, angle at the station.
    Control{"Label1", label, {4, 24}, "Пункт А"},
    Control{stationAName, edit, {48, 16, 93, 21}, "Суслоново", {"a.name", "station A: name", "Пункт A"}, 1, 1},
    Control{stationAX, edit, {148, 16, 53, 21}, "4850000", {"a.x", "station A: X, metres", "X пункта A"}, 3, 3},
    Control{stationAY, edit, {208, 16, 53, 21}, "8440000", {"a.y", "station A: Y, metres", "Y пункта A"}, 5, 5},
    Control{distanceA, edit, {268, 16, 61, 21}, "4400",
            {"a.distance", "distance from A to P, metres", "Дистанция AP"}, 7, 7},
    Control{angleA, edit, {336, 16, 61, 21}, "62",
            {"a.angle", "angle PAB at A from the direction to B to the direction to P, degrees",
             "Угол на пункте A"},
            9, 9, {}, survey::angleField},
    Control{"Label2", label, {4, 48}, "Пункт В"},
    Control{stationBName, edit, {48, 40, 93, 21}, "Тихоново", {"b.name", "station B: name", "Пункт B"}, 2, 2},
    Control{stationBX, edit, {148, 40, 53, 21}, "4850000", {"b.x", "station B: X, metres", "X пункта B"}, 4, 4},
    Control{stationBY, edit, {208, 40, 53, 21}, "8444000", {"b.y", "station B: Y, metres", "Y пункта B"}, 6, 6},
    Control{distanceB, edit, {268, 40, 61, 21}, "4400",
            {"b.distance", "distance from B to P, metres", "Дистанция BP"}, 8, 8, {}, 0, none, in1And2},
    Control{angleB, edit, {336, 40, 61, 21}, "62",
            {"b.angle", "angle PBA at B from the direction to A to the direction to P, degrees", "Угол на пункте B"},
            10, 10, {}, survey::angleField,
            none, in1And3},
    Control{"Label3", label, {4, 80, 81, 26}, "Определяемый  пункт", {}, 0, 0, {}, survey::wordWrap},
    Control{pointName, edit, {96, 84, 93, 21}, "Гаврюшино",
            {"p.name", "name of the determined point P", "Определяемый пункт"}, 13, 13},
    // The accuracies of the measurements.
    Control{"Label8", label, {308, 68}, "С К П"},
    Control{"Label9", label, {248, 88}, "угла в сек"},
    Control{angleError, edit, {308, 84, 37, 21}, "12",
            {"sigma_angle", "standard deviation of an angle, seconds of arc", "СКП угла"}, 11, 11},
    Control{"Label10", label, {248, 116}, "расст в м"},
    Control{distanceError, edit, {308, 108, 37, 21}, "0,5",
            {"sigma_distance", "standard deviation of a distance, metres", "СКП расстояния"}, 12, 12},
    // One compute button per variant on one row; the variant shown decides which one is visible.
    Control{"Button1", button, {100, 116, 75, 25}, "Рассчет", {}, 0, 15, {}, 0, compute, only1},
    Control{"Button2", button, {88, 116, 75, 25}, "Рассчет", {}, 0, 16, {}, 0, computeVariant2, only2},
    Control{"Button4", button, {76, 116, 75, 25}, "Рассчет", {}, 0, 18, {}, 0, computeVariant3, only3},
    Control{"Button3", button, {432, 120, 75, 25}, "Очистить", {}, 0, 17, {}, 0, clearReport},
    Control{"Label11", label, {8, 136}, "Результаты"},
    Control{"Label12", classLabel, {252, 132}},
    Control{"Image1", picture, sketchPlace},
    Control{"Shape1", cover, arcAtBCover, {}, {}, 0, 0, {}, 0, none, only2},
    Control{"Shape2", cover, dbCover, {}, {}, 0, 0, {}, 0, none, only3},
    Control{"Memo1", report, {0, 152, 509, 181}, "\n", {}, 0, 14, {}, survey::scrollBar},
};

// The form's own items of "Файл", as designed.
constexpr std::array designedFileMenu{
    MenuItem{"N2", "&Сохранить как... ", saveReportAs},
    MenuItem{"N3", "С&охранить", saveReport},
    MenuItem{"N4"},
    MenuItem{"N5", "&Вычислить", compute, only1},
    MenuItem{"N13", "&Вычислить", computeVariant2, only2},
    MenuItem{"N14", "&Вычислить", computeVariant3, only3},
    MenuItem{"N6"},
    MenuItem{"N7", "&Печать", printReport},
    MenuItem{"N8"},
    MenuItem{"N9", "В&ыход", closeWindow},
};
// The menu bar takes this array and not designedFileMenu, so a change to the items above reaches
// the window through this call.
constexpr std::array fileMenu = fileMenuOf(designedFileMenu);

// Unlike the three compute items these carry no mask. Their commands select a variant and compute
// nothing: showVariant3 becomes twoAnglesOneDistance in variantShownBy.
constexpr std::array viewMenu{
    MenuItem{"N15", "Два угла и два &расстояния", showVariant1},
    MenuItem{"N11", "Дв&а расстояния и угол", showVariant2},
    MenuItem{"N12", "Два &угла и расстояние", showVariant3},
};

// Each station's name field with its X and Y fields.
constexpr std::array stations{
    survey::StationFields{stationAName, stationAX, stationAY},
    survey::StationFields{stationBName, stationBX, stationBY},
};

// run parses these texts with std::stoi and passes the result to variantNumbered, so each has to
// be a whole number that function accepts. A fourth value would also need an enumerator, a wider
// range check, a case in compute and a fourth mask bit.
constexpr std::array<survey::ChoiceValue, 3> variantValues{{{"1"}, {"2"}, {"3"}}};
// run takes the front of this array as the variant, so a further choice belongs after it.
constexpr std::array choices{
    survey::Choice{.name = "variant",
                   .kind = survey::ChoiceKind::whole,
                   .shown = survey::ChoiceShown::variant,
                   .values = variantValues},
};

// The compute items of all three variants sit in the one file menu, and their masks tell them
// apart.
constexpr std::array menus{survey::Menu{"N1", "&Файл", fileMenu}, survey::Menu{"N10", "Ви&д", viewMenu}};

// Designated initializers have to follow the order in which survey::Form declares its members. The
// name in classLabel repeats that of the control of kind classLabel, so the two change together.
// The report ends at 0 + 509 = 509 across and 152 + 181 = 333 down, within the outer 519 by 380.
constexpr survey::Form linearAngularIntersectionForm{
    .objectName = "TForm5",
    .caption = "Линейно-угловая засечка",
    .outerWidth = 519,
    .outerHeight = 380,
    .centred = false,
    .left = 185,
    .top = 103,
    .saveFileName = "Линейно_угловая",
    .defaultSuffix = "txt",
    .saveFilters = "Текстовые |*.txt|Все файлы|*.*",
    .classLabel = "Label12",
    .controls = controls,
    .menus = menus,
    .taskName = "linear-angular",
    .choices = choices,
    .stations = stations,
};

}  // namespace

// The form has static storage, so the reference stays valid for the whole run.
const survey::Form& form() { return linearAngularIntersectionForm; }

// A const object at namespace scope has internal linkage by default; the extern declaration in the
// header included above is what makes this one visible to the task list.
const TaskEntry entry{
    .form = form,
    .chooser = {4, "Линейно-угловая засечка", 157},
    .run = linear_angular::run,
};

}  // namespace tasks::linear_angular
