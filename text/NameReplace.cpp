// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "text/NameReplace.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "database/Texts.h"
#include "text/Encoding.h"

namespace sonvik::text {
namespace {

// At most this many refused names are listed in Plan's message; the rest are only counted.
constexpr size_t kShownProblems = 10;

// Runs the same per-code-point folding as FoldedKey, but on text that is already decoded.
std::u32string Folded(std::u32string text) {
    for (char32_t& c : text) {
        c = static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
    }
    return text;
}

// "program 12 "Sport HD": ..." as a refusal lists a name.
std::string ProblemLine(Table table, int index, const std::string& name,
                        const std::string& reason) {
    // Only kPrograms and kSatellites are tested; any other table is labelled as a group slot.
    const char* pattern =
        table == Table::kPrograms     ? QT_TRANSLATE_NOOP("sonvik", "program %1 \"%2\": %3")
        : table == Table::kSatellites ? QT_TRANSLATE_NOOP("sonvik", "satellite %1 \"%2\": %3")
                                      : QT_TRANSLATE_NOOP("sonvik", "group slot %1 \"%2\": %3");
    return TranslateFormat(pattern, {std::to_string(index), name, reason});
}

}  // namespace

// Same walk as FoldedKey without the folding. Each malformed sequence becomes one U+FFFD, so Utf8
// of the result can differ from the input bytes.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

std::string Utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    auto put = [&out](uint32_t byte) { out += static_cast<char>(byte); };
    for (const char32_t c : text) {
        const auto v = static_cast<uint32_t>(c);
        // Byte count follows the value range. For example, U+00E9 gives 0xC0|(0xE9>>6) = 0xC3,
        // then 0x80|(0xE9&0x3F) = 0xA9.
        if (v < 0x80) {
            put(v);
        } else if (v < 0x800) {
            put(0xC0 | (v >> 6));
            put(0x80 | (v & 0x3F));
        } else if (v < 0x10000) {
            put(0xE0 | (v >> 12));
            put(0x80 | ((v >> 6) & 0x3F));
            put(0x80 | (v & 0x3F));
        } else {
            put(0xF0 | (v >> 18));
            put(0x80 | ((v >> 12) & 0x3F));
            put(0x80 | ((v >> 6) & 0x3F));
            put(0x80 | (v & 0x3F));
        }
    }
    return out;
}

bool HasControlCharacter(std::u32string_view text) {
    // Covers the C0 controls, DEL and the C1 controls.
    return std::any_of(text.begin(), text.end(),
                       [](char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); });
}

Status NameReplacer::Load(const ChannelDatabase& db, const CodePage& codePage) {
    Decoder decoder(codePage.name());
    // db_ and codePage_ are set only after this check, so a failed Load keeps the previous names.
    if (!decoder.ok()) return CheckEncoding(codePage.name());
    db_ = &db;
    codePage_ = codePage;
    names_.clear();
    auto add = [&](Table table, int index, const uint8_t* field, size_t length) {
        Name name{table, index, {}, {}, {}};
        // Decoding fails only for an unknown encoding, checked above.
        (void)decoder.Decode(FieldText(field, length), name.utf8);
        name.text = CodePoints(name.utf8);
        name.folded = Folded(name.text);
        names_.push_back(std::move(name));
    };
    const int programs = InUse(db.programCount, db.programs);
    const int satellites = InUse(db.satelliteCount, db.satellites);
    const int groups = InUse(db.groupCount, db.groups);
    // Names are kept in table order (programs, satellites, then groups); Plan's changes follow
    // this order.
    names_.reserve(static_cast<size_t>(programs + satellites + groups));
    for (int p = 0; p < programs; ++p) {
        add(Table::kPrograms, p, db.programs[static_cast<size_t>(p)].name, kProgramNameLength);
    }
    for (int s = 0; s < satellites; ++s) {
        add(Table::kSatellites, s, db.satellites[static_cast<size_t>(s)].name,
            kSatelliteNameLength);
    }
    // Slots before FirstFavoriteSlot are not loaded, but g stays the slot's own index in the group
    // table.
    for (int g = FirstFavoriteSlot(db); g < groups; ++g) {
        add(Table::kGroups, g, db.groups[static_cast<size_t>(g)].name, kGroupNameLength);
    }
    return Status::Ok();
}

bool NameReplacer::InScope(const Name& name, const ReplaceRequest& request) {
    switch (name.table) {
        case Table::kPrograms:
            return request.programs;
        case Table::kSatellites:
            return request.satellites;
        case Table::kGroups:
            return request.groups;
        default:
            // A name from any other table is never replaced.
            return false;
    }
}

bool NameReplacer::Replace(const Name& name, const std::u32string& find, const std::u32string& with,
                           bool matchCase, std::u32string& out) {
    // Simple case folding maps one code point to one, so a match in the
    // folded name is a match at the same place in the name itself.
    const std::u32string& haystack = matchCase ? name.text : name.folded;
    // find must not be empty; CountChanges and Plan return before calling with an empty one.
    // Example: name "Sport Sport", find "sport" with matchCase off, with "X". Matches at 0 and 6
    // give "X X".
    size_t at = haystack.find(find);
    if (at == std::u32string::npos) return false;
    out.clear();
    size_t from = 0;
    while (at != std::u32string::npos) {
        // Text copied between matches comes from name.text, not from haystack. Unmatched parts
        // keep their case even when the search is folded.
        out.append(name.text, from, at - from);
        out += with;
        from = at + find.size();
        at = haystack.find(find, from);
    }
    out.append(name.text, from);
    // A replacement that rebuilds the same text, such as find equal to with, does not count as a
    // change.
    return out != name.text;
}

int NameReplacer::CountChanges(const ReplaceRequest& request) const {
    if (request.find.empty()) return 0;
    std::u32string find = CodePoints(request.find);
    // Find is folded to match the folded names, but the replacement stays as typed.
    if (!request.matchCase) find = Folded(std::move(find));
    const std::u32string with = CodePoints(request.replace);
    int count = 0;
    std::u32string scratch;
    for (const Name& name : names_) {
        // scratch is reused, so each name costs no new allocation once it is large enough; only
        // the count is kept.
        if (InScope(name, request) && Replace(name, find, with, request.matchCase, scratch)) {
            ++count;
        }
    }
    return count;
}

Status NameReplacer::Plan(const ReplaceRequest& request, std::vector<NameChange>& changes) const {
    changes.clear();
    if (request.find.empty()) {
        return Status::Error(
            StatusCode::kInvalidArgument,
            Translate(QT_TRANSLATE_NOOP("sonvik", "Replace refused: Find is empty.")));
    }
    std::u32string find = CodePoints(request.find);
    if (!request.matchCase) find = Folded(std::move(find));
    const std::u32string with = CodePoints(request.replace);
    Encoder encoder(codePage_.name());
    if (!encoder.ok()) return CheckEncoding(codePage_.name());

    // Each name that changes, with the text-level reason it cannot when it cannot.
    struct Candidate {
        // Pointer into names_, valid while the replacer is not reloaded.
        const Name* name;
        std::string reason;
        // Holds 0 for a candidate that has a reason; the empty-reason check on matching keeps such
        // entries from taking a database problem.
        size_t change;  // its place in `changes` when it has no reason
    };
    std::vector<Candidate> candidates;
    std::u32string replaced;
    std::vector<uint8_t> bytes;
    for (const Name& name : names_) {
        // Names that are out of scope or left unchanged are neither candidates nor changes.
        if (!InScope(name, request) || !Replace(name, find, with, request.matchCase, replaced)) {
            continue;
        }
        const std::string utf8 = Utf8(replaced);
        if (HasControlCharacter(replaced)) {
            candidates.push_back(
                {&name,
                 TranslateFormat(
                     QT_TRANSLATE_NOOP("sonvik", "the new name \"%1\" holds a control character"),
                     {utf8}),
                 0});
        } else if (!encoder.Encode(utf8, bytes).ok()) {
            candidates.push_back(
                {&name,
                 TranslateFormat(
                     QT_TRANSLATE_NOOP("sonvik", "the new name \"%1\" cannot be written in %2"),
                     {utf8, codePage_.name()}),
                 0});
        } else {
            candidates.push_back({&name, {}, changes.size()});
            changes.push_back({name.table, name.index, bytes});
        }
    }
    // What the database itself refuses: the field, the model's satellite
    // names, a group name taken.
    for (const NameProblem& problem : CheckNameChanges(*db_, changes, codePage_)) {
        for (Candidate& candidate : candidates) {
            if (candidate.reason.empty() && candidate.change == problem.change) {
                candidate.reason = problem.reason;
            }
        }
    }
    std::vector<std::string> lines;
    size_t refused = 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.reason.empty()) continue;
        // Every refusal is counted, but only the first ten in table order become lines. For
        // example, 13 refusals give ten lines and "and 3 more."
        if (++refused <= kShownProblems) {
            lines.push_back(ProblemLine(candidate.name->table, candidate.name->index,
                                        candidate.name->utf8, candidate.reason));
        }
    }
    // With no refusals, Unchanged means no name in scope contained Find.
    if (refused == 0) return changes.empty() ? Status::Unchanged() : Status::Ok();
    // One refused name refuses them all, so the caller never receives a partial list of changes.
    changes.clear();
    std::string message = TranslatePlural(
        QT_TRANSLATE_N_NOOP("sonvik",
                            "Replace refused: no name was changed, as %n of them cannot take the "
                            "replacement:"),
        static_cast<int>(refused));
    for (const std::string& line : lines) {
        message += '\n';
        message += line;
    }
    if (refused > kShownProblems) {
        message += '\n';
        message += TranslatePlural(QT_TRANSLATE_N_NOOP("sonvik", "and %n more."),
                                   static_cast<int>(refused - kShownProblems));
    }
    return Status::Error(StatusCode::kRefused, std::move(message));
}

}  // namespace sonvik::text
