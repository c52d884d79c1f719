// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Ordering the program lists of a database after those of a reference
// database: the TV list, the Radio list and every favourite group that the
// reference has under the same name.
#include <string>

#include "database/ChannelDatabase.h"

namespace sonvik {

struct OrderResult {
    int placed = 0;  // entries placed by the reference
    int total = 0;   // entries of the lists reordered
};

// Walks each reference list in order; every reference entry places the first
// entry of ours not yet placed whose program has the same key (frequency and
// polarization of its transponder, service ID) or, when none has, the first
// whose non-empty name is the same byte for byte. Entries not placed follow
// in their present order. Entries whose program or transponder is not in use
// neither place nor are placed. Only the order of list entries changes.
OrderResult ApplyReferenceOrder(ChannelDatabase& db, const ChannelDatabase& reference);

// "N of M programs placed by the reference list".
std::string OrderResultText(const OrderResult& result);

}  // namespace sonvik
