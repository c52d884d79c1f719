// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// TextCodec over the text library, for the code page the document names
// (CP949 unless told otherwise).
#include "text/TextCodec.h"

namespace sonvik {

class CodePageTextCodec : public TextCodec {
public:
    // A code page of its own.
    explicit CodePageTextCodec(CodePage codePage = CodePage());
    // Follows a code page owned elsewhere (the document's), so a change of
    // it reaches every name shown from then on. REQUIRES: it outlives the codec.
    explicit CodePageTextCodec(const CodePage* followed);
    CodePageTextCodec(const CodePageTextCodec&) = delete;
    CodePageTextCodec& operator=(const CodePageTextCodec&) = delete;

    // Broken byte sequences show as U+FFFD.
    std::string ToDisplay(const uint8_t* bytes, size_t length) const override;
    std::vector<uint8_t> FromDisplay(std::string_view text) const override;
    const CodePage& codePage() const override { return *page_; }

private:
    CodePage own_;
    const CodePage* page_;
};

}  // namespace sonvik
