#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "survey/form.h"

// The traverse window TForm6 "Полигонометрический ход" as designed: the class groups, the commands, the
// known points and the end group, and between them the rows of the intermediate points.
namespace tasks::traverse {

namespace fields {
inline constexpr survey::Field startDirectionName{"Edit1"};
inline constexpr survey::Field startDirectionX{"Edit2"};
inline constexpr survey::Field startDirectionY{"Edit3"};
inline constexpr survey::Field initialName{"Edit4"};
inline constexpr survey::Field initialAngle{"Edit70", survey::Quantity::angle};
inline constexpr survey::Field initialX{"Edit5"};
inline constexpr survey::Field initialY{"Edit6"};
inline constexpr survey::Field endName{"Edit67"};
inline constexpr survey::Field endAngle{"Edit75", survey::Quantity::angle};
inline constexpr survey::Field endX{"Edit68"};
inline constexpr survey::Field endY{"Edit69"};
inline constexpr survey::Field lastLeg{"Edit76"};
inline constexpr survey::Field endDirectionName{"Edit72"};
inline constexpr survey::Field endDirectionX{"Edit73"};
inline constexpr survey::Field endDirectionY{"Edit74"};
}  // namespace fields

// The three radio groups: shape "Ход", relative error "Относительная погрешность", network kind "Виды АС".
inline constexpr survey::Field openShape{"RadioButton1"};
inline constexpr survey::Field closedShape{"RadioButton2"};
inline constexpr survey::Field error5000{"RadioButton3"};
inline constexpr survey::Field error3000{"RadioButton4"};
inline constexpr survey::Field error1000{"RadioButton5"};
inline constexpr survey::Field networkAC04{"RadioButton6"};
inline constexpr survey::Field networkAC1{"RadioButton7"};
inline constexpr survey::Field networkAC2{"RadioButton8"};

// A radio group of the window: its buttons and the values that task files, batch tables and the
// command line name them by, the designed one first.
struct ChoiceGroup {
    std::string_view choice;
    std::array<std::string_view, 3> buttons;
    std::array<std::string_view, 3> values;
    std::size_t count;
};

inline constexpr ChoiceGroup shapeChoice{"closed", {openShape, closedShape}, {"false", "true"}, 2};
inline constexpr ChoiceGroup errorChoice{
    "error", {error5000, error3000, error1000}, {"1:5000", "1:3000", "1:1000"}, 3};
inline constexpr ChoiceGroup networkChoice{"network",
                                           {networkAC04, networkAC1, networkAC2},
                                           {"\u0410\u0421-0.4", "\u0410\u0421-1", "\u0410\u0421-2"},
                                           3};
inline constexpr std::array choiceGroups{shapeChoice, errorChoice, networkChoice};

// The buttons "Начало", "Добавить пункт", "Вычисление" that the stage of the traverse shows.
inline constexpr std::string_view startButton = "Button1";
inline constexpr std::string_view addButton = "Button2";
inline constexpr std::string_view computeButton = "Button3";

const survey::Form& form();

}  // namespace tasks::traverse
