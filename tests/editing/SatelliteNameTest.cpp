// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Satellite names on the models that write the degree sign as the byte 0xBA:
// a name they would read back as another is refused wherever a name is
// stored (Add Satellite, Update, a conversion), and every name they accept
// comes back from a save and a load byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "database/ModelConversion.h"
#include "database/SatelliteNames.h"
#include "tests/editing/EditFixture.h"
#include "text/Encoding.h"

namespace sonvik::testing {
namespace {

// CP949 bytes.
const std::string kDegree = "\xA1\xC6";         // the degree sign as the editor holds it
const std::string kBusan = "\xBA\xCE\xBB\xEA";  // "부산": 부 begins with 0xBA
const std::string kGaeng = "\xB0\xBA";          // "갰": 0xBA as its second byte

struct NameCase {
    const char* label;
    std::string name;  // code-page bytes, at most 21
    bool accepted;
    std::string quoted;     // refused: the name as the message quotes it (UTF-8)
    std::string character;  // refused: the character it names (UTF-8)
};

const NameCase kNames[] = {
    {"Empty", "", true, "", ""},
    {"DegreeSign", "Astra 19.2" + kDegree + "E", true, "", ""},
    {"SecondByte0xBA", "X" + kGaeng + "Y", true, "", ""},
    {"TwentyOneBytes", "ABCDEFGHIJKLMNOPQRSTU", true, "", ""},
    {"TwentyOneBytesEndingInADegreeSign", "ABCDEFGHIJKLMNOPQRS" + kDegree, true, "", ""},
    {"SyllableLedBy0xBA", kBusan, false, "부산", "부"},
    {"TwentyOneBytesEndingInASyllableLedBy0xBA", "ABCDEFGHIJKLMNOPQRS\xBA\xCE", false,
     "ABCDEFGHIJKLMNOPQRS부", "부"},
    {"BehindADegreeSign", "5" + kDegree + "W " + kBusan, false, "5°W 부산", "부"},
};

struct Param {
    ModelCode model;
    NameCase c;
};

void PrintTo(const Param& p, std::ostream* os) {
    *os << ModelTestName(p.model) << p.c.label;
}

CodePage Cp949() {
    CodePage codePage;
    EXPECT_TRUE(text::CodePageByName("CP949", codePage).ok());
    return codePage;
}

// A document opened from the image of an empty database of `model` with one
// satellite, "Sat".
std::unique_ptr<DocumentCore> Opened(ModelCode model) {
    auto db = EmptyDatabase(model);
    EXPECT_TRUE(AddSatellite(*db, Bytes("Sat"), CodePage()).ok());
    std::vector<uint8_t> image(kWorkBufferSize, 0);
    const BuildResult built = BuildImage(*db, image, Cp949());
    EXPECT_TRUE(built.status.ok()) << built.status.message();
    image.resize(built.length);
    auto doc = std::make_unique<DocumentCore>();
    doc->setCodePage(Cp949());
    EXPECT_TRUE(doc->LoadImage(image).ok());
    return doc;
}

// Satellite `index`'s 21 name bytes after a save and a load.
std::string Reloaded(DocumentCore& doc, int index) {
    std::vector<uint8_t> image;
    EXPECT_TRUE(doc.BuildFileImage(image).ok());
    DocumentCore reloaded;
    reloaded.setCodePage(Cp949());
    EXPECT_TRUE(reloaded.LoadImage(image).ok());
    const uint8_t* name = reloaded.database().satellites[static_cast<size_t>(index)].name;
    return {reinterpret_cast<const char*>(name), kSatelliteNameLength};
}

std::string Field(const std::string& name) {
    std::string field = name;
    field.resize(kSatelliteNameLength, '\0');
    return field;
}

class DegreeByteNames : public ::testing::TestWithParam<Param> {
protected:
    // Accepted: the name survives a save and a load at satellite `index`.
    // Refused: the message names the name and the character, and neither the
    // records nor the history changed.
    void Expect(DocumentCore& doc, const Status& status, int index,
                const std::vector<uint8_t>& recordsBefore, size_t stepsBefore) {
        const NameCase& c = GetParam().c;
        if (c.accepted) {
            ASSERT_TRUE(status.ok()) << status.message();
            EXPECT_EQ(Reloaded(doc, index), Field(c.name));
            return;
        }
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.message().find("\"" + c.quoted + "\""), std::string::npos)
            << status.message();
        EXPECT_NE(status.message().find("\"" + c.character + "\""), std::string::npos)
            << status.message();
        EXPECT_EQ(Snapshot(doc.database()), recordsBefore);
        EXPECT_EQ(doc.history().StepCount(), stepsBefore);
    }
    std::vector<uint8_t> Name() const {
        return {GetParam().c.name.begin(), GetParam().c.name.end()};
    }
};

TEST_P(DegreeByteNames, AddSatellite) {
    auto doc = Opened(GetParam().model);
    const auto before = Snapshot(doc->database());
    const Status status = doc->Apply("Add Satellite", [&](ChannelDatabase& db) {
        return AddSatellite(db, Name(), doc->codePage());
    });
    Expect(*doc, status, 1, before, 0);
}

TEST_P(DegreeByteNames, UpdateAsTheNameOfASatellite) {
    auto doc = Opened(GetParam().model);
    const auto before = Snapshot(doc->database());
    SatelliteInfo info;
    info.name = Name();
    info.Set("lnbFreqHigh", 10600);  // refused with the name: not stored either
    const Status status = doc->Apply("Update Satellite", [&](ChannelDatabase& db) {
        return ApplySatelliteInfo(db, 0, info, doc->codePage());
    });
    Expect(*doc, status, 0, before, 0);
}

TEST_P(DegreeByteNames, ConversionFromModel5) {
    auto doc = Opened(kModel5);
    // Model 5 stores 16 bytes of a name, the editor holds 21: set them all.
    doc->Apply("Rename", [&](ChannelDatabase& db) {
        std::memcpy(db.satellites[0].name, Field(GetParam().c.name).data(), kSatelliteNameLength);
    });
    const auto before = Snapshot(doc->database());
    const size_t steps = doc->history().StepCount();
    const Status status = doc->ApplyReplacingImage(
        "Convert To Model", [&](ChannelDatabase& db, std::unique_ptr<ModelImage>& replaced) {
            return ConvertToModel(db, GetParam().model, doc->codePage(), &replaced);
        });
    Expect(*doc, status, 0, before, steps);
    if (!status.ok()) {
        EXPECT_NE(status.message().find("satellite 0, "), std::string::npos) << status.message();
    }
}

std::vector<Param> Params() {
    std::vector<Param> params;
    for (ModelCode model : {kModel300005, kModel209, kModel8209}) {
        for (const NameCase& c : kNames) params.push_back({model, c});
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(Models, DegreeByteNames, ::testing::ValuesIn(Params()), [](const auto& p) {
    return ModelTestName(p.param.model) + p.param.c.label;
});

// The other models move names untranslated: the same name is theirs to keep.
TEST(DegreeByteNames, OtherModelsKeepASyllableLedBy0xBA) {
    for (ModelCode model : {kModel5, kModel400005, kModel600005, kModel600009}) {
        auto doc = Opened(model);
        const std::vector<uint8_t> name(kBusan.begin(), kBusan.end());
        ASSERT_TRUE(
            doc->Apply("Add Satellite",
                       [&](ChannelDatabase& db) { return AddSatellite(db, name, doc->codePage()); })
                .changed())
            << ModelTestName(model);
        EXPECT_EQ(Reloaded(*doc, 1), Field(kBusan)) << ModelTestName(model);
    }
}

// The check reads characters as the layouts do: a lone 0xBA at the end is a
// character of its own, and one after a lead byte is no character's start.
TEST(DegreeByteCharacter, FindsTheCharacterThatBeginsWithTheByte) {
    const CodePage codePage = Cp949();
    struct Case {
        std::string name;
        size_t at, length;
    } cases[] = {
        {kBusan, 0, 2},
        {"X" + kGaeng + kBusan, 3, 2},
        {"13.0\xBA", 4, 1},
        {"X" + kGaeng, std::string::npos, 0},
        {kDegree, std::string::npos, 0},
        {std::string("AB\0\xBA\xCE", 5), std::string::npos, 0},  // past the NUL
    };
    for (const Case& c : cases) {
        size_t length = 0;
        const std::vector<uint8_t> bytes(c.name.begin(), c.name.end());
        EXPECT_EQ(DegreeByteCharacter(bytes, codePage, &length), c.at) << c.name;
        if (c.at != std::string::npos) {
            EXPECT_EQ(length, c.length) << c.name;
        }
    }
}

}  // namespace
}  // namespace sonvik::testing
