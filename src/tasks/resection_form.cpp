#include "tasks/resection_form.h"

#include <array>

#include "tasks/resection.h"
#include "tasks/task_file_menu.h"

namespace tasks::resection {
namespace {

using namespace fields;
using enum survey::ControlKind;
using enum survey::Command;
using survey::Control;
using survey::MenuItem;

// name, kind, {left, top, width, height}, text, {key, meaning, title}, field list position, tab position
constexpr std::array controls{
    Control{"Label4", label, {176, 4}, "Углы"},
    Control{"Label7", label, {280, 4}, "Х"},  // Cyrillic
    Control{"Label8", label, {352, 4}, "Y"},
    // Station rows: name, X, Y. The row captions use Latin letters.
    Control{"Label1", label, {4, 28}, "Пункт(A)"},
    Control{stationAName, edit, {52, 24, 117, 21}, "Анташи ", {"a.name", "station A: name", "Пункт A"}, 1, 1},
    Control{stationAX, edit, {256, 24, 69, 21}, "6263553,3", {"a.x", "station A: X, metres", "X пункта A"}, 2, 6},
    Control{stationAY, edit, {332, 24, 69, 21}, "7619431,7", {"a.y", "station A: Y, metres", "Y пункта A"}, 3, 9},
    Control{"Label5", label, {4, 56}, "Пункт(B)"},
    Control{stationBName, edit, {52, 52, 117, 21}, "Выселки ", {"b.name", "station B: name", "Пункт B"}, 4, 2},
    Control{stationBX, edit, {256, 52, 69, 21}, "6267973,2", {"b.x", "station B: X, metres", "X пункта B"}, 5, 7},
    Control{stationBY, edit, {332, 52, 69, 21}, "7621353,2", {"b.y", "station B: Y, metres", "Y пункта B"}, 6, 10},
    Control{"Label6", label, {4, 84}, "Пункт(C)"},
    Control{stationCName, edit, {52, 80, 117, 21}, "Сомово ", {"c.name", "station C: name", "Пункт C"}, 7, 3},
    Control{stationCX, edit, {256, 80, 69, 21}, "6266433,2", {"c.x", "station C: X, metres", "X пункта C"}, 8, 8},
    Control{stationCY, edit, {332, 80, 69, 21}, "7626342,4", {"c.y", "station C: Y, metres", "Y пункта C"}, 9, 11},
    Control{"Label10", label, {4, 116}, "Пункт(E)"},
    Control{stationEName, edit, {52, 108, 117, 21}, "Егерево ", {"e.name", "station E: name", "Пункт E"}, 10, 14},
    Control{stationEX, edit, {256, 108, 69, 21}, "6258417,4", {"e.x", "station E: X, metres", "X пункта E"}, 11, 16},
    Control{stationEY, edit, {332, 108, 69, 21}, "7627814,6", {"e.y", "station E: Y, metres", "Y пункта E"}, 12, 17},
    // Angles at P, labelled with the Greek letters of the sketch.
    Control{"Label2", label, {172, 40}, "α"},
    Control{alpha, edit, {188, 36, 61, 21}, "67,663",
            {"alpha", "angle alpha at P from A to B, degrees", "Угол альфа"}, 13, 4, {}, survey::angleField},
    Control{"Label3", label, {172, 72}, "β"},
    Control{beta, edit, {188, 68, 61, 21}, "74,995",
            {"beta", "angle beta at P from B to C, degrees", "Угол бета"}, 14, 5, {}, survey::angleField},
    Control{"Label11", label, {172, 104}, "γ"},
    Control{gamma, edit, {188, 100, 61, 21}, "92,41",
            {"gamma", "angle gamma at P from C to E, degrees", "Угол гамма"}, 15, 15, {}, survey::angleField},
    Control{"Label12", label, {4, 140}, "Определяемый пункт"},
    Control{pointName, edit, {120, 136, 121, 21}, "Рудная (Р)",
            {"p.name", "name of the determined point P", "Определяемый пункт"}, 16, 18},
    Control{"Button1", button, {252, 140, 75, 25}, "Вычисление", {}, 0, 13, {}, 0, compute},
    Control{"Label13", label, {344, 140}, "Аналитическая сеть"},
    Control{"Label14", classLabel, {344, 160}},
    Control{"Label15", label, {4, 168}, "СКП измерения углов в секундах"},
    Control{angleError, edit, {180, 164, 25, 21}, "12",
            {"sigma_angle", "mean square error of an angle, seconds of arc", "СКП измерения углов"}, 17, 19},
    Control{"Button2", button, {380, 176, 75, 25}, "Очистить", {}, 0, 20, {}, 0, clearReport},
    Control{"Label9", label, {4, 188}, "Результаты"},
    Control{"Memo1", report, {4, 204, 513, 121}, "", {}, 0, 12, {}, survey::scrollBar},
    Control{"Image1", picture, {412, 8, 105, 105}},
};

// The form's own items of "Файл", as designed.
constexpr std::array designedFileMenu{
    MenuItem{"N2", "Сохранить как...", saveReportAs},
    MenuItem{"N3", "Сохранить", saveReport},
    MenuItem{},
    MenuItem{"N4", "Печать...", printReport},
    MenuItem{},
    MenuItem{"N7", "Вычислить", compute},
};
constexpr std::array fileMenu = fileMenuOf(designedFileMenu);

// Each station's name field with its X and Y fields.
constexpr std::array stations{
    survey::StationFields{stationAName, stationAX, stationAY},
    survey::StationFields{stationBName, stationBX, stationBY},
    survey::StationFields{stationCName, stationCX, stationCY},
    survey::StationFields{stationEName, stationEX, stationEY},
};

constexpr std::array menus{survey::Menu{"N1", "&Файл", fileMenu}};

constexpr survey::Form resectionForm{
    .objectName = "TForm1",
    .caption = "Вычисление обратной засечки",
    .outerWidth = 531,
    .outerHeight = 374,
    .saveFileName = "Засечка",
    .defaultSuffix = "txt",
    .saveFilters = "Текстовой файл|*.txt|Все файлы |*.*",
    .classLabel = "Label14",
    .controls = controls,
    .menus = menus,
    .taskName = "resection",
    .choices = {},
    .stations = stations,
};

}  // namespace

const survey::Form& form() { return resectionForm; }

const TaskEntry entry{
    .form = form,
    .chooser = {2, "Обратная засечка", 113},
    .run = runCompute<resection::compute>,
};

}  // namespace tasks::resection
