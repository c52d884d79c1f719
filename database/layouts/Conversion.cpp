// The procedure all seven layouts share. Everything model-specific comes from
// the ModelLayout tables; the few rules that differ are flags there.
#include "database/Conversion.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "database/ByteOrder.h"
#include "database/Crc32Mpeg.h"
#include "database/ModelImage.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {
namespace {

constexpr uint32_t kCrcInitial = 0xFFFFFFFFu;
constexpr uint32_t kOptionWordBCarried = 0x07FFFFFFu;  // bits 0-26
constexpr uint8_t kReceiverDegree = 0xBA;
constexpr uint8_t kDegreeLead = 0xA1;
constexpr uint8_t kDegreeTrail = 0xC6;

// Settings core offsets shared by every layout.
constexpr int kGroupCountAt = 42;
constexpr int kSatelliteCountAt = 50;
constexpr int kTransponderCountAt = 52;
constexpr int kProgramCountAt = 54;

size_t TextLength(const uint8_t* text, size_t field) {
    const void* nul = std::memchr(text, 0, field);
    return nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - text) : field;
}

// The name rule: the text up to its first NUL, at most `length` bytes, the
// rest of the `length` bytes NUL.
void MoveName(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField) {
    const size_t n = std::min(TextLength(source, sourceField), length);
    std::memcpy(target, source, n);
    std::memset(target + n, 0, length - n);
}

// Labels move up to and including their NUL; what follows it stays.
void MoveLabel(uint8_t* target, const uint8_t* source, size_t field) {
    for (size_t i = 0; i < field; ++i) {
        target[i] = source[i];
        if (source[i] == 0) break;
    }
}

// Receiver name to common name: every receiver degree byte becomes the
// two-byte degree sign. A result longer than the field loses its tail, but
// never half a character: a degree sign that would be cut in two is dropped.
void MoveNameFromReceiver(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField,
                          const CodePage& codePage) {
    const size_t n = TextLength(source, sourceField);
    uint8_t grown[2 * kSatelliteNameLength];
    size_t g = 0;
    for (size_t i = 0; i < n;) {
        if (source[i] == kReceiverDegree) {
            grown[g++] = kDegreeLead;
            grown[g++] = kDegreeTrail;
            i += 1;
        } else if (codePage.IsLeadByte(source[i]) && i + 1 < n) {
            grown[g++] = source[i];
            grown[g++] = source[i + 1];
            i += 2;
        } else {
            grown[g++] = source[i++];
        }
    }
    const size_t keep = g <= length ? g : codePage.WholeCharacterPrefix(grown, g, length);
    std::memcpy(target, grown, keep);
    std::memset(target + keep, 0, length - keep);
}

// Common name to receiver name: every two-byte degree sign that starts a
// character becomes the receiver's single degree byte.
void MoveNameToReceiver(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField,
                        const CodePage& codePage) {
    const size_t n = TextLength(source, sourceField);
    uint8_t shrunk[kSatelliteNameLength];
    size_t s = 0;
    for (size_t i = 0; i < n;) {
        if (source[i] == kDegreeLead && i + 1 < n && source[i + 1] == kDegreeTrail) {
            shrunk[s++] = kReceiverDegree;
            i += 2;
        } else if (codePage.IsLeadByte(source[i]) && i + 1 < n) {
            shrunk[s++] = source[i];
            shrunk[s++] = source[i + 1];
            i += 2;
        } else {
            shrunk[s++] = source[i++];
        }
    }
    MoveName(target, length, shrunk, s);
}

uint32_t Merge(uint32_t keep, uint32_t take, uint32_t takenBits) {
    return (keep & ~takenBits) | (take & takenBits);
}

uint32_t Count(uint32_t count, uint32_t limit) {
    return std::min(count, limit);
}

// ---- settings ---------------------------------------------------------------

void SettingsToDatabase(const ModelLayout& layout, const uint8_t* b, ReceiverSettings& s) {
    for (int k = 0; k < 3; ++k) s.settingsWords[k] = GetLE32(b + 4 * k);
    MoveLabel(s.labelA, b + 12, sizeof s.labelA);
    MoveLabel(s.labelB, b + 24, sizeof s.labelB);
    s.optionWordA = GetLE32(b + 32);
    s.optionWordB = Merge(s.optionWordB, GetLE32(b + 36), kOptionWordBCarried);
    std::memcpy(s.optionBytesA, b + 40, sizeof s.optionBytesA);
    s.groupCount = b[kGroupCountAt];
    s.currentGroup = b[43];
    std::memcpy(s.optionBytesB, b + 44, sizeof s.optionBytesB);
    s.satelliteCount = GetLE16(b + kSatelliteCountAt);
    s.transponderCount = GetLE16(b + kTransponderCountAt);
    s.programCount = GetLE16(b + kProgramCountAt);
    s.currentSatellite = GetLE16(b + 56);
    s.currentTransponder = GetLE16(b + 58);
    s.currentProgram = GetLE16(b + 60);
    for (int k = 0; k < 4; ++k) s.optionShorts[k] = GetLE16(b + 62 + 2 * k);
    std::memcpy(s.optionBytesC, b + 70, sizeof s.optionBytesC);
    s.optionWordC = GetLE32(b + 84);

    const SettingsFormat& f = layout.settings;
    if (f.extendedBlockAt != kAbsent) {
        std::memcpy(s.extendedBlock, b + f.extendedBlockAt, sizeof s.extendedBlock);
    }
    if (f.extraShortsAt != kAbsent) {
        for (int k = 0; k < 2; ++k) s.extraShorts[k] = GetLE16(b + f.extraShortsAt + 2 * k);
    }
    for (uint32_t g = 0; g < layout.maxGroups(); ++g) {
        s.groupWords[g] = GetLE16(b + f.groupWordsAt + 2 * g);
        s.groupLongs[g] = GetLE32(b + f.groupLongsAt + 4 * g);
    }
}

void SettingsToImage(const ModelLayout& layout, const ReceiverSettings& s, uint8_t* b) {
    for (int k = 0; k < 3; ++k) PutLE32(b + 4 * k, s.settingsWords[k]);
    MoveLabel(b + 12, s.labelA, sizeof s.labelA);
    MoveLabel(b + 24, s.labelB, sizeof s.labelB);
    PutLE32(b + 32, s.optionWordA);
    PutLE32(b + 36, Merge(GetLE32(b + 36), s.optionWordB, kOptionWordBCarried));
    std::memcpy(b + 40, s.optionBytesA, sizeof s.optionBytesA);
    b[kGroupCountAt] = s.groupCount;
    b[43] = s.currentGroup;
    std::memcpy(b + 44, s.optionBytesB, sizeof s.optionBytesB);
    PutLE16(b + kSatelliteCountAt, s.satelliteCount);
    PutLE16(b + kTransponderCountAt, s.transponderCount);
    PutLE16(b + kProgramCountAt, s.programCount);
    PutLE16(b + 56, s.currentSatellite);
    PutLE16(b + 58, s.currentTransponder);
    PutLE16(b + 60, s.currentProgram);
    for (int k = 0; k < 4; ++k) PutLE16(b + 62 + 2 * k, s.optionShorts[k]);
    std::memcpy(b + 70, s.optionBytesC, sizeof s.optionBytesC);
    PutLE32(b + 84, s.optionWordC);

    const SettingsFormat& f = layout.settings;
    if (f.extendedBlockAt != kAbsent) {
        std::memcpy(b + f.extendedBlockAt, s.extendedBlock, sizeof s.extendedBlock);
    }
    if (f.extraShortsAt != kAbsent) {
        for (int k = 0; k < 2; ++k) PutLE16(b + f.extraShortsAt + 2 * k, s.extraShorts[k]);
    }
    for (uint32_t g = 0; g < layout.maxGroups(); ++g) {
        PutLE16(b + f.groupWordsAt + 2 * g, s.groupWords[g]);
        PutLE32(b + f.groupLongsAt + 4 * g, s.groupLongs[g]);
    }
}

// ---- records ----------------------------------------------------------------

void TransponderToDatabase(const uint8_t* r, TransponderRecord& t) {
    t.word = GetLE32(r);
    t.frequencyMhz = GetLE16(r + 4);
    t.symbolRate = GetLE16(r + 6);
    t.tpExtra4 = GetLE16(r + 8);
    t.tpExtra5 = GetLE16(r + 10);
    t.tpExtra6 = GetLE16(r + 12);
    t.tpTag[0] = r[14];
    t.tpTag[1] = r[15];
}

void TransponderToImage(const TransponderRecord& t, uint8_t* r) {
    PutLE32(r, t.word);
    PutLE16(r + 4, t.frequencyMhz);
    PutLE16(r + 6, t.symbolRate);
    PutLE16(r + 8, t.tpExtra4);
    PutLE16(r + 10, t.tpExtra5);
    PutLE16(r + 12, t.tpExtra6);
    r[14] = t.tpTag[0];
    r[15] = t.tpTag[1];
}

void SatelliteToDatabase(const ModelLayout& layout, const uint8_t* r, SatelliteRecord& sat,
                         const CodePage& codePage) {
    const SatelliteFormat& f = layout.satellite;
    const uint32_t state = GetLE32(r);
    sat.stateWord = Merge(sat.stateWord, state, f.stateMask);
    if (f.satExtra3At != kAbsent) sat.satExtra3 = GetLE16(r + f.satExtra3At);
    if (f.satExtra4At != kAbsent) sat.satExtra4 = r[f.satExtra4At];
    if (f.satExtra4InBit22) sat.satExtra4 = static_cast<uint8_t>((state >> 22) & 1u);
    const size_t length = layout.satelliteNameLength();
    if (f.degreeSignRule) {
        MoveNameFromReceiver(sat.name, length, r + f.nameAt, length, codePage);
    } else {
        MoveName(sat.name, length, r + f.nameAt, length);
    }
    // A shorter layout's name must not show the tail of a longer one loaded before.
    std::memset(sat.name + length, 0, sizeof sat.name - length);
    sat.lnbWord = Merge(sat.lnbWord, GetLE32(r + f.lnbWordAt), f.lnbMask);
    sat.satExtra7 = r[f.satExtra7At];
    sat.lnbFreqHigh = GetLE16(r + f.lnbFreqHighAt);
    sat.lnbFreqLow = GetLE16(r + f.lnbFreqLowAt);
}

void SatelliteToImage(const ModelLayout& layout, const SatelliteRecord& sat, uint8_t* r,
                      const CodePage& codePage) {
    const SatelliteFormat& f = layout.satellite;
    uint32_t state = Merge(GetLE32(r), sat.stateWord, f.stateMask);
    if (f.satExtra4InBit22) state = Merge(state, uint32_t{sat.satExtra4} << 22, 1u << 22);
    PutLE32(r, state);
    if (f.satExtra3At != kAbsent) PutLE16(r + f.satExtra3At, sat.satExtra3);
    if (f.satExtra4At != kAbsent) r[f.satExtra4At] = sat.satExtra4;
    const size_t length = layout.satelliteNameLength();
    if (f.degreeSignRule) {
        MoveNameToReceiver(r + f.nameAt, length, sat.name, sizeof sat.name, codePage);
    } else {
        MoveName(r + f.nameAt, length, sat.name, sizeof sat.name);
    }
    PutLE32(r + f.lnbWordAt, Merge(GetLE32(r + f.lnbWordAt), sat.lnbWord, f.lnbMask));
    r[f.satExtra7At] = sat.satExtra7;
    PutLE16(r + f.lnbFreqHighAt, sat.lnbFreqHigh);
    PutLE16(r + f.lnbFreqLowAt, sat.lnbFreqLow);
}

void ProgramToDatabase(const ProgramFormat& f, const uint8_t* r, ProgramRecord& p) {
    p.serviceWord = GetLE32(r);
    MoveName(p.name, sizeof p.name, r + 4, sizeof p.name);
    p.pmtPid = GetLE16(r + 20);
    p.videoPid = GetLE16(r + 22);
    p.pcrPid = GetLE16(r + 24);
    p.teletextPid = GetLE16(r + 26);
    for (int j = 0; j < f.audioPids; ++j) {
        p.audioPids[j] = GetLE16(r + f.audioPidsAt + 2 * j);
        std::memcpy(p.audioLang[j], r + f.audioLangAt + 3 * j, 3);
    }
    if (f.auxLangAt != kAbsent) std::memcpy(p.auxLang, r + f.auxLangAt, 3);
    p.auxPid = GetLE16(r + f.auxPidAt);
    p.serviceId = GetLE16(r + f.serviceIdAt);
    p.progExtra3 = GetLE16(r + f.progExtra3At);
    if (f.progExtra4At != kAbsent) std::memcpy(p.progExtra4, r + f.progExtra4At, 6);
    if (f.progExtra5At != kAbsent) p.progExtra5 = GetLE32(r + f.progExtra5At);
    if (f.progExtra6At != kAbsent) p.progExtra6 = GetLE16(r + f.progExtra6At);
}

void ProgramToImage(const ProgramFormat& f, const ProgramRecord& p, uint8_t* r) {
    PutLE32(r, p.serviceWord);
    MoveName(r + 4, sizeof p.name, p.name, sizeof p.name);
    PutLE16(r + 20, p.pmtPid);
    PutLE16(r + 22, p.videoPid);
    PutLE16(r + 24, p.pcrPid);
    PutLE16(r + 26, p.teletextPid);
    for (int j = 0; j < f.audioPids; ++j) {
        PutLE16(r + f.audioPidsAt + 2 * j, p.audioPids[j]);
        std::memcpy(r + f.audioLangAt + 3 * j, p.audioLang[j], 3);
    }
    if (f.auxLangAt != kAbsent) std::memcpy(r + f.auxLangAt, p.auxLang, 3);
    PutLE16(r + f.auxPidAt, p.auxPid);
    PutLE16(r + f.serviceIdAt, p.serviceId);
    PutLE16(r + f.progExtra3At, p.progExtra3);
    if (f.progExtra4At != kAbsent) std::memcpy(r + f.progExtra4At, p.progExtra4, 6);
    if (f.progExtra5At != kAbsent) PutLE32(r + f.progExtra5At, p.progExtra5);
    if (f.progExtra6At != kAbsent) PutLE16(r + f.progExtra6At, p.progExtra6);
}

void GroupToDatabase(const ModelLayout& layout, const uint8_t* r, FavoriteGroup& g) {
    MoveName(g.name, sizeof g.name, r, sizeof g.name);
    g.count = GetLE16(r + 10);
    const uint32_t n = Count(g.count, static_cast<uint32_t>(layout.groupIndexSlots));
    for (uint32_t i = 0; i < n; ++i) g.programIndices[i] = GetLE16(r + 12 + 2 * i);
}

void GroupToImage(const ModelLayout& layout, const FavoriteGroup& g, uint8_t* r) {
    MoveName(r, sizeof g.name, g.name, sizeof g.name);
    PutLE16(r + 10, g.count);
    const uint32_t n = Count(g.count, static_cast<uint32_t>(layout.groupIndexSlots));
    for (uint32_t i = 0; i < n; ++i) PutLE16(r + 12 + 2 * i, g.programIndices[i]);
}

// ---- capacity checks --------------------------------------------------------

// `holder` is "The image" for a file or received image, "The database" for a build.
Status OverCapacity(const char* holder, uint32_t count, const char* what, const ModelLayout& layout,
                    uint32_t limit) {
    return Status::Error(StatusCode::kOverCapacity,
                         std::string(holder) + " holds " + std::to_string(count) + " " + what +
                             "; " + layout.name + " holds at most " + std::to_string(limit) + ".");
}

struct Counts {
    uint32_t satellites, transponders, programs, groups;
};

Status CheckCounts(const char* holder, const ModelLayout& layout, const Counts& c) {
    if (c.satellites > layout.maxSatellites())
        return OverCapacity(holder, c.satellites, "satellites", layout, layout.maxSatellites());
    if (c.transponders > layout.maxTransponders())
        return OverCapacity(holder, c.transponders, "transponders", layout,
                            layout.maxTransponders());
    if (c.programs > layout.maxPrograms())
        return OverCapacity(holder, c.programs, "programs", layout, layout.maxPrograms());
    if (c.groups > layout.maxGroups())
        return OverCapacity(holder, c.groups, "groups", layout, layout.maxGroups());
    return Status::Ok();
}

Status GroupTooLong(uint32_t slot, uint32_t count, const ModelLayout& layout) {
    return Status::Error(StatusCode::kOverCapacity,
                         "Group " + std::to_string(slot) + " holds " + std::to_string(count) +
                             " entries; a group of " + layout.name + " holds at most " +
                             std::to_string(layout.groupIndexSlots) + ".");
}

// A table section: the N records in use, usedChecksum at N*S, areaChecksum at C*S.
// REQUIRES: the section is zero (BuildImage clears the whole image first).
void LayOutTable(uint8_t* section, const std::vector<uint8_t>& records, uint32_t recordSize,
                 uint32_t capacity, uint32_t used) {
    const size_t usedBytes = size_t{used} * recordSize;
    const size_t areaBytes = size_t{capacity} * recordSize;
    std::memcpy(section, records.data(), usedBytes);
    const uint32_t usedChecksum = Crc32Mpeg(kCrcInitial, section, usedBytes);
    PutLE32(section + usedBytes, usedChecksum);
    uint32_t area;
    if (used < capacity) {
        // The area's CRC goes on from the used records over the stored
        // usedChecksum; past it the area is zero.
        area = Crc32MpegZeros(Crc32Mpeg(usedChecksum, section + usedBytes, 4),
                              areaBytes - usedBytes - 4);
    } else {
        area = usedChecksum;
    }
    PutLE32(section + areaBytes, area);
}

void LayOutBlock(uint8_t* section, const uint8_t* block, size_t size) {
    std::memcpy(section, block, size);
    PutLE32(section + size, Crc32Mpeg(kCrcInitial, section, size));
}

}  // namespace

uint32_t HeaderSum(const uint8_t* header) {
    uint32_t sum = 0;
    for (int i = 0; i < 60; ++i) sum += header[i];
    return sum;
}

Status CheckImage(std::span<const uint8_t> image) {
    auto byteAt = [&](size_t offset) -> uint32_t {
        return offset < image.size() ? image[offset] : 0u;
    };
    auto le16 = [&](size_t offset) { return byteAt(offset) | (byteAt(offset + 1) << 8); };
    auto le32 = [&](size_t offset) { return le16(offset) | (le16(offset + 2) << 16); };

    const ModelCode code = le32(kHeaderModelCodeAt);
    const ModelLayout* layout = FindLayout(code);
    if (!layout) return Status::Error(StatusCode::kInvalidModel, kInvalidMagicText);

    const uint32_t bodyLength = le32(kHeaderBodyLengthAt);
    if (bodyLength > kMaxBodyLength) {
        return Status::Error(StatusCode::kTooLarge, "The header announces a body of " +
                                                        std::to_string(bodyLength) +
                                                        " bytes; an image holds at most " +
                                                        std::to_string(kMaxBodyLength) + " bytes.");
    }

    const size_t s = layout->sections.settingsAt;
    const Counts counts{le16(s + kSatelliteCountAt), le16(s + kTransponderCountAt),
                        le16(s + kProgramCountAt), byteAt(s + kGroupCountAt)};
    if (Status status = CheckCounts("The image", *layout, counts); !status.ok()) return status;

    const size_t groupSize = static_cast<size_t>(layout->groupRecordSize());
    for (uint32_t g = 0; g < counts.groups; ++g) {
        const uint32_t count = le16(layout->sections.groupsAt + g * groupSize + 10);
        if (count > static_cast<uint32_t>(layout->groupIndexSlots))
            return GroupTooLong(g, count, *layout);
    }
    return Status::Ok();
}

Status LoadImage(ChannelDatabase& db, std::span<const uint8_t> image, const CodePage& codePage) {
    // Every section is read at its fixed place; a short image reads as zeros.
    std::vector<uint8_t> padded;
    if (image.size() < kWorkBufferSize) {
        padded.assign(kWorkBufferSize, 0);
        std::copy(image.begin(), image.end(), padded.begin());
        image = padded;
    }
    if (Status status = CheckImage(image); !status.ok()) return status;

    const ModelCode code = GetLE32(image.data() + kHeaderModelCodeAt);
    if (!SelectModel(db, code)) return Status::Error(StatusCode::kInvalidModel, kInvalidMagicText);
    std::copy_n(image.begin(), kHeaderSize, db.header.begin());
    db.activeModel = code;

    ModelImage& mi = *db.image;
    const ModelLayout& layout = mi.layout();
    const uint8_t* body = image.data();
    const uint8_t* settings = body + layout.sections.settingsAt;
    std::memcpy(mi.settings.data(), settings, mi.settings.size());
    if (layout.sections.satellitesFollowSettings) {
        std::memcpy(mi.satellites.data(), settings + layout.settings.size, mi.satellites.size());
    }

    db.programCount = GetLE16(settings + kProgramCountAt);
    db.satelliteCount = GetLE16(settings + kSatelliteCountAt);
    db.transponderCount = GetLE16(settings + kTransponderCountAt);
    db.groupCount = settings[kGroupCountAt];

    auto copyUsed = [&](std::vector<uint8_t>& table, uint32_t at, size_t recordSize, int32_t n) {
        std::memcpy(table.data(), body + at, static_cast<size_t>(n) * recordSize);
    };
    copyUsed(mi.programs, layout.sections.programsAt, static_cast<size_t>(layout.program.size),
             db.programCount);
    copyUsed(mi.transponders, layout.sections.transpondersAt, kTransponderRecordSize,
             db.transponderCount);
    if (!layout.sections.satellitesFollowSettings) {
        copyUsed(mi.satellites, layout.sections.satellitesAt,
                 static_cast<size_t>(layout.satellite.size), db.satelliteCount);
    }
    copyUsed(mi.groups, layout.sections.groupsAt, static_cast<size_t>(layout.groupRecordSize()),
             db.groupCount);
    mi.trailerWord = GetLE32(body + layout.sections.trailerAt);

    ImageToDatabase(db, code, codePage);
    return Status::Ok();
}

void ImageToDatabase(ChannelDatabase& db, ModelCode code, const CodePage& codePage) {
    db.databaseLoaded = 1;
    if (!db.image || db.image->layout().code != code) return;
    const ModelImage& mi = *db.image;
    const ModelLayout& layout = mi.layout();
    ReceiverSettings& s = db.settings;

    SettingsToDatabase(layout, mi.settings.data(), s);

    const uint32_t transponders = Count(s.transponderCount, layout.maxTransponders());
    for (uint32_t i = 0; i < transponders; ++i) {
        TransponderToDatabase(mi.transponders.data() + size_t{i} * kTransponderRecordSize,
                              db.transponders[i]);
    }
    const uint32_t satellites = Count(s.satelliteCount, layout.maxSatellites());
    for (uint32_t i = 0; i < satellites; ++i) {
        SatelliteToDatabase(layout, mi.satellites.data() + size_t{i} * layout.satellite.size,
                            db.satellites[i], codePage);
    }
    const uint32_t groups = Count(s.groupCount, layout.maxGroups());
    for (uint32_t i = 0; i < groups; ++i) {
        GroupToDatabase(layout, mi.groups.data() + size_t{i} * layout.groupRecordSize(),
                        db.groups[i]);
    }
    const uint32_t programs = Count(s.programCount, layout.maxPrograms());
    for (uint32_t i = 0; i < programs; ++i) {
        ProgramToDatabase(layout.program, mi.programs.data() + size_t{i} * layout.program.size,
                          db.programs[i]);
    }
    s.trailerWord = mi.trailerWord;
}

void DatabaseToImage(ChannelDatabase& db, ModelCode code, const CodePage& codePage) {
    if (!db.image || db.image->layout().code != code) return;
    ModelImage& mi = *db.image;
    const ModelLayout& layout = mi.layout();
    const ReceiverSettings& s = db.settings;

    SettingsToImage(layout, s, mi.settings.data());

    const uint32_t transponders = Count(s.transponderCount, layout.maxTransponders());
    for (uint32_t i = 0; i < transponders; ++i) {
        TransponderToImage(db.transponders[i],
                           mi.transponders.data() + size_t{i} * kTransponderRecordSize);
    }
    const uint32_t satellites = Count(s.satelliteCount, layout.maxSatellites());
    for (uint32_t i = 0; i < satellites; ++i) {
        SatelliteToImage(layout, db.satellites[i],
                         mi.satellites.data() + size_t{i} * layout.satellite.size, codePage);
    }
    const uint32_t groups = Count(s.groupCount, layout.maxGroups());
    for (uint32_t i = 0; i < groups; ++i) {
        GroupToImage(layout, db.groups[i], mi.groups.data() + size_t{i} * layout.groupRecordSize());
    }
    const uint32_t programs = Count(s.programCount, layout.maxPrograms());
    for (uint32_t i = 0; i < programs; ++i) {
        ProgramToImage(layout.program, db.programs[i],
                       mi.programs.data() + size_t{i} * layout.program.size);
    }
    mi.trailerWord = s.trailerWord;
}

BuildResult BuildImage(ChannelDatabase& db, std::span<uint8_t> buffer, const CodePage& codePage) {
    if (!db.image || !IsKnownModelCode(db.activeModel) ||
        db.image->layout().code != db.activeModel) {
        return {Status::Error(StatusCode::kNoDatabase,
                              "No database is loaded: there is nothing to save."),
                0};
    }
    const ModelLayout& layout = db.image->layout();
    if (buffer.size() < layout.imageLength) {
        return {Status::Error(StatusCode::kInvalidArgument, "The image buffer is too small."), 0};
    }

    // Nothing may be cut silently: every count must fit the model's image.
    const ReceiverSettings& s = db.settings;
    for (const Counts& counts :
         {Counts{s.satelliteCount, s.transponderCount, s.programCount, s.groupCount},
          Counts{static_cast<uint32_t>(db.satelliteCount),
                 static_cast<uint32_t>(db.transponderCount), static_cast<uint32_t>(db.programCount),
                 static_cast<uint32_t>(db.groupCount)}}) {
        if (Status status = CheckCounts("The database", layout, counts); !status.ok())
            return {status, 0};
    }
    for (uint32_t g = 0; g < s.groupCount; ++g) {
        if (db.groups[g].count > layout.groupIndexSlots)
            return {GroupTooLong(g, db.groups[g].count, layout), 0};
    }

    DatabaseToImage(db, db.activeModel, codePage);
    const ModelImage& mi = *db.image;
    uint8_t* out = buffer.data();
    std::memset(out, 0, layout.imageLength);

    // The kept header goes out unchanged, unless its body length is not the
    // one written: then it gets the real length and a fresh sum, so the file
    // reopens whole.
    std::copy(db.header.begin(), db.header.end(), out);
    const uint32_t bodyLength = layout.imageLength - kHeaderSize;
    if (GetLE32(out + kHeaderBodyLengthAt) != bodyLength) {
        PutLE32(out + kHeaderBodyLengthAt, bodyLength);
        PutLE32(out + kHeaderSumAt, HeaderSum(out));
    }

    LayOutTable(out + layout.sections.groupsAt, mi.groups,
                static_cast<uint32_t>(layout.groupRecordSize()), layout.maxGroups(),
                static_cast<uint32_t>(db.groupCount));
    LayOutTable(out + layout.sections.programsAt, mi.programs,
                static_cast<uint32_t>(layout.program.size), layout.maxPrograms(),
                static_cast<uint32_t>(db.programCount));
    LayOutTable(out + layout.sections.transpondersAt, mi.transponders, kTransponderRecordSize,
                layout.maxTransponders(), static_cast<uint32_t>(db.transponderCount));
    if (layout.sections.satellitesFollowSettings) {
        // Settings and the whole satellite table, unused records included.
        uint8_t* section = out + layout.sections.settingsAt;
        std::memcpy(section, mi.settings.data(), mi.settings.size());
        std::memcpy(section + mi.settings.size(), mi.satellites.data(), mi.satellites.size());
        const size_t size = layout.settingsSectionSize();
        PutLE32(section + size, Crc32Mpeg(kCrcInitial, section, size));
    } else {
        LayOutTable(out + layout.sections.satellitesAt, mi.satellites,
                    static_cast<uint32_t>(layout.satellite.size), layout.maxSatellites(),
                    static_cast<uint32_t>(db.satelliteCount));
        LayOutBlock(out + layout.sections.settingsAt, mi.settings.data(), mi.settings.size());
    }
    uint8_t trailer[4];
    PutLE32(trailer, mi.trailerWord);
    LayOutBlock(out + layout.sections.trailerAt, trailer, sizeof trailer);
    return {Status::Ok(), layout.imageLength};
}

std::vector<ChecksumCheck> VerifyChecksums(std::span<const uint8_t> image) {
    std::vector<uint8_t> padded;
    if (image.size() < kWorkBufferSize) {
        padded.assign(kWorkBufferSize, 0);
        std::copy(image.begin(), image.end(), padded.begin());
        image = padded;
    }
    std::vector<ChecksumCheck> checks;
    const ModelLayout* layout = FindLayout(GetLE32(image.data() + kHeaderModelCodeAt));
    if (!layout) return checks;
    const uint8_t* img = image.data();
    const uint8_t* settings = img + layout->sections.settingsAt;

    auto table = [&](const char* name, uint32_t at, uint32_t recordSize, uint32_t capacity,
                     uint32_t used) {
        used = std::min(used, capacity);
        const uint32_t usedAt = at + used * recordSize;
        const uint32_t areaAt = at + capacity * recordSize;
        checks.push_back({usedAt, name, "usedChecksum", GetLE32(img + usedAt),
                          Crc32Mpeg(kCrcInitial, img + at, size_t{used} * recordSize)});
        checks.push_back({areaAt, name, "areaChecksum", GetLE32(img + areaAt),
                          Crc32Mpeg(kCrcInitial, img + at, size_t{capacity} * recordSize)});
    };
    auto block = [&](const char* name, uint32_t at, uint32_t size) {
        checks.push_back({at + size, name, "checksum", GetLE32(img + at + size),
                          Crc32Mpeg(kCrcInitial, img + at, size)});
    };

    table("groups", layout->sections.groupsAt, static_cast<uint32_t>(layout->groupRecordSize()),
          layout->maxGroups(), settings[kGroupCountAt]);
    table("programs", layout->sections.programsAt, static_cast<uint32_t>(layout->program.size),
          layout->maxPrograms(), GetLE16(settings + kProgramCountAt));
    table("transponders", layout->sections.transpondersAt, kTransponderRecordSize,
          layout->maxTransponders(), GetLE16(settings + kTransponderCountAt));
    if (layout->sections.satellitesFollowSettings) {
        block("settings and satellites", layout->sections.settingsAt,
              layout->settingsSectionSize());
    } else {
        table("satellites", layout->sections.satellitesAt,
              static_cast<uint32_t>(layout->satellite.size), layout->maxSatellites(),
              GetLE16(settings + kSatelliteCountAt));
        block("settings", layout->sections.settingsAt,
              static_cast<uint32_t>(layout->settings.size));
    }
    block("trailerWord", layout->sections.trailerAt, 4);
    return checks;
}

}  // namespace sonvik
