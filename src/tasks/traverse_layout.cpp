/*
 * Holds the places and sample texts of the twenty intermediate rows and works out where the end
 * group stands below the last revealed one. Rows 1 to 10 run down a left column and rows 11 to 20
 * down a right one, 24 pixels apart. The end group follows by a formula with the same step, so it
 * occupies the lines that later rows will take. The designed places and the places after a reset
 * are separate tables, since neither fits the formula exactly.
 */
#include "tasks/traverse_layout.h"

#include <stdexcept>

#include "tasks/traverse_form.h"

namespace tasks::traverse {
namespace {

// Entries must stay in order of their numbers, starting at 1, because row() indexes by number - 1.
// Row 11 is the one whose leg stands apart from its point: the point opens the right column, while
// its leg stays in the left one at {200, 320}, where the last leg stood with ten rows revealed.
constexpr std::array<RowDesign, rowCount> rowDesigns{{
    {1, "Label5", "Edit7", "Edit8", "Edit71", {40, 96}, {60, 92}, {136, 92}, {200, 80}, "Лужки", "107,938", "5544,5"},
    {2, "Label9", "Edit10", "Edit29", "Edit9", {40, 120}, {60, 116}, {136, 116}, {200, 104}, "Лебяжье", "259,314",
     "5393,5"},
    {3, "Label10", "Edit11", "Edit30", "Edit48", {40, 144}, {60, 140}, {136, 140}, {200, 128}, "Бровня", "269,984",
     "5500,1"},
    {4, "Label11", "Edit12", "Edit31", "Edit49", {40, 168}, {60, 164}, {136, 164}, {200, 152}, "Бровня", "105,579",
     "5544,5"},
    {5, "Label12", "Edit13", "Edit32", "Edit50", {40, 192}, {60, 188}, {136, 188}, {200, 176}, "Лужки", "105,579",
     "5544,5"},
    {6, "Label13", "Edit14", "Edit33", "Edit51", {40, 216}, {60, 212}, {136, 212}, {200, 200}, "Лужки", "105,579",
     "5544,5"},
    {7, "Label14", "Edit15", "Edit34", "Edit52", {40, 240}, {60, 236}, {136, 236}, {200, 224}, "Лужки", "105,579",
     "5544,5"},
    {8, "Label15", "Edit16", "Edit35", "Edit53", {40, 264}, {60, 260}, {136, 260}, {200, 248}, "Лужки", "105,579",
     "5544,5"},
    {9, "Label16", "Edit17", "Edit36", "Edit54", {40, 288}, {60, 284}, {136, 284}, {200, 272}, "Лужки", "105,579",
     "5544,5"},
    {10, "Label17", "Edit18", "Edit37", "Edit55", {36, 312}, {60, 308}, {136, 308}, {200, 296}, "Лужки", "105,579",
     "5544,5"},
    {11, "Label18", "Edit19", "Edit38", "Edit56", {296, 96}, {324, 92}, {400, 92}, {200, 320}, "Лужки", "105,579",
     "5544,5"},
    {12, "Label19", "Edit20", "Edit39", "Edit57", {296, 120}, {324, 116}, {400, 116}, {464, 104}, "Лужки", "105,579",
     "5544,5"},
    {13, "Label20", "Edit21", "Edit40", "Edit58", {296, 144}, {324, 140}, {400, 140}, {464, 128}, "Лужки", "105,579",
     "5544,5"},
    {14, "Label21", "Edit22", "Edit41", "Edit59", {296, 168}, {324, 164}, {400, 164}, {464, 152}, "Лужки", "105,579",
     "5544,5"},
    {15, "Label22", "Edit23", "Edit42", "Edit60", {296, 192}, {324, 188}, {400, 188}, {464, 176}, "Лужки", "105,579",
     "5544,5"},
    {16, "Label23", "Edit24", "Edit43", "Edit61", {296, 216}, {324, 212}, {400, 212}, {464, 200}, "Лужки", "105,579",
     "5544,5"},
    {17, "Label24", "Edit25", "Edit44", "Edit62", {296, 240}, {324, 236}, {400, 236}, {464, 224}, "Лужки", "105,579",
     "5544,5"},
    {18, "Label25", "Edit26", "Edit45", "Edit63", {296, 264}, {324, 260}, {400, 260}, {464, 248}, "Лужки", "105,579",
     "5544,5"},
    {19, "Label26", "Edit27", "Edit46", "Edit64", {296, 288}, {324, 284}, {400, 284}, {464, 272}, "Лужки", "105,579",
     "5544,5"},
    {20, "Label27", "Edit28", "Edit47", "Edit65", {296, 312}, {324, 308}, {400, 308}, {464, 296}, "Лужки", "105,579",
     "5544,5"},
}};

// These repeat the places in the form's control table, so a control moved there must be moved here
// as well.
constexpr EndGroupPlaces designedPlaces{{
    {"Label31", {0, 95}},
    {fields::endName, {60, 91}},
    {fields::endAngle, {136, 92}},
    {fields::endX, {528, 91}},
    {fields::endY, {592, 91}},
    {fields::lastLeg, {200, 80}},
    {"Label32", {0, 120}},
    {fields::endDirectionName, {60, 116}},
    {fields::endDirectionX, {528, 116}},
    {fields::endDirectionY, {592, 116}},
}};

// Where Reset puts the group back: the designed places but for the end point's name, one pixel lower.
constexpr EndGroupPlaces resetPlaces = [] {
    EndGroupPlaces places = designedPlaces;
    for (ControlPlace& placed : places)
        if (placed.control == fields::endName) placed.place.top += 1;
    return places;
}();

}  // namespace

std::span<const RowDesign> rows() { return rowDesigns; }

// Numbers count from 1: row(1) is the first entry, while 0 and 21 throw std::out_of_range.
const RowDesign& row(int number) {
    if (number < 1 || number > rowCount) throw std::out_of_range("no traverse row " + std::to_string(number));
    return rowDesigns[static_cast<std::size_t>(number - 1)];
}

const EndGroupPlaces& designedEndGroup() { return designedPlaces; }

EndGroupPlaces endGroupPlaces(int revealedRows) {
    // Zero rows cannot go through the formula below: with a step of 0 it would put "Label31" at
    // top 96 instead of 95 and the end point's X and Y at 92 instead of 91.
    if (revealedRows <= 0) return resetPlaces;
    // In the left column the group keeps its lefts; from row 11 on it stands in the right column, where
    // only the X and Y edits keep theirs.
    const bool rightColumn = revealedRows > 10;
    // The step restarts with the right column. Three rows give 72 and the end name at {60, 164},
    // the place of row 4's name; twelve rows give 24 * 2 = 48 and {324, 140}, the place of row
    // 13's name.
    const int step = 24 * (rightColumn ? revealedRows - 10 : revealedRows);
    const int labelLeft = rightColumn ? 264 : 0;
    const int nameLeft = rightColumn ? 324 : 60;
    const int angleLeft = rightColumn ? 400 : 136;
    // In the right column the 61-pixel leg edit ends at 525, just before the X edit at 528, so X
    // and Y can keep their lefts.
    const int legLeft = rightColumn ? 464 : 200;
    return {{
        {"Label31", {labelLeft, 96 + step}},
        {fields::endName, {nameLeft, 92 + step}},
        {fields::endAngle, {angleLeft, 92 + step}},
        {fields::endX, {528, 92 + step}},
        {fields::endY, {592, 92 + step}},
        {fields::lastLeg, {legLeft, 80 + step}},
        {"Label32", {labelLeft, 120 + step}},
        {fields::endDirectionName, {nameLeft, 116 + step}},
        {fields::endDirectionX, {528, 116 + step}},
        {fields::endDirectionY, {592, 116 + step}},
    }};
}

}  // namespace tasks::traverse
