#include "survey/arithmetic_faults.h"

#include <cfenv>

#include "survey/command_error.h"

namespace survey {

void clearArithmeticFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void raisePendingArithmeticFault() {
    const int pending = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (pending == 0) return;
    if (pending & FE_DIVBYZERO) throw ArithmeticFault(divisionByZeroMessage);
    if (pending & FE_OVERFLOW) throw ArithmeticFault(overflowMessage);
    throw ArithmeticFault(invalidOperationMessage);
}

std::optional<std::string> arithmeticFaultInRussian(std::string_view message, std::string_view computation) {
    std::string russian;
    if (message == divisionByZeroMessage) russian = divisionByZeroInRussian;
    else if (message == invalidOperationMessage) russian = invalidOperationInRussian;
    else if (message == overflowMessage) russian = overflowInRussian;
    else return std::nullopt;
    if (!computation.empty()) russian += " при вычислении " + std::string(computation);
    return russian + ".";
}

}  // namespace survey
