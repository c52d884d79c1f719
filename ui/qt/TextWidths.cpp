// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/TextWidths.h"

namespace sonvik {

int TextWidths::Advance(char32_t code) {
    if (code < kTableSize) {
        int& advance = table_[code];
        if (advance < 0) advance = metrics_.horizontalAdvance(QChar(static_cast<char16_t>(code)));
        return advance;
    }
    auto found = advances_.constFind(code);
    if (found == advances_.constEnd()) {
        found = advances_.insert(code, metrics_.horizontalAdvance(QString::fromUcs4(&code, 1)));
    }
    return *found;
}

int TextWidths::Width(const QString& text) {
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the first plane is a pair of UTF-16 units.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            width += Advance(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            width += Advance(text[i].unicode());
        }
    }
    return width;
}

int TextWidths::Width(std::string_view utf8) {
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The length of the sequence and the bits the lead byte gives.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && i + length <= utf8.size());
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        // A broken sequence shows as one replacement character per byte, as
        // QString::fromUtf8 makes it.
        width += Advance(valid ? code : char32_t{0xFFFD});
        i += valid ? length : 1;
    }
    return width;
}

}  // namespace sonvik
