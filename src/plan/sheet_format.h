#pragma once

#include <optional>
#include <string_view>

// The sheet a plan is drawn on: its paper and orientation, and the areas on it, in millimetres from the
// sheet's top-left corner, x to the right and y down.
namespace plan {

enum class Paper { a4, a3 };
enum class Orientation { portrait, landscape };

struct SheetFormat {
    Paper paper = Paper::a4;
    Orientation orientation = Orientation::landscape;
    bool operator==(const SheetFormat&) const = default;
};

// "A4", "A4L", "A3", "A3L" (L for landscape), as the CLI and the settings name a format; none for any
// other text.
std::optional<SheetFormat> sheetFormatNamed(std::string_view name);
std::string_view nameOf(SheetFormat format);

struct SheetRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct SheetLayout {
    double width = 0;
    double height = 0;
    // The frame drawn around everything; the map inside it above the title block.
    SheetRect frame;
    SheetRect map;
    SheetRect titleBlock;
};

SheetLayout layoutOf(SheetFormat format);

}  // namespace plan
