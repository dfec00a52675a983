#pragma once

#include "survey/form.h"
#include "tasks/task_list.h"

// The resection window TForm1 "Вычисление обратной засечки" as designed.
namespace tasks::resection {

namespace fields {
inline constexpr survey::Field stationAName{"Edit1"};
inline constexpr survey::Field stationAX{"Edit6"};
inline constexpr survey::Field stationAY{"Edit9"};
inline constexpr survey::Field stationBName{"Edit2"};
inline constexpr survey::Field stationBX{"Edit7"};
inline constexpr survey::Field stationBY{"Edit10"};
inline constexpr survey::Field stationCName{"Edit3"};
inline constexpr survey::Field stationCX{"Edit8"};
inline constexpr survey::Field stationCY{"Edit11"};
inline constexpr survey::Field stationEName{"Edit12"};
inline constexpr survey::Field stationEX{"Edit14"};
inline constexpr survey::Field stationEY{"Edit15"};
inline constexpr survey::Field alpha{"Edit4", survey::Quantity::angle};
inline constexpr survey::Field beta{"Edit5", survey::Quantity::angle};
inline constexpr survey::Field gamma{"Edit13", survey::Quantity::angle};
inline constexpr survey::Field pointName{"Edit16"};
inline constexpr survey::Field angleError{"Edit17"};
}  // namespace fields

const survey::Form& form();

// The task in the task list.
extern const TaskEntry entry;

}  // namespace tasks::resection
