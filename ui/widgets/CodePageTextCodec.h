#pragma once

// TextCodec over the text library, for the code page the document names
// (CP949 unless told otherwise).
#include "ui/widgets/TextCodec.h"

namespace sonvik {

class CodePageTextCodec : public TextCodec {
public:
    explicit CodePageTextCodec(CodePage codePage = CodePage());

    // Broken byte sequences show as U+FFFD.
    std::string ToDisplay(const uint8_t* bytes, size_t length) const override;
    std::vector<uint8_t> FromDisplay(std::string_view text) const override;
    const CodePage& codePage() const override { return codePage_; }

private:
    CodePage codePage_;
};

}  // namespace sonvik
