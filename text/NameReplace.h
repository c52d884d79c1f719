// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Find and replace in the names of programs, satellites and favourite groups,
// as the receiver's code page reads them. The names are decoded once, so the
// count of names a search changes can follow every key the user types; the
// new names come out as code-page bytes for StoreNames, or as a refusal that
// names the first ten names that cannot take the replacement.
#include <string>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/EditOps.h"
#include "database/Status.h"

namespace sonvik::text {

struct ReplaceRequest {
    std::string find;     // UTF-8
    std::string replace;  // UTF-8
    // Off: Find matches wherever it matches after the simple case folding the
    // name sort uses; Replace goes in as typed.
    bool matchCase = true;
    bool programs = true;
    bool satellites = true;
    bool groups = true;  // the favourite groups
};

class NameReplacer {
public:
    // Decodes the names in the code page's encoding; fails for an encoding
    // the converter does not know. REQUIRES: `db` outlives the replacer and
    // does not change while it is used.
    Status Load(const ChannelDatabase& db, const CodePage& codePage);

    // How many names the request changes: every non-overlapping occurrence of
    // Find, left to right, replaced. 0 while Find is empty.
    int CountChanges(const ReplaceRequest& request) const;

    // The new names of every name the request changes, in table order. A name
    // that would not encode in the code page, hold a control character, not
    // fit its field, or (a favourite group) equal the name of another group
    // in use afterwards refuses the whole replacement, as does an empty Find.
    Status Plan(const ReplaceRequest& request, std::vector<NameChange>& changes) const;

private:
    struct Name {
        Table table;
        int index;
        std::u32string text;
        std::u32string folded;
        std::string utf8;
    };
    // `name` with the request's occurrences replaced; false when it stays.
    static bool Replace(const Name& name, const std::u32string& find, const std::u32string& with,
                        bool matchCase, std::u32string& out);
    static bool InScope(const Name& name, const ReplaceRequest& request);

    const ChannelDatabase* db_ = nullptr;
    CodePage codePage_;
    std::vector<Name> names_;
};

// UTF-8 as code points and back; a broken sequence reads as U+FFFD.
std::u32string CodePoints(std::string_view utf8);
std::string Utf8(std::u32string_view text);

// True when the text holds U+0000 to U+001F or U+007F to U+009F.
bool HasControlCharacter(std::u32string_view text);

}  // namespace sonvik::text
