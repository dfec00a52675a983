#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "survey/real.h"

namespace survey {

// The figures a completed command computed, by name and in the order it recorded them: numbers, and
// objects and arrays of them, as a flat list of items that a writer walks from the first to the last.
// An object or array is opened by its item and closed by an `end` item. Names are string literals of
// the program (only their views are kept) in snake_case; items inside an array have no name.
// Empty when the command computed nothing or stopped.
class Result {
public:
    enum class Kind : unsigned char { number, object, array, end };
    struct Item {
        Kind kind;
        std::string_view name;
        Real value;  // numbers only
    };

    void number(std::string_view name, Real value) { items_.push_back({Kind::number, name, value}); }
    void openObject(std::string_view name = {}) { items_.push_back({Kind::object, name, 0}); }
    void openArray(std::string_view name) { items_.push_back({Kind::array, name, 0}); }
    void close() { items_.push_back({Kind::end, {}, 0}); }
    // {"x": x, "y": y}, named or (in an array) not.
    void point(std::string_view name, Real x, Real y);

    std::span<const Item> items() const { return items_; }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    void reserve(std::size_t count) { items_.reserve(count); }

private:
    std::vector<Item> items_;
};

}  // namespace survey
