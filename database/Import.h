// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Importing the channels of another database into this one. The matching unit
// decides what is already here (satellites by name, transponders by place on
// a matched satellite, programs by service ID on a matched transponder); the
// rest is appended, and the lists and favourite groups take the appended
// programs in the other database's order. Matched records are left exactly as
// they are.
#include <optional>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/Status.h"
#include "database/Texts.h"

namespace sonvik {

// The name of the undo step.
inline constexpr char kStepImport[] = QT_TRANSLATE_NOOP("sonvik", "Import");

// What to take from the other database.
struct ImportChoice {
    // The other database's satellites to import, by index (any order, repeats
    // allowed); nullopt: every satellite in use.
    std::optional<std::vector<int>> satellites;
    // Off: no favourite group is filled or created.
    bool groups = true;
};

// What an import did.
struct ImportReport {
    int satellites = 0;    // appended
    int transponders = 0;  // appended
    int programs = 0;      // appended
    int alreadyThere = 0;  // programs of the chosen satellites found here
    int groupEntries = 0;  // favourite-group entries added, created groups included
    int groupsCreated = 0;
    int groupsSkipped = 0;  // no group slot was free
};

// The report as one line: "Imported 1 satellites, 12 transponders, 140
// programs (35 already there), 22 group entries; 1 groups created, 0 groups
// skipped".
std::string ImportReportText(const ImportReport& report);

// For one satellite of the other database: its programs (in use, on a
// transponder of it in use) and how many of them are already here.
struct ImportTally {
    int programs = 0;
    int alreadyThere = 0;
};
// One tally per satellite of `other` in use, by index.
std::vector<ImportTally> TallyImport(const ChannelDatabase& db, const ChannelDatabase& other,
                                     const CodePage& codePage);

// Imports the chosen satellites of `other` with their transponders, the
// programs on those transponders and their places in the TV, Radio,
// All-programs lists and (with choice.groups) the favourite groups. Refused,
// changing nothing, when the database has fewer than three groups, when a
// chosen index is not a satellite of `other` in use, or when the result would
// exceed one of the model's capacities or a new satellite's name would not
// read back (every misfit named, one per line). The other database's names
// are cut to this model's satellite name field at a character boundary of
// `codePage`, before they are compared. `report`, when given, receives what
// was done (all zero on a refusal).
Status ImportFrom(ChannelDatabase& db, const ChannelDatabase& other, const ImportChoice& choice,
                  const CodePage& codePage, ImportReport* report = nullptr);

}  // namespace sonvik
