#pragma once

#include "survey/form.h"
#include "tasks/task_list.h"

// The linear-angular intersection window TForm5 "Линейно-угловая засечка" as designed, with the controls
// that only some of its three variants show.
namespace tasks::linear_angular {

namespace fields {
inline constexpr survey::Field stationAName{"Edit1"};
inline constexpr survey::Field stationBName{"Edit2"};
inline constexpr survey::Field stationAX{"Edit3"};
inline constexpr survey::Field stationBX{"Edit4"};
inline constexpr survey::Field stationAY{"Edit5"};
inline constexpr survey::Field stationBY{"Edit6"};
inline constexpr survey::Field distanceA{"Edit7"};
inline constexpr survey::Field distanceB{"Edit8"};
inline constexpr survey::Field angleA{"Edit9", survey::Quantity::angle};
inline constexpr survey::Field angleB{"Edit10", survey::Quantity::angle};
inline constexpr survey::Field angleError{"Edit11"};
inline constexpr survey::Field distanceError{"Edit12"};
inline constexpr survey::Field pointName{"Edit13"};
}  // namespace fields

// The sketch and the two white shapes over it, in the client area: Shape1 covers the arc of the angle
// at B, Shape2 the label "Db".
inline constexpr survey::Place sketchPlace{400, 4, 105, 105};
inline constexpr survey::Place arcAtBCover{450, 70, 25, 21};
inline constexpr survey::Place dbCover{468, 36, 25, 21};

const survey::Form& form();

// The task in the task list.
extern const TaskEntry entry;

}  // namespace tasks::linear_angular
