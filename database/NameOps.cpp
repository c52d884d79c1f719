// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Names of many records stored at once, all or none.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "database/EditSupport.h"
#include "database/ModelImage.h"
#include "database/SatelliteNames.h"

namespace sonvik {
namespace {

// Untranslated label for a record in a refusal line. Any table other than programs and satellites
// is labelled a group slot.
const char* RecordName(Table table) {
    return table == Table::kPrograms     ? QT_TRANSLATE_NOOP("sonvik", "program")
           : table == Table::kSatellites ? QT_TRANSLATE_NOOP("sonvik", "satellite")
                                         : QT_TRANSLATE_NOOP("sonvik", "group slot");
}

}  // namespace

size_t NameFieldLength(const ChannelDatabase& db, Table table) {
    switch (table) {
        case Table::kPrograms:
            return kProgramNameLength;
        case Table::kSatellites:
            // The model's own satellite names, as a save writes them.
            return std::min<size_t>(kSatelliteNameLength, db.capacity.satelliteNameLength);
        case Table::kGroups:
            return kGroupNameLength;
        // Other tables have a field of 0 bytes, so any name that is not empty is too long for
        // them.
        default:
            return 0;
    }
}

// Each change is checked against the database as it stands, except that group names are compared
// with each other as they will be once every accepted change is made.
std::vector<NameProblem> CheckNameChanges(const ChannelDatabase& db,
                                          std::span<const NameChange> changes,
                                          const CodePage& codePage) {
    std::vector<NameProblem> problems;
    // Every group's name as it will be stored, to find a name taken twice.
    const int groups = InUse(db.groupCount, db.groups);
    std::vector<std::vector<uint8_t>> groupNames(static_cast<size_t>(groups));
    for (int slot = 0; slot < groups; ++slot) {
        const std::span<const uint8_t> text =
            FieldText(db.groups[static_cast<size_t>(slot)].name, kGroupNameLength);
        groupNames[static_cast<size_t>(slot)].assign(text.begin(), text.end());
    }
    for (size_t i = 0; i < changes.size(); ++i) {
        const NameChange& change = changes[i];
        std::string reason;
        const size_t field = NameFieldLength(db, change.table);
        // Reasons are tried in this order, and only the first that applies is kept: slot not in
        // use, name too long, then a satellite name the active model refuses.
        if (const Status inUse = CheckInUse(db, change.table, change.index); !inUse.ok()) {
            reason = inUse.message();
        } else if (change.name.size() > field) {
            reason = TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik", "the new name takes %1 bytes; the field holds %2"),
                {std::to_string(change.name.size()), std::to_string(field)});
        } else if (change.table == Table::kSatellites &&
                   !CheckSatelliteName(db.activeModel, change.name, codePage).ok()) {
            // Finds the position and byte length of the character, so the message can quote it.
            size_t length = 0;
            const size_t at = DegreeByteCharacter(change.name, codePage, &length);
            reason = TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik",
                                  "the new name \"%1\" holds \"%2\", which begins with the byte "
                                  "0xBA and which %3 reads as the degree sign"),
                {codePage.Read(change.name),
                 codePage.Read(std::span(change.name).subspan(at, length)),
                 Translate(ModelName(db.activeModel))});
        }
        if (!reason.empty()) {
            problems.push_back({i, std::move(reason)});
        } else if (change.table == Table::kGroups) {
            // Only accepted renames update groupNames; if two changes name the same slot, the
            // later one wins.
            groupNames[static_cast<size_t>(change.index)] = change.name;
        }
    }
    // Runs once every rename is in groupNames, so renaming a group to a name another group is
    // giving up at the same time is accepted. Changes already refused, and changes outside the
    // groups in use, are skipped. Each change reports at most one clash.
    for (size_t i = 0; i < changes.size(); ++i) {
        const NameChange& change = changes[i];
        if (change.table != Table::kGroups || change.index < 0 || change.index >= groups) continue;
        const bool refused = std::any_of(problems.begin(), problems.end(),
                                         [i](const NameProblem& p) { return p.change == i; });
        if (refused) continue;
        const std::vector<uint8_t>& name = groupNames[static_cast<size_t>(change.index)];
        for (int other = 0; other < groups; ++other) {
            if (other == change.index || groupNames[static_cast<size_t>(other)] != name) continue;
            problems.push_back(
                {i, TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                      "the new name \"%1\" would be the name of "
                                                      "group slot %2 too"),
                                    {codePage.Read(name), std::to_string(other)})});
            break;
        }
    }
    // Clash lines were appended after all first-pass lines. A stable sort by change index puts
    // each change's lines together while keeping the order in which they were found.
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const NameProblem& a, const NameProblem& b) { return a.change < b.change; });
    return problems;
}

Status StoreNames(ChannelDatabase& db, std::span<const NameChange> changes,
                  const CodePage& codePage) {
    // Nothing is written unless every change passes, which makes the whole batch all or none.
    const std::vector<NameProblem> problems = CheckNameChanges(db, changes, codePage);
    if (!problems.empty()) {
        std::string message =
            Translate(QT_TRANSLATE_NOOP("sonvik", "The names cannot be stored; none was changed:"));
        for (const NameProblem& problem : problems) {
            const NameChange& change = changes[problem.change];
            message += '\n';
            message += TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 %2: %3"),
                                       {Translate(RecordName(change.table)),
                                        std::to_string(change.index), problem.reason});
        }
        return Status::Error(StatusCode::kRefused, std::move(message));
    }
    bool changed = false;
    for (const NameChange& change : changes) {
        const auto at = static_cast<size_t>(change.index);
        uint8_t* field = change.table == Table::kPrograms     ? db.programs[at].name
                         : change.table == Table::kSatellites ? db.satellites[at].name
                                                              : db.groups[at].name;
        const size_t length = change.table == Table::kPrograms     ? kProgramNameLength
                              : change.table == Table::kSatellites ? kSatelliteNameLength
                                                                   : kGroupNameLength;
        // StoreName builds the stored form in a scratch buffer so it can be compared with the
        // field before anything is written.
        uint8_t stored[kSatelliteNameLength];
        edit::StoreName(stored, length, change.name);
        // A change whose stored bytes equal the field's is skipped. If every change is like that,
        // the result is Unchanged.
        if (std::memcmp(field, stored, length) == 0) continue;
        std::memcpy(field, stored, length);
        changed = true;
    }
    return changed ? Status::Ok() : Status::Unchanged();
}

}  // namespace sonvik
