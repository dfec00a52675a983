#pragma once

#include <cfenv>

namespace numeric {

// Keeps the floating-point status flags as they were on entry to a scope: arithmetic done there on
// figures already formed (a ratio over a zero perimeter, a circle of infinite radius) leaves no fault
// behind for a command's later steps.
class FaultFlagsKept {
public:
#ifdef _WIN32
    // MinGW's fesetexceptflag clears the SSE unit's exception masks along with its flags, after which an inexact
    // result traps; the flags are kept as a set and raised again instead.
    FaultFlagsKept() : flags_(std::fetestexcept(FE_ALL_EXCEPT)) {}
    ~FaultFlagsKept() {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(flags_);
    }
#else
    FaultFlagsKept() { std::fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
    ~FaultFlagsKept() { std::fesetexceptflag(&flags_, FE_ALL_EXCEPT); }
#endif
    FaultFlagsKept(const FaultFlagsKept&) = delete;
    FaultFlagsKept& operator=(const FaultFlagsKept&) = delete;

private:
#ifdef _WIN32
    int flags_;
#else
    std::fexcept_t flags_;
#endif
};

}  // namespace numeric
