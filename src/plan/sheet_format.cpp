#include "plan/sheet_format.h"

#include <array>

namespace plan {
namespace {

struct NamedFormat {
    std::string_view name;
    SheetFormat format;
};

constexpr std::array namedFormats{
    NamedFormat{"A4", {Paper::a4, Orientation::portrait}},
    NamedFormat{"A4L", {Paper::a4, Orientation::landscape}},
    NamedFormat{"A3", {Paper::a3, Orientation::portrait}},
    NamedFormat{"A3L", {Paper::a3, Orientation::landscape}},
};

// Room left around the frame for binding and the printer's margins, and the title block's size.
constexpr double bindingMargin = 20;
constexpr double margin = 5;
constexpr double titleWidth = 120;
constexpr double titleHeight = 30;

}  // namespace

std::optional<SheetFormat> sheetFormatNamed(std::string_view name) {
    for (const NamedFormat& named : namedFormats)
        if (named.name == name) return named.format;
    return std::nullopt;
}

std::string_view nameOf(SheetFormat format) {
    for (const NamedFormat& named : namedFormats)
        if (named.format == format) return named.name;
    return {};
}

SheetLayout layoutOf(SheetFormat format) {
    const double shortSide = format.paper == Paper::a4 ? 210 : 297;
    const double longSide = format.paper == Paper::a4 ? 297 : 420;
    SheetLayout layout;
    const bool landscape = format.orientation == Orientation::landscape;
    layout.width = landscape ? longSide : shortSide;
    layout.height = landscape ? shortSide : longSide;
    layout.frame = {bindingMargin, margin, layout.width - bindingMargin - margin, layout.height - 2 * margin};
    layout.titleBlock = {layout.frame.right() - titleWidth, layout.frame.bottom() - titleHeight, titleWidth,
                         titleHeight};
    layout.map = {layout.frame.left, layout.frame.top, layout.frame.width, layout.frame.height - titleHeight};
    return layout;
}

}  // namespace plan
