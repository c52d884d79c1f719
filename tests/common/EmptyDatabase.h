// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A database as a load leaves it, with nothing in its tables: the starting
// point of fixtures that fill in only what a test needs.
#include <gtest/gtest.h>

#include <memory>

#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/Conversion.h"
#include "database/ModelImage.h"

namespace sonvik::testing {

// A loaded, empty database of `code` with a header that builds and reloads.
inline std::unique_ptr<ChannelDatabase> EmptyDatabase(ModelCode code = kModel5) {
    auto db = MakeChannelDatabase();
    EXPECT_TRUE(SelectModel(*db, code));
    db->activeModel = code;
    db->databaseLoaded = 1;
    PutLE32(db->header.data() + kHeaderMagicAt, kHeaderMagic);
    PutLE32(db->header.data() + kHeaderModelCodeAt, code);
    PutLE32(db->header.data() + kHeaderBodyLengthAt, ImageLengthOf(code) - kHeaderSize);
    PutLE32(db->header.data() + kHeaderSumAt, HeaderSum(db->header.data()));
    return db;
}

}  // namespace sonvik::testing
