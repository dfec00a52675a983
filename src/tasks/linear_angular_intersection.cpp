/*
 * Describes the linear-angular task as data: the input fields with their starting texts, and which
 * controls each variant shows. newPicture makes a picture from the fields, isShownIn answers from
 * the control table, and compute passes a picture to the computation of the chosen variant. Both
 * tables are constant, so calls share no changing state.
 */
#include "intersections/lin_ugl.h"

#include <algorithm>

namespace intersections::lin_ugl {
namespace {

using survey::FieldDesign;

constexpr std::array fieldDesigns{
    FieldDesign{"Edit1", "station A: name", "Суслоново"},
    FieldDesign{"Edit2", "station B: name", "Тихоново"},
    FieldDesign{"Edit3", "station A: X, metres", "4850000"},
    FieldDesign{"Edit4", "station B: X, metres", "4850000"},
    FieldDesign{"Edit5", "station A: Y, metres", "8440000"},
    FieldDesign{"Edit6", "station B: Y, metres", "8444000"},
    FieldDesign{"Edit7", "distance from A to P, metres", "4400"},
    FieldDesign{"Edit8", "distance from B to P, metres", "4400"},
    FieldDesign{"Edit9", "angle PAB at A from the direction to B to the direction to P, degrees", "62"},
    FieldDesign{"Edit10", "angle PBA at B from the direction to A to the direction to P, degrees", "62"},
    FieldDesign{"Edit11", "standard deviation of an angle, seconds of arc", "12"},
    FieldDesign{"Edit12", "standard deviation of a distance, metres", "0,5"},
    FieldDesign{"Edit13", "name of the determined point P", "Гаврюшино"},
};

// A control is listed here only if some variant hides it. Each column has one button and one menu
// item set. Shape1 is the reverse of Edit10 and Shape2 of Edit8, so a cover shows exactly when its
// field does not. The size is written out, so a new row needs the 10 raised.
constexpr std::array<VariantControl, 10> variantControlTable{{
    {"Button1", {true, false, false}},
    {"N5", {true, false, false}},
    {"Button2", {false, true, false}},
    {"N13", {false, true, false}},
    {"Button4", {false, false, true}},
    {"N14", {false, false, true}},
    {"Edit8", {true, true, false}},   // distance from B
    {"Edit10", {true, false, true}},  // angle at B
    {"Shape1", {false, true, false}},  // covers the arc of the angle at B
    {"Shape2", {false, false, true}},  // covers the label "Db"
}};

}  // namespace

// The span owns nothing; it stays valid because the table has static storage.
std::span<const survey::FieldDesign> fields() { return fieldDesigns; }

survey::TaskPicture newPicture(std::string separator) {
    return survey::TaskPicture(fieldDesigns, classLabelCaption, std::move(separator));
}

std::optional<Variant> variantNumbered(int number) {
    // The check has to precede the cast: another number would match no case in compute and give
    // isShownIn an index outside the three flags.
    if (number < 1 || number > 3) return std::nullopt;
    return static_cast<Variant>(number);
}

int numberOf(Variant variant) { return static_cast<int>(variant); }

std::span<const VariantControl> variantControls() { return variantControlTable; }

bool isShownIn(Variant variant, std::string_view control) {
    const auto found = std::ranges::find(variantControlTable, control, &VariantControl::control);
    // A control without a row is shown in every variant, and the test for end comes first so that
    // a missing row is not read. Variant numbers start at 1 and the flags at 0: for variant 3,
    // "Edit8" reads shownIn[2], which is false, while "Edit7" has no row and gives true.
    return found == variantControlTable.end() || found->shownIn[numberOf(variant) - 1];
}

void compute(Variant variant, survey::TaskPicture& picture) {
    switch (variant) {
    case Variant::twoAnglesTwoDistances: computeTwoAnglesTwoDistances(picture); return;
    case Variant::twoDistancesOneAngle: computeTwoDistancesOneAngle(picture); return;
    case Variant::twoAnglesOneDistance: computeTwoAnglesOneDistance(picture); return;
    }
}

}  // namespace intersections::lin_ugl
