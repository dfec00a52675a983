#pragma once

// Arithmetic faults (division by zero, invalid operation, overflow) are detected through the sticky
// floating-point status flags: a command clears them when it starts, and before every number read and
// every effect a user can see it raises the fault that is pending, so a command stops at the step where
// the fault happened and keeps what it did before.

#include <string>
#include <string_view>

namespace survey {

inline constexpr const char* divisionByZeroMessage = "Floating point division by zero.";
inline constexpr const char* invalidOperationMessage = "Invalid floating point operation.";
inline constexpr const char* overflowMessage = "Floating point overflow.";

// The same faults as Russian messages name them.
inline constexpr std::string_view divisionByZeroInRussian = "Деление на ноль";
inline constexpr std::string_view invalidOperationInRussian = "Недопустимая операция";
inline constexpr std::string_view overflowInRussian = "Переполнение";

// The Russian message of a fault by its name, naming the computation ("обратной засечки"; none when empty):
// "Деление на ноль при вычислении обратной засечки.".
std::string arithmeticFaultInRussian(std::string_view faultName, std::string_view computation);

void clearArithmeticFaults();

// Throws ArithmeticFault for a pending fault. When several flags are up, the one that started the chain
// is named: a division by zero or an overflow yields infinities whose later use is what raises invalid.
void raisePendingArithmeticFault();

}  // namespace survey
