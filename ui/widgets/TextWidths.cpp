/*
 * Adds up each character's horizontal advance and caches every measurement. Units below kTableSize
 * use table_, where a negative entry means the unit has not been measured yet. Other characters
 * are stored in advances_, keyed by code point.
 */
#include "ui/widgets/TextWidths.h"

#include <QStringView>

namespace sonvik {

int TextWidths::Width(const QString& text) {
    int width = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text[i].unicode();
        if (unit < kTableSize) {
            int& advance = table_[unit];
            if (advance < 0) advance = metrics_.horizontalAdvance(text[i]);
            width += advance;
            ++i;
            continue;
        }
        // A character outside the first plane is a pair of UTF-16 units.
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const char32_t key = units == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1])
                                        : static_cast<char32_t>(text[i].unicode());
        auto found = advances_.constFind(key);
        if (found == advances_.constEnd()) {
            found = advances_.insert(key, metrics_.horizontalAdvance(text.mid(i, units)));
        }
        width += *found;
        i += units;
    }
    return width;
}

}  // namespace sonvik
