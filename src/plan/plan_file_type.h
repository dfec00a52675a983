#pragma once

#include <optional>
#include <string_view>

namespace plan {

// The file types a plan is saved in.
enum class PlanFileType { pdf, svg, png, dxf };

// The type a file's name asks for by its extension, in any case ("plan.PDF"); none for another one, and for
// a name that is only an extension (".svg", a hidden file).
std::optional<PlanFileType> planFileTypeOf(std::string_view path);

}  // namespace plan
