// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Writes one example database per receiver model into the folder given on the
// command line: a few satellites at real orbital positions, their
// transponders, some dozens of programs, the fixed lists and two favourite
// groups. Each is built from scratch and laid out by the same BuildImage the
// editor saves with, so its checksums are the real ones.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/Conversion.h"
#include "database/ModelImage.h"
#include "link/Framing.h"

namespace {

using namespace sonvik;

constexpr char kDegree[] = "\xA1\xC6";  // the degree sign as the editor holds it

// diseqcPort is copied as-is into each satellite record by AddSatellites.
struct ExampleSatellite {
    std::string name;
    uint32_t diseqcPort;
};

struct ExampleTransponder {
    int satellite;
    uint16_t frequencyMhz;
    uint32_t polarization;  // 0 vertical, 1 horizontal
    uint16_t symbolRate;
};

// Array position is the satellite index that kTransponders refers to; the first entry becomes the
// selected satellite.
const ExampleSatellite kSatellites[] = {
    {std::string("Astra 19.2") + kDegree + "E", 3},
    {std::string("Hotbird 13.0") + kDegree + "E", 4},
    {std::string("Astra 28.2") + kDegree + "E", 5},
    {std::string("Thor 0.8") + kDegree + "W", 6},
    {std::string("Turksat 42.0") + kDegree + "E", 0},
};

// 15 transponders, with the first field indexing kSatellites. Together with three services each
// they give 45 programs, which is why there are 30 TV names and 15 radio names.
const ExampleTransponder kTransponders[] = {
    {0, 11494, 1, 22000}, {0, 11744, 1, 22000}, {0, 12188, 1, 27500}, {0, 10744, 1, 22000},
    {1, 10992, 0, 27500}, {1, 11013, 1, 27500}, {1, 11137, 1, 27500}, {1, 12597, 0, 29900},
    {2, 10773, 1, 23000}, {2, 11426, 1, 27500}, {3, 10778, 0, 30000}, {3, 11216, 0, 24500},
    {3, 12054, 0, 28000}, {4, 11096, 1, 30000}, {4, 11729, 0, 15000},
};

// Three services per transponder: two television programs and a radio one.
const char* const kTvNames[] = {
    "Alpen Eins",    "Nordsee TV",   "Euro News 24",   "Kino Plus",  "Sport Arena", "Kinderwelt",
    "Doku Kanal",    "Musik Box",    "Wetter Aktuell", "Reise TV",   "Kultur Zwei", "Auto Motor",
    "Koch Studio",   "Film Klassik", "Tier Welt",      "Nordic One", "Fjord TV",    "Bosporus TV",
    "Anadolu Haber", "Ege Film",     "Garten TV",      "Historia",   "Wissen Plus", "Comedy Box",
    "Serien Welt",   "Jugend TV",    "Regional West",  "Mode TV",    "Handel Live", "Technik TV",
};
const char* const kRadioNames[] = {
    "Radio Donau",  "Klassik FM", "Jazz Radio", "Radio Mare",  "Schlager 1",
    "Rock Antenne", "Info Radio", "Kinderfunk", "Radio Alpin", "Nordic Pop",
    "Oslo Radio",   "Radyo Ege",  "Radyo Bir",  "Chill Radio", "Dance FM",
};

void PutText(uint8_t* field, size_t length, std::string_view text) {
    // Zero-filled first, so shorter text is NUL-padded. Text as long as the field or longer is cut
    // at the field length with no NUL.
    std::memset(field, 0, length);
    std::memcpy(field, text.data(), std::min(length, text.size()));
}

// The header a receiver sends with its database, as the upload builds it.
void SetHeader(ChannelDatabase& db, ModelCode code) {
    // Header length argument is the image length minus the header, i.e. the payload that follows
    // it.
    BuildHeaderPacket(code, ImageLengthOf(code) - kHeaderSize, db.header.data());
}

void AddSatellites(ChannelDatabase& db) {
    int n = 0;
    for (const ExampleSatellite& entry : kSatellites) {
        SatelliteRecord& r = db.satellites[static_cast<size_t>(n)];
        r = SatelliteRecord{};
        // Reads settings, so SetSettings must run before this.
        r.setModeBits(db.settings.defaultModeBits());
        r.setInUse(1);
        r.setSelected(n == 0 ? 1 : 0);
        PutText(r.name, sizeof r.name, entry.name);
        r.setLnbType(1);  // universal
        r.setDiseqcPort(entry.diseqcPort);
        r.setTone22k(0);
        r.setLnbPower(1);
        // These are the usual universal-LNB local oscillator frequencies in MHz.
        r.lnbFreqLow = 9750;
        r.lnbFreqHigh = 10600;
        ++n;
    }
    db.satelliteCount = n;
}

void AddTransponders(ChannelDatabase& db) {
    int n = 0;
    for (const ExampleTransponder& entry : kTransponders) {
        // n++ in the index advances once per entry, so transponderCount ends at 15.
        TransponderRecord& r = db.transponders[static_cast<size_t>(n++)];
        r = TransponderRecord{};
        r.setSatelliteIndex(static_cast<uint32_t>(entry.satellite));
        r.setPolarization(entry.polarization);
        r.frequencyMhz = entry.frequencyMhz;
        r.symbolRate = entry.symbolRate;
        r.tpTag[0] = ' ';
    }
    db.transponderCount = n;
}

void AppendToGroup(FavoriteGroup& group, int program) {
    // count is the next free position and grows by one per call.
    group.programIndices[group.count++] = static_cast<uint16_t>(program);
}

void AddProgramsAndGroups(ChannelDatabase& db, bool storesTenAudioPids) {
    const char* const groupNames[] = {"TV", "Radio", "All", "News", "Sport"};
    int groupCount = 0;
    for (const char* name : groupNames) {
        // Five groups fill slots 0 to 4 in the order of groupNames; the favourites below use slots
        // 3 and 4.
        FavoriteGroup& g = db.groups[static_cast<size_t>(groupCount++)];
        g.count = 0;
        PutText(g.name, sizeof g.name, name);
    }
    FavoriteGroup& tv = db.groups[kTvListSlot];
    FavoriteGroup& radio = db.groups[kRadioListSlot];
    FavoriteGroup& all = db.groups[kAllProgramsSlot];

    int n = 0;
    // Runs over db.transponderCount, so AddTransponders must come first. Program index n equals
    // 3*t + j.
    for (int t = 0; t < db.transponderCount; ++t) {
        for (int j = 0; j < 3; ++j) {
            const bool isRadio = j == 2;
            ProgramRecord& p = db.programs[static_cast<size_t>(n)];
            p = ProgramRecord{};
            p.setTransponderIndex(static_cast<uint32_t>(t));
            p.setServiceType(isRadio ? kServiceRadio : kServiceTv);
            // Only TV programs can get 2. For example, t=2, j=1 gives (3 % 4) == 3, but t=1, j=2
            // is radio and gets 1.
            p.setCas(!isRadio && (t + j) % 4 == 3 ? 2 : 1);
            // Only program 4 (t=1, j=1, named kTvNames[3]) is locked and given age limit 18.
            p.setLock(t == 1 && j == 1 ? 1 : 0);
            p.setAgeLimit(t == 1 && j == 1 ? 18 : 0);
            const char* name = isRadio ? kRadioNames[t] : kTvNames[2 * t + j];
            PutText(p.name, sizeof p.name, name);

            // base is 0x100, 0x200 or 0x300 by j. For j=0 this gives video 0x1FF, audio 0x200 and
            // teletext 0x140. The same PIDs recur on each transponder.
            const uint16_t base = static_cast<uint16_t>(0x100 * (j + 1));
            p.pmtPid = static_cast<uint16_t>(0x64 + j);
            p.videoPid = isRadio ? kNullPid : static_cast<uint16_t>(base + 0xFF);
            p.audioPids[0] = static_cast<uint16_t>(base + 0x100);
            std::memcpy(p.audioLang[0], "deu", 3);
            // Some television programs carry a second language where the model stores one.
            const bool twoLanguages = !isRadio && j == 0 && storesTenAudioPids;
            if (twoLanguages) {
                p.audioPids[1] = static_cast<uint16_t>(base + 0x101);
                std::memcpy(p.audioLang[1], "eng", 3);
            }
            p.setAudioPidCount(twoLanguages ? 2 : 1);
            // Radio has no video PID, so its PCR comes with its audio.
            p.pcrPid = isRadio ? p.audioPids[0] : p.videoPid;
            p.teletextPid = isRadio ? kNullPid : static_cast<uint16_t>(base + 0x40);
            p.auxPid = kNullPid;
            // Distinct per program: t=2, j=1 gives 10000 + 200 + 2 = 10202.
            p.serviceId = static_cast<uint16_t>(10000 + 100 * t + j + 1);

            AppendToGroup(isRadio ? radio : tv, n);
            AppendToGroup(all, n);
            ++n;
        }
    }
    // Favourites: "Euro News 24", "Anadolu Haber", "Info Radio"; "Sport Arena", "Auto Motor".
    for (int program : {3, 27, 20}) AppendToGroup(db.groups[3], program);
    for (int program : {6, 16}) AppendToGroup(db.groups[4], program);

    // 15 transponders with three services each give 45.
    db.programCount = n;
    db.groupCount = groupCount;
}

void SetSettings(ChannelDatabase& db) {
    ReceiverSettings& s = db.settings;
    s.settingsWords[0] = 0x00010005;
    s.settingsWords[1] = 0x00000100;
    PutText(s.labelA, sizeof s.labelA, "DVB-S IRD");
    PutText(s.labelB, sizeof s.labelB, "V1.05");
    s.optionWordA = 0x00000201;  // defaultModeBits 1
    s.optionWordB = 0x00000015;
    s.optionBytesA[0] = 0x01;
    s.optionShorts[0] = 30;  // a sleep timer in minutes, say
    s.optionWordC = 0x00000001;
    s.extraShorts[0] = 1;
    // Each group gets its own index-derived values.
    for (int g = 0; g < kMaxGroups; ++g) {
        s.groupWords[g] = static_cast<uint16_t>(g);
        s.groupLongs[g] = 0x00010000u * static_cast<uint32_t>(g);
    }
    // The receiver's own table; any fixed content shows that it is carried.
    for (int i = 0; i < kExtendedBlockSize; ++i) {
        // Example of the pattern: i=0 gives 3, i=1 gives 10, and i=37 gives 262 & 0xFF = 6.
        s.extendedBlock[i] = static_cast<uint8_t>((i * 7 + 3) & 0xFF);
    }
    s.trailerWord = 0x00000001;
}

bool WriteExample(const std::string& folder, ModelCode code) {
    std::unique_ptr<ChannelDatabase> db = MakeChannelDatabase();
    // A model that cannot be selected writes no file and counts as a failure.
    if (!SelectModel(*db, code)) return false;
    SetHeader(*db, code);
    db->activeModel = code;
    // Order matters: settings before satellites (mode bits), and transponders before programs (the
    // loop bound).
    SetSettings(*db);
    AddSatellites(*db);
    AddTransponders(*db);
    // The compact program records of the other models keep one audio PID only.
    AddProgramsAndGroups(*db, code == kModel5 || code == kModel300005 || code == kModel400005);
    db->databaseLoaded = 1;

    std::vector<uint8_t> buffer(kWorkBufferSize, 0);
    // A default CodePage is passed; all the example text is already stored as bytes.
    const BuildResult built = BuildImage(*db, buffer, CodePage());
    if (!built.status.ok()) {
        std::cerr << "make_examples: " << ModelName(code) << ": " << built.status.message() << '\n';
        return false;
    }
    char name[64];
    // The file name carries the model code in hex; code 0x300005 gives "example-model300005.ird".
    std::snprintf(name, sizeof name, "/example-model%X.ird", code);
    const std::string path = folder + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(buffer.data()),
              static_cast<std::streamsize>(built.length));
    out.close();
    // Checked after close, so a failure to open, write or flush is reported.
    if (!out) {
        std::cerr << "make_examples: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_examples FOLDER\n";
        return 2;
    }
    bool ok = true;
    // WriteExample is called before && ok, so every model is still written after an earlier
    // failure. The exit code is 1 if any failed, or 2 for a wrong argument count.
    for (ModelCode code : kKnownModelCodes) ok = WriteExample(argv[1], code) && ok;
    return ok ? 0 : 1;
}
