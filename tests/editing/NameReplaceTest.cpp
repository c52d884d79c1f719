// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Find and replace in names: what changes, what refuses the whole
// replacement with the names it could not take, and undo.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "tests/common/EmptyDatabase.h"
#include "tests/editing/EditFixture.h"
#include "text/Encoding.h"
#include "text/NameReplace.h"

namespace sonvik::testing {
namespace {

using ::testing::HasSubstr;

// Copies the database's record bytes so that a later state can be compared byte for byte with an
// earlier one, for example after a refusal or an Undo.
std::vector<uint8_t> StateOf(const DocumentCore& doc) {
    const std::span<const uint8_t> bytes = RecordBytes(doc.database());
    return {bytes.begin(), bytes.end()};
}

// Zeroes the whole field and then copies at most length bytes. A shorter name is padded with
// zeros, a longer one is cut, and a name of exactly length bytes has no terminating zero.
void SetName(uint8_t* field, size_t length, std::string_view name) {
    std::memset(field, 0, length);
    std::memcpy(field, name.data(), std::min(length, name.size()));
}

// Stops at the first zero byte or after length bytes, whichever comes first, so it also reads a
// field that SetName filled to the brim.
std::string NameOf(const uint8_t* field, size_t length) {
    return {reinterpret_cast<const char*>(field),
            strnlen(reinterpret_cast<const char*>(field), length)};
}

const std::string kGaNa = "\xB0\xA1\xB3\xAA";  // 가나 in CP949

// Programs, satellites and groups whose names the cases replace in: model 5,
// so satellite names hold 16 bytes.
void LoadNames(DocumentCore& doc) {
    auto db = EmptyDatabase(kModel5);
    // Moves the empty database's image into the document and copies its records through the
    // DatabaseRecords base, before the names are written over them.
    doc.Apply("Load", [&](ChannelDatabase& target) {
        target.image = std::move(db->image);
        static_cast<DatabaseRecords&>(target) = *db;
        const std::string programs[] = {"Sport HD", "News HD HD", "aaa", "Kino hd", kGaNa + " HD"};
        for (size_t i = 0; i < 5; ++i) SetName(target.programs[i].name, 16, programs[i]);
        SetName(target.satellites[0].name, 21, "Astra HD");
        SetName(target.satellites[1].name, 21, "Hotbird");
        const std::string groups[] = {"TV", "Radio", "All", "Kids", "Kids HD", "HD Films"};
        for (size_t i = 0; i < 6; ++i) SetName(target.groups[i].name, 10, groups[i]);
        // Puts 2 satellites, 0 transponders, 5 programs and 6 groups in use, matching the names
        // written above.
        SetCounts(target, 2, 0, 5, 6);
    });
    // Drops the load from the history, so the single Undo in a test cannot go back past these
    // names.
    doc.ResetHistory();
}

// One row of the parameterised test: the request, the number of names CountChanges should report,
// and either the names expected after storing or the exact refusal message.
struct ReplaceCase {
    std::string name;
    text::ReplaceRequest request;
    // Counts names, not occurrences. With " HD" replaced by "" in programs, Sport HD, News HD HD
    // and the Korean name match while "Kino hd" does not, giving 3, though News HD HD holds two.
    int count;
    // The names afterwards: programs, satellites, groups from slot 3; or the
    // refusal, which changes nothing.
    std::vector<std::string> programs, satellites, groups;
    // Empty means the plan must succeed. Otherwise Plan must fail with exactly this text, leave
    // the change list empty and leave the document untouched.
    std::string refusal;
};
void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes matchCase last, though the request holds it third. By default only programs are searched
// and case must match.
text::ReplaceRequest Request(std::string find, std::string replace, bool programs = true,
                             bool satellites = false, bool groups = false, bool matchCase = true) {
    return {std::move(find), std::move(replace), matchCase, programs, satellites, groups};
}

const std::vector<std::string> kPrograms = {"Sport HD", "News HD HD", "aaa", "Kino hd",
                                            kGaNa + " HD"};
// Satellite fields are 21 bytes wide, but model 5 keeps only 16, which is the limit the growth
// case reports for Astra HD.
const std::vector<std::string> kSatellites = {"Astra HD", "Hotbird"};
// Only group slots 3 and up are compared; slots 0 to 2 keep TV, Radio and All, which no request
// here changes.
const std::vector<std::string> kGroups = {"Kids", "Kids HD", "HD Films"};

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

// The count is checked before planning and for refused requests too. The growth case still reports
// 4 matching names while refusing all of them.
TEST_P(ReplaceTest, ChangesTheNamesOrRefusesThemAll) {
    const ReplaceCase& c = GetParam();
    CodePage codePage;
    ASSERT_TRUE(text::CodePageByName("CP949", codePage).ok());
    DocumentCore doc;
    LoadNames(doc);
    const std::vector<uint8_t> before = StateOf(doc);

    text::NameReplacer replacer;
    // Reads the names from the loaded database and decodes them with CP949; a failed load stops
    // the case.
    ASSERT_TRUE(replacer.Load(doc.database(), codePage).ok());
    EXPECT_EQ(replacer.CountChanges(c.request), c.count);
    std::vector<NameChange> changes;
    // On a refusal the message lists every name that cannot take the replacement, not only the
    // first one found.
    const Status planned = replacer.Plan(c.request, changes);
    if (!c.refusal.empty()) {
        EXPECT_FALSE(planned.ok());
        EXPECT_EQ(planned.message(), c.refusal);
        EXPECT_TRUE(changes.empty());
        // A refused plan must not have touched the document in any byte.
        EXPECT_EQ(StateOf(doc), before);
        return;
    }
    ASSERT_TRUE(planned.ok()) << planned.message();
    // Stores all planned changes as one edit, so the single Undo below reverts every name at once.
    const Status stored = doc.Apply(
        "Replace in Names", [&](ChannelDatabase& db) { return StoreNames(db, changes, codePage); });
    // Requires changed() rather than ok(), because every success case alters at least one name.
    ASSERT_TRUE(stored.changed()) << stored.message();
    const ChannelDatabase& db = doc.database();
    for (size_t i = 0; i < c.programs.size(); ++i) {
        EXPECT_EQ(NameOf(db.programs[i].name, 16), c.programs[i]) << "program " << i;
    }
    for (size_t i = 0; i < c.satellites.size(); ++i) {
        EXPECT_EQ(NameOf(db.satellites[i].name, 21), c.satellites[i]) << "satellite " << i;
    }
    for (size_t i = 0; i < c.groups.size(); ++i) {
        // Offsets the group index by 3 to match the slots the expectations start from.
        EXPECT_EQ(NameOf(db.groups[i + 3].name, 10), c.groups[i]) << "group " << i + 3;
    }
    // Undo must restore the exact bytes from before, across every table the request touched.
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(StateOf(doc), before);
}

// With match case off, " hD" also takes Kino hd and satellite Astra HD, giving 5. Replacing HD
// with "High Definition" adds 13 bytes per occurrence, so News HD HD grows from 10 to 36 bytes.
// Kids to TV counts 2 names, yet only slot 3 collides, with slot 0, since "TV HD" is free. A
// refusal still reports its count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"EveryOccurrenceOfEveryName",
                    Request(" HD", ""),
                    3,
                    {"Sport", "News", "aaa", "Kino hd", kGaNa},
                    kSatellites,
                    kGroups,
                    {}},
        // Left to right, never overlapping: "aaa" holds "aa" once.
        ReplaceCase{"OverlappingOccurrences",
                    Request("aa", "b"),
                    1,
                    {"Sport HD", "News HD HD", "ba", "Kino hd", kGaNa + " HD"},
                    kSatellites,
                    kGroups,
                    {}},
        ReplaceCase{"CaseFoldedWhenMatchCaseIsOff",
                    Request(" hD", "", true, true, false, false),
                    5,
                    {"Sport", "News", "aaa", "Kino", kGaNa},
                    {"Astra", "Hotbird"},
                    kGroups,
                    {}},
        ReplaceCase{"ReplaceIsTakenAsTyped",
                    Request("hd", "Hd", true, false, false, false),
                    4,
                    {"Sport Hd", "News Hd Hd", "aaa", "Kino Hd", kGaNa + " Hd"},
                    kSatellites,
                    kGroups,
                    {}},
        // 다 (B4 D9) in place of 가나, in the code page's bytes.
        ReplaceCase{"ACodePageName",
                    Request("\xEA\xB0\x80\xEB\x82\x98", "\xEB\x8B\xA4"),
                    1,
                    {"Sport HD", "News HD HD", "aaa", "Kino hd", "\xB4\xD9 HD"},
                    kSatellites,
                    kGroups,
                    {}},
        ReplaceCase{"FavouriteGroupsOnly",
                    Request("HD", "UHD", false, false, true),
                    2,
                    kPrograms,
                    kSatellites,
                    {"Kids", "Kids UHD", "UHD Films"},
                    {}},
        // Programs first, then satellites; model 5 keeps 16 bytes of a satellite name.
        ReplaceCase{"ANameGrowingPastItsField",
                    Request("HD", "High Definition", true, true),
                    4,
                    {},
                    {},
                    {},
                    "Replace refused: no name was changed, as 4 of them cannot take the "
                    "replacement:\n"
                    "program 0 \"Sport HD\": the new name takes 21 bytes; the field holds 16\n"
                    "program 1 \"News HD HD\": the new name takes 36 bytes; the field holds 16\n"
                    "program 4 \"가나 HD\": the new name takes 20 bytes; the field holds 16\n"
                    "satellite 0 \"Astra HD\": the new name takes 21 bytes; the field holds 16"},
        ReplaceCase{"AGroupNameTaken",
                    Request(" HD", "", false, false, true),
                    1,
                    {},
                    {},
                    {},
                    "Replace refused: no name was changed, as 1 of them cannot take the "
                    "replacement:\n"
                    "group slot 4 \"Kids HD\": the new name \"Kids\" would be the name of group "
                    "slot 3 too"},
        ReplaceCase{"TheNameOfTheTvList",
                    Request("Kids", "TV", false, false, true),
                    2,
                    {},
                    {},
                    {},
                    "Replace refused: no name was changed, as 1 of them cannot take the "
                    "replacement:\n"
                    "group slot 3 \"Kids\": the new name \"TV\" would be the name of group slot 0 "
                    "too"},
        ReplaceCase{"ACharacterTheCodePageLacks",
                    Request("Sport", "Sport \xF0\x9F\x98\x80"),
                    1,
                    {},
                    {},
                    {},
                    "Replace refused: no name was changed, as 1 of them cannot take the "
                    "replacement:\n"
                    "program 0 \"Sport HD\": the new name \"Sport \xF0\x9F\x98\x80 HD\" cannot be "
                    "written in CP949"},
        ReplaceCase{"AControlCharacter",
                    Request(" ", "\t", false, true),
                    1,
                    {},
                    {},
                    {},
                    "Replace refused: no name was changed, as 1 of them cannot take the "
                    "replacement:\n"
                    "satellite 0 \"Astra HD\": the new name \"Astra\tHD\" holds a control "
                    "character"},
        ReplaceCase{"FindEmpty",
                    Request("", "x", true, true, true),
                    0,
                    {},
                    {},
                    {},
                    "Replace refused: Find is empty."}),
    [](const auto& row) { return row.param.name; });

// Every one of the 12 names overflows. "Programme number " is 17 bytes, so P9 becomes 18 bytes and
// P10 19, both over 16. The message counts all 12, lists programs 0 to 9 in table order and ends
// with the two it left out.
TEST(Replace, ARefusalListsTheFirstTenNamesInTableOrder) {
    CodePage codePage;
    ASSERT_TRUE(text::CodePageByName("CP949", codePage).ok());
    DocumentCore doc;
    auto db = EmptyDatabase(kModel5);
    doc.Apply("Load", [&](ChannelDatabase& target) {
        target.image = std::move(db->image);
        static_cast<DatabaseRecords&>(target) = *db;
        for (size_t i = 0; i < 12; ++i)
            SetName(target.programs[i].name, 16, std::string("P").append(std::to_string(i)));
        // No satellites or transponders, 12 programs and 3 groups; the request searches programs
        // only.
        SetCounts(target, 0, 0, 12, 3);
    });
    text::NameReplacer replacer;
    ASSERT_TRUE(replacer.Load(doc.database(), codePage).ok());
    std::vector<NameChange> changes;
    const Status planned = replacer.Plan(Request("P", "Programme number "), changes);
    ASSERT_FALSE(planned.ok());
    EXPECT_THAT(planned.message(), HasSubstr("as 12 of them cannot take"));
    EXPECT_THAT(planned.message(), HasSubstr("\nprogram 9 \"P9\": the new name takes 18 bytes"));
    EXPECT_THAT(planned.message(), ::testing::EndsWith("\nand 2 more."));
    EXPECT_THAT(planned.message(), ::testing::Not(HasSubstr("\"P10\"")));
}

// StoreNames validates the whole list against the state it would produce before writing, so either
// all changes land or none does.
TEST(StoreNames, ChecksEveryChangeAgainstTheDatabaseAfterAllOfThem) {
    DocumentCore doc;
    LoadNames(doc);
    const std::vector<uint8_t> before = StateOf(doc);
    auto bytes = [](std::string_view text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    // Swapping two group names is no collision: each is checked against the other's new name.
    const std::vector<NameChange> swap = {{Table::kGroups, 3, bytes("Kids HD")},
                                          {Table::kGroups, 4, bytes("Kids")}};
    Status status =
        doc.Apply("Swap", [&](ChannelDatabase& db) { return StoreNames(db, swap, CodePage()); });
    ASSERT_TRUE(status.changed()) << status.message();
    EXPECT_EQ(NameOf(doc.database().groups[3].name, 10), "Kids HD");

    // Three kinds of problem at once: a 17-byte name in a 16-byte field, a program index past the
    // count of 5, and a group name that would repeat slot 1. All three are reported together.
    const std::vector<NameChange> refused = {{Table::kPrograms, 0, bytes("seventeen bytes!!")},
                                             {Table::kPrograms, 5, bytes("X")},
                                             {Table::kGroups, 5, bytes("Radio")}};
    // Taken after the swap, so the refused edit is compared with the state it started from.
    const std::vector<uint8_t> swapped = StateOf(doc);
    status = doc.Apply("Refused",
                       [&](ChannelDatabase& db) { return StoreNames(db, refused, CodePage()); });
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(),
              "The names cannot be stored; none was changed:\n"
              "program 0: the new name takes 17 bytes; the field holds 16\n"
              "program 5: no program 5: the database holds 5 programs (0 to 4)\n"
              "group slot 5: the new name \"Radio\" would be the name of group slot 1 too");
    EXPECT_EQ(StateOf(doc), swapped);
    // One Undo returns to the state before the swap, so the refused Apply left no step in the
    // history.
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(StateOf(doc), before);
}

// Models that read 0xBA as the degree sign refuse a satellite name with such a character.
TEST(StoreNames, RefusesASatelliteNameTheModelWouldReadAsADegreeSign) {
    CodePage codePage;
    ASSERT_TRUE(text::CodePageByName("CP949", codePage).ok());
    auto db = EmptyDatabase(kModel300005);
    // One satellite in use, so index 0 is valid and the leading byte is the only problem left.
    SetCounts(*db, 1, 0, 0, 0);
    const std::vector<NameChange> changes = {
        {Table::kSatellites, 0, {0xBA, 0xCE, 0xBB, 0xEA}}};  // 부산
    // Reports the problems without storing anything, so a bare database without a document is
    // enough here.
    const std::vector<NameProblem> problems = CheckNameChanges(*db, changes, codePage);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].reason,
              "the new name \"부산\" holds \"부\", which begins with the byte 0xBA and which model "
              "0x300005 reads as the degree sign");
}

}  // namespace
}  // namespace sonvik::testing
