// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Files the core refuses, and what it makes of damaged but loadable ones.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using testing::ReferenceLayout;

// One parameterised load case: the model whose reference layout builds the image, a poke that
// damages the image before it is loaded, the status code both load paths must return, and
// substrings every message must contain.
struct RefusalCase {
    std::string name;
    ModelCode model;
    // The poke gets the layout of `model` as well, so it can write at offsets that differ between
    // models.
    std::function<void(std::vector<uint8_t>&, const ReferenceLayout&)> poke;
    StatusCode code;
    std::vector<std::string> messageParts;  // the count and the limit it broke
};

// Writes a count into the image's settings block. The group count is one byte and the other counts
// are little-endian 16-bit words, so the value is cast to that width and must fit in it.
void SetCount(std::vector<uint8_t>& image, const ReferenceLayout& l, uint32_t at, uint32_t value) {
    if (at == testing::kGroupCountAt) {
        image[l.settingsAt + at] = static_cast<uint8_t>(value);
    } else {
        PutLE16(image.data() + l.settingsAt + at, static_cast<uint16_t>(value));
    }
}

std::vector<RefusalCase> RefusalCases() {
    std::vector<RefusalCase> cases;
    // Writes each code into the model field at header offset 20. Whatever the code, the load must
    // be refused with the same fixed message.
    for (ModelCode code : {0x123u, 7u, 0u, 0x600006u}) {
        cases.push_back({"UnknownModel" + std::to_string(code),
                         kModel5,
                         [code](auto& image, auto&) { PutLE32(image.data() + 20, code); },
                         StatusCode::kInvalidModel,
                         {"Invalid Magic Number"}});
    }
    // The body length field sits at header offset 28. One more than 917504 must be refused, and
    // the message must name both the value and the limit.
    cases.push_back({"BodyLengthTooLong",
                     kModel5,
                     [](auto& image, auto&) { PutLE32(image.data() + 28, 917505); },
                     StatusCode::kTooLarge,
                     {"917505", "917504"}});
    // The largest 32-bit value is printed in decimal, and the limit named for model 209 is the
    // same 917504 as for model 5.
    cases.push_back({"BodyLengthHuge",
                     kModel209,
                     [](auto& image, auto&) { PutLE32(image.data() + 28, 0xFFFFFFFF); },
                     StatusCode::kTooLarge,
                     {"4294967295", "917504"}});
    // Each reference layout contributes four count cases and one group-length case, and each case
    // name starts with the layout's label.
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        const std::string model = l.label;
        // Maps each count's name, used in both the case name and the expected message, to its
        // offset in the settings block and this layout's maximum.
        const struct {
            const char* what;
            uint32_t at, limit;
        } counts[] = {{"satellites", testing::kSatelliteCountAt, l.maxSatellites},
                      {"transponders", testing::kTransponderCountAt, l.maxTransponders},
                      {"programs", testing::kProgramCountAt, l.maxPrograms},
                      {"groups", testing::kGroupCountAt, l.maxGroups}};
        for (const auto& c : counts) {
            // The limit plus one is the smallest value that must be refused. The message must
            // carry that value, the count's name and the limit.
            const uint32_t at = c.at, over = c.limit + 1;
            cases.push_back(
                {model + "Too" + c.what,
                 l.code,
                 [at, over](auto& image, auto& layout) { SetCount(image, layout, at, over); },
                 StatusCode::kOverCapacity,
                 {std::to_string(over), c.what, std::to_string(c.limit)}});
        }
        // A used group longer than the record's index slots.
        const uint32_t slots = l.groupSlots;
        // Group 2's record starts at groupsAt + 2 * groupSize, and its count sits 10 bytes in,
        // after the name. One more than the record's index slots must be refused, naming the
        // group, the count and the slot number.
        cases.push_back({model + "GroupTooLong",
                         l.code,
                         [slots](auto& image, auto& layout) {
                             PutLE16(image.data() + layout.groupsAt + 2 * layout.groupSize + 10,
                                     static_cast<uint16_t>(slots + 1));
                         },
                         StatusCode::kOverCapacity,
                         {"Group 2", std::to_string(slots + 1), std::to_string(slots)}});
    }
    // The vector is returned by value, and ValuesIn copies each case into the suite.
    return cases;
}

// Without this overload, gtest would print the case's raw bytes in failure output; this prints
// only its name.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Each refusal names what broke which limit, and leaves the document as it
// was: database, model image, header and pages.
TEST_P(Refusal, RefusedWithMessageAndNothingChanged) {
    // Builds a valid image with three of each record, then damages it with the case's poke.
    const RefusalCase& c = GetParam();
    const ReferenceLayout& l = testing::ReferenceLayoutOf(c.model);
    std::vector<uint8_t> image = testing::MakeImage(l, {3, 3, 3, 3}, 1);
    c.poke(image, l);

    // A document already holding a valid model-8209 database with different counts, so a refused
    // load that touched anything shows up in the dump comparison.
    const ReferenceLayout& before = testing::ReferenceLayoutOf(kModel8209);
    auto doc = testing::LoadedDocument(testing::MakeImage(before, {4, 4, 4, 4}, 2));
    int refreshed = 0;
    // Counts page refreshes; a refused load must trigger none.
    doc->setRefreshPages([&] { ++refreshed; });
    const std::vector<uint8_t> dump = testing::Dump(doc->database());

    // Both entry points, the file stream and the raw image, must refuse with the same code and
    // message parts.
    std::istringstream file(testing::AsFile(image));
    const Status fromFile = doc->LoadDataFile(file);
    const Status fromImage = doc->LoadImage(image);
    for (const Status& status : {fromFile, fromImage}) {
        EXPECT_EQ(status.code(), c.code);
        for (const std::string& part : c.messageParts) {
            EXPECT_NE(status.message().find(part), std::string::npos)
                << "\"" << status.message() << "\" lacks \"" << part << "\"";
        }
    }
    // The database dump must equal the one taken before either load.
    EXPECT_TRUE(testing::Dump(doc->database()) == dump) << "the database changed";
    EXPECT_EQ(refreshed, 0);
}

// gtest needs the generated names to be unique and made of letters, digits and underscores. The
// case names are built from labels, count names and decimal numbers to meet that.
INSTANTIATE_TEST_SUITE_P(Images, Refusal, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& p) { return p.param.name; });

// A 64-byte zero header carrying only the unknown code 0x123: the whole message must match
// exactly, not just contain the expected text.
TEST(Refusal, UnknownModelMessageIsExact) {
    std::vector<uint8_t> image(64, 0);
    PutLE32(image.data() + 20, 0x123);
    DocumentCore doc;
    std::istringstream file(testing::AsFile(image));
    EXPECT_EQ(doc.LoadDataFile(file).message(), "Invalid Magic Number");
}

// ---- damaged but loadable -----------------------------------------------------

TEST(DamagedFile, ShortFileLoadsWithZeros) {
    // Cutting the image at trailerAt + 2 leaves two bytes of the trailer. The load must still
    // succeed, and the trailer word must equal those two bytes, so the missing bytes read as zero.
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel5);
    std::vector<uint8_t> image = testing::MakeImage(l, {2, 2, 2, 2}, 1);
    image.resize(l.trailerAt + 2);  // the trailer cut in half
    DocumentCore doc;
    std::istringstream file(testing::AsFile(image));
    ASSERT_TRUE(doc.LoadDataFile(file).ok());
    EXPECT_EQ(doc.database().settings.trailerWord, GetLE16(image.data() + l.trailerAt));
    // The satellite count, which lies before the cut, still loads.
    EXPECT_EQ(doc.database().satelliteCount, 2);

    // Only a header naming the model: an empty database of that model.
    std::vector<uint8_t> header(image.begin(), image.begin() + 24);
    // Bytes 0-23 end with the model code at 20-23. Header byte 24, past the end of this file, must
    // read as 0.
    DocumentCore empty;
    std::istringstream headerOnly(testing::AsFile(header));
    ASSERT_TRUE(empty.LoadDataFile(headerOnly).ok());
    EXPECT_EQ(empty.database().activeModel, kModel5);
    EXPECT_EQ(empty.database().programCount, 0);
    EXPECT_EQ(empty.database().header[24], 0);

    // Cut inside the model code: refused (0x8209 cut to 0x09).
    PutLE32(header.data() + 20, kModel8209);
    // Only byte 20 of the model code survives the cut, so the model cannot be recognised.
    header.resize(21);
    std::istringstream cut(testing::AsFile(header));
    EXPECT_EQ(DocumentCore().LoadDataFile(cut).code(), StatusCode::kInvalidModel);
}

// For every layout, 5000 extra 0xEE bytes after a valid image change nothing in the built image.
TEST(DamagedFile, TrailingBytesIgnored) {
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        const std::vector<uint8_t> image = testing::MakeImage(l, {3, 3, 3, 3}, 1);
        std::vector<uint8_t> longer = image;
        longer.insert(longer.end(), 5000, 0xEE);
        DocumentCore plain, trailing;
        std::istringstream a(testing::AsFile(image)), b(testing::AsFile(longer));
        ASSERT_TRUE(plain.LoadDataFile(a).ok());
        ASSERT_TRUE(trailing.LoadDataFile(b).ok());
        EXPECT_TRUE(testing::Built(plain) == testing::Built(trailing)) << l.label;
    }
}

// Zeroes the first header word and the header sum at offset 60. The body length still matches, so,
// as HeaderOnSave shows, the zero sum is not replaced on build.
TEST(DamagedFile, ZeroMagicAndHeaderSumLoad) {
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel600009);
    std::vector<uint8_t> image = testing::MakeImage(l, {3, 3, 3, 3}, 1);
    PutLE32(image.data(), 0);
    PutLE32(image.data() + 60, 0);
    DocumentCore doc;
    std::istringstream file(testing::AsFile(image));
    ASSERT_TRUE(doc.LoadDataFile(file).ok());
    EXPECT_EQ(doc.database().satelliteCount, 3);
    // The header goes out as loaded.
    const std::vector<uint8_t> built = testing::Built(doc);
    EXPECT_TRUE(std::equal(built.begin(), built.begin() + 64, image.begin()));
}

// Only bodyLength bytes are read; what follows is not part of the body.
TEST(DamagedFile, BodyBeyondBodyLengthNotRead) {
    // The body starts after the 64-byte header, so a length of settingsAt - 64 ends the body
    // exactly where the settings begin. The counts and the trailer are then not read and stay
    // zero.
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel209);
    std::vector<uint8_t> image = testing::MakeImage(l, {3, 3, 3, 3}, 1);
    PutLE32(image.data() + 28, l.settingsAt - 64);  // stops right before the settings
    DocumentCore doc;
    std::istringstream file(testing::AsFile(image));
    ASSERT_TRUE(doc.LoadDataFile(file).ok());
    EXPECT_EQ(doc.database().programCount, 0);
    EXPECT_EQ(doc.database().settings.trailerWord, 0u);
}

// A header whose body length is not the body written gets the real length and
// a fresh sum over bytes 0-59; everything else of it stays as loaded.
TEST(HeaderOnSave, BodyLengthAndSumMendedWhenWrong) {
    // For every layout, the header gets a body length of 917504 and a bogus sum.
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        std::vector<uint8_t> image = testing::MakeImage(l, {3, 3, 3, 3}, 1);
        PutLE32(image.data() + 28, 917504);  // longer than this model's body
        PutLE32(image.data() + 60, 0x12345678);
        auto doc = testing::LoadedDocument(image);
        const std::vector<uint8_t> built = testing::Built(*doc);
        // The built image is the layout's full length, and its body length field is that length
        // minus the 64-byte header.
        ASSERT_EQ(built.size(), l.imageLength);
        EXPECT_EQ(GetLE32(built.data() + 28), l.imageLength - 64) << l.label;
        uint32_t sum = 0;
        for (int i = 0; i < 60; ++i) sum += built[static_cast<size_t>(i)];
        // When the model's real body length is 917504, the loaded header already matched, so its
        // sum stays as loaded. Otherwise the sum becomes the 32-bit total of header bytes 0-59.
        if (l.imageLength - 64 != 917504) {
            EXPECT_EQ(GetLE32(built.data() + 60), sum) << l.label;
        } else {
            EXPECT_EQ(GetLE32(built.data() + 60), 0x12345678u) << l.label;
        }
        // Only bytes 28-31 (body length) and 60-63 (sum) may differ from the loaded header.
        EXPECT_TRUE(std::equal(built.begin(), built.begin() + 28, image.begin()));
        EXPECT_TRUE(std::equal(built.begin() + 32, built.begin() + 60, image.begin() + 32));
    }
}

TEST(HeaderOnSave, MatchingHeaderWrittenAsLoaded) {
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel209);
    std::vector<uint8_t> image = testing::MakeImage(l, {3, 3, 3, 3}, 1);
    // For model 209, MakeImage writes the matching body length 655360, so the built image is
    // 655360 + 64 = 655424 bytes long.
    ASSERT_EQ(GetLE32(image.data() + 28), 655360u);
    PutLE32(image.data() + 60, 0xCAFEF00D);  // a wrong sum is not ours to mend
    auto doc = testing::LoadedDocument(image);
    const std::vector<uint8_t> built = testing::Built(*doc);
    EXPECT_EQ(built.size(), 655424u);
    // Both the built header and the header the database keeps must equal the loaded bytes, the
    // wrong sum included.
    EXPECT_TRUE(std::equal(built.begin(), built.begin() + 64, image.begin()));
    EXPECT_TRUE(
        std::equal(doc->database().header.begin(), doc->database().header.end(), image.begin()));
}

// ---- build refusals ---------------------------------------------------------------

struct BuildRefusalCase {
    // One build case: the model whose image is loaded, an edit that pushes one count past that
    // model's limit, and substrings the message must contain.
    std::string name;
    ModelCode model;
    std::function<void(ChannelDatabase&)> edit;
    std::vector<std::string> messageParts;
};

// Each edit puts one count one over the limit named in its expected message, for example 26 groups
// where model 8209 allows 25.
std::vector<BuildRefusalCase> BuildRefusalCases() {
    return {
        {"Model400005Programs3401",
         kModel400005,
         [](ChannelDatabase& db) { db.programCount = 3401; },
         {"The database holds 3401 programs", "3400"}},
        {"Model400005Group3401",
         kModel400005,
         [](ChannelDatabase& db) { db.groups[1].count = 3401; },
         {"Group 1", "3401", "3400"}},
        {"Model8209Groups26",
         kModel8209,
         [](ChannelDatabase& db) { db.groupCount = 26; },
         {"26", "groups", "25"}},
        {"Model300005Satellites361",
         kModel300005,
         [](ChannelDatabase& db) { db.satelliteCount = 361; },
         {"361", "satellites", "360"}},
        // The common table's limit, which model 5 shares: still no silent cut.
        {"Model5ProgramsCommonCopyOnly",
         kModel5,
         [](ChannelDatabase& db) { db.programCount = 3901; },
         {"3901", "programs", "3900"}},
    };
}

void PrintTo(const BuildRefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Parameterised fixture for the build-refusal cases.
class BuildRefusal : public ::testing::TestWithParam<BuildRefusalCase> {};

// Loads a valid image of the case's model with three of each record, then applies the case's edit.
TEST_P(BuildRefusal, RefusedAndNothingWritten) {
    const BuildRefusalCase& c = GetParam();
    auto doc = testing::LoadedDocument(
        testing::MakeImage(testing::ReferenceLayoutOf(c.model), {3, 3, 3, 3}, 1));
    testing::Edit(*doc, c.edit);
    // The buffer is filled with 0xAB, so any byte a refused build writes would show.
    std::vector<uint8_t> buffer(kWorkBufferSize, 0xAB);
    // A refused build must report kOverCapacity, length 0 and a message naming the count and the
    // limit.
    const BuildResult result = doc->BuildImage(buffer);
    EXPECT_EQ(result.status.code(), StatusCode::kOverCapacity);
    EXPECT_EQ(result.length, 0u);
    for (const std::string& part : c.messageParts) {
        EXPECT_NE(result.status.message().find(part), std::string::npos)
            << "\"" << result.status.message() << "\" lacks \"" << part << "\"";
    }
    // Every byte of the buffer must still be the 0xAB fill.
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0xAB; }));

    std::ostringstream file;
    // Saving fails for the same reason and writes nothing to the stream.
    EXPECT_FALSE(doc->SaveDataFile(file).ok());
    EXPECT_TRUE(file.str().empty());
}

// Cases are named by their name field, as in the load-refusal suite.
INSTANTIATE_TEST_SUITE_P(Counts, BuildRefusal, ::testing::ValuesIn(BuildRefusalCases()),
                         [](const auto& p) { return p.param.name; });

// A default-constructed DocumentCore holds no database: building must return kNoDatabase with a
// non-empty message and leave the buffer as filled.
TEST(BuildRefusal, NothingLoaded) {
    DocumentCore doc;
    std::vector<uint8_t> buffer(kWorkBufferSize, 0xAB);
    const BuildResult result = doc.BuildImage(buffer);
    EXPECT_EQ(result.status.code(), StatusCode::kNoDatabase);
    EXPECT_FALSE(result.status.message().empty());
    EXPECT_EQ(result.length, 0u);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0xAB; }));
    std::ostringstream file;
    // The save's status is not checked here; only that the stream stays empty.
    doc.SaveDataFile(file);
    EXPECT_TRUE(file.str().empty());
}

}  // namespace
}  // namespace sonvik
