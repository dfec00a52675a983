#include "survey/arithmetic_faults.h"

#include <cfenv>

#include "survey/command_error.h"

namespace survey {

void clearArithmeticFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void raisePendingArithmeticFault() {
    const int pending = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (pending == 0) return;
    if (pending & FE_DIVBYZERO) throw ArithmeticFault(divisionByZeroMessage, divisionByZeroInRussian);
    if (pending & FE_OVERFLOW) throw ArithmeticFault(overflowMessage, overflowInRussian);
    throw ArithmeticFault(invalidOperationMessage, invalidOperationInRussian);
}

std::string arithmeticFaultInRussian(std::string_view faultName, std::string_view computation) {
    std::string russian(faultName);
    if (!computation.empty()) russian += " при вычислении " + std::string(computation);
    return russian + ".";
}

}  // namespace survey
