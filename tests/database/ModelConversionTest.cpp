// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Converting a loaded database to another model: every pair of models on
// generated databases, the refusals, the name cut and what undo needs.
#include "database/ModelConversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "tests/database/FilledDatabase.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using testing::CountsBothHold;
using testing::RandomImage;

// What each model stores of the common model, written out here rather than
// taken from the core's layout tables.
enum class Extra4 { kNone, kByte, kBit22 };
// One row per model, saying which parts of the common model that model stores; ExpectCarriedFields
// compares a field only where the target's row says it is kept.
struct Carried {
    ModelCode code;
    // The number of satellite name bytes the model holds, used by CutName to predict the converted
    // name.
    size_t nameLength;
    bool satExtra3;
    Extra4 satExtra4;
    // ANDed with the source lnbWord to give the value the target must hold, so bits outside the
    // mask are expected to be zero after conversion.
    uint32_t lnbMask;
    // Only this many leading entries of audioPids and, at three bytes each, of audioLang are
    // compared.
    int audioPids;
    bool auxLang;
    bool progExtra4To6;
    bool extraShorts;
    bool extendedBlock;
    // Also bounds how many groupWords and groupLongs entries are compared.
    uint32_t maxGroups;
};

// The seven models; AllPairs crosses this table with itself.
const Carried kCarried[] = {
    {kModel5, 16, false, Extra4::kNone, 0x1FF, 10, false, false, false, false, 30},
    {kModel300005, 21, true, Extra4::kByte, 0x3FF, 10, false, false, true, false, 30},
    {kModel400005, 16, false, Extra4::kNone, 0x1FF, 10, false, true, false, false, 30},
    {kModel600005, 16, false, Extra4::kNone, 0x1FF, 1, false, false, false, false, 30},
    {kModel600009, 16, false, Extra4::kNone, 0x1FF, 1, false, false, false, false, 30},
    {kModel209, 21, true, Extra4::kBit22, 0x3FF, 1, true, false, true, false, 30},
    {kModel8209, 21, true, Extra4::kBit22, 0x3FF, 1, true, false, true, true, 25},
};

// strnlen stops at the first NUL or at `length`, so a field filled to the end with no terminator
// still gives all `length` bytes.
std::string Text(const uint8_t* field, size_t length) {
    const auto* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, length));
}

// A satellite name as a model of `length` bytes holds it: cut at a CP949
// character boundary.
std::string CutName(const std::string& name, size_t length) {
    // Walks whole characters and stops at the first one that would overrun `length`. With length
    // 16 and "ABCDEFGHIJKLMNO\xB0\xA1X", keep reaches 15, the two-byte \xB0\xA1 would end at 17,
    // so 15 bytes are kept and X is dropped as well.
    size_t keep = 0;
    while (keep < name.size()) {
        // Any byte from 0x81 up starts a two-byte character, so a lead byte and its trail byte are
        // kept or dropped together.
        const size_t width = static_cast<uint8_t>(name[keep]) >= 0x81 ? 2 : 1;
        if (keep + width > length) break;
        keep += width;
    }
    return name.substr(0, keep);
}

// Compares only the first n elements, so arrays sized for the largest model can be checked up to a
// smaller model's limit.
template <typename T, size_t N>
bool Same(const T (&a)[N], const T (&b)[N], size_t n = N) {
    return std::equal(a, a + n, b);
}

// The reloaded target database against the source, field by field, as far
// as the target carries each field.
void ExpectCarriedFields(const ChannelDatabase& src, const ChannelDatabase& out, const Carried& t) {
    const ReceiverSettings& s = src.settings;
    const ReceiverSettings& o = out.settings;
    EXPECT_TRUE(Same(s.settingsWords, o.settingsWords));
    EXPECT_EQ(Text(s.labelA, 12), Text(o.labelA, 12));
    EXPECT_EQ(Text(s.labelB, 8), Text(o.labelB, 8));
    EXPECT_EQ(s.optionWordA, o.optionWordA);
    // The target keeps only the low 27 bits of optionWordB, so the source value is masked before
    // comparing.
    EXPECT_EQ(s.optionWordB & 0x07FFFFFFu, o.optionWordB);
    EXPECT_TRUE(Same(s.optionBytesA, o.optionBytesA));
    // Counts must match exactly, because the generated database fits both models and nothing may
    // be dropped.
    EXPECT_EQ(src.groupCount, out.groupCount);
    EXPECT_EQ(s.currentGroup, o.currentGroup);
    EXPECT_TRUE(Same(s.optionBytesB, o.optionBytesB));
    EXPECT_EQ(src.satelliteCount, out.satelliteCount);
    EXPECT_EQ(src.transponderCount, out.transponderCount);
    EXPECT_EQ(src.programCount, out.programCount);
    EXPECT_EQ(s.currentSatellite, o.currentSatellite);
    EXPECT_EQ(s.currentTransponder, o.currentTransponder);
    EXPECT_EQ(s.currentProgram, o.currentProgram);
    EXPECT_TRUE(Same(s.optionShorts, o.optionShorts));
    EXPECT_TRUE(Same(s.optionBytesC, o.optionBytesC));
    EXPECT_EQ(s.optionWordC, o.optionWordC);
    // These blocks are compared only for targets that store them; other targets may leave them at
    // any value.
    if (t.extraShorts) {
        EXPECT_TRUE(Same(s.extraShorts, o.extraShorts));
    }
    if (t.extendedBlock) {
        EXPECT_TRUE(Same(s.extendedBlock, o.extendedBlock));
    }
    // Group words beyond the target's group limit are not compared.
    EXPECT_TRUE(Same(s.groupWords, o.groupWords, t.maxGroups));
    EXPECT_TRUE(Same(s.groupLongs, o.groupLongs, t.maxGroups));
    EXPECT_EQ(s.trailerWord, o.trailerWord);

    // Only the loaded satellites are compared; records past satelliteCount are not checked here.
    for (size_t i = 0; i < size_t(src.satelliteCount); ++i) {
        SCOPED_TRACE("satellite " + std::to_string(i));
        const SatelliteRecord& a = src.satellites[i];
        const SatelliteRecord& b = out.satellites[i];
        EXPECT_EQ(a.stateWord, b.stateWord);
        if (t.satExtra3) {
            EXPECT_EQ(a.satExtra3, b.satExtra3);
        }
        if (t.satExtra4 == Extra4::kByte) {
            EXPECT_EQ(a.satExtra4, b.satExtra4);
        }
        if (t.satExtra4 == Extra4::kBit22) {
            // A kBit22 target keeps only the low bit of satExtra4.
            EXPECT_EQ(a.satExtra4 & 1, b.satExtra4);
        }
        // The expected name is the source name cut by CutName to the target's name length, e.g. a
        // 21-byte name going to a 16-byte model.
        EXPECT_EQ(CutName(Text(a.name, 21), t.nameLength), Text(b.name, 21));
        EXPECT_EQ(a.lnbWord & t.lnbMask, b.lnbWord);
        EXPECT_EQ(a.satExtra7, b.satExtra7);
        EXPECT_EQ(a.lnbFreqHigh, b.lnbFreqHigh);
        EXPECT_EQ(a.lnbFreqLow, b.lnbFreqLow);
    }
    // Transponder records are carried whole in every model, so the whole table is compared byte
    // for byte.
    EXPECT_EQ(0, std::memcmp(src.transponders.data(), out.transponders.data(),
                             size_t(src.transponderCount) * sizeof(TransponderRecord)));
    for (size_t i = 0; i < size_t(src.programCount); ++i) {
        SCOPED_TRACE("program " + std::to_string(i));
        const ProgramRecord& a = src.programs[i];
        const ProgramRecord& b = out.programs[i];
        EXPECT_EQ(a.serviceWord, b.serviceWord);
        EXPECT_EQ(Text(a.name, 16), Text(b.name, 16));
        EXPECT_EQ(a.pmtPid, b.pmtPid);
        EXPECT_EQ(a.videoPid, b.videoPid);
        EXPECT_EQ(a.pcrPid, b.pcrPid);
        EXPECT_EQ(a.teletextPid, b.teletextPid);
        const size_t audio = static_cast<size_t>(t.audioPids);
        EXPECT_TRUE(Same(a.audioPids, b.audioPids, audio));
        // Three language bytes per compared audio PID.
        EXPECT_EQ(0, std::memcmp(a.audioLang, b.audioLang, 3 * audio));
        if (t.auxLang) {
            EXPECT_TRUE(Same(a.auxLang, b.auxLang));
        }
        EXPECT_EQ(a.auxPid, b.auxPid);
        EXPECT_EQ(a.serviceId, b.serviceId);
        EXPECT_EQ(a.progExtra3, b.progExtra3);
        if (t.progExtra4To6) {
            EXPECT_TRUE(Same(a.progExtra4, b.progExtra4));
            EXPECT_EQ(a.progExtra5, b.progExtra5);
            EXPECT_EQ(a.progExtra6, b.progExtra6);
        }
    }
    for (size_t g = 0; g < size_t(src.groupCount); ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        EXPECT_EQ(Text(src.groups[g].name, 10), Text(out.groups[g].name, 10));
        // ASSERT returns from this helper on a count mismatch, so the index comparison below never
        // runs with two different lengths.
        ASSERT_EQ(src.groups[g].count, out.groups[g].count);
        EXPECT_TRUE(
            Same(src.groups[g].programIndices, out.groups[g].programIndices, src.groups[g].count));
    }
}

// One source and one target model. Both rows are kept, because the test needs the target's Carried
// row.
struct Pair {
    Carried from, to;
};

// Lets gtest print a failing pair as its two model codes in hex.
void PrintTo(const Pair& p, std::ostream* os) {
    *os << std::hex << "0x" << p.from.code << " to 0x" << p.to.code;
}

class ConvertBetweenModels : public ::testing::TestWithParam<Pair> {};

// Converts a generated database of every model to every model, including itself, then rebuilds the
// image, reloads it and checks the header, every checksum and each field the target carries.
TEST_P(ConvertBetweenModels, ReloadsWithEverythingTheTargetCarries) {
    const ModelCode from = GetParam().from.code;
    const ModelCode to = GetParam().to.code;
    // The counts come from CountsBothHold, so the conversion must not be refused. The seed from ^
    // to varies the data between pairs and is zero when from equals to.
    const std::vector<uint8_t> image = RandomImage(from, CountsBothHold(from, to), from ^ to);
    auto source = testing::LoadedDocument(image);
    // Two documents are loaded from the same bytes: `source` stays untouched as the reference, and
    // `doc` is converted.
    auto doc = testing::LoadedDocument(image);

    std::unique_ptr<ModelImage> previous;
    const Status status = testing::Edit(
        *doc, [&](ChannelDatabase& d) { return ConvertToModel(d, to, CodePage(), &previous); });
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(doc->database().activeModel, to);
    // A previous image is handed out only when the model actually changes; converting to the same
    // model hands out none.
    EXPECT_EQ(previous != nullptr, from != to);
    const std::vector<uint8_t> built = testing::Built(*doc);
    // The rebuilt image must have the target model's exact length.
    ASSERT_EQ(built.size(), ImageLengthOf(to));

    // The header of the source with the target's code, body length and sum.
    std::vector<uint8_t> header(image.begin(), image.begin() + 64);
    // The expected header is the source header with only the model code, the body length and the
    // header sum changed.
    PutLE32(header.data() + kHeaderModelCodeAt, to);
    // The body length is the image length less the 64 header bytes.
    PutLE32(header.data() + kHeaderBodyLengthAt, ImageLengthOf(to) - 64);
    // The sum is computed last, after the code and length are written into the header, so it
    // reflects them.
    PutLE32(header.data() + kHeaderSumAt, HeaderSum(header.data()));
    EXPECT_TRUE(std::equal(header.begin(), header.end(), built.begin()));
    // Every section's checksum in the rebuilt image must verify.
    for (const ChecksumCheck& check : VerifyChecksums(built)) {
        EXPECT_TRUE(check.ok()) << check.section << " " << check.kind;
    }

    // Reloading the built bytes checks what was written, not only what the converted document
    // holds in memory.
    auto reloaded = testing::LoadedDocument(built);
    EXPECT_EQ(reloaded->database().activeModel, to);
    ExpectCarriedFields(source->database(), reloaded->database(), GetParam().to);
}

// All 49 ordered pairs of the seven models, including the seven same-model pairs.
std::vector<Pair> AllPairs() {
    std::vector<Pair> pairs;
    for (const Carried& from : kCarried) {
        for (const Carried& to : kCarried) pairs.push_back({from, to});
    }
    return pairs;
}

// Test names read like From5To300005: both codes in upper-case hex without the 0x prefix.
INSTANTIATE_TEST_SUITE_P(AllPairs, ConvertBetweenModels, ::testing::ValuesIn(AllPairs()),
                         [](const ::testing::TestParamInfo<Pair>& p) {
                             char name[48];
                             std::snprintf(name, sizeof name, "From%XTo%X", p.param.from.code,
                                           p.param.to.code);
                             return std::string(name);
                         });

// ---- the same model -----------------------------------------------------------

TEST(ConvertToSameModel, GivesRebuildsBodyAndMendsOnlyAStaleHeaderSum) {
    // Model 0x209 writes every satellite record of its block, the unused ones
    // as loaded: converting to itself must keep them.
    std::vector<uint8_t> image = RandomImage(kModel209, {5, 9, 12, 4, 6}, 7);
    // Fills the record after the five loaded satellites (index 5, 40 bytes each) with 0x5A, so a
    // kept unused record can be told apart.
    std::memset(image.data() + 0x80040 + 272 + 5 * 40, 0x5A, 40);
    // A wrong header sum, which a plain rebuild is expected to keep.
    PutLE32(image.data() + kHeaderSumAt, 12345);  // stale
    // `rebuilt` is only rebuilt. `converted` goes through ConvertToModel to its own model, and its
    // output is compared with the rebuild.
    auto rebuilt = testing::LoadedDocument(image);
    auto converted = testing::LoadedDocument(image);
    const ModelImage* before = converted->database().image.get();

    std::unique_ptr<ModelImage> previous;
    ASSERT_TRUE(testing::Edit(*converted, [&](ChannelDatabase& d) {
                    return ConvertToModel(d, kModel209, CodePage(), &previous);
                }).ok());
    // Converting to the same model hands out no previous image and keeps the same ModelImage
    // object.
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(converted->database().image.get(), before);

    const std::vector<uint8_t> a = testing::Built(*rebuilt);
    const std::vector<uint8_t> b = testing::Built(*converted);
    ASSERT_EQ(a.size(), b.size());
    // The bodies after the 64-byte header must be identical.
    EXPECT_TRUE(std::equal(a.begin() + 64, a.end(), b.begin() + 64));
    // The header matches in all but its last four bytes, which are checked separately below.
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + 60, b.begin()));
    // The plain rebuild still carries the stale 12345.
    EXPECT_EQ(GetLE32(a.data() + kHeaderSumAt), 12345u);
    // After conversion, the header sum agrees with the header again.
    EXPECT_EQ(GetLE32(b.data() + kHeaderSumAt), HeaderSum(b.data()));
    // The 0x5A-filled unused satellite record survived the same-model conversion.
    EXPECT_EQ(b[0x80040 + 272 + 5 * 40], 0x5A);
}

TEST(ConvertToOtherModel, BytesTheTargetDoesNotWriteAreZero) {
    // From 0x209 (unused satellite records in its block) to 0x600009, whose
    // block also carries all 400 satellite records.
    std::vector<uint8_t> image = RandomImage(kModel209, {5, 9, 12, 4, 6}, 8);
    // The same unused-record marker as in the test above. This time the target must not carry it
    // over.
    std::memset(image.data() + 0x80040 + 272 + 5 * 40, 0x5A, 40);
    auto doc = testing::LoadedDocument(image);
    ASSERT_TRUE(testing::Edit(*doc, [](ChannelDatabase& d) {
                    return ConvertToModel(d, kModel600009, CodePage(), nullptr);
                }).ok());
    const std::vector<uint8_t> built = testing::Built(*doc);
    // In the 0x600009 image, the satellite records (32 bytes each) that follow the five loaded
    // ones.
    const uint8_t* unused = built.data() + 0xB0040 + 268 + 5 * 32;
    // All 395 remaining records out of 400 must be zero; the 0x5A marker must not show up here.
    EXPECT_TRUE(std::all_of(unused, unused + 395 * 32, [](uint8_t b) { return b == 0; }));
}

// ---- refusals -------------------------------------------------------------------

struct RefusalCase {
    const char* label;
    ModelCode from, to;
    testing::TableCounts counts;
    // A group index whose count field is raised to longGroupEntries to break the per-group limit,
    // or -1 to leave every group as generated.
    int longGroup;  // a group given `longGroupEntries` entries, or -1
    int longGroupEntries;
    // Text that must each appear somewhere in the refusal message.
    std::vector<std::string> says;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.label;
}

// One over-capacity case per limit, plus one where three limits are exceeded together and all
// three must be named.
const RefusalCase kRefusals[] = {
    {"Satellites",
     kModel5,
     kModel300005,
     {400, 1, 1, 3, 1},
     -1,
     0,
     {"400 satellites; model 0x300005 holds at most 360"}},
    {"Programs",
     kModel5,
     kModel400005,
     {1, 1, 3900, 3, 1},
     -1,
     0,
     {"3900 programs; model 0x400005 holds at most 3400"}},
    {"Groups",
     kModel600009,
     kModel8209,
     {1, 1, 1, 30, 1},
     -1,
     0,
     {"30 groups; model 0x8209 holds at most 25"}},
    {"GroupEntries",
     kModel5,
     kModel400005,
     {1, 1, 10, 6, 1},
     4,
     3401,
     {"group 4 holds 3401 entries; model 0x400005 holds at most 3400 per group"}},
    {"EveryMisfitNamed",
     kModel5,
     kModel8209,
     {361, 1, 10, 30, 1},
     2,
     3901,
     {"The database does not fit model 0x8209:\n361 satellites; model 0x8209 holds at most 360\n"
      "30 groups; model 0x8209 holds at most 25\n"
      "group 2 holds 3901 entries; model 0x8209 holds at most 3900 per group"}},
};

class ConvertRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A refused conversion returns kOverCapacity, names every limit exceeded, leaves the database byte
// for byte as it was and hands out no previous image.
TEST_P(ConvertRefusal, NamesEachMisfitAndChangesNothing) {
    const RefusalCase& c = GetParam();
    auto doc = testing::LoadedDocument(RandomImage(c.from, c.counts, 3));
    const ChannelDatabase& db = doc->database();
    if (c.longGroup >= 0) {
        testing::Edit(*doc, [&](ChannelDatabase& d) {
            // Only the count field is raised; no entries are added, so the check must rely on the
            // count.
            d.groups[size_t(c.longGroup)].count = uint16_t(c.longGroupEntries);
        });
    }
    // The dump is taken after the long group is set up, so only the conversion itself is measured.
    const std::vector<uint8_t> before = testing::Dump(db);

    std::unique_ptr<ModelImage> previous;
    const Status status = testing::Edit(
        *doc, [&](ChannelDatabase& d) { return ConvertToModel(d, c.to, CodePage(), &previous); });
    EXPECT_EQ(status.code(), StatusCode::kOverCapacity);
    for (const std::string& says : c.says) {
        EXPECT_NE(status.message().find(says), std::string::npos) << status.message();
    }
    EXPECT_EQ(testing::Dump(db), before);
    EXPECT_EQ(previous, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Limits, ConvertRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.label); });

// A count field raised above the table actually loaded must still be refused. The check goes by
// transponderCount as it stands: 4001 against model 0x209's 4000, although only 3 transponders
// were loaded.
TEST(ConvertRefused, DamagedCountCopyIsCaught) {
    auto doc = testing::LoadedDocument(RandomImage(kModel5, {1, 3, 1, 3, 1}, 4));
    const Status status = testing::Edit(*doc, [](ChannelDatabase& d) {
        d.transponderCount = 4001;
        return ConvertToModel(d, kModel209, CodePage(), nullptr);
    });
    EXPECT_NE(status.message().find("4001 transponders; model 0x209 holds at most 4000"),
              std::string::npos)
        << status.message();
}

TEST(ConvertRefused, NothingLoadedOrUnknownModel) {
    auto empty = MakeChannelDatabase();
    // A database that was never loaded gives kNoDatabase rather than a capacity or model error.
    EXPECT_EQ(ConvertToModel(*empty, kModel5, CodePage(), nullptr).code(), StatusCode::kNoDatabase);
    auto doc = testing::LoadedDocument(RandomImage(kModel5, {1, 1, 1, 3, 1}, 5));
    const std::vector<uint8_t> before = testing::Dump(doc->database());
    // Code 7 is not a known model. It is refused with kInvalidModel, and the dump below shows
    // nothing changed.
    EXPECT_EQ(
        testing::Edit(*doc,
                      [](ChannelDatabase& d) { return ConvertToModel(d, 7, CodePage(), nullptr); })
            .code(),
        StatusCode::kInvalidModel);
    EXPECT_EQ(testing::Dump(doc->database()), before);
}

// ---- satellite names ------------------------------------------------------------

struct NameCut {
    const char* label;
    std::string name;
    // The code page is looked up with CodePage::Named. It decides whether a byte from 0x81 up
    // starts a two-byte character.
    const char* codePage;
    std::string kept;
};

void PrintTo(const NameCut& c, std::ostream* os) {
    *os << c.label;
}

// Each case is converted from model 0x300005 (21-byte names) to model 5 (16 bytes). A single-byte
// code page cuts at 16 bytes even in the middle of \xB0\xA1. CP949 drops a two-byte character that
// would cross the limit.
const NameCut kNameCuts[] = {
    {"DoubleByteAcrossTheEndDropsWhole", "ABCDEFGHIJKLMNO\xB0\xA1X", "CP949", "ABCDEFGHIJKLMNO"},
    {"SingleByteCodePageCutsAtSixteen", "ABCDEFGHIJKLMNO\xB0\xA1X", "LATIN1",
     "ABCDEFGHIJKLMNO\xB0"},
    {"DegreeSignKeptWhenItFits",
     "Astra 19.2\xA1\xC6"
     "E",
     "CP949",
     "Astra 19.2\xA1\xC6"
     "E"},
    {"TwentyOneBytes", "ABCDEFGHIJKLMNOPQRSTU", "CP949", "ABCDEFGHIJKLMNOP"},
    {"ExactlySixteen", "ABCDEFGHIJKLMNOP", "CP949", "ABCDEFGHIJKLMNOP"},
};

class SatelliteNameCut : public ::testing::TestWithParam<NameCut> {};

TEST_P(SatelliteNameCut, AtACharacterBoundaryOfTheCodePage) {
    const NameCut& c = GetParam();
    // A 0x300005 database holds 21-byte satellite names, so each name in the table fits before
    // conversion.
    auto doc = testing::LoadedDocument(RandomImage(kModel300005, {1, 1, 1, 3, 1}, 6));
    const ChannelDatabase& db = doc->database();
    testing::Edit(*doc, [&](ChannelDatabase& d) {
        testing::SetName(d.satellites[0].name, kSatelliteNameLength, c.name);
    });
    // SatelliteNamesToCut reports one name to cut for model 5 only when the name exceeds its 16
    // bytes. Model 0x8209 holds 21 bytes and needs no cut.
    EXPECT_EQ(SatelliteNamesToCut(db, kModel5), c.name.size() > 16 ? 1 : 0);
    EXPECT_EQ(SatelliteNamesToCut(db, kModel8209), 0);

    ASSERT_TRUE(testing::Edit(*doc, [&](ChannelDatabase& d) {
                    // `*CodePage::Named(...)` assumes each label in kNameCuts names a known code
                    // page.
                    return ConvertToModel(d, kModel5, *CodePage::Named(c.codePage), nullptr);
                }).ok());
    // The cut is applied to the common database itself, not only to the bytes written out.
    EXPECT_EQ(Text(db.satellites[0].name, 21), c.kept);
    const std::vector<uint8_t> built = testing::Built(*doc);
    // The same cut text must appear in model 5's 16-byte name field of the built image.
    EXPECT_EQ(Text(built.data() + 0xB0040 + 4, 16), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Names, SatelliteNameCut, ::testing::ValuesIn(kNameCuts),
                         [](const auto& p) { return std::string(p.param.label); });

// ---- undo -------------------------------------------------------------------------

TEST(ConvertUndo, ThePreviousImageHeaderAndNamesRestoreEverything) {
    // Model 0x300005 keeps 21-byte names and more satellite fields than 0x600005, so this
    // conversion loses data that undo must put back.
    auto doc = testing::LoadedDocument(RandomImage(kModel300005, {20, 40, 60, 20, 30}, 9));
    const ChannelDatabase& db = doc->database();
    const std::vector<uint8_t> before = testing::Dump(db);
    const auto header = db.header;
    // The satellite copy is needed because conversion cuts 21-byte names to 16. The handed-out
    // image alone cannot bring those names back.
    const auto satellites = db.satellites;

    std::unique_ptr<ModelImage> previous;
    ASSERT_TRUE(testing::Edit(*doc, [&](ChannelDatabase& d) {
                    return ConvertToModel(d, kModel600005, CodePage(), &previous);
                }).ok());
    // The model changes here, so a previous image must be handed out for the undo to use.
    ASSERT_NE(previous, nullptr);
    // The conversion must have changed the database; otherwise the restore below would prove
    // nothing.
    EXPECT_NE(testing::Dump(db), before);

    // What the editor's history keeps: the image handed out, and the bytes
    // of the header and the satellite names as they were.
    testing::Edit(*doc, [&](ChannelDatabase& d) {
        // The previous image goes back first, then the saved header and satellites; together they
        // must restore the dump exactly.
        RestoreModelImage(d, std::move(previous));
        d.header = header;
        d.satellites = satellites;
    });
    EXPECT_EQ(testing::Dump(db), before);
}

// ---- model codes as typed ---------------------------------------------------------

TEST(ParseModelCode, DecimalAndHexadecimalKnownCodesOnly) {
    // Decimal 521 is 0x209 and 33289 is 0x8209. Leading zeros in hex are accepted, and so is an
    // upper-case 0X prefix.
    const std::pair<const char*, ModelCode> accepted[] = {
        {"5", kModel5},          {"0x300005", kModel300005}, {"0X8209", kModel8209},
        {"521", kModel209},      {"0x600009", kModel600009}, {"33289", kModel8209},
        {"0x00000005", kModel5},
    };
    for (const auto& [text, expected] : accepted) {
        ModelCode code = 0;
        EXPECT_TRUE(ParseModelCode(text, code).ok()) << text;
        EXPECT_EQ(code, expected) << text;
    }
    // Rejected: unknown codes, non-numbers, an empty string, a bare prefix, trailing text, a sign,
    // 4294967296 (one past the 32-bit range) and a leading space.
    for (const char* text : {"7", "0x7", "abc", "", "0x", "5x", "-5", "4294967296", " 5"}) {
        // The code is preset to 99, which proves a rejection leaves the output untouched.
        ModelCode code = 99;
        const Status status = ParseModelCode(text, code);
        EXPECT_FALSE(status.ok()) << text;
        EXPECT_EQ(code, 99u) << text;
        // Each rejection message lists the known codes.
        EXPECT_NE(status.message().find("5, 0x209, 0x8209, 0x300005"), std::string::npos)
            << status.message();
    }
}

}  // namespace
}  // namespace sonvik
