// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Reading a satellites.xml: values converted to our units, entries skipped
// and merged, and the files refused with every problem on its line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "import/SatellitesXml.h"

namespace sonvik::testing {
namespace {

// Written as published lists are, with what they do now and then: entities,
// UTF-8 names, attributes we do not read, circular polarizations, an entry
// twice, values that do not fit.
constexpr char kList[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE satellites [ <!ENTITY tk "T&#252;rksat"> ]>
<!-- a hand-written list -->
<satellites>
	<sat name="19.2E Astra 1KR/1L/1M/1N" flags="1" position="192">
		<transponder frequency="10729000" symbol_rate="22000000" polarization="1" fec_inner="2" system="1" modulation="2"/>
		<transponder frequency="10743750" symbol_rate="21999500" polarization="0" fec_inner="3" />
		<transponder frequency="11700500" symbol_rate="27499499" polarization="0"/>
		<transponder frequency="12000000" symbol_rate="27500000" polarization="2"/>
		<transponder frequency="12100000" symbol_rate="27500000" polarization="3" is_id="1"/>
		<transponder frequency="10729400" symbol_rate="27500000" polarization="1"/>
		<transponder frequency="12000000" symbol_rate="30000000" polarization="0"/>
		<transponder frequency="10729000" symbol_rate="22000000" polarization="1"/>
		<transponder frequency="65535499" symbol_rate="0" polarization="0"/>
		<transponder frequency="65535500" symbol_rate="27500000" polarization="0"/>
		<transponder frequency="11000000" symbol_rate="-27500000" polarization="0"/>
		<transponder frequency="11000000" symbol_rate="27500000" polarization="4"/>
		<transponder frequency="+11000000" symbol_rate="27500000" polarization="0"/>
		<transponder frequency=" 11000000" symbol_rate="27500000" polarization="0"/>
		<transponder frequency="11000000" symbol_rate="27500000"/>
		<transponder frequency="99999999999999999999" symbol_rate="27500000" polarization="0"/>
		<note><transponder frequency="11500000" symbol_rate="27500000" polarization="0"/></note>
	</sat>
	<sat name="31.0E &tk; 5A &amp; 5B" position="310">
		<transponder frequency="10960000" symbol_rate="30000000" polarization="0"/>
	</sat>
	<sat name="0.8W Thor 5/6/7 – Intelsat 10-02" position="-8"/>
	<sat name="19.2E again" position="192">
		<transponder frequency="10700000" symbol_rate="22000000" polarization="0"/>
	</sat>
	<group><sat name="nested" position="100"/></group>
	<transponder frequency="10700000" symbol_rate="22000000" polarization="0"/>
</satellites>
)";

struct Expected {
    int line;
    int mhz;
    int rate;
    int pol;
    std::vector<uint16_t> others;
    bool operator==(const Expected&) const = default;
};

void PrintTo(const Expected& e, std::ostream* os) {
    *os << "{line " << e.line << ", " << e.mhz << " MHz, " << e.rate << ", pol " << e.pol << ", "
        << e.others.size() << " other rates}";
}

std::vector<Expected> Transponders(const ListedSatellite& sat) {
    std::vector<Expected> out;
    for (const ListedTransponder& t : sat.transponders) {
        out.push_back({t.line, t.frequencyMhz, t.symbolRate, t.polarization, t.otherSymbolRates});
    }
    return out;
}

TEST(SatellitesXml, ReadsConvertsSkipsAndMerges) {
    TransponderList list;
    const Status status = ReadSatellitesXml(kList, list);
    ASSERT_TRUE(status.ok()) << status.message();

    EXPECT_EQ(list.satelliteElements, 4);   // the nested one is no child of the root
    ASSERT_EQ(list.satellites.size(), 3u);  // the second at 19.2E does not count
    const ListedSatellite& astra = list.satellites[0];
    EXPECT_EQ(astra.name, "19.2E Astra 1KR/1L/1M/1N");
    EXPECT_EQ(astra.position, 192);
    EXPECT_EQ(astra.line, 5);
    // Ours: 0 vertical, 1 horizontal; circular left as horizontal, right as
    // vertical. Half a unit rounds up. 10729.4 MHz is 10729 again, and
    // 12000 MHz horizontal is the circular-left one again.
    EXPECT_EQ(Transponders(astra), (std::vector<Expected>{
                                       {6, 10729, 22000, 0, {27500}},
                                       {7, 10744, 22000, 1, {}},
                                       {8, 11701, 27499, 1, {}},
                                       {9, 12000, 27500, 1, {30000}},
                                       {10, 12100, 27500, 0, {}},
                                       {14, 65535, 0, 1, {}},
                                   }));
    EXPECT_EQ(list.duplicates, 3);
    EXPECT_EQ(list.skipped, 7);
    // The 7 are the 6 kept at Astra plus the one at Türksat. The transponder under the repeated
    // 19.2E entry adds none, and neither does the one directly under <satellites>.
    EXPECT_EQ(list.transponders, 7);

    // &tk; comes from the internal DTD subset and carries &#252; inside it. &amp; becomes a plain
    // ampersand.
    EXPECT_EQ(list.satellites[1].name, "31.0E Türksat 5A & 5B");
    EXPECT_EQ(list.satellites[1].position, 310);
    // The en dash, written as UTF-8 in the file, comes through unchanged. A <sat> with no
    // transponders is still listed.
    EXPECT_EQ(list.satellites[2].name, "0.8W Thor 5/6/7 – Intelsat 10-02");
    EXPECT_EQ(list.satellites[2].position, -8);
    EXPECT_TRUE(list.satellites[2].transponders.empty());
}

// One file that must be refused, with the start of each line its message must have, in the order
// given.
struct Refusal {
    const char* name;
    const char* xml;
    std::vector<std::string> problems;  // each line of the message starts with one
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

const Refusal kRefusals[] = {
    {"NotXml", "19.2E Astra\n", {"line 1: the file is not well-formed XML ("}},
    {"Empty", "", {"line 1: the file is not well-formed XML (no element found)"}},
    {"BareAmpersand",
     "<satellites>\n<sat name=\"Astra & Eutelsat\" position=\"192\"/>\n</satellites>\n",
     {"line 2: the file is not well-formed XML ("}},
    {"Unclosed",
     "<satellites>\n<sat name=\"Astra\" position=\"192\">\n</satellites>\n",
     {"line 3: the file is not well-formed XML (mismatched tag)"}},
    {"NoSatellitesRoot",
     "<?xml version=\"1.0\"?>\n<transponders>\n<sat position=\"192\"/>\n</transponders>\n",
     {"line 2: the root element is <transponders>, not <satellites>"}},
    {"SatsWithoutNumericPositions",
     "<satellites>\n"
     "<sat name=\"A\" position=\"192\"/>\n"
     "<sat name=\"B\"/>\n"
     "<sat name=\"C\" position=\"19.2\"/>\n"
     "<sat name=\"D\" position=\"+130\"/>\n"
     "<sat name=\"E\" position=\"36001\"/>\n"
     "</satellites>\n",
     {"line 3: <sat> without a numeric position", "line 4: <sat> without a numeric position",
      "line 5: <sat> without a numeric position",
      "line 6: <sat> position 36001 is beyond a full circle (at most 3600 tenths either way)"}},
    {"ProblemsBeforeTheXmlBreaks",
     "<satellites>\n<sat name=\"B\"/>\n<sat name=\"C\" position=\"1\">\n",
     {"line 2: <sat> without a numeric position", "line 4: the file is not well-formed XML ("}},
};

class SatellitesXmlRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(SatellitesXmlRefusal, EveryProblemOnItsLineAndTheListUntouched) {
    TransponderList list;
    // The list starts with a marker count and one satellite, so the checks at the end can show
    // that a refused file leaves it exactly as it was.
    list.satelliteElements = 99;
    list.satellites.push_back(ListedSatellite{1, 7, "kept", {}});
    const Status status = ReadSatellitesXml(GetParam().xml, list);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.code(), StatusCode::kRefused);
    std::vector<std::string> lines;
    std::string message = status.message();
    // Each pass cuts off one line up to its newline. The piece after the last newline, or the
    // whole message if there is none, is added after the loop.
    for (size_t at; (at = message.find('\n')) != std::string::npos; message.erase(0, at + 1)) {
        lines.push_back(message.substr(0, at));
    }
    lines.push_back(message);
    // The counts must match first, so the loop below never indexes past problems.
    ASSERT_EQ(lines.size(), GetParam().problems.size()) << status.message();
    for (size_t i = 0; i < lines.size(); ++i) {
        // rfind from position 0 can only match at position 0, so this is a starts-with test.
        EXPECT_EQ(lines[i].rfind(GetParam().problems[i], 0), 0u)
            << lines[i] << "\ndoes not start with\n"
            << GetParam().problems[i];
    }
    EXPECT_EQ(list.satelliteElements, 99);
    ASSERT_EQ(list.satellites.size(), 1u);
    EXPECT_EQ(list.satellites[0].name, "kept");
}

// Each instance takes its case's name, so the names in kRefusals must be unique and valid as gtest
// names.
INSTANTIATE_TEST_SUITE_P(Files, SatellitesXmlRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace sonvik::testing
