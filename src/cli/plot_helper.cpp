#include "cli/plot_helper.h"

#ifndef _WIN32

#include <unistd.h>

#include <climits>

// POSIX. A Windows build asks the system for its own file name (the other half of this file).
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

#else

#include <windows.h>

#include <string_view>

#include "formats/wide_path.h"

// Windows: GetModuleFileNameW tells this program's file; the package keeps geotasks-plot.exe in the same folder,
// as a build does.
namespace cli {
namespace {

constexpr char helperName[] = "geotasks-plot.exe";

// The folder of this program's file, with its separator at the end.
std::optional<std::string> ownFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() >= 32768) return std::nullopt;
        path.resize(path.size() * 2);
    }
    const std::string program = formats::utf8Text(path);
    const std::size_t slash = program.find_last_of("\\/");
    if (slash == std::string::npos) return std::nullopt;
    return program.substr(0, slash + 1);
}

}  // namespace

PlotHelperSearch findPlotHelper() {
    PlotHelperSearch search;
    const std::optional<std::string> folder = ownFolder();
    if (!folder) return search;
    search.lookedAt = {*folder + helperName};
    if (std::string_view(GEOTASKS_PLOT_HELPER_FROM_BINDIR) != ".")
        search.lookedAt.push_back(*folder + GEOTASKS_PLOT_HELPER_FROM_BINDIR + "\\" + helperName);
    for (const std::string& candidate : search.lookedAt) {
        const DWORD attributes = ::GetFileAttributesW(formats::widePath(candidate).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            search.path = candidate;
            break;
        }
    }
    return search;
}

}  // namespace cli

#endif
