#pragma once

#include "survey/form.h"
#include "tasks/task_list.h"

// The linear intersection window TForm3 "Линейная засечка" as designed.
namespace tasks::linear {

namespace fields {
inline constexpr survey::Field stationAName{"Edit1"};
inline constexpr survey::Field stationBName{"Edit2"};
inline constexpr survey::Field stationCName{"Edit3"};
inline constexpr survey::Field stationAX{"Edit6"};
inline constexpr survey::Field stationBX{"Edit5"};
inline constexpr survey::Field stationCX{"Edit4"};
inline constexpr survey::Field stationAY{"Edit7"};
inline constexpr survey::Field stationBY{"Edit8"};
inline constexpr survey::Field stationCY{"Edit9"};
inline constexpr survey::Field distanceA{"Edit12"};
inline constexpr survey::Field distanceB{"Edit11"};
inline constexpr survey::Field distanceC{"Edit10"};
inline constexpr survey::Field pointName{"Edit13"};
inline constexpr survey::Field distanceError{"Edit14"};
}  // namespace fields

const survey::Form& form();

// The task in the task list.
extern const TaskEntry entry;

}  // namespace tasks::linear
