#pragma once

#include <optional>
#include <string>
#include <vector>

// geotasks-plot, the program that paints PDF, SVG and PNG plans for geotasks-cli, which loads no Qt itself.
namespace cli {

struct PlotHelperSearch {
    std::optional<std::string> path;  // none when it is nowhere
    std::vector<std::string> lookedAt;
};

// geotasks-plot beside this program (a build folder), else in the package's private folder, reached from
// this program's folder as the install rules place it.
PlotHelperSearch findPlotHelper();

}  // namespace cli
