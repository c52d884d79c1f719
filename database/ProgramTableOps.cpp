// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// A table of programs read back (a CSV import): fields set, the TV and Radio
// lists rebuilt from the rows' positions, each row's favourite groups set,
// all checked before anything changes.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "database/EditSupport.h"

namespace sonvik {
namespace {

// The lists an edit leaves: for each slot it changes, its entries afterwards.
struct NewLists {
    // Pairs of a group slot and its complete new entry list. RebuildList and SetFavorites fill
    // them during Check, and ApplyProgramTable writes them only when Check reported no problem.
    std::vector<std::pair<int, std::vector<uint16_t>>> slots;
};

std::vector<uint16_t> EntriesOf(const FavoriteGroup& group) {
    // A copy of the group's entries in use, for comparing and rebuilding without touching the
    // record.
    return {group.programIndices, group.programIndices + InUse(group.count, group.programIndices)};
}

std::string ListFull(const char* list, int entries, int limit) {
    return TranslateFormat(
        QT_TRANSLATE_NOOP("sonvik",
                          "the %1 list would hold %2 entries; this model holds at most %3"),
        {Translate(list), std::to_string(entries), std::to_string(limit)});
}

// The list in `slot` ordered by the rows' positions: the programs whose row
// has one, by it (equal positions in row order), then the entries of the list
// whose program has no row, in their order.
void RebuildList(const ChannelDatabase& db, const ProgramTableEdit& table, int slot,
                 const char* name, int ProgramRowEdit::*position, NewLists& lists,
                 std::vector<RowProblem>& problems) {
    // A missing list is reported once, on the first row's line. With no rows, nothing is reported.
    if (slot >= InUse(db.groupCount, db.groups)) {
        if (!table.rows.empty()) {
            problems.push_back(
                {table.rows.front().line,
                 TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "the database has no %1 list"),
                                 {Translate(name)})});
        }
        return;
    }
    std::vector<const ProgramRowEdit*> placed;
    std::vector<char> hasRow(static_cast<size_t>(kMaxGroupEntries + 1), 0);
    for (const ProgramRowEdit& row : table.rows) {
        // Every row marks its program, whether or not it gives a position.
        hasRow[static_cast<size_t>(row.program)] = 1;
        // Only a position above 0 places a program. A row with 0 is not placed, and because its
        // program has a row it is also dropped from the kept entries, so it leaves the list.
        if (row.*position > 0) placed.push_back(&row);
    }
    // The stable sort keeps file order for equal positions. For example, p7 at 2, p3 at 1 and p9
    // at 2 give [3, 7, 9], followed by the list's entries that have no row.
    std::stable_sort(placed.begin(), placed.end(),
                     [position](const ProgramRowEdit* a, const ProgramRowEdit* b) {
                         return a->*position < b->*position;
                     });
    std::vector<uint16_t> entries;
    for (const ProgramRowEdit* row : placed) entries.push_back(static_cast<uint16_t>(row->program));
    for (uint16_t entry : EntriesOf(db.groups[static_cast<size_t>(slot)])) {
        if (entry >= hasRow.size() || !hasRow[entry]) entries.push_back(entry);
    }
    const int limit = GroupEntryLimit(db);
    if (static_cast<int>(entries.size()) > limit) {
        // The row whose program no longer fits, taking the rows in file order
        // after the entries kept without a row.
        const int kept = static_cast<int>(entries.size() - placed.size());
        // Reports the first placed row, in file order, beyond the room left after the kept
        // entries, and then drops the whole list. For example, limit 10 with 4 kept entries leaves
        // room for 6, so the 7th row with a position is reported.
        int fits = limit - kept;
        for (const ProgramRowEdit& row : table.rows) {
            if (row.*position > 0 && fits-- <= 0) {
                problems.push_back(
                    {row.line, ListFull(name, static_cast<int>(entries.size()), limit)});
                break;
            }
        }
        return;
    }
    lists.slots.emplace_back(slot, std::move(entries));
}

// Each row's favourite groups: it leaves the groups it does not name and is
// appended, in row order, to those that do not list it yet.
void SetFavorites(const ChannelDatabase& db, const ProgramTableEdit& table, NewLists& lists,
                  std::vector<RowProblem>& problems) {
    const int first = FirstFavoriteSlot(db);
    const int groups = InUse(db.groupCount, db.groups);
    bool any = false;
    for (const ProgramRowEdit& row : table.rows) {
        // A row without a favourites set leaves every group as it is for its program.
        if (!row.favorites) continue;
        any = true;
        for (int slot : *row.favorites) {
            if (slot < first || slot >= groups) {
                problems.push_back(
                    {row.line,
                     TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "slot %1 is no favourite group"),
                                     {std::to_string(slot)})});
            }
        }
    }
    // Nothing is built when no row names favourites or any problem exists. `problems` includes the
    // ones RebuildList found, so a full TV or Radio list also stops this step.
    if (!any || !problems.empty()) return;
    const int limit = GroupEntryLimit(db);
    for (int slot = first; slot < groups; ++slot) {
        const FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
        // Programs whose row names their groups, and whether it names this one.
        std::vector<signed char> named(static_cast<size_t>(kMaxGroupEntries + 1), -1);
        for (const ProgramRowEdit& row : table.rows) {
            if (!row.favorites) continue;
            const bool here = std::find(row.favorites->begin(), row.favorites->end(), slot) !=
                              row.favorites->end();
            named[static_cast<size_t>(row.program)] = here ? 1 : 0;
        }
        std::vector<uint16_t> entries;
        std::vector<char> listed(named.size(), 0);
        // Existing entries keep their order, except the programs whose row leaves this group.
        // `listed` records what remains, so a program already present is not appended again.
        for (uint16_t entry : EntriesOf(group)) {
            if (entry < named.size() && named[entry] == 0) continue;
            entries.push_back(entry);
            if (entry < listed.size()) listed[entry] = 1;
        }
        for (const ProgramRowEdit& row : table.rows) {
            const auto program = static_cast<size_t>(row.program);
            // Programs that name this slot and are not yet listed are appended in row order.
            if (named[program] != 1 || listed[program]) continue;
            listed[program] = 1;
            entries.push_back(static_cast<uint16_t>(row.program));
            // Stops at the first program past the limit. The over-full list is still stored in
            // `lists`, but the problem makes ApplyProgramTable refuse before writing it.
            if (static_cast<int>(entries.size()) > limit) {
                problems.push_back(
                    {row.line, TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                                 "the favourite group in slot %1 "
                                                                 "is full (this model holds at "
                                                                 "most %2 entries per group)"),
                                               {std::to_string(slot), std::to_string(limit)})});
                break;
            }
        }
        // Every favourite slot in use gets a list, changed or not; ApplyProgramTable skips the
        // ones equal to the group.
        lists.slots.emplace_back(slot, std::move(entries));
    }
}

std::vector<RowProblem> Check(const ChannelDatabase& db, const ProgramTableEdit& table,
                              NewLists& lists) {
    std::vector<RowProblem> problems;
    const int programs = InUse(db.programCount, db.programs);
    // The line of the row already seen for each program in use; 0 marks a program without a row
    // yet.
    std::vector<int> lineOf(static_cast<size_t>(programs), 0);
    for (const ProgramRowEdit& row : table.rows) {
        // A row for a program not in use skips the other checks, since lineOf is indexed only by
        // programs in use.
        if (Status inUse = CheckInUse(db, Table::kPrograms, row.program); !inUse.ok()) {
            problems.push_back({row.line, inUse.message()});
            continue;
        }
        int& seen = lineOf[static_cast<size_t>(row.program)];
        // A repeated program is reported with the line of its earlier row. `seen` then moves to
        // this row, so a third row names the second.
        if (seen != 0) {
            problems.push_back(
                {row.line, TranslateFormat(QT_TRANSLATE_NOOP(
                                               "sonvik", "program %1 has a row on line %2 already"),
                                           {std::to_string(row.program), std::to_string(seen)})});
        }
        seen = row.line;
        if (row.name && row.name->size() > kProgramNameLength) {
            problems.push_back(
                {row.line, TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                             "the name takes %1 bytes; a program "
                                                             "name holds at most %2"),
                                           {std::to_string(row.name->size()),
                                            std::to_string(kProgramNameLength)})});
        }
        // Positions must fit 16 bits, and each number given must not exceed what its stored field
        // holds. A single message covers every out-of-range value in the row.
        bool outOfRange = row.tvPosition < 0 || row.tvPosition > 0xFFFF || row.radioPosition < 0 ||
                          row.radioPosition > 0xFFFF;
        for (size_t f = 0; f < fields::kProgramFields.size(); ++f) {
            const std::optional<uint32_t>& number = row.numbers[f];
            outOfRange |= number && *number > fields::LargestStored(fields::kProgramFields[f]);
        }
        if (outOfRange) {
            problems.push_back(
                {row.line, Translate(QT_TRANSLATE_NOOP("sonvik", "a value is out of its range"))});
        }
    }
    // The lists are worked out only for rows that name programs once each.
    if (!problems.empty()) return problems;
    // tvList and radioList choose which lists are rebuilt. If neither is set and no row names
    // favourites, `lists` stays empty and only field values change.
    if (table.tvList) {
        RebuildList(db, table, kTvListSlot, QT_TRANSLATE_NOOP("sonvik", "TV"),
                    &ProgramRowEdit::tvPosition, lists, problems);
    }
    if (table.radioList) {
        RebuildList(db, table, kRadioListSlot, QT_TRANSLATE_NOOP("sonvik", "Radio"),
                    &ProgramRowEdit::radioPosition, lists, problems);
    }
    SetFavorites(db, table, lists, problems);
    // List problems were appended after the row checks. A stable sort by line merges them while
    // keeping each line's messages in the order found.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const RowProblem& a, const RowProblem& b) { return a.line < b.line; });
    return problems;
}

}  // namespace

// Runs the same checks as ApplyProgramTable but changes nothing; the computed lists are discarded.
std::vector<RowProblem> CheckProgramTable(const ChannelDatabase& db,
                                          const ProgramTableEdit& table) {
    NewLists lists;
    return Check(db, table, lists);
}

Status ApplyProgramTable(ChannelDatabase& db, const ProgramTableEdit& table) {
    NewLists lists;
    if (const std::vector<RowProblem> problems = Check(db, table, lists); !problems.empty()) {
        std::string message = Translate(
            QT_TRANSLATE_NOOP("sonvik", "The programs cannot be changed; nothing was changed:"));
        for (const RowProblem& problem : problems) {
            message += '\n';
            message += TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "line %1: %2"),
                                       {std::to_string(problem.line), problem.message});
        }
        return Status::Error(StatusCode::kRefused, std::move(message));
    }
    bool changed = false;
    for (const ProgramRowEdit& row : table.rows) {
        ProgramRecord& p = db.programs[static_cast<size_t>(row.program)];
        // Each record is compared byte for byte with this copy, so writing a value equal to the
        // stored one is no change.
        const ProgramRecord before = p;
        // A row without a name leaves the name field alone. With a name, StoreName rewrites the
        // whole field.
        if (row.name) edit::StoreName(p.name, sizeof p.name, *row.name);
        for (size_t f = 0; f < fields::kProgramFields.size(); ++f) {
            if (row.numbers[f]) fields::StoreNumber(fields::kProgramFields[f], p, *row.numbers[f]);
        }
        changed |= std::memcmp(&before, &p, sizeof p) != 0;
    }
    // Lists are written after the fields, and a list equal to the group's current entries is
    // skipped. Only the first entries.size() indices and the count are written.
    for (const auto& [slot, entries] : lists.slots) {
        FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
        if (entries == EntriesOf(group)) continue;
        std::copy(entries.begin(), entries.end(), group.programIndices);
        group.count = static_cast<uint16_t>(entries.size());
        changed = true;
    }
    // Unchanged when neither a record nor a list differs from before, even though the table passed
    // every check.
    return changed ? Status::Ok() : Status::Unchanged();
}

}  // namespace sonvik
