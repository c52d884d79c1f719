#pragma once

// TextCodec over the C library's iconv, for the code page the document names
// (CP949 unless told otherwise).
#include "ui/widgets/TextCodec.h"

namespace sonvik {

class IconvTextCodec : public TextCodec {
public:
    explicit IconvTextCodec(CodePage codePage = CodePage());

    std::string ToDisplay(const uint8_t* bytes, size_t length) const override;
    std::vector<uint8_t> FromDisplay(std::string_view text) const override;
    const CodePage& codePage() const override { return codePage_; }

private:
    CodePage codePage_;
};

}  // namespace sonvik
