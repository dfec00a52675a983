// geotasks-plot [--russian-messages] FORMAT FILE [DPI]: paints the plan sheet that standard input holds (as
// plan::sheetText writes it) into FILE, FORMAT pdf, svg or png, DPI a PNG's resolution (300 unless given).
// geotasks-cli starts it for --plot, so that the CLI itself loads no Qt. It shows no window and needs no
// display. On failure it writes one line, "geotasks-plot: ...", to standard error and exits with status 1; the
// line is Russian after --russian-messages.

#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <vector>

#include "formats/wide_path.h"
#endif

#include <QByteArray>
#include <QGuiApplication>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "formats/atomic_file.h"
#include "formats/bounded_file.h"
#include "formats/file_messages.h"
#include "plan/sheet_text.h"
#include "plot/plan_files.h"
#include "survey/messages.h"

namespace {

enum class Format { pdf, svg, png };

struct Arguments {
    Format format = Format::pdf;
    std::string file;
    int dotsPerInch = 300;
    survey::Messages messages = survey::Messages::original;
};

std::optional<Format> formatNamed(std::string_view name) {
    if (name == "pdf") return Format::pdf;
    if (name == "svg") return Format::svg;
    if (name == "png") return Format::png;
    return std::nullopt;
}

std::optional<Arguments> readArguments(int argc, char* argv[]) {
    const bool russian = argc > 1 && std::string_view(argv[1]) == "--russian-messages";
    if (russian) {
        --argc;
        ++argv;
    }
    if (argc < 3 || argc > 4) return std::nullopt;
    const std::optional<Format> format = formatNamed(argv[1]);
    if (!format || argv[2][0] == '\0') return std::nullopt;
    Arguments arguments{*format, argv[2]};
    if (russian) arguments.messages = survey::Messages::russian;
    if (argc == 4) {
        const std::string_view dpi = argv[3];
        const auto [end, error] = std::from_chars(dpi.data(), dpi.data() + dpi.size(), arguments.dotsPerInch);
        if (error != std::errc() || end != dpi.data() + dpi.size() || arguments.dotsPerInch <= 0) return std::nullopt;
    }
    return arguments;
}

std::optional<std::string> standardInput() {
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got == 0) return text;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

int failed(std::string_view message) {
    std::cerr << "geotasks-plot: " << message << '\n';
    return 1;
}

QByteArray painted(const plan::PlanSheet& sheet, const Arguments& arguments) {
    switch (arguments.format) {
        case Format::pdf: return plot::pdfBytes(sheet);
        case Format::svg: return plot::svgBytes(sheet);
        case Format::png: return plot::pngBytes(sheet, arguments.dotsPerInch);
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // The sheet is read and the one line of errors written as bytes, with no CR LF made LF or LF made CR LF. The
    // file's name is taken in UTF-8, as the program keeps every name, not in the ANSI code page of argv.
    ::_setmode(STDIN_FILENO, _O_BINARY);
    ::_setmode(STDERR_FILENO, _O_BINARY);
    std::vector<std::string> utf8Arguments = formats::commandLineArguments();
    std::vector<char*> utf8Argv;
    for (std::string& argument : utf8Arguments) utf8Argv.push_back(argument.data());
    utf8Argv.push_back(nullptr);
    if (!utf8Arguments.empty()) {
        argc = static_cast<int>(utf8Arguments.size());
        argv = utf8Argv.data();
    }
#endif
    const std::optional<Arguments> arguments = readArguments(argc, argv);
    if (!arguments) return failed("usage: geotasks-plot pdf|svg|png FILE [DPI], the plan sheet on standard input");
    // Why the file was not written, in the words asked for.
    const auto notWritten = [&arguments](const survey::Wording& reason) {
        if (arguments->messages == survey::Messages::russian)
            return failed(formats::fileNotWritten(arguments->file, reason.russian));
        return failed("cannot write " + arguments->file + ": " + reason.original);
    };
    const std::optional<std::string> text = standardInput();
    if (!text) {
        const int cause = errno;
        return notWritten({"the plan sheet was not read from standard input: " + std::string(std::strerror(cause)),
                           "лист плана не прочитан со стандартного ввода: " +
                               formats::systemErrorReason(cause, formats::Access::reading)});
    }
    const std::optional<plan::PlanSheet> sheet = plan::sheetFromText(*text);
    if (!sheet) return notWritten({"standard input holds no plan sheet", "на стандартном вводе нет листа плана"});

    // Files alone are painted: the offscreen platform needs no display, and a platform set for the desktop's
    // programs (QT_QPA_PLATFORM=xcb, wayland) would want one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
    // Qt's own messages go to standard error, as on Linux, also where no console is attached (geotasks-cli
    // starts this program without one), so that the last line of a fatal one reaches the CLI.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
#endif
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    // Qt takes the user's locale; the system's reasons stay in English, as geotasks-cli words its own.
#ifdef LC_MESSAGES
    std::setlocale(LC_MESSAGES, "C");
#endif

    const QByteArray bytes = painted(*sheet, *arguments);
    if (bytes.isEmpty()) return notWritten({"the plan could not be painted", "план не удалось нарисовать"});
    const std::string_view fileBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const auto failure = formats::writeFileAtomically(arguments->file, fileBytes))
        return notWritten({formats::writeFailureInEnglish(*failure), formats::writeFailureInRussian(*failure)});
    return 0;
}
