// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Helpers the editing operations share; not for other callers.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "database/ChannelDatabase.h"
#include "database/Status.h"

namespace sonvik::edit {

// Counts are read from the settings copy, which the pages read too. A count
// beyond the table (a damaged database) is bounded so no loop leaves it.
inline int CountOf(uint32_t settingsCount, int tableSize) {
    return std::min(static_cast<int>(settingsCount), tableSize);
}

inline int Satellites(const ChannelDatabase& db) {
    return CountOf(db.settings.satelliteCount, kMaxSatellites);
}
inline int Transponders(const ChannelDatabase& db) {
    return CountOf(db.settings.transponderCount, kMaxTransponders);
}
inline int Programs(const ChannelDatabase& db) {
    return CountOf(db.settings.programCount, kMaxPrograms);
}
inline int Groups(const ChannelDatabase& db) {
    return CountOf(db.settings.groupCount, kMaxGroups);
}
inline int Entries(const FavoriteGroup& group) {
    return std::min(static_cast<int>(group.count), kMaxGroupEntries);
}

// The refusal of a record the table has no room for: "the database already
// holds 400 satellites; model 0x300005 holds at most 400". `what` is the
// table's name as marked for translation.
Status TableFull(const ChannelDatabase& db, int count, const char* what, int limit);

// The cursor stays on a record in use, or 0 once the table is empty.
template <typename Cursor>
void ClampCursor(Cursor& cursor, int count) {
    if (count <= 0) {
        cursor = 0;
    } else if (static_cast<int>(cursor) > count - 1) {
        cursor = static_cast<Cursor>(count - 1);
    }
}

// A name field's text: up to its first NUL, at most the field.
inline std::span<const uint8_t> FieldText(const uint8_t* field, size_t length) {
    const auto* nul = static_cast<const uint8_t*>(std::memchr(field, 0, length));
    return {field, nul ? static_cast<size_t>(nul - field) : length};
}

// Copies the text up to its first NUL, at most `field` bytes; a shorter text
// is NUL-terminated and the rest of the field cleared.
inline void StoreName(uint8_t* target, size_t field, std::span<const uint8_t> name) {
    size_t length = 0;
    while (length < name.size() && length < field && name[length] != 0) ++length;
    // An empty span may carry no pointer at all.
    if (length > 0) std::memcpy(target, name.data(), length);
    std::memset(target + length, 0, field - length);
}

}  // namespace sonvik::edit
