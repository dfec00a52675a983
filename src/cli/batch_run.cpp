#include "cli/batch_run.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "cli/run_output.h"
#include "formats/bounded_file.h"
#include "formats/delimited_text.h"
#include "formats/file_messages.h"
#include "formats/json_writer.h"
#include "formats/utf8.h"
#include "survey/command_runner.h"

namespace cli {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Rows are gathered up to about this size before they are written: few large writes cost less than a
// write per row.
constexpr std::size_t outputPiece = 64 * 1024;

// A column of the table: a field of the window, by its control name whichever of its names the header gives,
// or one of the task's choices.
struct Column {
    std::string name;
    bool isChoice = false;
};

bool isSkipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// The error keeps its whole text: a name in it may hold a NUL.
struct HeaderError {
    survey::Wording message;
};

// A column name as a message quotes it: control characters (a NUL, a CR) written as \xNN.
std::string shownName(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            constexpr char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            shown += hex[c & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

std::vector<Column> readHeader(std::string_view line, formats::FieldSeparator separator,
                               const tasks::TaskEntry& task) {
    std::optional<std::vector<std::string>> names = formats::splitFields(line, separator);
    if (!names)
        throw HeaderError{{"a quoted name is not closed or text follows its closing quote",
                           "имя в кавычках не закрыто или после закрывающей кавычки есть текст"}};
    // A spreadsheet may end every line with a separator: an empty last column is no column.
    if (names->size() > 1 && names->back().empty()) names->pop_back();
    std::vector<Column> columns;
    for (const std::string& name : *names) {
        const survey::FieldDesign* field = survey::findField(task.fields(), name);
        const bool isChoice = survey::findChoice(task.choices(), name) != nullptr;
        if (field == nullptr && !isChoice)
            throw HeaderError{{"unknown column '" + shownName(name) + "' for task " + std::string(task.name()),
                               "неизвестный столбец " + survey::quoted(shownName(name)) + " для задачи " +
                                   std::string(task.name())}};
        // A field named once by its key and once by its control name appears twice as well.
        const std::string column = field != nullptr ? std::string(field->control) : name;
        if (std::any_of(columns.begin(), columns.end(), [&](const Column& known) { return known.name == column; }))
            throw HeaderError{{"column '" + shownName(name) + "' appears twice",
                               "столбец " + survey::quoted(shownName(name)) + " повторяется"}};
        columns.push_back({column, isChoice});
    }
    return columns;
}

// Whether the row sets a choice of its own; an empty cell keeps the choice given on the command line.
bool setsOwnChoice(const std::vector<Column>& columns, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].isChoice && !cells[i].empty()) return true;
    return false;
}

// A row's picture before its own cells: the task's fresh picture for the choices, with the program-wide
// options and the texts given on the command line. Throws tasks::BadChoiceValue for a bad choice.
survey::TaskPicture startingPicture(const BatchDefaults& defaults, const tasks::ChoiceValues& choices) {
    survey::TaskPicture picture = tasks::newPicture(*defaults.task, choices, defaults.separator);
    picture.options = defaults.options;
    picture.keepsPlan = false;
    for (const auto& [control, value] : defaults.texts) picture.fields[control] = value;
    return picture;
}

// Where a table is read from, as its messages name it.
class TableSource {
public:
    TableSource(std::string_view file, survey::Messages messages) : file_(file), messages_(messages) {}

    // "FILE" or "standard input", where a line of it is named: "FILE, line 2".
    std::string name() const {
        if (!file_.empty()) return std::string(file_);
        return messages_ == survey::Messages::russian ? "стандартный ввод" : "standard input";
    }
    // "FILE, line 2: " or "FILE, строка 2: ".
    std::string line(int number) const {
        return name() + (messages_ == survey::Messages::russian ? ", строка " : ", line ") + std::to_string(number) +
               ": ";
    }
    // That the table could not be read (after the line, when given), `cause` an errno value.
    std::string unreadable(int cause, std::optional<int> afterLine) const {
        if (messages_ == survey::Messages::original)
            return "cannot read " + name() + (afterLine ? " past line " + std::to_string(*afterLine) : "") + ": " +
                   std::strerror(cause);
        const std::string after = afterLine ? " после строки " + std::to_string(*afterLine) : "";
        const std::string reason = formats::systemErrorReason(cause, formats::Access::reading);
        if (file_.empty()) return "Не удалось прочитать стандартный ввод" + after + ": " + reason + ".";
        return formats::fileNotRead(std::string(file_) + after, reason);
    }

private:
    std::string_view file_;
    survey::Messages messages_;
};

}  // namespace

int runBatch(const BatchDefaults& defaults, std::string_view file, LineReader& in, std::ostream& out,
             std::ostream& err) {
    const tasks::TaskEntry& task = *defaults.task;
    const survey::Messages messages = defaults.options.messages;
    const TableSource source(file, messages);
    std::vector<Column> columns;
    formats::FieldSeparator separator = formats::FieldSeparator::semicolon;
    bool headerRead = false;
    bool anyFailed = false;
    int row = 0;
    int lineNumber = 0;
    std::string text;
    LineReader::Status status = LineReader::Status::line;
    formats::JsonWriter rows;
    const auto writeRows = [&] {
        out.write(rows.text().data(), std::streamsize(rows.text().size()));
        rows.clear();
    };
    const auto rowFailed = [&](const survey::Wording& reason) {
        const std::string error = messages == survey::Messages::russian
                                      ? "строка " + std::to_string(lineNumber) + ": " + reason.russian
                                      : "line " + std::to_string(lineNumber) + ": " + reason.original;
        rows.beginObject().name("row").integer(row).name("error").string(error).endObject().endLine();
        anyFailed = true;
    };
    // The start of every row that sets no choice of its own, made at the first such row. A row's picture
    // is a copy of it, which reuses the storage of the row before.
    std::optional<survey::TaskPicture> commonStart;
    survey::TaskPicture picture;
    while (out && (status = in.next(text)) != LineReader::Status::end && status != LineReader::Status::failed) {
        if (rows.text().size() >= outputPiece) writeRows();
        ++lineNumber;
        if (status == LineReader::Status::tooLong) {
            const survey::Wording tooLong{"longer than " + std::to_string(longestBatchLine) + " bytes",
                                          "длиннее " + std::to_string(longestBatchLine) + " байт"};
            if (!headerRead) {
                err << "geotasks-cli: " << source.line(lineNumber)
                    << (messages == survey::Messages::russian ? "строка заголовка " : "the header line is ")
                    << tooLong.in(messages) << '\n';
                return 2;
            }
            ++row;
            rowFailed(tooLong);
            continue;
        }
        std::string_view line = text;
        if (lineNumber == 1 && line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
        if (isSkipped(line)) continue;

        if (!headerRead) {
            separator = formats::detectSeparator(line, defaults.separator);
            try {
                columns = readHeader(line, separator, task);
            } catch (const HeaderError& error) {
                err << "geotasks-cli: " << source.line(lineNumber) << formats::validUtf8(error.message.in(messages))
                    << '\n';
                return 2;
            }
            headerRead = true;
            continue;
        }

        ++row;
        std::optional<std::vector<std::string>> cells = formats::splitFields(line, separator);
        if (cells && cells->size() == columns.size() + 1 && cells->back().empty()) cells->pop_back();
        if (!cells) {
            rowFailed({"a quoted field is not closed or text follows its closing quote",
                       "поле в кавычках не закрыто или после закрывающей кавычки есть текст"});
            continue;
        }
        if (cells->size() != columns.size()) {
            rowFailed({std::to_string(cells->size()) + " fields where the header has " + std::to_string(columns.size()),
                       "полей " + std::to_string(cells->size()) + ", а в заголовке " + std::to_string(columns.size())});
            continue;
        }
        std::optional<tasks::ChoiceValues> ownChoices;
        try {
            if (setsOwnChoice(columns, *cells)) {
                ownChoices = defaults.choices;
                for (std::size_t i = 0; i < columns.size(); ++i)
                    if (columns[i].isChoice && !(*cells)[i].empty()) (*ownChoices)[columns[i].name] = (*cells)[i];
                picture = startingPicture(defaults, *ownChoices);
            } else {
                if (!commonStart) commonStart = startingPicture(defaults, defaults.choices);
                picture = *commonStart;
            }
        } catch (const tasks::BadChoiceValue& error) {
            rowFailed({error.what(), error.said(survey::Messages::russian)});
            continue;
        }
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (!columns[i].isChoice) picture.fields[columns[i].name] = std::move((*cells)[i]);

        const tasks::ChoiceValues& choices = ownChoices ? *ownChoices : defaults.choices;
        const std::optional<std::string> error =
            survey::runCommand(picture, [&](survey::TaskPicture& p) { task.run(p, choices); });
        if (error) anyFailed = true;
        writeRunJson(rows, task, picture, error, row);
    }
    writeRows();
    const bool failed = status == LineReader::Status::failed;
    if (!headerRead) {
        if (failed) {
            err << "geotasks-cli: " << source.unreadable(in.error(), std::nullopt) << '\n';
        } else {
            err << "geotasks-cli: " << source.name() << ": "
                << (messages == survey::Messages::russian ? "нет строки заголовка с именами столбцов"
                                                          : "no header line naming the columns")
                << '\n';
        }
        return 2;
    }
    if (failed) {
        err << "geotasks-cli: " << source.unreadable(in.error(), lineNumber) << '\n';
        return 2;
    }
    return anyFailed ? 1 : 0;
}

}  // namespace cli
