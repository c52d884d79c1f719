// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers
//
// Texts that state a count: irdtool, which installs no translator, prints the
// English text as written; the editor's translator gets the count to pick the
// form from.
#include <gtest/gtest.h>

#include <string>

#include "database/ReferenceOrder.h"
#include "database/Texts.h"

namespace sonvik {
namespace {

struct Untranslated {
    const char* text;
    int n;
    const char* expected;
};

TEST(TranslatePlural, WithoutATranslatorTheCountReplacesEveryPercentN) {
    SetTranslator(nullptr);
    const Untranslated cases[] = {
        {"%n programs", 1, "1 programs"},  // irdtool's English stays as written
        {"%n programs", 0, "0 programs"},
        {"%n of %n", 12, "12 of 12"},
        {"%1 of %n, 100%", 3, "%1 of 3, 100%"},  // %1 and a lone % are left for FormatText
        {"%n%n", 10, "1010"},
        {"no count", 7, "no count"},
    };
    for (const Untranslated& c : cases)
        EXPECT_EQ(TranslatePlural(c.text, c.n), c.expected) << c.text;
    EXPECT_EQ(TranslatePluralFormat("%1 of %n", 4, {"2"}), "2 of 4");
}

// A translator with English's two forms, as the editor's Qt one gives them.
std::string EnglishForms(const char* context, const char* text, int n) {
    std::string out = text;
    if (n < 0) {
        // Appended, not added: GCC 12 at -O3 misreads "[" + string as an overlap.
        std::string tagged = "[";
        tagged.append(context).append("] ").append(out);
        return tagged;
    }
    if (n == 1) {
        const size_t plural = out.find("programs");
        if (plural != std::string::npos) out.erase(plural + 7, 1);
    }
    const size_t at = out.find("%n");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(n));
    return out;
}

TEST(TranslatePlural, TheTranslatorGetsTheCountAndPlainTextsNone) {
    SetTranslator(&EnglishForms);
    EXPECT_EQ(OrderResultText({1, 1}), "1 of 1 program placed by the reference list");
    EXPECT_EQ(OrderResultText({1, 3}), "1 of 3 programs placed by the reference list");
    EXPECT_EQ(Translate("Hor"), "[sonvik] Hor");
    SetTranslator(nullptr);
    EXPECT_EQ(OrderResultText({1, 1}), "1 of 1 programs placed by the reference list");
    EXPECT_EQ(Translate("Hor"), "Hor");
}

}  // namespace
}  // namespace sonvik
