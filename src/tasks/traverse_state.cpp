#include "tasks/traverse_state.h"

namespace tasks::traverse {

TraverseLists traverseLists(const TraverseState& traverse) {
    const EnteredTraverse& entered = traverse.entered;
    if (!traverse.adjustment) return {entered.angles, {}, entered.legs, {}, {}, {}, {}, entered.names};
    const Adjustment& computed = *traverse.adjustment;
    return {computed.angles,      computed.bearings, computed.legs,    computed.incrementsX,
            computed.incrementsY, computed.pointsX,  computed.pointsY, entered.names};
}

}  // namespace tasks::traverse
