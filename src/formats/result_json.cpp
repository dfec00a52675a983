#include "formats/result_json.h"

#include <charconv>
#include <cmath>

namespace formats {

void appendJsonNumber(std::string& out, Real value) {
    const double rounded = static_cast<double>(value);
    if (!std::isfinite(rounded)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    out.append(buffer, written.ptr);
}

std::string resultJson(const survey::Result& result) {
    if (result.empty()) return "null";
    std::string out = "{";
    out.reserve(32 * result.items().size());
    // The closing bracket of every object or array still open, innermost last.
    std::string closers;
    // Right after an opening bracket no comma comes before the next member.
    bool opened = true;
    for (const survey::Result::Item& item : result.items()) {
        if (item.kind == survey::Result::Kind::end) {
            out += closers.back();
            closers.pop_back();
            opened = false;
            continue;
        }
        if (!opened) out += ", ";
        opened = false;
        if (!item.name.empty()) {
            // Names are the program's own snake_case literals: nothing in them needs escaping.
            out += '"';
            out += item.name;
            out += "\": ";
        }
        switch (item.kind) {
        case survey::Result::Kind::number: appendJsonNumber(out, item.value); break;
        case survey::Result::Kind::object:
            out += '{';
            closers += '}';
            opened = true;
            break;
        case survey::Result::Kind::array:
            out += '[';
            closers += ']';
            opened = true;
            break;
        case survey::Result::Kind::end: break;
        }
    }
    return out + "}";
}

}  // namespace formats
