// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The Compare window's logic (sections, the record each item stands for in
// the open document, the filter) and the pages selecting such a record.
#include <gtest/gtest.h>

#include "tests/database/SmallDatabase.h"
#include "tests/pages/PageFakes.h"
#include "ui/logic/CompareLogic.h"

namespace sonvik::testing {
namespace {

using What = RecordTarget::What;
using Side = CompareLogic::DocumentSide;

// B: a program more at the end of the TV list, a PID changed, the Radio list
// swapped, the favourite "Sport" gone.
std::unique_ptr<ChannelDatabase> Changed() {
    SmallTables t = TablesToCompare();
    t.programs.push_back({1, 202, "Sport Arena"});
    t.groups[0].entries.push_back(6);
    t.groups[1].entries = {5, 2};
    t.groups.pop_back();
    auto db = SmallDatabase(t);
    db->programs[0].videoPid = 512;
    return db;
}

const CompareLogic::Section* SectionTitled(const CompareLogic& logic, const std::string& title) {
    for (const CompareLogic::Section& s : logic.sections()) {
        if (s.title == title) return &s;
    }
    return nullptr;
}

// The text and target of every item of a section.
std::vector<std::pair<std::string, RecordTarget>> Items(const CompareLogic& logic,
                                                        const std::string& title) {
    std::vector<std::pair<std::string, RecordTarget>> items;
    const CompareLogic::Section* section = SectionTitled(logic, title);
    EXPECT_NE(section, nullptr) << title;
    if (section) {
        for (const CompareLogic::Item& item : section->items)
            items.emplace_back(item.text, item.target);
    }
    return items;
}

TEST(CompareLogicTest, ItemsStandForWhatTheOpenDocumentHolds) {
    const auto a = SmallDatabase(TablesToCompare());
    const auto b = Changed();
    FakeCodec codec;
    struct Case {
        Side side;
        RecordTarget added, changed, moved, tvAdded, sportRemoved;
    };
    const Case cases[] = {
        // The document is A: what only B has has no place in it.
        {Side::kA, {}, {What::kProgram, 0}, {What::kEntry, 2, 1, 0}, {}, {What::kEntry, 4, 4, 0}},
        {Side::kB,
         {What::kProgram, 6},
         {What::kProgram, 0},
         {What::kEntry, 2, 1, 1},
         {What::kEntry, 6, 0, 4},
         {}},
    };
    for (const Case& c : cases) {
        CompareLogic logic(codec, c.side);
        logic.Compare(*a, *b);
        const auto programs = Items(logic, "Programs");
        ASSERT_EQ(programs.size(), 2u);
        EXPECT_EQ(programs[0].first,
                  "+ \"Sport Arena\" (Astra 19.2\xC2\xB0"
                  "E 11744 Hor, service ID 202)");
        EXPECT_EQ(programs[0].second, c.added);
        EXPECT_EQ(programs[1].first, "~ \"Alpen Eins\"");
        EXPECT_EQ(programs[1].second, c.changed);
        const auto radio = Items(logic, "List \"Radio\"");
        ASSERT_EQ(radio.size(), 2u);
        EXPECT_EQ(radio[0].first, "\xE2\x86\x95 1 \xE2\x86\x92 2 \"Radio Donau\"");
        EXPECT_EQ(radio[0].second, c.moved);
        const auto tv = Items(logic, "List \"TV\"");
        ASSERT_EQ(tv.size(), 1u);
        EXPECT_EQ(tv[0].first, "+ 5 \"Sport Arena\"");
        EXPECT_EQ(tv[0].second, c.tvAdded);
        const auto sport = Items(logic, "List \"Sport\" (removed)");
        ASSERT_EQ(sport.size(), 1u);
        EXPECT_EQ(sport[0].first, "\xE2\x88\x92 1 \"Kino Plus\"");
        EXPECT_EQ(sport[0].second, c.sportRemoved);
    }
    // Nothing differs: no item anywhere.
    CompareLogic same(codec, Side::kB);
    same.Compare(*a, *a);
    EXPECT_EQ(same.summary(), "No differences.");
    for (const CompareLogic::Section& s : same.sections()) EXPECT_FALSE(s.visible) << s.title;
}

TEST(CompareLogicTest, TheFilterFindsItemsByTextDetailOrSectionTitle) {
    const auto a = SmallDatabase(TablesToCompare());
    const auto b = Changed();
    FakeCodec codec;
    CompareLogic logic(codec, Side::kA);
    logic.Compare(*a, *b);
    const auto visible = [&] {
        std::vector<std::pair<std::string, std::vector<int>>> shown;
        for (const CompareLogic::Section& s : logic.sections()) {
            if (s.visible) shown.emplace_back(s.title, s.shown);
        }
        return shown;
    };
    using Shown = std::vector<std::pair<std::string, std::vector<int>>>;
    const struct {
        const char* filter;
        Shown shown;
    } cases[] = {
        {"VIDEOPID", {{"Programs", {1}}}},  // a detail
        {"sport", {{"Programs", {0}}, {"List \"TV\"", {0}}, {"List \"Sport\" (removed)", {0}}}},
        {"radio", {{"List \"Radio\"", {0, 1}}}},  // the title: every item
        {"nothing like it", {}},
        {"",
         {{"Programs", {0, 1}},
          {"List \"TV\"", {0}},
          {"List \"Radio\"", {0, 1}},
          {"List \"Sport\" (removed)", {0}}}},
    };
    for (const auto& c : cases) {
        logic.SetFilter(c.filter);
        EXPECT_EQ(visible(), c.shown) << c.filter;
    }
    // Comparing again keeps the filter.
    logic.SetFilter("radio");
    logic.Compare(*a, *b);
    EXPECT_EQ(visible(), (Shown{{"List \"Radio\"", {0, 1}}}));
}

// Astra with one transponder, Hotbird with two; TV: Sport 1, News, Movies;
// Radio: Radio X; the favourite "Fav" holds Movies and News.
class SelectTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        b.Satellite("Astra");
        b.Satellite("Hotbird");
        b.Transponder(0, 11000);
        b.Transponder(1, 11500);
        b.Transponder(1, 12150);
        b.Program("Sport 1", 0);
        b.Program("News", 1);
        b.Program("Radio X", 2, kRadioListSlot);
        b.Program("Movies", 1);
        fav = b.Group("Fav", {3, 1});
        rig = std::make_unique<PageRig>(*b.doc);
        rig->satellitePage.Refresh();
        rig->channelPage.Refresh();
    }

    DbBuilder b;
    int fav = 0;
    std::unique_ptr<PageRig> rig;
};

TEST_F(SelectTargetTest, PagesShowTheRecordOrEntryAsked) {
    SatellitePageLogic& satellites = rig->satellitePage;
    ASSERT_TRUE(satellites.SelectTransponder(2));
    EXPECT_EQ(satellites.curSatellite, 1);
    EXPECT_EQ(rig->satList.SelectedRow(), 1);
    EXPECT_EQ(rig->tpList.SelectedRow(), 1);
    EXPECT_EQ(rig->satName.text, "Hotbird");
    ASSERT_TRUE(satellites.SelectSatellite(0));
    EXPECT_EQ(rig->satList.SelectedRow(), 0);

    ChannelPageLogic& channels = rig->channelPage;
    ASSERT_TRUE(channels.SelectEntry(fav, 1));
    EXPECT_EQ(rig->favoriteList.SelectedRow(), 1);
    EXPECT_EQ(channels.activeList, ChannelPageLogic::kFavoriteList);
    EXPECT_EQ(channels.shownProgram, 1);
    EXPECT_EQ(rig->progName.text, "News");
    // A radio program is found in the Radio list, which the left list then shows.
    ASSERT_TRUE(channels.SelectProgram(2));
    EXPECT_EQ(rig->channelCombo.CurrentIndex(), kRadioListSlot);
    EXPECT_EQ(rig->channelList.SelectedRow(), 0);
    EXPECT_EQ(channels.activeList, ChannelPageLogic::kChannelList);
    EXPECT_EQ(channels.shownProgram, 2);
}

TEST_F(SelectTargetTest, NothingNotShownIsSelected) {
    SatellitePageLogic& satellites = rig->satellitePage;
    ChannelPageLogic& channels = rig->channelPage;
    EXPECT_FALSE(satellites.SelectSatellite(2));
    EXPECT_FALSE(satellites.SelectTransponder(3));
    EXPECT_FALSE(channels.SelectEntry(kAllProgramsSlot, 0));  // no list shows it
    EXPECT_FALSE(channels.SelectEntry(fav, 2));
    EXPECT_FALSE(channels.SelectEntry(fav + 1, 0));
    EXPECT_FALSE(channels.SelectProgram(4));
    // A find field that hides the row: the widget side clears it and asks again.
    satellites.SetSatelliteFilter("astra");
    EXPECT_FALSE(satellites.SelectSatellite(1));
    satellites.SetSatelliteFilter("");
    EXPECT_TRUE(satellites.SelectSatellite(1));
    channels.SetFilter(ChannelPageLogic::kChannelList, "sport");
    EXPECT_FALSE(channels.SelectEntry(kTvListSlot, 1));
    EXPECT_TRUE(channels.SelectEntry(kTvListSlot, 0));
}

}  // namespace
}  // namespace sonvik::testing
