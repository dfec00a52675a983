#pragma once

#include <cfenv>

namespace survey {

// Keeps the floating-point status flags as they were on entry to a scope: arithmetic done there on
// figures already formed (a ratio over a zero perimeter, a circle of infinite radius) leaves no fault
// behind for a command's later steps.
class FaultFlagsKept {
public:
    FaultFlagsKept() { std::fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
    ~FaultFlagsKept() { std::fesetexceptflag(&flags_, FE_ALL_EXCEPT); }
    FaultFlagsKept(const FaultFlagsKept&) = delete;
    FaultFlagsKept& operator=(const FaultFlagsKept&) = delete;

private:
    std::fexcept_t flags_;
};

}  // namespace survey
