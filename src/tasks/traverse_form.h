#pragma once

#include <span>
#include <string>
#include <string_view>

#include "survey/task_picture.h"

// The traverse window's input fields and radio buttons as designed.
namespace traverse {

std::span<const survey::FieldDesign> fields();

// The three radio groups: shape "Ход", relative error "Относительная погрешность", network kind "Виды АС".
inline constexpr std::string_view openShape = "RadioButton1";
inline constexpr std::string_view closedShape = "RadioButton2";
inline constexpr std::string_view error5000 = "RadioButton3";
inline constexpr std::string_view error3000 = "RadioButton4";
inline constexpr std::string_view error1000 = "RadioButton5";
inline constexpr std::string_view networkAC04 = "RadioButton6";
inline constexpr std::string_view networkAC1 = "RadioButton7";
inline constexpr std::string_view networkAC2 = "RadioButton8";

// A fresh window: the sample texts, an open traverse, 1:5000, АС-0.4.
survey::TaskPicture newPicture(std::string separator);

}  // namespace traverse
