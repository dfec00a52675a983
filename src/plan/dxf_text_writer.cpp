#include "plan/dxf_text_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace plan {

std::string dxfRealText(double value) {
    if (!std::isfinite(value) || value == 0) return "0.0";
    const double magnitude = std::abs(value);
    const bool plain = magnitude < 1e15 && magnitude >= 1e-9;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, format);
    std::string text(digits, written.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Group codes right-aligned in three columns, as CAD programs write them.
void DxfTextWriter::groupCode(int code) const {
    char line[16];
    std::snprintf(line, sizeof line, "%3d\n", code);
    text_ += line;
}

void DxfTextWriter::dxfReal(int code, double value) const {
    groupCode(code);
    text_ += dxfRealText(value);
    text_ += '\n';
}

void DxfTextWriter::dxfInt(int code, int value) const {
    groupCode(code);
    char line[32];
    std::snprintf(line, sizeof line, "%6d\n", value);
    text_ += line;
}

void DxfTextWriter::dxfHex(int code, int value) const {
    groupCode(code);
    char line[32];
    std::snprintf(line, sizeof line, "%X\n", unsigned(value));
    text_ += line;
}

void DxfTextWriter::dxfString(int code, const char* value) const { dxfString(code, std::string(value)); }

void DxfTextWriter::dxfString(int code, const std::string& value) const {
    groupCode(code);
    text_ += value;
    text_ += '\n';
}

}  // namespace plan
