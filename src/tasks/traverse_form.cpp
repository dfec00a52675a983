#include "traverse/traverse_fields.h"

#include <deque>
#include <vector>

#include "traverse/traverse_layout.h"

namespace traverse {
namespace {

using survey::FieldDesign;

constexpr std::array knownPointFields{
    FieldDesign{"Edit1", "start-direction point: name", "Кут"},
    FieldDesign{"Edit2", "start-direction point: X, metres", "4624395,3"},
    FieldDesign{"Edit3", "start-direction point: Y, metres", "8622924,7"},
    FieldDesign{"Edit4", "initial point: name", "Чевруй"},
    FieldDesign{"Edit70", "angle at the initial point, degrees", "105,579"},
    FieldDesign{"Edit5", "initial point: X, metres", "4624007,2"},
    FieldDesign{"Edit6", "initial point: Y, metres", "8622003,1"},
    FieldDesign{"Edit67", "end point: name", "Бровня"},
    FieldDesign{"Edit75", "angle at the end point, degrees", "269,984"},
    FieldDesign{"Edit68", "end point: X, metres", "4612006,9"},
    FieldDesign{"Edit69", "end point: Y, metres", "8628002"},
    FieldDesign{"Edit76", "last leg, from the last added point to the end point, metres", "5500,1"},
    FieldDesign{"Edit72", "end-direction point: name", "Пахта"},
    FieldDesign{"Edit73", "end-direction point: X, metres", "4612004,1"},
    FieldDesign{"Edit74", "end-direction point: Y, metres", "8627002,0"},
};

// The known points' fields, then the three fields of every row.
std::vector<FieldDesign> allFields() {
    static std::deque<std::string> meanings;
    std::vector<FieldDesign> designs(knownPointFields.begin(), knownPointFields.end());
    for (const RowDesign& row : rows()) {
        const std::string number = std::to_string(row.number);
        const std::string previous = row.number == 1 ? "the initial point" : "point " + std::to_string(row.number - 1);
        meanings.push_back("row " + number + ": name of point " + number);
        designs.push_back({row.name, meanings.back(), row.nameSample});
        meanings.push_back("row " + number + ": angle at point " + number + ", degrees");
        designs.push_back({row.angle, meanings.back(), row.angleSample});
        meanings.push_back("row " + number + ": leg from " + previous + " to point " + number + ", metres");
        designs.push_back({row.leg, meanings.back(), row.legSample});
    }
    return designs;
}

}  // namespace

std::span<const FieldDesign> fields() {
    static const std::vector<FieldDesign> designs = allFields();
    return designs;
}

survey::TaskPicture newPicture(std::string separator) {
    survey::TaskPicture picture(fields(), "", std::move(separator));
    for (std::string_view button : {openShape, error5000, networkAC04}) picture.checked[std::string(button)] = true;
    for (std::string_view button : {closedShape, error3000, error1000, networkAC1, networkAC2})
        picture.checked[std::string(button)] = false;
    return picture;
}

}  // namespace traverse
