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

// Copies the text up to its first NUL, at most `field` bytes; a shorter text
// is NUL-terminated and the rest of the field cleared.
inline void StoreName(uint8_t* target, size_t field, std::span<const uint8_t> name) {
    // An empty span may carry no pointer at all.
    const size_t length =
        name.empty() ? 0 : FieldText(name.data(), std::min(name.size(), field)).size();
    if (length > 0) std::memcpy(target, name.data(), length);
    std::memset(target + length, 0, field - length);
}

}  // namespace sonvik::edit
