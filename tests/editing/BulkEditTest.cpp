// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Edits of many programs at once: each is one step that undo takes back
// byte for byte, and a refusal changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "tests/common/EmptyDatabase.h"
#include "tests/editing/EditFixture.h"

namespace sonvik::testing {
namespace {

// Copies the record bytes, so a snapshot stays unchanged when the document is edited or undone.
std::vector<uint8_t> StateOf(const DocumentCore& doc) {
    const std::span<const uint8_t> bytes = RecordBytes(doc.database());
    return {bytes.begin(), bytes.end()};
}

// Five programs whose CAS, LOCK and Age Limit differ, as a load leaves them.
void LoadFivePrograms(DocumentCore& doc) {
    auto db = EmptyDatabase(kModel5);
    doc.Apply("Load", [&](ChannelDatabase& target) {
        target.image = std::move(db->image);
        static_cast<DatabaseRecords&>(target) = *db;
        // The program data is filled below for indexes 0 to 4.
        SetCounts(target, 1, 1, 5, 3);
        const uint32_t cas[] = {0, 1, 2, 3, 2};
        const uint32_t ages[] = {0, 7, 20, 25, 31};
        for (size_t i = 0; i < 5; ++i) {
            ProgramRecord& p = target.programs[i];
            p.setCas(cas[i]);
            // LOCK alternates 0, 1, 0, 1, 0, and the first test checks it is left as loaded.
            p.setLock(i % 2);
            p.setAgeLimit(ages[i]);
            p.serviceId = static_cast<uint16_t>(100 + i);
        }
    });
    // The load is dropped from the history, so each test's step count starts at zero and the
    // document reads as unmodified.
    doc.ResetHistory();
}

TEST(ApplyProgramsInfo, StoresOnlyTheFieldsSetIntoEveryProgramAsOneStep) {
    DocumentCore doc;
    LoadFivePrograms(doc);
    const std::vector<uint8_t> before = StateOf(doc);

    ProgramInfo info;
    info.Set("cas", 0);  // stores 1
    info.Set("ageLimit", 18);
    // Index 1 appears twice; each program is still edited once, and the whole edit is one step.
    const int programs[] = {4, 1, 3, 1};
    const Status status = doc.Apply("Edit Programs", [&](ChannelDatabase& db) {
        return ApplyProgramsInfo(db, programs, info);
    });
    ASSERT_TRUE(status.changed()) << status.message();
    EXPECT_EQ(doc.history().StepCount(), 1u);

    const ChannelDatabase& db = doc.database();
    // Indexes 1, 3 and 4 receive CAS 1 and age 18; indexes 0 and 2 keep the values loaded for
    // them.
    const uint32_t cas[] = {0, 1, 2, 1, 1};
    const uint32_t ages[] = {0, 18, 20, 18, 18};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(db.programs[i].cas(), cas[i]);
        EXPECT_EQ(db.programs[i].ageLimit(), ages[i]);
        EXPECT_EQ(db.programs[i].lock(), i % 2) << "LOCK was not set";
        EXPECT_EQ(db.programs[i].serviceId, 100 + i);
    }

    ASSERT_TRUE(doc.Undo());
    // Undo restores every record byte, not only the fields that were set.
    EXPECT_EQ(StateOf(doc), before);
}

TEST(ApplyProgramsInfo, ValuesTheProgramsHoldAlreadyRecordNoStep) {
    DocumentCore doc;
    LoadFivePrograms(doc);
    ProgramInfo info;
    info.Set("cas", 1);
    // Since a set value of 0 is stored as 1, a set value of 1 matches the 2 that programs 2 and 4
    // already hold, so nothing changes.
    const int programs[] = {2, 4};
    const Status status = doc.Apply("Edit Programs", [&](ChannelDatabase& db) {
        return ApplyProgramsInfo(db, programs, info);
    });
    EXPECT_TRUE(status.ok());
    EXPECT_FALSE(status.changed());
    EXPECT_EQ(doc.history().StepCount(), 0u);
    EXPECT_FALSE(doc.history().IsModified());
}

TEST(ApplyProgramsInfo, AProgramNotInUseRefusesTheWholeEdit) {
    DocumentCore doc;
    LoadFivePrograms(doc);
    const std::vector<uint8_t> before = StateOf(doc);
    ProgramInfo info;
    info.Set("lock", 1);
    // Both 5 and -1 lie outside 0 to 4; each gets its own message, joined with "; ", and the valid
    // 0 and 2 are left untouched as well.
    const int programs[] = {0, 5, 2, -1};
    const Status status = doc.Apply("Edit Programs", [&](ChannelDatabase& db) {
        return ApplyProgramsInfo(db, programs, info);
    });
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(),
              "no program 5: the database holds 5 programs (0 to 4); "
              "no program -1: the database holds 5 programs (0 to 4)");
    EXPECT_EQ(StateOf(doc), before);
    EXPECT_EQ(doc.history().StepCount(), 0u);
}

}  // namespace
}  // namespace sonvik::testing
