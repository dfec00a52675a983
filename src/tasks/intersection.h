#pragma once

#include <span>
#include <string>
#include <string_view>

#include "survey/task_picture.h"

// Forward and combined intersection: the point P from three known stations A, B, C and four angles,
// solved from the triangle A, B, P and again from the triangle B, C, P, both on the left of the directed
// bases A to B and B to C. In forward mode all four angles are measured at the stations; in combined mode
// the angles of rows A and P are measured at P and are first turned into the station angles.
namespace tasks::intersection {

enum class Mode { forward, combined };

// The mode the radio buttons show.
Mode mode(const survey::TaskPicture& picture);
void selectMode(survey::TaskPicture& picture, Mode mode);

// The Greek letters of the angle labels of rows A and P (Label6, Label9) in a mode: α δ or ω φ.
struct ModeLetters {
    std::string_view rowA;
    std::string_view rowP;
};
ModeLetters modeLetters(Mode mode);

// The Compute command. In combined mode the angle fields of rows A and P are rewritten with the derived
// station angles and the window switches to forward mode, so that its fields and its mode agree; the
// report of this run is still the combined one. Appends 18 report lines or none.
void compute(survey::TaskPicture& picture);

}  // namespace tasks::intersection
