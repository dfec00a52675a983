#pragma once

#include <string>

namespace cli {

// The decimal separator of the C library's numeric locale as the environment sets it (LC_ALL,
// LC_NUMERIC, LANG); the point when that locale is not installed. The program's own locale is left
// as it is, so nothing else it reads or prints changes. On Windows: the user's regional settings.
std::string systemSeparator();

}  // namespace cli
