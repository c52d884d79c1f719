// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// File -> "Import From...": the other database's satellites as rows the user
// ticks (all at first), each with its programs and how many of them the
// document has already, the "Favourite groups" choice, and the import of what
// is ticked as one step.
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/Import.h"
#include "text/TextCodec.h"

namespace sonvik {

class ImportDialogLogic {
public:
    struct Row {
        int satellite = 0;  // the other database's index
        std::string name;
        int programs = 0;
        int alreadyThere = 0;
        bool ticked = true;
    };

    // Matches `other` against the document's database `db`; names are shown
    // through `codec`, whose code page also cuts the other's satellite names.
    ImportDialogLogic(const ChannelDatabase& db, const ChannelDatabase& other,
                      const TextCodec& codec);

    // The ticked satellites and the groups choice.
    ImportChoice Choice() const;
    bool AnyTicked() const;
    // Imports what is chosen into the document as one step of its history
    // ("Import"); a refusal changes nothing and records no step.
    Status Import(DocumentCore& document, ImportReport& report) const;

    // The other database's satellites in use, in table order.
    std::vector<Row> rows;
    bool groups = true;

private:
    const ChannelDatabase& other_;
};

}  // namespace sonvik
