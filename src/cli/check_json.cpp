#include "cli/check_json.h"

#include "cli/json.h"
#include "formats/result_json.h"

namespace cli {
namespace {

std::string number(Real value) {
    std::string out;
    formats::appendJsonNumber(out, value);
    return out;
}

std::string unitName(survey::CheckUnit unit) {
    switch (unit) {
    case survey::CheckUnit::arcSeconds: return "arcsec";
    case survey::CheckUnit::metres: return "m";
    case survey::CheckUnit::ratio: return "ratio";
    case survey::CheckUnit::degrees: return "deg";
    case survey::CheckUnit::radiusShare: return "radius";
    case survey::CheckUnit::longestDistanceShare: return "longest_distance";
    }
    return "";
}

std::string limitJson(const survey::Check& check) {
    switch (check.bound) {
    case survey::Bound::none: return "null";
    case survey::Bound::within: return "[" + number(check.limit) + ", " + number(check.upper) + "]";
    default: return number(check.limit);
    }
}

}  // namespace

std::string checksJson(const std::optional<std::vector<survey::Check>>& checks) {
    if (!checks) return "null";
    std::string out = "[";
    for (std::size_t i = 0; i < checks->size(); ++i) {
        const survey::Check& check = (*checks)[i];
        if (i > 0) out += ", ";
        out += "{\"name\": " + jsonString(check.name) +
               ", \"value\": " + (check.value ? number(*check.value) : std::string("null")) +
               ", \"limit\": " + limitJson(check) + ", \"unit\": " + jsonString(unitName(check.unit)) +
               ", \"ok\": " + (check.bound == survey::Bound::none ? "null" : check.ok ? "true" : "false") + '}';
    }
    return out + "]";
}

}  // namespace cli
