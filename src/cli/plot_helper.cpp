#include "cli/plot_helper.h"

#include <unistd.h>

#include <climits>

namespace cli {
namespace {

constexpr char helperName[] = "geotasks-plot";

// The folder this program was started from; none where the system does not tell (Linux tells in /proc).
std::optional<std::string> ownFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof path) return std::nullopt;
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    return program.substr(0, slash + 1);
}

}  // namespace

PlotHelperSearch findPlotHelper() {
    PlotHelperSearch search;
    const std::optional<std::string> folder = ownFolder();
    if (!folder) return search;
    search.lookedAt = {*folder + helperName, *folder + GEOTASKS_PLOT_HELPER_FROM_BINDIR + "/" + helperName};
    for (const std::string& candidate : search.lookedAt) {
        if (::access(candidate.c_str(), X_OK) == 0) {
            search.path = candidate;
            break;
        }
    }
    return search;
}

}  // namespace cli
