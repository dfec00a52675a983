#include "plan/plan_file_type.h"

#include <array>
#include <cctype>

namespace plan {
namespace {

struct Extension {
    std::string_view text;
    PlanFileType type;
};

constexpr std::array extensions{Extension{".pdf", PlanFileType::pdf}, Extension{".svg", PlanFileType::svg},
                                Extension{".png", PlanFileType::png}, Extension{".dxf", PlanFileType::dxf}};

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
    return true;
}

}  // namespace

std::optional<PlanFileType> planFileTypeOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const Extension& extension : extensions)
        if (name.size() > extension.text.size() && endsWithIgnoringCase(name, extension.text)) return extension.type;
    return std::nullopt;
}

}  // namespace plan
