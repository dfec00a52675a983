#include "cli/system_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace cli {

std::string systemSeparator() {
    const locale_t environment = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (environment == static_cast<locale_t>(nullptr)) return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, environment);
    std::string separator = radix != nullptr && *radix != '\0' ? radix : ".";
    freelocale(environment);
    return separator;
}

}  // namespace cli
