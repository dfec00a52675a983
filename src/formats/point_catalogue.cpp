#include "formats/point_catalogue.h"

#include <optional>

#include "formats/delimited_text.h"
#include "survey/number_reading.h"

namespace formats {
namespace {

bool readsAsNumber(std::string_view text, std::string_view decimalSeparator) {
    return survey::parseNumber(text, decimalSeparator).has_value() || survey::parseNumber(text, ".").has_value();
}

// The coordinate's text with the point written as the decimal separator in force.
std::string inLocalNotation(std::string text, std::string_view decimalSeparator) {
    if (decimalSeparator == ".") return text;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

// Name, X, Y from the fields of a line: with spaces between them, a name may itself hold spaces, so the
// last two fields are the coordinates.
std::optional<std::vector<std::string>> nameAndCoordinates(std::vector<std::string> fields, FieldSeparator separator) {
    if (separator == FieldSeparator::spaces && fields.size() > 3) {
        std::string name = fields[0];
        for (std::size_t i = 1; i + 2 < fields.size(); ++i) name += ' ' + fields[i];
        fields = {name, fields[fields.size() - 2], fields[fields.size() - 1]};
    }
    if (fields.size() != 3) return std::nullopt;
    return fields;
}

}  // namespace

std::variant<PointCatalogue, std::vector<CatalogueLineError>> readPointCatalogue(std::string_view text,
                                                                               std::string_view decimalSeparator) {
    PointCatalogue catalogue;
    std::vector<CatalogueLineError> errors;
    bool firstEntry = true;
    int lineNumber = 0;
    for (const std::string_view line : textLines(text)) {
        ++lineNumber;

        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        const FieldSeparator separator = detectSeparator(line, decimalSeparator);
        std::optional<std::vector<std::string>> fields = splitFields(line, separator);
        // Where the comma is the decimal separator, a line of a name and two numbers with decimal points
        // may still separate them by commas ("Анташи,6263553.3,7619431.7", as other systems write).
        FieldSeparator used = separator;
        if (separator == FieldSeparator::spaces && (!fields || fields->size() < 3)) {
            std::optional<std::vector<std::string>> byCommas = splitFields(line, FieldSeparator::comma);
            if (byCommas && byCommas->size() == 3) {
                fields = std::move(byCommas);
                used = FieldSeparator::comma;
            }
        }
        if (!fields) {
            errors.push_back({lineNumber, "кавычка не закрыта"});
            continue;
        }
        const bool wasFirst = firstEntry;
        firstEntry = false;
        const std::optional<std::vector<std::string>> point = nameAndCoordinates(std::move(*fields), used);
        if (!point) {
            errors.push_back({lineNumber, "нужны имя, X и Y"});
            continue;
        }
        const std::string& name = (*point)[0];
        const bool xNumber = readsAsNumber((*point)[1], decimalSeparator);
        const bool yNumber = readsAsNumber((*point)[2], decimalSeparator);
        if (wasFirst && !xNumber && !yNumber) continue;  // the header
        if (name.empty()) {
            errors.push_back({lineNumber, "нет имени пункта"});
        } else if (!xNumber) {
            errors.push_back({lineNumber, "X не число: «" + (*point)[1] + "»"});
        } else if (!yNumber) {
            errors.push_back({lineNumber, "Y не число: «" + (*point)[2] + "»"});
        } else {
            CataloguePoint entry{name, inLocalNotation((*point)[1], decimalSeparator),
                                 inLocalNotation((*point)[2], decimalSeparator)};
            bool repeated = false;
            for (CataloguePoint& known : catalogue.points) {
                if (known.name == name) {
                    known = std::move(entry);
                    repeated = true;
                    break;
                }
            }
            if (repeated) ++catalogue.duplicates;
            else catalogue.points.push_back(std::move(entry));
        }
    }
    if (!errors.empty()) return errors;
    if (catalogue.points.empty()) return std::vector<CatalogueLineError>{};
    return catalogue;
}

std::string catalogueErrorMessage(const std::vector<CatalogueLineError>& errors, std::size_t shown) {
    if (errors.empty()) return "Каталог не загружен: в файле нет пунктов.";
    std::string message = "Каталог не загружен: неверные строки.";
    for (std::size_t i = 0; i < errors.size() && i < shown; ++i)
        message += "\nСтрока " + std::to_string(errors[i].line) + ": " + errors[i].reason + ".";
    if (errors.size() > shown) message += "\nИ ещё неверных строк: " + std::to_string(errors.size() - shown) + ".";
    return message;
}

}  // namespace formats
