// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/ImportDialogLogic.h"

#include <algorithm>

#include "ui/logic/PageModel.h"

namespace sonvik {

// Builds one row per tally, and the row's place is the other database's satellite index. Every row
// starts ticked, and the groups choice starts on. `other_` is kept only as a reference, so the
// other database must outlive this object for Import to work.
ImportDialogLogic::ImportDialogLogic(const ChannelDatabase& db, const ChannelDatabase& other,
                                     const TextCodec& codec)
    : other_(other) {
    // Tallies are made in the document's code page, so programs already in the document are
    // matched the way they will be stored.
    const std::vector<ImportTally> tallies = TallyImport(db, other, codec.codePage());
    rows.reserve(tallies.size());
    for (size_t s = 0; s < tallies.size(); ++s) {
        Row row;
        row.satellite = static_cast<int>(s);
        // SatelliteName returns an empty string for an index outside the other database's
        // satellites in use.
        row.name = SatelliteName(other, codec, row.satellite);
        row.programs = tallies[s].programs;
        row.alreadyThere = tallies[s].alreadyThere;
        rows.push_back(std::move(row));
    }
}

// Satellites come in row order, that is, ascending by index.
ImportChoice ImportDialogLogic::Choice() const {
    ImportChoice choice;
    choice.groups = groups;
    // The satellite list is always present, even when no row is ticked; it is then empty.
    choice.satellites.emplace();
    for (const Row& row : rows) {
        if (row.ticked) choice.satellites->push_back(row.satellite);
    }
    return choice;
}

bool ImportDialogLogic::AnyTicked() const {
    return std::ranges::any_of(rows, [](const Row& row) { return row.ticked; });
}

Status ImportDialogLogic::Import(DocumentCore& document, ImportReport& report) const {
    // The choice is fixed before Apply, so the step works on a copy taken at that moment rather
    // than on the rows themselves.
    const ImportChoice choice = Choice();
    return document.Apply(kStepImport, [&](ChannelDatabase& db) {
        return ImportFrom(db, other_, choice, document.codePage(), &report);
    });
}

}  // namespace sonvik
