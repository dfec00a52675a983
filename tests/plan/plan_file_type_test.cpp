#include "plan/plan_file_type.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanFileType, TheExtensionInAnyCaseOfTheNameItself) {
    using plan::PlanFileType;
    const std::pair<const char*, std::optional<PlanFileType>> cases[]{
        {"plan.pdf", PlanFileType::pdf},  {"/tmp/План.SVG", PlanFileType::svg}, {"a.b.Png", PlanFileType::png},
        {"x.dxf", PlanFileType::dxf},     {".svg", std::nullopt},               {"/tmp/.png", std::nullopt},
        {"dir.svg/plan", std::nullopt},   {"plan.pdfx", std::nullopt},          {"plan", std::nullopt},
        {"plan.txt", std::nullopt},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(plan::planFileTypeOf(path), type) << path;
}

}  // namespace
