// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/DuplicatesDialogLogic.h"

#include <algorithm>

#include "database/EditOps.h"
#include "database/Texts.h"
#include "ui/logic/PageModel.h"

namespace sonvik {

// Builds one row per program of each set, set by set, in the order each set holds its programs;
// row.set keeps the set index so rows of one set can be grouped.
DuplicatesDialogLogic::DuplicatesDialogLogic(const ChannelDatabase& db, const TextCodec& codec)
    : sets_(FindDuplicates(db)) {
    for (size_t s = 0; s < sets_.size(); ++s) {
        for (size_t i = 0; i < sets_[s].size(); ++i) {
            const int program = sets_[s][i];
            const ProgramRecord& p = db.programs[static_cast<size_t>(program)];
            Row row;
            row.set = static_cast<int>(s);
            row.program = program;
            row.name = ProgramName(db, codec, program);
            row.satellite = SatelliteName(db, codec, SatelliteOfProgram(db, program));
            const int transponder = static_cast<int>(p.transponderIndex());
            // The transponder index is checked against the in-use count before reading the record;
            // a program pointing past it keeps an empty frequency.
            if (transponder < InUse(db.transponderCount, db.transponders)) {
                const TransponderRecord& tp = db.transponders[static_cast<size_t>(transponder)];
                row.frequency = std::to_string(tp.frequencyMhz) + " " +
                                Translate(PolarizationShort(tp.polarization()));
            }
            row.serviceId = std::to_string(p.serviceId);
            // The lowest program of a set stays unless the user says otherwise.
            row.ticked = i > 0;
            rows.push_back(std::move(row));
        }
    }
}

// Sorting through reverse iterators gives descending order, and unique then drops a program ticked
// in more than one row, e.g. ticked rows 3, 9, 3 give 9, 3.
std::vector<int> DuplicatesDialogLogic::Ticked() const {
    std::vector<int> ticked;
    for (const Row& row : rows) {
        if (row.ticked) ticked.push_back(row.program);
    }
    std::sort(ticked.rbegin(), ticked.rend());
    ticked.erase(std::unique(ticked.begin(), ticked.end()), ticked.end());
    return ticked;
}

// An empty tick list returns false before Apply is called; otherwise the result is the step's
// changed(), so a deletion that alters nothing also reports false.
bool DuplicatesDialogLogic::DeleteTicked(DocumentCore& document) const {
    const std::vector<int> ticked = Ticked();
    if (ticked.empty()) return false;
    return document
        .Apply(kStepDeleteDuplicates,
               [&](ChannelDatabase& db) { return DeletePrograms(db, ticked); })
        .changed();
}

}  // namespace sonvik
