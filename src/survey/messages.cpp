/*
 * Puts field titles and texts into fixed Russian wording; aboutField takes its guillemets from
 * quoted.
 */
#include "survey/messages.h"

namespace survey {

std::string quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

std::string aboutField(std::string_view title, std::string_view problem) {
    return "Поле " + quoted(title) + ": " + std::string(problem);
}

}  // namespace survey
