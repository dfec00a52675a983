#pragma once

#include "survey/form.h"
#include "tasks/task_list.h"

// The forward and combined intersection window TForm2 "Прямая и комбинированная засечки" as designed.
namespace tasks::intersection {

namespace fields {
inline constexpr survey::Field stationAName{"Edit1"};
inline constexpr survey::Field stationBName{"Edit2"};
inline constexpr survey::Field stationCName{"Edit3"};
inline constexpr survey::Field pointName{"Edit4"};
// Row A: forward alpha at A between B and P; combined omega at P between A and B.
inline constexpr survey::Field rowAAngle{"Edit5", survey::Quantity::angle};
inline constexpr survey::Field beta{"Edit6", survey::Quantity::angle};
inline constexpr survey::Field gamma{"Edit11", survey::Quantity::angle};
// Row P: forward delta at C between B and P; combined phi at P between B and C.
inline constexpr survey::Field rowPAngle{"Edit7", survey::Quantity::angle};
inline constexpr survey::Field stationAX{"Edit8"};
inline constexpr survey::Field stationBX{"Edit9"};
inline constexpr survey::Field stationCX{"Edit10"};
inline constexpr survey::Field stationAY{"Edit12"};
inline constexpr survey::Field stationBY{"Edit13"};
inline constexpr survey::Field stationCY{"Edit14"};
inline constexpr survey::Field angleError{"Edit15"};
// The mode radio buttons.
inline constexpr survey::Field forwardMode{"RadioButton1"};
inline constexpr survey::Field combinedMode{"RadioButton2"};
}  // namespace fields

// The labels of the angles of rows A and P, whose Greek letters show the mode.
inline constexpr std::string_view rowALetter = "Label6";
inline constexpr std::string_view rowPLetter = "Label9";

const survey::Form& form();

// The task in the task list.
extern const TaskEntry entry;

}  // namespace tasks::intersection
