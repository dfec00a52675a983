#include "plan/dxf_file.h"

namespace plan {

std::string dxfBytes(const PlanSheet&) { return {}; }

}  // namespace plan
