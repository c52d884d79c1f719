#pragma once

#include "database/ChannelDatabase.h"

namespace sonvik {

// Slot of the first favourite group: 4 when slot 3 is the data-service list
// (its name begins with the four bytes "Data"), else 3.
inline int FirstFavoriteSlot(const ChannelDatabase& db) {
    const uint8_t* name = db.groups[kDataListSlot].name;
    const bool dataList = name[0] == 'D' && name[1] == 'a' && name[2] == 't' && name[3] == 'a';
    return dataList ? kDataListSlot + 1 : kDataListSlot;
}

}  // namespace sonvik
