/*
 * Asks the platform for the user's decimal separator, with one implementation for Windows and one
 * for POSIX, and falls back to the point when the answer is missing or empty.
 */
#include "cli/system_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace cli {

#ifdef _WIN32
// Windows keeps the separator in the user's regional settings.
std::string systemSeparator() {
    wchar_t radix[8];
    // The count includes the terminating null, so 0 is a failure and 1 an empty separator.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, radix, 8) <= 1) return ".";
    char separator[32];
    const int length = WideCharToMultiByte(CP_UTF8, 0, radix, -1, separator, sizeof separator, nullptr, nullptr);
    return length > 1 ? std::string(separator, static_cast<std::size_t>(length - 1)) : ".";
}
#else
std::string systemSeparator() {
    const locale_t environment = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (environment == static_cast<locale_t>(nullptr)) return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, environment);
    // Copied before freelocale, since `radix` may point into the locale's own data.
    std::string separator = radix != nullptr && *radix != '\0' ? radix : ".";
    freelocale(environment);
    return separator;
}
#endif

}  // namespace cli
