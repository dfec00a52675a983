#include "survey/agreement_check.h"

#include <cmath>
#include <string>

namespace survey {

ClassLabel agreementLabel(Real dX, Real dY) {
    const Real ax = std::fabs(dX);
    const Real ay = std::fabs(dY);
    ClassLabel label;
    label.visible = true;
    if (ax <= 0.6L && ay <= 0.6L) {
        label.text = classAC04;
    } else if (ax <= 1.5L && ay <= 1.5L) {
        label.text = classAC1;
    } else if (ax <= 3.0L && ay <= 3.0L) {
        label.text = classAC2;
    } else {
        label.text = largeDiscrepancy;
        label.red = true;
    }
    return label;
}

void checkAgreement(TaskPicture& picture, Real dX, Real dY) { picture.setLabel(agreementLabel(dX, dY)); }

}  // namespace survey
