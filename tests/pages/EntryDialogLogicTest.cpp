// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The entry dialogs' checks and take-over, through fake controls.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "tests/pages/PageFakes.h"
#include "ui/logic/FieldExchange.h"
#include "text/CodePageTextCodec.h"

namespace sonvik::testing {
namespace {

// A typed text as a test name: blanks and signs spelled out, "Empty" for none.
std::string Spelled(std::string_view text) {
    // A gtest name must be non-empty and made of letters, digits and underscores, so the empty
    // text gets a word of its own and blanks and signs are spelled out. Other characters, such as
    // digits and letters, are kept as they are: " \t0\t " becomes "SpaceTab0TabSpace".
    if (text.empty()) return "Empty";
    std::string name;
    for (char c : text) {
        switch (c) {
            case ' ':
                name += "Space";
                break;
            case '\t':
                name += "Tab";
                break;
            case '-':
                name += "Minus";
                break;
            case '+':
                name += "Plus";
                break;
            default:
                name += c;
        }
    }
    return name;
}

// One typed frequency with the message expected for it, or with the value it must parse to when
// accepted.
struct NumberCase {
    const char* text;
    const char* message;  // nullptr: accepted
    uint16_t value;
};
// Prints the case as its quoted text in gtest's output.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}
class NumberField : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberField, TransponderFrequencyTakeOver) {
    FocusTracker focus;
    FakeEdit satellite(focus, "Satellite"), frequency(focus, "Frequency(Mhz)"),
        symbolRate(focus, "Symbol Rate");
    FakeCombo polarization(focus, "Polarization", PolarizationItems());
    FakeMessages messages;
    TransponderInfoDialogLogic dialog;
    dialog.frequency = 11000;
    dialog.symbolRate = 27500;
    // Polarization 3 has no item, so Show leaves the combo with no current item (-1).
    dialog.polarization = 3;  // no item
    const TransponderInfoDialogLogic::Controls controls{&satellite, &frequency, &symbolRate,
                                                      &polarization};
    dialog.Show(controls);
    EXPECT_EQ(polarization.current, -1);
    EXPECT_EQ(frequency.text, "11000");

    frequency.text = GetParam().text;
    // A valid symbol rate is typed, so that only the frequency text decides the outcome.
    symbolRate.text = "22000";
    const bool ok = dialog.TakeOver(controls, messages);
    // The polarization combo is read before the frequency is checked, so -1 is stored even when
    // the frequency is refused.
    EXPECT_EQ(dialog.polarization, -1);  // taken over first, whatever follows
    if (GetParam().message == nullptr) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(dialog.frequency, GetParam().value);
        EXPECT_EQ(dialog.symbolRate, 22000);
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(messages.shown, (std::vector<std::string>{GetParam().message}));
        EXPECT_EQ(focus.focused, "Frequency(Mhz)");
        // On refusal, neither the frequency nor the symbol rate is taken over, and focus goes to
        // the rejected field.
        EXPECT_EQ(dialog.frequency, 11000);
        EXPECT_EQ(dialog.symbolRate, 27500);
    }
}

// Blanks and tabs around the digits, and leading zeros, are accepted. A sign, an inner blank or a
// letter gives the generic message. Digits above 65535 give the range message, and 4294967296 is
// refused like 65536.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberField,
    ::testing::Values(NumberCase{"65535", nullptr, 65535}, NumberCase{" \t0\t ", nullptr, 0},
                      NumberCase{"00012", nullptr, 12},
                      NumberCase{"65536", "Please enter an integer between 0 and 65535.", 0},
                      NumberCase{"4294967296", "Please enter an integer between 0 and 65535.", 0},
                      NumberCase{"", "Please enter a positive integer.", 0},
                      NumberCase{"  ", "Please enter a positive integer.", 0},
                      NumberCase{"-5", "Please enter a positive integer.", 0},
                      NumberCase{"+5", "Please enter a positive integer.", 0},
                      NumberCase{"1 2", "Please enter a positive integer.", 0},
                      NumberCase{"12a", "Please enter a positive integer.", 0}),
    [](const auto& param) { return "Text" + Spelled(param.param.text); });

// The limit counts bytes of the encoded name, so one two-byte character can push a name of 16
// characters over it.
TEST(NameDialog, CountsCodePageBytesUpTo16) {
    FocusTracker focus;
    FakeEdit name(focus, "Name");
    FakeMessages messages;
    FakeCodec codec;
    NameDialogLogic dialog(codec);
    const NameDialogLogic::Controls controls{&name};
    dialog.Show(controls);
    EXPECT_EQ(name.text, "");
    EXPECT_TRUE(dialog.TakeOver(controls, messages));  // an empty name is accepted

    name.text = std::string("ABCDEFGHIJKLMN") + kGa;  // 16 bytes
    EXPECT_TRUE(dialog.TakeOver(controls, messages));
    EXPECT_EQ(dialog.NameBytes().size(), 16u);

    name.text = std::string("ABCDEFGHIJKLMNO") + kGa;  // 16 characters, 17 bytes
    EXPECT_FALSE(dialog.TakeOver(controls, messages));
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Please enter no more than 16 characters."}));
    EXPECT_EQ(focus.focused, "Name");
    // A refused name leaves the last accepted text in place.
    EXPECT_EQ(dialog.name, std::string("ABCDEFGHIJKLMN") + kGa);
}

// Three satellites. S2 owns transponders 0 and 2, S0 owns transponder 1, and S1 owns none.
class ProgramDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* s : {"S0", "S1", "S2"}) b.Satellite(s);
        b.Transponder(2, 11000, 27500, 1);
        b.Transponder(0, 12000, 22000, 0);
        b.Transponder(2, 11100, 27500, 2);
        // The controls are listed in the order the dialog's Controls aggregate takes them.
        controls = {&satellite, &transponder, &name, &type, &age,   &cas, &lock,
                    &video,     &audio,       &pcr,  &sid,  &ttext, &pmt};
    }

    DbBuilder b;
    FocusTracker focus;
    FakeMessages messages;
    FakeCodec codec;
    FakeCombo satellite{focus, "Satellite"}, transponder{focus, "Transponder"};
    FakeCombo type{focus, "Type", ServiceTypeItems()}, age{focus, "Age Limit", AgeLimitItems()};
    FakeEdit name{focus, "Name"}, video{focus, "Video PID"}, audio{focus, "Audio PID"},
        pcr{focus, "PCR PID"}, sid{focus, "Service ID"}, ttext{focus, "TText PID"},
        pmt{focus, "PMT"};
    FakeCheck cas{focus, "CAS"}, lock{focus, "LOCK"};
    ProgramInfoDialogLogic::Controls controls;
};

TEST_F(ProgramDialogTest, PreselectsTheOwnerOfTheFirstTransponder) {
    ProgramInfoDialogLogic dialog(*b.db, codec);
    dialog.Initialize(controls);
    EXPECT_EQ(satellite.items, (std::vector<std::string>{"S0", "S1", "S2"}));
    // Transponder 0, the first in the table, belongs to S2. So S2 is preselected, and only its
    // transponders are listed, in table order.
    EXPECT_EQ(satellite.current, 2);
    EXPECT_EQ(transponder.items,
              (std::vector<std::string>{"Freq : 11000 Mhz, Sym : 27500, Polor : Hor",
                                        "Freq : 11100 Mhz, Sym : 27500, Polor : Auto"}));
    EXPECT_EQ(transponder.current, 0);
    EXPECT_EQ(dialog.chosenTransponder, 0);
    EXPECT_EQ(type.current, 0);
    EXPECT_EQ(age.current, 0);
    EXPECT_EQ(video.text, "0");

    transponder.SetCurrentIndex(1);
    dialog.OnTransponderChanged(controls);
    // The combo index is mapped back to the table: item 1 of S2's list is transponder 2.
    EXPECT_EQ(dialog.chosenTransponder, 2);

    // Another satellite, box 1067 untouched: its first transponder.
    satellite.SetCurrentIndex(0);
    dialog.OnSatelliteChanged(controls);
    // Choosing S0 lists its only transponder, table index 1, and selects it.
    EXPECT_EQ(dialog.chosenTransponder, 1);
    name.text = "News";
    video.text = "512";
    cas.checked = true;
    EXPECT_TRUE(dialog.TakeOver(controls, messages));
    EXPECT_EQ(dialog.name, "News");
    EXPECT_EQ(dialog.videoPid, 512);
    EXPECT_TRUE(dialog.cas);
}

TEST_F(ProgramDialogTest, OkIsRefusedWhileTheChosenSatelliteHasNoTransponder) {
    ProgramInfoDialogLogic dialog(*b.db, codec);
    dialog.Initialize(controls);
    satellite.SetCurrentIndex(1);
    dialog.OnSatelliteChanged(controls);
    EXPECT_TRUE(transponder.items.empty());
    EXPECT_FALSE(dialog.TakeOver(controls, messages));
    EXPECT_EQ(messages.shown, (std::vector<std::string>{kNoTransponderMessage}));
    // The refusal puts focus on the satellite combo, where a satellite that has transponders can
    // be chosen.
    EXPECT_EQ(focus.focused, "Satellite");
}

TEST_F(ProgramDialogTest, AnEmptyTransponderTableLeavesNothingToChoose) {
    DbBuilder bare;
    bare.Satellite("Only");
    ProgramInfoDialogLogic dialog(*bare.db, codec);
    dialog.Initialize(controls);
    // With no transponders at all, the only satellite is still selected, but OK is refused.
    EXPECT_EQ(satellite.current, 0);
    EXPECT_FALSE(dialog.TakeOver(controls, messages));
}

TEST_F(ProgramDialogTest, OnlyTheFirst200TranspondersAreOffered) {
    // S2 then owns 212 transponders. The list is cut at 200, both in the combo and in the dialog's
    // own item list.
    for (int i = 0; i < 210; ++i) b.Transponder(2, 3000 + i);
    ProgramInfoDialogLogic dialog(*b.db, codec);
    dialog.Initialize(controls);
    EXPECT_EQ(transponder.Count(), 200);
    EXPECT_EQ(dialog.transponderItems().size(), 200u);
}

// The caller's list check keeps the dialog open, with what was typed, on the type.
TEST_F(ProgramDialogTest, OkIsRefusedForATypeWhoseListIsFull) {
    ProgramInfoDialogLogic dialog(*b.db, codec);
    // The check gets the chosen service type and a 16-bit value. It returns a message to refuse,
    // or an empty string to accept.
    dialog.listFull = [](int serviceType, uint16_t) {
        return serviceType == kServiceTv ? std::string("TV full") : std::string();
    };
    dialog.Initialize(controls);
    name.text = "News";
    type.SetCurrentIndex(kServiceTv);
    EXPECT_FALSE(dialog.TakeOver(controls, messages));
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"TV full"}));
    // The type combo gets focus and the typed name stays, so picking another type is enough to
    // succeed.
    EXPECT_EQ(focus.focused, "Type");
    EXPECT_EQ(name.text, "News");
    type.SetCurrentIndex(kServiceRadio);
    EXPECT_TRUE(dialog.TakeOver(controls, messages));
}

TEST_F(ProgramDialogTest, PidsTakeOverInOrderAndStopAtTheRejectedOne) {
    ProgramInfoDialogLogic dialog(*b.db, codec);
    dialog.Initialize(controls);
    cas.checked = true;
    age.SetCurrentIndex(18);
    audio.text = "200";
    name.text = "Film";
    pcr.text = "x";  // rejected: PMT, Service ID, TText and Video keep theirs
    pmt.text = "7";
    video.text = "70000";
    EXPECT_FALSE(dialog.TakeOver(controls, messages));
    EXPECT_EQ(focus.focused, "PCR PID");
    EXPECT_TRUE(dialog.cas);
    EXPECT_EQ(dialog.ageLimit, 18);
    EXPECT_EQ(dialog.audioPid, 200);
    EXPECT_EQ(dialog.name, "Film");
    // Every field read before PCR kept what was typed. PMT, which is read only after PCR, still
    // holds 0.
    EXPECT_EQ(dialog.pmtPid, 0);

    pcr.text = "5";
    messages.shown.clear();
    // On the second pass, PCR and PMT are taken over, and then the video PID 70000 stops the
    // take-over with the range message.
    EXPECT_FALSE(dialog.TakeOver(controls, messages));  // the video PID is out of range
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Please enter an integer between 0 and 65535."}));
    EXPECT_EQ(focus.focused, "Video PID");
    EXPECT_EQ(dialog.pmtPid, 7);
}

}  // namespace
}  // namespace sonvik::testing

namespace sonvik::testing {
namespace {

TEST(CodePageTextCodec, ShowsCp949DegreeSignsAndCountsCodePageBytes) {
    CodePageTextCodec codec;
    // The 21-byte field is zero after 'E', and the displayed text ends there.
    const uint8_t field[21] = {'1', '3', '.', '0', 0xA1, 0xC6, 'E'};
    EXPECT_EQ(codec.ToDisplay(field, sizeof field), std::string("13.0") + kDegree + "E");
    EXPECT_EQ(codec.FromDisplay(std::string("13.0") + kDegree + "E"),
              (std::vector<uint8_t>{'1', '3', '.', '0', 0xA1, 0xC6, 'E'}));
    // kGa takes two code-page bytes.
    EXPECT_EQ(codec.FromDisplay(kGa), (std::vector<uint8_t>{0xB0, 0xA1}));
    // Unterminated 16-byte name: bounded by the field.
    const uint8_t full[16] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H',
                              'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'};
    // All 16 bytes are shown, and nothing past the field is read.
    EXPECT_EQ(codec.ToDisplay(full, sizeof full), "ABCDEFGHIJKLMNOP");
    // A character the code page lacks becomes '?', the rest goes on.
    EXPECT_EQ(codec.FromDisplay("a\xF0\x9F\x98\x80z"), (std::vector<uint8_t>{'a', '?', 'z'}));
}

// "Move To Position...": a place from 1 to the list's count, nothing else.
struct PositionCase {
    // One typed position with the expected message, or with the position the dialog holds
    // afterwards, which stays 2 on refusal.
    const char* text;
    const char* message;  // nullptr: accepted
    int position;
};
void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}
class PositionField : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionField, TakesAPlaceWithinTheList) {
    FocusTracker focus;
    FakeEdit field(focus, "Position");
    FakeMessages messages;
    // The list holds 5 entries, so the places 1 to 5 are accepted.
    PositionDialogLogic dialog(5);
    dialog.position = 2;
    // Show writes the current position into the field as text.
    dialog.Show({&field});
    EXPECT_EQ(field.text, "2");
    field.text = GetParam().text;
    const bool ok = dialog.TakeOver({&field}, messages);
    EXPECT_EQ(ok, GetParam().message == nullptr);
    EXPECT_EQ(messages.shown, GetParam().message ? std::vector<std::string>{GetParam().message}
                                                 : std::vector<std::string>{});
    // A refused text leaves the starting position, 2.
    EXPECT_EQ(dialog.position, GetParam().position);
}

// 0 and 6 lie just outside the list and give the range message naming its bounds. Empty text and
// letters give the generic message.
INSTANTIATE_TEST_SUITE_P(
    Texts, PositionField,
    ::testing::Values(PositionCase{"1", nullptr, 1}, PositionCase{" 5 ", nullptr, 5},
                      PositionCase{"0", "Please enter an integer between 1 and 5.", 2},
                      PositionCase{"6", "Please enter an integer between 1 and 5.", 2},
                      PositionCase{"", "Please enter a positive integer.", 2},
                      PositionCase{"x", "Please enter a positive integer.", 2}),
    [](const auto& param) { return "Text" + Spelled(param.param.text); });

}  // namespace
}  // namespace sonvik::testing
