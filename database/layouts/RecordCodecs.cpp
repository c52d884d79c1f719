// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Record and settings codecs, and the name rules they apply.
#include "database/layouts/RecordCodecs.h"

#include <cstring>

#include "database/ByteOrder.h"
#include "database/SatelliteNames.h"

namespace sonvik::codecs {
namespace {

constexpr uint32_t kOptionWordBCarried = 0x07FFFFFFu;  // bits 0-26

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

}  // namespace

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
    // The PIDs and their language codes are runs in both records; a copy of
    // a run only pays when it is longer than the one entry of compact layouts.
    if (f.audioPids == 1) {
        p.audioPids[0] = GetLE16(r + f.audioPidsAt);
        std::memcpy(p.audioLang[0], r + f.audioLangAt, 3);
    } else {
        const size_t audioPids = static_cast<size_t>(f.audioPids);
        GetLE16s(r + f.audioPidsAt, p.audioPids, audioPids);
        std::memcpy(p.audioLang, r + f.audioLangAt, 3 * audioPids);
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
    if (f.audioPids == 1) {
        PutLE16(r + f.audioPidsAt, p.audioPids[0]);
        std::memcpy(r + f.audioLangAt, p.audioLang[0], 3);
    } else {
        const size_t audioPids = static_cast<size_t>(f.audioPids);
        PutLE16s(r + f.audioPidsAt, p.audioPids, audioPids);
        std::memcpy(r + f.audioLangAt, p.audioLang, 3 * audioPids);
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

}  // namespace sonvik::codecs
