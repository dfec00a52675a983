#pragma once

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace survey {

// Values by control name for the few dozen controls of a window: a flat list in insertion order,
// searched by name. Cheaper than a tree for so few short keys, and it keeps the designed order.
template <typename T>
class ControlMap {
public:
    using value_type = std::pair<std::string, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    iterator find(std::string_view control) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (sameName(it->first, control)) return it;
        return entries_.end();
    }
    const_iterator find(std::string_view control) const { return const_cast<ControlMap&>(*this).find(control); }
    bool contains(std::string_view control) const { return find(control) != end(); }

    // Adds the control unless it is there already; returns its entry and whether it was added.
    template <typename V>
    std::pair<iterator, bool> emplace(std::string_view control, V&& value) {
        if (const auto found = find(control); found != end()) return {found, false};
        entries_.emplace_back(std::string(control), std::forward<V>(value));
        return {std::prev(entries_.end()), true};
    }

    T& operator[](std::string_view control) { return emplace(control, T{}).first->second; }

    T& at(std::string_view control) {
        const auto found = find(control);
        if (found == end()) throw std::out_of_range("no control " + std::string(control));
        return found->second;
    }
    const T& at(std::string_view control) const { return const_cast<ControlMap&>(*this).at(control); }

private:
    // Control names share their prefix ("Edit1", "Edit10"): compared from the end they part at once.
    static bool sameName(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = a.size(); i-- > 0;)
            if (a[i] != b[i]) return false;
        return true;
    }

    std::vector<value_type> entries_;
};

}  // namespace survey
