#include "formats/delimited_text.h"

namespace formats {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

char separatorChar(FieldSeparator separator) {
    switch (separator) {
        case FieldSeparator::semicolon: return ';';
        case FieldSeparator::tab: return '\t';
        case FieldSeparator::comma: return ',';
        case FieldSeparator::spaces: return ' ';
    }
    return ';';
}

}  // namespace

FieldSeparator detectSeparator(std::string_view line, std::string_view decimalSeparator) {
    if (line.find(';') != std::string_view::npos) return FieldSeparator::semicolon;
    if (line.find('\t') != std::string_view::npos) return FieldSeparator::tab;
    if (decimalSeparator != "," && line.find(',') != std::string_view::npos) return FieldSeparator::comma;
    return FieldSeparator::spaces;
}

std::optional<std::vector<std::string>> splitFields(std::string_view line, FieldSeparator separator) {
    const char mark = separatorChar(separator);
    const bool spaces = separator == FieldSeparator::spaces;
    std::vector<std::string> fields;
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < line.size() && (line[pos] == ' ' || (spaces && line[pos] == '\t'))) ++pos;
    };
    skipBlanks();
    if (spaces && pos == line.size()) return fields;
    for (;;) {
        if (!spaces) skipBlanks();
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            for (;;) {
                if (pos == line.size()) return std::nullopt;
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            const std::size_t afterQuote = pos;
            skipBlanks();
            if (pos < line.size() && (spaces ? pos == afterQuote : line[pos] != mark)) return std::nullopt;
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && line[pos] != mark && !(spaces && line[pos] == '\t')) ++pos;
            field = std::string(spaces ? line.substr(start, pos - start) : trimmed(line.substr(start, pos - start)));
        }
        fields.push_back(std::move(field));
        if (spaces) {
            skipBlanks();
            if (pos == line.size()) return fields;
            continue;
        }
        if (pos == line.size()) return fields;
        ++pos;  // the separator
    }
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace formats
