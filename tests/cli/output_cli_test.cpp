/*
 * Runs geotasks-cli with its output streams redirected and with awkward text in its arguments,
 * then checks the exit status and the exact bytes that come back. The first test breaks a stream
 * and expects status 3. The others send hostile bytes, unusual separators and JSON-special
 * characters through the fields, mostly of the resection task, and look for them in the text
 * report, the JSON or the error message. The tests share no mutable state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_runner.h"

namespace {

using testing_support::lines;
using testing_support::runCli;
using testing_support::Sink;
using testing_support::Stream;

// /dev/full can be opened, but each write to it fails with ENOSPC, so the failure comes from
// writing and not from opening the stream.
const Stream fullDevice{Sink::file, "/dev/full"};
// Writing to a pipe that nobody reads gives EPIPE, and also raises SIGPIPE; the expected exit
// status 3 can be seen only if that signal does not kill the CLI first.
const Stream closedPipe{Sink::closedPipe, ""};

// Each table row breaks one stream and leaves the other as {}. The short report fits in the
// buffer, so its failure may not show until the last flush, while the 5000-character name forces a
// write earlier; both must end with the same message and status.
TEST(OutputCli, OutputThatCannotBeWrittenFailsWithStatusThree) {
    const std::string longName(5000, 'x');  // more than the output buffer holds
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        Stream out;
        Stream err;
        std::string message;  // standard error when it is captured
    } cases[] = {
        {"report to a full device", {"resection", "--separator=,"}, fullDevice, {},
         "geotasks-cli: cannot write standard output: No space left on device\n"},
        {"a report longer than the buffer to a full device", {"resection", "--separator=,", "Edit1=" + longName},
         fullDevice, {}, "geotasks-cli: cannot write standard output: No space left on device\n"},
        {"JSON to a closed pipe", {"linear", "--separator=,", "--json"}, closedPipe, {},
         "geotasks-cli: cannot write standard output: Broken pipe\n"},
        {"help to a full device", {"--help"}, fullDevice, {},
         "geotasks-cli: cannot write standard output: No space left on device\n"},
        {"the error of a failed command to a full device", {"resection", "--separator=,", "Edit4=0"}, {}, fullDevice,
         ""},
        {"a usage error to a closed pipe", {"resection", "--separator=e"}, {}, closedPipe, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = runCli(c.arguments, c.out, c.err);
        EXPECT_EQ(result.exitCode, 3);
        // When standard error is the broken stream there is no text to compare, and the exit
        // status alone carries the failure. It takes the place of the usual one: Edit4=0 would
        // otherwise end with 1, and a separator of e with 2.
        if (c.err.sink == Sink::captured) {
            EXPECT_TRUE(result.err.starts_with(c.message)) << result.err;
        }
        EXPECT_EQ(result.out, "");
    }

    // A batch whose output fails long before its end still says why.
    const auto batch = testing_support::runScript(
        "{ echo 'Edit4;Edit5'; yes '67,7;75' | head -n 3000; } | $CLI resection --separator=, --batch - > /dev/full");
    // The status of a pipeline is that of its last command, so the 3 is the CLI's and not that of
    // the commands feeding it. The exact comparison below also means the message appears once, not
    // once for each of the 3000 rows.
    EXPECT_EQ(batch.exitCode, 3);
    EXPECT_EQ(batch.err, "geotasks-cli: cannot write standard output: No space left on device\n");

    // Written to a file, the same report is complete and the run succeeds.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "geotasks-cli-report.txt";
    const auto result = runCli({"resection", "--separator=,"}, {Sink::file, file.string()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // The report went to the file, so it has to be read back from there. Its 18 lines are the
    // length that the captured resection reports have as well.
    std::ostringstream written;
    written << std::ifstream(file).rdbuf();
    EXPECT_EQ(lines(written.str()).size(), 18u);
    std::filesystem::remove(file);
}

// Each byte that is not part of a well-formed UTF-8 character becomes U+FFFD, in JSON and in text.
TEST(OutputCli, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // The count of U+FFFD is per byte, not per broken sequence: the two bytes e2 82 give two, and
    // the four bytes f4 90 80 80 give four. Literals such as "\xff" "B" are split because a hex
    // escape takes in every hex digit after it, and B is one.
    const struct {
        const char* what;
        std::string text;
        std::string written;
    } cases[] = {
        {"well-formed text", "Ж€😀", "Ж€😀"},
        {"a byte that never starts a character", "A\xff" "B", "A\uFFFD" "B"},
        {"a lone continuation byte", "\x80", "\uFFFD"},
        {"a character cut short", "\xe2\x82", "\uFFFD\uFFFD"},
        {"a character cut short before a letter", "\xe2\x82" "A", "\uFFFD\uFFFD" "A"},
        {"an overlong solidus", "\xc0\xaf", "\uFFFD\uFFFD"},
        {"an overlong three-byte form", "\xe0\x80\xaf", "\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A Windows command line is UTF-16 and cannot hold such bytes: what they become there is Wine's doing.
        if (testing_support::cliIsForeign() && c.text != c.written) continue;
        // The same text goes to a name (Edit1) and to a number (Edit4). None of the rows is a
        // number, not even the well-formed one, so every run stops with status 1 and its JSON
        // shows the text twice: inside the error and as a field value.
        auto result = runCli({"resection", "--separator=,", "--json", "Edit1=" + c.text, "Edit4=" + c.text});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.out.find("\"error\": \"'" + c.written + "' is not a valid floating point value.\""),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("\"Edit1\": \"" + c.written + "\""), std::string::npos) << result.out;

        // A name may hold any text, so without the bad number the run succeeds and the replaced
        // bytes show in the second line of the report.
        result = runCli({"resection", "--separator=,", "Edit1=" + c.text});
        EXPECT_EQ(result.exitCode, 0);
        const auto report = lines(result.out);
        ASSERT_EQ(report.size(), 18u);
        EXPECT_TRUE(report[1].starts_with("Пункт(\u0410) " + c.written + " X=")) << report[1];

        result = runCli({"resection", "--separator=,", "Edit4=" + c.text});
        EXPECT_EQ(result.err, "'" + c.written + "' is not a valid floating point value.\n");
    }
}

// Two refusals are told apart here: a character that could be part of a number, and a value that
// is not exactly one character. Length is counted in characters, not bytes: U+0085 takes two bytes
// in UTF-8 yet is refused as a control character, while the single bytes ff and d0 form no
// character at all.
TEST(OutputCli, ASeparatorThatIsPartOfNumbersIsAUsageError) {
    const std::string partOfNumbers =
        "geotasks-cli: --separator cannot be a digit, a sign, E or e, a space or a control character";
    const std::string notOneCharacter = "geotasks-cli: --separator takes one character";
    const struct {
        std::string separator;
        std::string message;
    } refused[] = {
        {"0", partOfNumbers},  {"5", partOfNumbers},      {"+", partOfNumbers},  {"-", partOfNumbers},
        {"e", partOfNumbers},  {"E", partOfNumbers},      {" ", partOfNumbers},  {"\t", partOfNumbers},
        {"\x7f", partOfNumbers}, {"\u0085", partOfNumbers}, {"", notOneCharacter}, {",,", notOneCharacter},
        {"\xff", notOneCharacter}, {"\xd0", notOneCharacter},
    };
    for (const auto& c : refused) {
        // The trace gives the size and first byte as numbers, since several of these separators
        // are unprintable; the empty one has no first byte to read.
        SCOPED_TRACE("separator of " + std::to_string(c.separator.size()) + " bytes, first " +
                     (c.separator.empty() ? "none" : std::to_string(static_cast<unsigned char>(c.separator[0]))));
        // A Windows command line cannot hold bytes that are not UTF-8.
        if (testing_support::cliIsForeign() && (c.separator == "\xff" || c.separator == "\xd0")) continue;
        const auto result = runCli({"resection", "--separator=" + c.separator});
        EXPECT_EQ(result.exitCode, 2);
        // With at(0), an empty standard error throws and fails the test instead of reading past
        // the end of the vector.
        EXPECT_EQ(lines(result.err).at(0), c.message);
        EXPECT_EQ(result.out, "");
    }

    // Any other character separates the decimals, in reading and in printing.
    for (const std::string separator : {"/", "'", "\u00b7", "\u066b"}) {
        SCOPED_TRACE(separator);
        // Edit5 joins the separator with an exponent: 7499.5E-2 is 74.995. The last two separators
        // take two bytes each in UTF-8, so reading a number cannot assume that a separator is one
        // byte long.
        const auto result = runCli({"resection", "--separator=" + separator, "Edit4=67" + separator + "663",
                                    "Edit5=7499" + separator + "5E-2", "Edit13=92" + separator + "41",
                                    "Edit6=6263553" + separator + "3", "Edit9=7619431" + separator + "7",
                                    "Edit7=6267973" + separator + "2", "Edit10=7621353" + separator + "2",
                                    "Edit8=6266433" + separator + "2", "Edit11=7626342" + separator + "4",
                                    "Edit14=6258417" + separator + "4", "Edit15=7627814" + separator + "6"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const auto report = lines(result.out);
        ASSERT_EQ(report.size(), 18u);
        EXPECT_EQ(report[13], "Средние координаты:  X=6263841" + separator + "5 Y=7623411" + separator + "1");
    }
}

// Quotes, backslashes and control characters are escaped wherever they stand in a text, also past its first
// eight bytes and after other characters; the rest is written as it is.
TEST(OutputCli, JsonEscapesWhatJsonStringsCannotHold) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"abc\"def\\ghij", "abc\\\"def\\\\ghij"},
        {"0123456789abcdef\"", "0123456789abcdef\\\""},
        {"1234567\t89", "1234567\\t89"},
        {"line one\nline two\r\n", "line one\\nline two\\r\\n"},
        {"\x01 and \x1f, not \x7f", "\\u0001 and \\u001f, not \x7f"},
        {"Пункт \"Кут\"\\2", "Пункт \\\"Кут\\\"\\\\2"},
        {"abcdefgh\xff" "ijklmnop", "abcdefgh\uFFFDijklmnop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const auto result = runCli({"resection", "--separator=,", "--json", "Edit1=" + c.text});
        // The closing quote, comma and space are part of the search, so the value must end exactly
        // there, with nothing left over after the escaped text.
        EXPECT_NE(result.out.find("\"Edit1\": \"" + c.written + "\", "), std::string::npos) << result.out;
    }
}

}  // namespace
