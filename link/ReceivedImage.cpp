// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/ReceivedImage.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "database/Conversion.h"
#include "database/Texts.h"

namespace sonvik {

// Walks the checks in order and merges failures that come one after another in the same section
// into one parenthesised entry. Two failures in programs and then one elsewhere read "programs (a
// at …, b at …), other (c at …)."
std::string DamagedSectionsText(std::span<const uint8_t> image) {
    std::string text;
    const char* section = nullptr;  // of the entry still open
    for (const ChecksumCheck& check : VerifyChecksums(image)) {
        if (check.ok()) continue;
        char where[64];
        std::snprintf(where, sizeof where, "%s at 0x%06X", check.kind, check.offset);
        // Sections are compared by text and only with the entry still open. A section that comes
        // back after another one starts a new entry.
        if (section != nullptr && std::strcmp(section, check.section) == 0) {
            text += std::string(", ") + where;
            continue;
        }
        text += text.empty() ? Translate(QT_TRANSLATE_NOOP(
                                   "sonvik", "The received database has damaged sections: "))
                             : std::string("), ");
        text += std::string(check.section) + " (" + where;
        section = check.section;
    }
    // Closes the last open entry. When every check matched, the text stays empty.
    if (!text.empty()) text += ").";
    return text;
}

}  // namespace sonvik
