/*
 * Records a point as four flat items: object, x, y, end.
 */
#include "survey/result.h"

namespace survey {

void Result::point(std::string_view name, Real x, Real y) {
    openObject(name);
    number("x", x);
    number("y", y);
    close();
}

}  // namespace survey
