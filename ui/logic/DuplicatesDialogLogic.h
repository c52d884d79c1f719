// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Find Duplicates...": the sets of duplicate programs as rows the user
// ticks, every one of a set but its lowest program ticked at first, and the
// deletion of the ticked ones as one step.
#include <string>
#include <vector>

#include "database/Document.h"
#include "text/TextCodec.h"

namespace sonvik {

class DuplicatesDialogLogic {
public:
    struct Row {
        int set = 0;      // the index of its set
        int program = 0;  // the program index
        std::string name;
        std::string satellite;
        std::string frequency;  // "11494 Hor"
        std::string serviceId;
        bool ticked = false;
    };

    // Scans the database for duplicates.
    DuplicatesDialogLogic(const ChannelDatabase& db, const TextCodec& codec);

    int SetCount() const { return static_cast<int>(sets_.size()); }
    // The ticked programs, highest first: the order they leave the database in.
    std::vector<int> Ticked() const;
    // Deletes the ticked programs as one step of the document's history;
    // false when nothing was ticked or nothing changed.
    bool DeleteTicked(DocumentCore& document) const;

    // Set by set, each in ascending program order.
    std::vector<Row> rows;

private:
    std::vector<std::vector<int>> sets_;
};

}  // namespace sonvik
