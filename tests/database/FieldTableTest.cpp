// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The field tables against the codecs and against the record formats: every
// field of every table comes back through building and loading on every
// model, and every byte of every format is a field's or one the format does
// not carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/fields/GroupFields.h"
#include "database/fields/ProgramFields.h"
#include "database/fields/SatelliteFields.h"
#include "database/fields/SettingsFields.h"
#include "database/fields/TransponderFields.h"
#include "database/layouts/ModelLayout.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using fields::Form;
using fields::Place;
using fields::Rule;
using testing::ReferenceLayout;

// The settings' counts say which records are in use; they keep the image's values.
bool IsTableCount(std::string_view field) {
    return field == "satelliteCount" || field == "transponderCount" || field == "programCount" ||
           field == "groupCount";
}

uint64_t RandomBits(std::mt19937& rng, uint32_t bits) {
    const uint64_t value = (uint64_t{rng()} << 32) | rng();
    return bits >= 64 ? value : value & ((uint64_t{1} << bits) - 1);
}

// A printable text of `length` bytes, NUL to the end of the field.
void FillText(std::span<uint8_t> field, size_t length, std::mt19937& rng) {
    for (size_t i = 0; i < field.size(); ++i) {
        field[i] = i < length ? static_cast<uint8_t>(0x20 + rng() % 0x5F) : 0;
    }
}

// A value `place` can hold for the field, random enough that a field that is
// dropped, cut or moved onto another's bytes shows. `slots`: index slots of a
// group record, which its count may not pass.
template <typename Field>
void Fill(const Field& field, const Place& place, typename Field::Record& record, uint32_t slots,
          std::mt19937& rng) {
    const auto& a = field.access;
    switch (a.form) {
        case Form::kNumber:
            if (IsTableCount(field.name)) return;
            if (std::string_view(field.name) == "count") {
                a.set(record, rng() % (slots + 1));
            } else {
                a.set(record, RandomBits(rng, place.rule == Rule::kBitsAt ? place.size : a.bits));
            }
            return;
        case Form::kText: {
            const std::span<uint8_t> text = a.edit(record);
            const size_t most = place.rule == Rule::kName || place.rule == Rule::kDegreeName
                                    ? place.size
                                    : text.size();
            FillText(text, rng() % (most + 1), rng);
            return;
        }
        case Form::kHex:
        case Form::kNumbers:
        case Form::kCodes:
            for (uint8_t& b : a.edit(record)) b = static_cast<uint8_t>(rng());
            return;
    }
}

// The field of `actual` after loading: what was built from `sent` where the
// format stores it, what it held `before` the load everywhere else.
template <typename Field>
::testing::AssertionResult CameBack(const Field& field, const Place& place,
                                    const typename Field::Record& actual,
                                    const typename Field::Record& sent,
                                    const typename Field::Record& before) {
    const auto& a = field.access;
    if (a.form == Form::kNumber) {
        uint64_t expected = a.get(sent);
        if (place.rule == Rule::kNotStored) expected = a.get(before);
        if (place.rule == Rule::kValue && place.mask != 0xFFFFFFFFu) {
            expected = (a.get(before) & ~uint64_t{place.mask}) | (expected & place.mask);
        }
        if (a.get(actual) == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << field.name << " is " << a.get(actual) << ", expected " << expected;
    }

    const std::span<const uint8_t> got = a.view(actual);
    std::vector<uint8_t> expected(got.size());
    const std::span<const uint8_t> from = a.view(sent);
    const std::span<const uint8_t> old = a.view(before);
    size_t taken = from.size();  // bytes coming from `sent`; the rest stay as before
    if (place.rule == Rule::kNotStored) taken = 0;
    if (place.rule == Rule::kRun) taken = size_t{place.size} * a.itemSize;
    if (place.rule == Rule::kEntries) {
        taken = std::min<size_t>(fields::EntriesInUse(a, sent), place.size) * a.itemSize;
    }
    // A label moves up to and including its NUL; what follows stays as it was.
    if (place.rule == Rule::kLabel) {
        taken = std::min(FieldText(from.data(), from.size()).size() + 1, from.size());
    }
    std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(taken), expected.begin());
    std::copy(old.begin() + static_cast<std::ptrdiff_t>(taken), old.end(),
              expected.begin() + static_cast<std::ptrdiff_t>(taken));
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i] != expected[i]) {
            return ::testing::AssertionFailure()
                   << field.name << ": byte " << i << " is " << int{got[i]} << ", expected "
                   << int{expected[i]};
        }
    }
    return ::testing::AssertionSuccess();
}

template <typename Table, typename Record>
void FillRecords(const Table& table, size_t format, Record* records, int count, uint32_t slots,
                 std::mt19937& rng) {
    for (int i = 0; i < count; ++i) {
        for (const auto& field : table) Fill(field, field.places[format], records[i], slots, rng);
    }
}

template <typename Table, typename Record>
void ExpectRecords(const Table& table, size_t format, const Record* actual, const Record* sent,
                   const Record* before, int count, const char* what) {
    for (int i = 0; i < count; ++i) {
        for (const auto& field : table) {
            EXPECT_TRUE(CameBack(field, field.places[format], actual[i], sent[i], before[i]))
                << what << " " << i;
        }
    }
}

// Every field of every record in use, stored by the model or not.
void FillAll(DatabaseRecords& db, const ModelLayout& layout, std::mt19937& rng) {
    const uint32_t slots = layout.groupIndexSlots();
    FillRecords(fields::kSatelliteFields, layout.satellite, db.satellites.data(), db.satelliteCount,
                slots, rng);
    FillRecords(fields::kTransponderFields, 0, db.transponders.data(), db.transponderCount, slots,
                rng);
    FillRecords(fields::kProgramFields, layout.program, db.programs.data(), db.programCount, slots,
                rng);
    FillRecords(fields::kGroupFields, layout.group, db.groups.data(), db.groupCount, slots, rng);
    FillRecords(fields::kSettingsFields, layout.settings, &db, 1, slots, rng);
}

class FieldTables : public ::testing::TestWithParam<ReferenceLayout> {};

TEST_P(FieldTables, EveryFieldComesBackWhereItsFormatStoresIt) {
    const ReferenceLayout& l = GetParam();
    auto doc = testing::LoadedDocument(testing::MakeImage(l, {3, 5, 6, 4}, 11));
    const ChannelDatabase& db = doc->database();
    const ModelLayout& layout = *FindLayout(l.code);
    std::mt19937 rng(l.code);

    testing::Edit(*doc, [&](ChannelDatabase& d) { FillAll(d, layout, rng); });
    const auto sent = std::make_unique<DatabaseRecords>(db);
    const std::vector<uint8_t> image = testing::Built(*doc);
    // Other values, which the load replaces where the format stores a field.
    testing::Edit(*doc, [&](ChannelDatabase& d) { FillAll(d, layout, rng); });
    const auto before = std::make_unique<DatabaseRecords>(db);
    ASSERT_TRUE(doc->LoadImage(image).ok());

    ExpectRecords(fields::kSatelliteFields, layout.satellite, db.satellites.data(),
                  sent->satellites.data(), before->satellites.data(), 3, "satellite");
    ExpectRecords(fields::kTransponderFields, 0, db.transponders.data(), sent->transponders.data(),
                  before->transponders.data(), 5, "transponder");
    ExpectRecords(fields::kProgramFields, layout.program, db.programs.data(), sent->programs.data(),
                  before->programs.data(), 6, "program");
    ExpectRecords(fields::kGroupFields, layout.group, db.groups.data(), sent->groups.data(),
                  before->groups.data(), 4, "group");
    const DatabaseRecords& loaded = db;
    ExpectRecords(fields::kSettingsFields, layout.settings, &loaded, sent.get(), before.get(), 1,
                  "settings");
}

INSTANTIATE_TEST_SUITE_P(AllModels, FieldTables, ::testing::ValuesIn(testing::ReferenceLayouts()),
                         [](const auto& p) { return std::string(p.param.label); });

// ---- every byte of a format ---------------------------------------------------

// Written out from the formats' descriptions, apart from the tables.
struct FormatBytes {
    const char* label;
    uint32_t size;
    std::set<uint32_t> notCarried;
};

template <typename Table>
std::set<uint32_t> FieldBytes(const Table& table, size_t format) {
    std::set<uint32_t> bytes;
    for (const auto& field : table) {
        const Place& p = field.places[format];
        const uint32_t length = fields::detail::Length(p, field.access);
        for (uint32_t i = 0; i < length; ++i) bytes.insert(p.at + i);
    }
    return bytes;
}

template <typename Table>
void ExpectEveryByteAccountedFor(const Table& table, const std::vector<FormatBytes>& formats) {
    ASSERT_EQ(formats.size(), table[0].places.size());
    for (size_t f = 0; f < formats.size(); ++f) {
        SCOPED_TRACE(formats[f].label);
        const std::set<uint32_t> fieldBytes = FieldBytes(table, f);
        for (uint32_t i = 0; i < formats[f].size; ++i) {
            const bool notCarried = formats[f].notCarried.count(i) > 0;
            EXPECT_NE(fieldBytes.count(i) > 0, notCarried) << "byte " << i;
        }
        EXPECT_LE(*fieldBytes.rbegin(), formats[f].size - 1);
    }
}

TEST(FieldTableFormats, EveryByteIsAFieldsOrNotCarried) {
    ExpectEveryByteAccountedFor(fields::kSatelliteFields,
                                {{"32 bytes", 32, {25, 30, 31}},
                                 {"40 bytes", 40, {33, 38, 39}},
                                 {"40 bytes, bit 22", 40, {27, 33, 38, 39}}});
    ExpectEveryByteAccountedFor(fields::kTransponderFields, {{"16 bytes", 16, {}}});
    ExpectEveryByteAccountedFor(fields::kProgramFields, {{"84 bytes", 84, {}},
                                                         {"96 bytes", 96, {}},
                                                         {"40 bytes", 40, {33}},
                                                         {"44 bytes", 44, {42, 43}}});
    ExpectEveryByteAccountedFor(fields::kGroupFields,
                                {{"3900 indices", 7812, {}}, {"3400 indices", 6812, {}}});
    ExpectEveryByteAccountedFor(fields::kSettingsFields,
                                {{"268 bytes", 268, {49, 81, 82, 83}},
                                 {"272 bytes", 272, {49, 81, 82, 83}},
                                 {"16,628 bytes", 16628, {49, 81, 82, 83, 16526, 16527}}});
}

// The bits of the satellite words a format carries: those of its fields.
TEST(FieldTableFormats, SatelliteWordsCarryTheirFieldsBits) {
    struct Words {
        uint32_t stateBits, lnbBits;
    };
    const Words expected[] = {{0x3FFFFF, 0x1FF}, {0x3FFFFF, 0x3FF}, {0x7FFFFF, 0x3FF}};
    for (size_t f = 0; f < std::size(expected); ++f) {
        Words carried{0, 0};
        for (const auto& field : fields::kSatelliteFields) {
            const Place& p = field.places[f];
            if (p.rule != Rule::kBits && p.rule != Rule::kBitsAt) continue;
            uint32_t& word = p.at == 0 ? carried.stateBits : carried.lnbBits;
            word |= fields::detail::WordBits(p, field.access);
        }
        EXPECT_EQ(carried.stateBits, expected[f].stateBits) << "format " << f;
        EXPECT_EQ(carried.lnbBits, expected[f].lnbBits) << "format " << f;
    }
}

}  // namespace
}  // namespace sonvik
