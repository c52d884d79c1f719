// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "text/Encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/ChannelDatabase.h"

namespace sonvik::text {
namespace {

// Copies the characters without a terminator, so embedded high bytes become the exact input bytes.
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(DecodeToUtf8, TurnsTheCodePagesDegreeSignIntoUtf8) {
    std::string utf8;
    // The literal is split before "E" because a hex escape swallows every following hex digit, and
    // "\xC6E" would be read as one escape.
    ASSERT_TRUE(DecodeToUtf8(Bytes("Astra 19.2\xA1\xC6"
                                   "E"),
                             "CP949", utf8)
                    .ok());
    EXPECT_EQ(utf8,
              "Astra 19.2\xC2\xB0"
              "E");
}

// The call still reports ok: bad bytes are replaced and decoding continues, rather than the whole
// call failing.
TEST(DecodeToUtf8, ReplacesInvalidAndCutSequencesAndGoesOn) {
    std::string utf8;
    // 0xFF starts no CP949 character; a lone lead byte at the end is cut off.
    ASSERT_TRUE(DecodeToUtf8(Bytes("A\xFF"
                                   "B\xA1"),
                             "CP949", utf8)
                    .ok());
    EXPECT_EQ(utf8,
              "A\xEF\xBF\xBD"
              "B\xEF\xBF\xBD");
}

TEST(DecodeToUtf8, Latin1KeepsEveryByteAndRoundTrips) {
    std::vector<uint8_t> all(256);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    std::string utf8;
    // Encoding names are matched without regard to case, as "latin1" here and "LATIN1" below show.
    ASSERT_TRUE(DecodeToUtf8(all, "latin1", utf8).ok());
    // Every byte value maps to a character, so no replacement sequence may appear.
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos);
    std::vector<uint8_t> back;
    ASSERT_TRUE(EncodeFromUtf8(utf8, "LATIN1", back).ok());
    EXPECT_EQ(back, all);
}

TEST(EncodeFromUtf8, WritesTheDegreeSignAsTheCodePagesPair) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeFromUtf8("13.0\xC2\xB0"
                               "E",
                               "CP949", bytes)
                    .ok());
    EXPECT_EQ(bytes, Bytes("13.0\xA1\xC6"
                           "E"));
}

TEST(EncodeFromUtf8, RefusesWhatTheEncodingCannotHold) {
    std::vector<uint8_t> bytes;
    // These cover the three ways encoding can fail: a character the target cannot hold, input that
    // is not UTF-8, and an unknown encoding name.
    EXPECT_FALSE(EncodeFromUtf8("\xE2\x82\xAC", "latin1", bytes).ok());  // the euro sign
    EXPECT_FALSE(EncodeFromUtf8("\xFF", "CP949", bytes).ok());           // not UTF-8
    EXPECT_FALSE(EncodeFromUtf8("A", "NO-SUCH-ENCODING", bytes).ok());
}

TEST(CodePageByName, KnowsTheBuiltInPagesAndProbesOthers) {
    CodePage page;
    ASSERT_TRUE(CodePageByName("cp949", page).ok());
    EXPECT_TRUE(page.IsLeadByte(0xA1));
    EXPECT_TRUE(page.IsLeadByte(0x81));  // CP949's extended range
    EXPECT_FALSE(page.IsLeadByte('A'));
    ASSERT_TRUE(CodePageByName("EUC-KR", page).ok());
    EXPECT_TRUE(page.IsLeadByte(0xA1));
    EXPECT_FALSE(page.IsLeadByte(0x81));  // not a lead byte in plain EUC-KR

    // Not built in: the converter tells which bytes open a character.
    ASSERT_TRUE(CodePageByName("EUC-JP", page).ok());
    EXPECT_TRUE(page.IsLeadByte(0x8E));
    EXPECT_TRUE(page.IsLeadByte(0xB0));
    EXPECT_FALSE(page.IsLeadByte(0x41));
    ASSERT_TRUE(CodePageByName("KOI8-R", page).ok());
    // A single-byte page opens no character with a lead byte. Streaming b names the failing byte
    // value.
    for (int b = 0; b < 256; ++b) EXPECT_FALSE(page.IsLeadByte(static_cast<uint8_t>(b))) << b;

    const Status unknown = CodePageByName("NO-SUCH-PAGE", page);
    EXPECT_FALSE(unknown.ok());
    // The error message must carry the unknown name, so a user can see what was refused.
    EXPECT_NE(unknown.message().find("NO-SUCH-PAGE"), std::string::npos);
}

TEST(FieldPrefix, NeverKeepsHalfADoubleByteCharacter) {
    const CodePage cp949;
    // "ab" then three Hangul syllables of two bytes each: a cut at 5 keeps "ab" and one syllable.
    const std::vector<uint8_t> name = Bytes("ab\xB0\xA1\xB0\xA2\xB0\xA3");
    // A cut at 5 would fall inside the second pair, bytes 4 and 5, so the prefix drops back to 4.
    // A cut at 6 sits on a pair boundary.
    EXPECT_EQ(FieldPrefix(name, 5, cp949), 4u);
    EXPECT_EQ(FieldPrefix(name, 6, cp949), 6u);
    // A limit past the end yields the whole name.
    EXPECT_EQ(FieldPrefix(name, 16, cp949), name.size());
    // In latin1 every byte stands alone, so 5 stays 5.
    EXPECT_EQ(FieldPrefix(name, 5, *CodePage::Named("latin1")), 5u);
}

TEST(FieldText, StopsAtTheFirstNulOrTheFieldsEnd) {
    const uint8_t padded[8] = {'T', 'V', 0, 'x', 0, 0, 0, 0};
    // Bytes after the first NUL, such as the 'x', are ignored.
    EXPECT_EQ(FieldText(padded, sizeof padded).size(), 2u);
    const uint8_t full[4] = {'N', 'e', 'w', 's'};
    // With no NUL, the text is the whole field, and nothing past the given size is read.
    EXPECT_EQ(FieldText(full, sizeof full).size(), 4u);
}

}  // namespace
}  // namespace sonvik::text
