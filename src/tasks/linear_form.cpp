/*
 * Lays out the window of the linear intersection as constant tables and offers it to the task list
 * with its computation. The controls and menus are gathered into one form, which the entry hands
 * out together with compute. The two numbers that close a field's row are independent: the list
 * position runs down each column, while the tab position turns back in places. The X fields of A,
 * B and C are 4, 5, 6 in the list but 6, 5, 4 by tab, and the distances 10, 11, 12 but 12, 11, 10.
 */
#include "tasks/linear_form.h"

#include <array>

#include "tasks/linear.h"
#include "tasks/task_file_menu.h"

namespace tasks::linear {
namespace {

using namespace fields;
using enum survey::ControlKind;
using enum survey::Command;
using survey::Control;
using survey::MenuItem;

// name, kind, {left, top, width, height}, text, {key, meaning, title}, field list position, tab position, parent, look,
// command
constexpr std::array controls{
    Control{"Label4", label, {160, 4}, "X"},
    Control{"Label5", label, {232, 4}, "Y"},
    Control{"Label6", label, {272, 4}, "Расстояния"},
    // One row per station: name, X, Y, distance to P.
    Control{"Label1", label, {4, 28}, "Пункт(А)"},
    Control{stationAName, edit, {56, 24, 65, 21}, "Арусино", {"a.name", "station A: name", "Пункт A"}, 1, 1},
    Control{stationAX, edit, {128, 24, 69, 21}, "4850000", {"a.x", "station A: X, metres", "X пункта A"}, 4, 6},
    Control{stationAY, edit, {204, 24, 65, 21}, "8448000", {"a.y", "station A: Y, metres", "Y пункта A"}, 7, 7},
    Control{distanceA, edit, {276, 24, 61, 21}, "5700",
            {"a.distance", "reduced distance AP, metres", "Расстояние AP"}, 10, 12},
    Control{"Label2", label, {4, 52}, "Пункт(В)"},
    Control{stationBName, edit, {56, 48, 65, 21}, "Вязники", {"b.name", "station B: name", "Пункт B"}, 2, 2},
    Control{stationBX, edit, {128, 48, 69, 21}, "4850000", {"b.x", "station B: X, metres", "X пункта B"}, 5, 5},
    Control{stationBY, edit, {204, 48, 65, 21}, "8444000", {"b.y", "station B: Y, metres", "Y пункта B"}, 8, 8},
    Control{distanceB, edit, {276, 48, 61, 21}, "4000",
            {"b.distance", "reduced distance BP, metres", "Расстояние BP"}, 11, 11},
    Control{"Label3", label, {4, 76}, "Пункт(С)"},
    Control{stationCName, edit, {56, 72, 65, 21}, "Столбы", {"c.name", "station C: name", "Пункт C"}, 3, 3},
    Control{stationCX, edit, {128, 72, 69, 21}, "4850000", {"c.x", "station C: X, metres", "X пункта C"}, 6, 4},
    Control{stationCY, edit, {204, 72, 65, 21}, "8440000", {"c.y", "station C: Y, metres", "Y пункта C"}, 9, 9},
    Control{distanceC, edit, {276, 72, 61, 21}, "5700",
            {"c.distance", "reduced distance CP, metres", "Расстояние CP"}, 12, 10},
    Control{"Label7", label, {4, 100}, "Определяемый пункт"},
    Control{pointName, edit, {120, 96, 69, 21}, "Орех",
            {"p.name", "name of the determined point P", "Определяемый пункт"}, 13, 14},
    Control{"Label8", classLabel, {216, 112}},
    Control{"Button1", button, {8, 132, 75, 21}, "Вычисление", {}, 0, 13, {}, 0, compute},
    Control{"Label9", label, {92, 136}, "Точность измерения расстояниz"},  // Latin z
    Control{distanceError, edit, {268, 132, 29, 21}, "0,5",
            {"sigma_distance", "mean square error of a distance, metres", "Точность измерения расстояний"}, 14, 16},
    Control{"Button2", button, {324, 128, 75, 25}, "Очистить", {}, 0, 17, {}, 0, clearReport},
    Control{"Image1", picture, {344, 0, 105, 105}},
    Control{"Memo1", report, {0, 156, 449, 189}, "\n", {}, 0, 15, {}, survey::scrollBar},
};

// The form's own items of "Файл", as designed.
constexpr std::array designedFileMenu{
    MenuItem{"N2", "&Сохранить как...", saveReportAs},
    MenuItem{"N3", "С&охранить", saveReport},
    MenuItem{"N4"},
    MenuItem{"N5", "&Печать...", printReport},
    MenuItem{"N6"},
    MenuItem{"N7", "&Вычислить", compute},
    MenuItem{"N8"},
    MenuItem{"N9", "В&ыход", closeWindow},
};
// Built from the designed items at compile time; the menu bar below refers to this result, so it
// has to be defined first.
constexpr std::array fileMenu = fileMenuOf(designedFileMenu);

// Each station's name field with its X and Y fields.
constexpr std::array stations{
    survey::StationFields{stationAName, stationAX, stationAY},
    survey::StationFields{stationBName, stationBX, stationBY},
    survey::StationFields{stationCName, stationCX, stationCY},
};

// A single menu is enough here: the task has no variants, so there is nothing to switch between.
constexpr std::array menus{survey::Menu{"N1", "&Файл", fileMenu}};

// The members are named in the order survey::Form declares them, as C++ requires. The class label
// is given by its control name, so renaming Label8 means changing it in both places. The report
// ends at 449 across and 156 + 189 = 345 down, within the outer 460 by 393.
constexpr survey::Form linearIntersectionForm{
    .objectName = "TForm3",
    .caption = "Линейная засечка",
    .outerWidth = 460,
    .outerHeight = 393,
    .centred = false,
    .left = 183,
    .top = 90,
    .saveFileName = "Линейная",
    .defaultSuffix = "txt",
    .saveFilters = "Текстовые файлы|*.txt|Все файлы|*.*",
    .classLabel = "Label8",
    .controls = controls,
    .menus = menus,
    .taskName = "linear",
    .choices = {},
    .stations = stations,
};

}  // namespace

// Returns a reference to a constant with static storage, so callers may keep it.
const survey::Form& form() { return linearIntersectionForm; }

// The qualification in linear::compute is needed: the using enum in the unnamed namespace also
// brings in the command compute, and the plain name would be ambiguous here. The qualified name
// finds the function declared directly in the namespace. External linkage comes from an earlier
// extern declaration, since a const object would otherwise be local to its source file.
const TaskEntry entry{
    .form = form,
    .chooser = {3, "Линейная засечка", 113},
    .run = runCompute<linear::compute>,
};

}  // namespace tasks::linear
