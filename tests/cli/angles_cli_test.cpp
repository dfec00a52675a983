#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace {

using testing_support::lines;
using testing_support::runCli;

struct AngleText {
    std::string control;
    std::string dms;      // as a field book has it
    std::string degrees;  // the same angle as the sample text in decimal degrees
};

std::vector<std::string> withTexts(std::vector<std::string> arguments, const std::vector<AngleText>& angles,
                                   bool dms) {
    for (const AngleText& angle : angles) arguments.push_back(angle.control + "=" + (dms ? angle.dms : angle.degrees));
    return arguments;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Each task's sample problem typed in degrees, minutes and seconds (every mark and separator form) gives
// the report of the same problem in decimal degrees: the same figures, the angles quoted as typed.
TEST(AnglesCli, SampleProblemsTypedInDmsGiveTheSameReports) {
    const std::vector<AngleText> resection{
        {"Edit4", "67°39'46,8\"", "67,663"}, {"Edit5", "74 59 42", "74,995"}, {"Edit13", "92-24-36", "92,41"}};
    const std::vector<AngleText> intersection{{"Edit5", "33°28′28,92″", "33,4747"},
                                              {"Edit6", "+39°26'33\"", "39,4425"},
                                              {"Edit11", " 39 26 33 ", "39,4425"},
                                              {"Edit7", "33-28-28,92", "33,4747"}};
    const std::vector<AngleText> linearAngular{{"Edit9", "62°", "62"}, {"Edit10", "62°00'", "62"}};
    const struct {
        std::vector<std::string> arguments;
        std::vector<AngleText> angles;
    } cases[] = {
        {{"resection"}, resection},
        {{"intersection"}, intersection},
        {{"linear-angular", "--variant=1"}, linearAngular},
        {{"linear-angular", "--variant=2"}, linearAngular},
        {{"linear-angular", "--variant=3"}, linearAngular},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--separator=,");
        SCOPED_TRACE(arguments.front() + " " + arguments[1]);
        const auto inDegrees = runCli(withTexts(arguments, c.angles, false));
        arguments.push_back("--angles=dms");
        const auto inDms = runCli(withTexts(arguments, c.angles, true));
        ASSERT_EQ(inDms.exitCode, 0) << inDms.err;
        ASSERT_EQ(inDegrees.exitCode, 0) << inDegrees.err;
        std::string report = inDms.out;
        for (const AngleText& angle : c.angles) report = replaced(report, "=" + angle.dms + "\n", "=" + angle.degrees + "\n");
        EXPECT_EQ(report, inDegrees.out);
    }
}

// The combined intersection writes its station angles back in the form the angles are typed in, and the
// fix is that of decimal degrees.
TEST(AnglesCli, CombinedIntersectionRewritesItsAnglesInDms) {
    const auto inDegrees = runCli({"intersection", "--separator=,", "--combined", "--json"});
    const auto inDms = runCli({"intersection", "--separator=,", "--combined", "--json", "--angles=dms",
                               "Edit5=33°28'28,92\"", "Edit6=39°26'33\"", "Edit11=39°26'33\"", "Edit7=33°28'28,92\""});
    ASSERT_EQ(inDms.exitCode, 0) << inDms.err;
    EXPECT_NE(inDegrees.out.find("\"Edit5\": \"107,0828\""), std::string::npos);
    for (const char* field : {"\"Edit5\": \"107°04'58,1\\\"\"", "\"Edit7\": \"107°04'58,1\\\"\"",
                              "\"Горизонтальный уголa APB =107°04'58,1\\\"\""})
        EXPECT_NE(inDms.out.find(field), std::string::npos) << field << '\n' << inDms.out;
    const auto tail = [](const std::string& json) { return json.substr(json.find("\"Определяемый пункт")); };
    const auto fieldsAt = [](const std::string& json) { return json.find("\"fields\""); };
    EXPECT_EQ(tail(inDms.out).substr(0, fieldsAt(tail(inDms.out))),
              tail(inDegrees.out).substr(0, fieldsAt(tail(inDegrees.out))));
}

// Seconds of a printed D°MM'SS,S" angle, or NAN when the text is not one.
double printedSeconds(const std::string& text) {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    int tenths = 0;
    if (std::sscanf(text.c_str(), "%d°%2d'%2d,%1d\"", &degrees, &minutes, &seconds, &tenths) != 4) return NAN;
    return degrees * 3600.0 + minutes * 60.0 + seconds + tenths / 10.0;
}

// Every number after `caption` in the report, up to the next space or a double quote after its digits.
std::vector<std::string> valuesAfter(const std::vector<std::string>& report, const std::string& caption) {
    std::vector<std::string> values;
    for (const std::string& line : report)
        for (std::size_t at = line.find(caption); at != std::string::npos; at = line.find(caption, at + 1)) {
            const std::size_t start = at + caption.size();
            std::size_t end = line.find_first_of(" Д", start);
            const std::size_t quote = line.find('"', start);
            if (quote != std::string::npos && quote < end) end = quote + 1;
            values.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
    return values;
}

// The traverse in DMS: the same increments and coordinates as in decimal degrees, every adjusted angle
// and bearing (the start and end bearings too) within half a tenth of a second of the decimal figure.
TEST(AnglesCli, TraversePrintsItsAnglesInDmsAndKeepsItsCoordinates) {
    const std::vector<AngleText> angles{{"Edit70", "105°34'44,4\"", "105,579"},
                                        {"Edit8", "107 56 16,8", "107,938"},
                                        {"Edit29", "259-18-50,4", "259,314"},
                                        {"Edit30", "269°59′02,4″", "269,984"},
                                        {"Edit75", "269°59'2,4\"", "269,984"}};
    for (const char* shape : {"--adds=3", "--closed"}) {
        SCOPED_TRACE(shape);
        const std::vector<std::string> arguments{"traverse", "--separator=,", shape};
        const auto inDegrees = runCli(withTexts(arguments, angles, false));
        std::vector<std::string> dmsArguments = withTexts(arguments, angles, true);
        dmsArguments.push_back("--angles=dms");
        const auto inDms = runCli(dmsArguments);
        ASSERT_EQ(inDms.exitCode, 0) << inDms.err;
        EXPECT_EQ(inDms.err, inDegrees.err);
        const auto degreesReport = lines(inDegrees.out);
        const auto dmsReport = lines(inDms.out);
        ASSERT_EQ(dmsReport.size(), degreesReport.size());
        for (std::size_t i = 0; i < dmsReport.size(); ++i) {
            const std::size_t increments = degreesReport[i].find(" Ур.прир");
            if (increments != std::string::npos) {
                EXPECT_EQ(dmsReport[i].substr(dmsReport[i].find(" Ур.прир")), degreesReport[i].substr(increments));
            }
        }
        for (const std::string caption : {"Ур. угол=", "Уравненный угол=", "Дир угол="}) {
            const auto decimal = valuesAfter(degreesReport, caption);
            const auto printed = valuesAfter(dmsReport, caption);
            ASSERT_EQ(printed.size(), decimal.size()) << caption;
            ASSERT_FALSE(printed.empty()) << caption;
            for (std::size_t i = 0; i < printed.size(); ++i)
                EXPECT_NEAR(printedSeconds(printed[i]), std::stod(replaced(decimal[i], ",", ".")) * 3600, 0.05 + 1e-6)
                    << caption << printed[i] << " against " << decimal[i];
        }
    }
}

// --angles=degrees is today's program; a DMS text outside the DMS option, or a text that is neither a
// number nor an angle, stops the command with the error of a bad number; a bad format is a usage error.
TEST(AnglesCli, DegreesByDefaultErrorsAndUsage) {
    for (const char* task : {"resection", "intersection", "linear", "linear-angular", "traverse"}) {
        SCOPED_TRACE(task);
        const auto plain = runCli({task, "--separator=,", "--json"});
        const auto degrees = runCli({task, "--separator=,", "--json", "--angles=degrees"});
        EXPECT_EQ(degrees.exitCode, plain.exitCode);
        EXPECT_EQ(degrees.out, plain.out);
        EXPECT_EQ(degrees.err, plain.err);
    }
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } failures[] = {
        {{"Edit4=67°39'46,8\""}, "'67°39'46,8\"' is not a valid floating point value."},
        {{"--angles=dms", "Edit4=67°60'"}, "'67°60'' is not a valid floating point value."},
        {{"--angles=dms", "Edit5=74,5°30'"}, "'74,5°30'' is not a valid floating point value."},
        {{"--angles=dms", "Edit13=--92 24"}, "'--92 24' is not a valid floating point value."},
        {{"--angles=dms", "Edit4=67.5"}, "'67.5' is not a valid floating point value."},
        // Accuracies and coordinates stay plain numbers.
        {{"--angles=dms", "Edit17=12 0"}, "'12 0' is not a valid floating point value."},
        {{"--angles=dms", "Edit6=6263553 3"}, "'6263553 3' is not a valid floating point value."},
    };
    for (const auto& c : failures) {
        std::vector<std::string> arguments{"resection", "--separator=,"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(arguments.back());
        const auto result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.error + "\n");
    }
    for (const char* bad : {"--angles=DMS", "--angles", "--angles="}) {
        const auto usage = runCli({"resection", bad});
        EXPECT_EQ(usage.exitCode, 2) << bad;
        EXPECT_NE(usage.err.find("--angles=F     angle fields and printed angles: degrees (default) or dms\n"),
                  std::string::npos);
    }
}

}  // namespace
