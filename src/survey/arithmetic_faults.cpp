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

}  // namespace survey
