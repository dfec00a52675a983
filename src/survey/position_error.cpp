#include "survey/position_error.h"

#include <cfenv>
#include <cmath>

#include "survey/arithmetic_faults.h"
#include "survey/command_error.h"

namespace survey {

std::optional<Real> positionError(const TaskPicture& picture, const std::function<Real()>& formula) {
    if (!picture.options.leastSquares) return formula();
    raisePendingArithmeticFault();
    try {
        const Real error = formula();
        if (std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID) == 0 && std::isfinite(error)) return error;
    } catch (const ArithmeticFault&) {
        // Raised by a field read inside the formula: the fault is the formula's own.
    }
    clearArithmeticFaults();
    return std::nullopt;
}

}  // namespace survey
