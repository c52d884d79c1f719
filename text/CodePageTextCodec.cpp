// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "text/CodePageTextCodec.h"

#include <algorithm>

#include "text/Encoding.h"

namespace sonvik {
namespace {

// Width of the UTF-8 sequence that starts with `lead`.
size_t Utf8Width(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

}  // namespace

CodePageTextCodec::CodePageTextCodec(CodePage codePage) : own_(std::move(codePage)), page_(&own_) {}

CodePageTextCodec::CodePageTextCodec(const CodePage* followed) : page_(followed) {}

std::string CodePageTextCodec::ToDisplay(const uint8_t* bytes, size_t length) const {
    std::string utf8;
    const std::span<const uint8_t> field = FieldText(bytes, length);
    if (!text::DecodeToUtf8(field, page_->name(), utf8).ok()) {
        // An encoding the converter does not know: show the bytes as Latin-1.
        text::DecodeToUtf8(field, "latin1", utf8);
    }
    return utf8;
}

std::vector<uint8_t> CodePageTextCodec::FromDisplay(std::string_view display) const {
    std::vector<uint8_t> bytes;
    if (text::EncodeFromUtf8(display, page_->name(), bytes).ok()) return bytes;
    // Character by character, so one the code page lacks becomes '?' alone.
    bytes.clear();
    for (size_t i = 0; i < display.size();) {
        const size_t width =
            std::min(Utf8Width(static_cast<unsigned char>(display[i])), display.size() - i);
        std::vector<uint8_t> one;
        if (text::EncodeFromUtf8(display.substr(i, width), page_->name(), one).ok()) {
            bytes.insert(bytes.end(), one.begin(), one.end());
        } else {
            bytes.push_back('?');
        }
        i += width;
    }
    return bytes;
}

}  // namespace sonvik
