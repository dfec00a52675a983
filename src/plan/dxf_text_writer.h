#pragma once

#include <string>

#include <dl_writer_ascii.h>

namespace plan {

// dxflib's writer of ASCII DXF that keeps the text in memory, for the caller to write the file at once.
// dxflib's DL_Dxf writes only through its file writer DL_WriterA, so this is one, given a name no file can
// have: its file is never opened, and every group goes to text() through the overridden methods.
class DxfTextWriter : public DL_WriterA {
public:
    explicit DxfTextWriter(DL_Codes::version version) : DL_WriterA("", version) {}

    const std::string& text() const { return text_; }
    // Groups another writer wrote, taken as they are.
    void append(const std::string& groups) { text_ += groups; }

    void dxfReal(int code, double value) const override;
    void dxfInt(int code, int value) const override;
    void dxfHex(int code, int value) const override;
    void dxfString(int code, const char* value) const override;
    void dxfString(int code, const std::string& value) const override;

private:
    void groupCode(int code) const;

    // dxflib's writing methods are const.
    mutable std::string text_;
};

// The shortest text that reads back as the same double, as DXF holds reals: with a point and no exponent
// from 10^-9 to 10^15, where every plane coordinate lies; "0.0" for a value that is not finite, which the
// drawing never hands over.
std::string dxfRealText(double value);

}  // namespace plan
