#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "survey/choice.h"
#include "survey/form.h"
#include "tasks/task_list.h"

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

// The values of the three radio groups, the designed one first, with their buttons.
inline constexpr std::array<survey::ChoiceValue, 2> shapeValues{{{"false", openShape}, {"true", closedShape}}};
inline constexpr std::array<survey::ChoiceValue, 3> errorValues{
    {{"1:5000", error5000}, {"1:3000", error3000}, {"1:1000", error1000}}};
inline constexpr std::array<survey::ChoiceValue, 3> networkValues{
    {{"\u0410\u0421-0.4", networkAC04}, {"\u0410\u0421-1", networkAC1}, {"\u0410\u0421-2", networkAC2}}};

// The most adds a run or a task file may ask for; the traverse itself refuses those beyond its rows.
inline constexpr int mostAdds = 100;

// The traverse's choices: its shape, relative error and network kind, and the number of completed adds.
inline constexpr std::array choices{
    survey::Choice{.name = "closed", .kind = survey::ChoiceKind::flag, .values = shapeValues, .flag = "closed"},
    survey::Choice{.name = "error", .values = errorValues},
    survey::Choice{.name = "network", .values = networkValues, .usageNote = "Cyrillic \u0410 and \u0421"},
    survey::Choice{.name = "adds",
                   .kind = survey::ChoiceKind::whole,
                   .shown = survey::ChoiceShown::ownState,
                   .most = mostAdds,
                   .defaultCount = 2},
};

// The buttons "Начало", "Добавить пункт", "Вычисление" that the stage of the traverse shows.
inline constexpr std::string_view startButton = "Button1";
inline constexpr std::string_view addButton = "Button2";
inline constexpr std::string_view computeButton = "Button3";

const survey::Form& form();

// The task in the task list.
extern const TaskEntry entry;

}  // namespace tasks::traverse
