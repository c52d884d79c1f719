// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The document's file operations over streams, and its one call into the
// user interface.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "database/ByteOrder.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using testing::ReferenceLayout;

class DocumentFiles : public ::testing::TestWithParam<ReferenceLayout> {};

TEST_P(DocumentFiles, SaveThenOpenGivesTheSameDatabase) {
    const ReferenceLayout& l = GetParam();
    const std::vector<uint8_t> image = testing::MakeImage(l, {4, 5, 6, 3}, 21);
    DocumentCore doc;
    int refreshed = 0;
    doc.setRefreshPages([&] { ++refreshed; });
    std::istringstream in(testing::AsFile(image));
    ASSERT_TRUE(doc.LoadDataFile(in).ok());
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(doc.database().activeModel, l.code);
    EXPECT_EQ(doc.database().databaseLoaded, 1u);

    std::ostringstream out;
    ASSERT_TRUE(doc.SaveDataFile(out).ok());
    EXPECT_EQ(out.str().size(), l.imageLength);
    EXPECT_EQ(refreshed, 1);  // saving rebuilds no pages

    DocumentCore reopened;
    std::istringstream again(out.str());
    ASSERT_TRUE(reopened.LoadDataFile(again).ok());
    std::ostringstream second;
    ASSERT_TRUE(reopened.SaveDataFile(second).ok());
    EXPECT_TRUE(second.str() == out.str());
}

INSTANTIATE_TEST_SUITE_P(AllModels, DocumentFiles, ::testing::ValuesIn(testing::ReferenceLayouts()),
                         testing::LayoutName());

TEST(Document, RefreshPagesOncePerLoadNeverOnRefusal) {
    DocumentCore doc;
    int refreshed = 0;
    doc.setRefreshPages([&] { ++refreshed; });
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel300005);
    std::vector<uint8_t> image = testing::MakeImage(l, {1, 1, 1, 1}, 2);
    ASSERT_TRUE(doc.LoadImage(image).ok());
    std::istringstream file(testing::AsFile(image));
    ASSERT_TRUE(doc.LoadDataFile(file).ok());
    EXPECT_EQ(refreshed, 2);

    PutLE32(image.data() + 20, 0x123);
    std::istringstream refused(testing::AsFile(image));
    EXPECT_FALSE(doc.LoadDataFile(refused).ok());
    EXPECT_FALSE(doc.LoadImage(image).ok());
    EXPECT_EQ(refreshed, 2);
}

TEST(Document, SaveBeforeAnyLoadWritesNothing) {
    DocumentCore doc;
    std::ostringstream out;
    EXPECT_EQ(doc.SaveDataFile(out).code(), StatusCode::kNoDatabase);
    EXPECT_TRUE(out.str().empty());
}

TEST(Document, SavedStateIsTheLastSavedOrOpenedOne) {
    DocumentCore doc;
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel5);
    ASSERT_TRUE(doc.LoadImage(testing::MakeImage(l, {2, 2, 3, 3}, 7)).ok());
    const uint16_t opened = doc.database().programs[0].videoPid;
    auto setVideoPid = [&](uint16_t pid) {
        doc.Apply("Edit", [pid](ChannelDatabase& db) { db.programs[0].videoPid = pid; });
    };
    auto savedVideoPid = [&] { return doc.SavedState()->programs[0].videoPid; };

    EXPECT_EQ(savedVideoPid(), opened);
    setVideoPid(static_cast<uint16_t>(opened + 1));
    setVideoPid(static_cast<uint16_t>(opened + 2));
    const std::shared_ptr<const ChannelDatabase> kept = doc.SavedState();
    EXPECT_EQ(kept->programs[0].videoPid, opened);
    EXPECT_EQ(doc.database().programs[0].videoPid, opened + 2);

    // Saved: the current state; undoing past it leaves the saved one as it was.
    doc.MarkSaved();
    EXPECT_EQ(savedVideoPid(), opened + 2);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.database().programs[0].videoPid, opened + 1);
    EXPECT_EQ(savedVideoPid(), opened + 2);
    // A copy kept earlier does not change under its holder.
    EXPECT_EQ(kept->programs[0].videoPid, opened);

    // No state counts as saved (a received database): the one to compare with
    // stays; a new history (a load, "New") starts from the current one.
    doc.MarkUnsaved();
    EXPECT_EQ(savedVideoPid(), opened + 2);
    doc.ResetHistory();
    EXPECT_EQ(savedVideoPid(), opened + 1);
}

}  // namespace
}  // namespace sonvik
