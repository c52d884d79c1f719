// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Widths of thousands of short texts (names, numbers) in one font without
// shaping each of them: a text is as wide as the sum of its characters'
// advances, each character measured once. Kerning only narrows such texts,
// so a column sized by the widest sum never cuts one.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <string_view>
#include <vector>

namespace sonvik {

class TextWidths {
public:
    explicit TextWidths(const QFont& font) : font_(font), metrics_(font) {}

    const QFont& font() const { return font_; }
    int Width(const QString& text);
    // The same for UTF-8 text, without making a QString of it.
    int Width(std::string_view utf8);
    // The width of the widest of `texts`, measured whole as well.
    template <typename Texts>
    int Widest(const Texts& texts) {
        int widest = 0;
        const QString* winner = nullptr;
        for (const QString& text : texts) {
            const int width = Width(text);
            if (width > widest) {
                widest = width;
                winner = &text;
            }
        }
        return winner ? std::max(widest, metrics_.horizontalAdvance(*winner)) : 0;
    }

private:
    int Advance(char32_t code);

    QFont font_;
    QFontMetrics metrics_;
    // Advances of the characters below kTableSize (Latin, Greek, Cyrillic)
    // by code, -1 not measured yet; the others by hash.
    static constexpr char32_t kTableSize = 0x800;
    std::vector<int> table_ = std::vector<int>(kTableSize, -1);
    QHash<char32_t, int> advances_;
};

}  // namespace sonvik
