// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The receiver-independent channel database. Plain data; the layouts move it
// to and from receiver images, the editing operations keep its invariants.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>

#include "database/ModelCode.h"

namespace sonvik {

class ModelImage;

inline constexpr int kMaxSatellites = 400;
inline constexpr int kMaxTransponders = 4000;
inline constexpr int kMaxPrograms = 3900;
inline constexpr int kMaxGroups = 30;
inline constexpr int kMaxGroupEntries = 3900;
inline constexpr int kAudioPids = 20;
inline constexpr int kSatelliteNameLength = 21;
inline constexpr int kProgramNameLength = 16;
inline constexpr int kGroupNameLength = 10;
inline constexpr int kHeaderSize = 64;
inline constexpr int kExtendedBlockSize = 16384;

// Group slots with fixed roles.
inline constexpr int kTvListSlot = 0;
inline constexpr int kRadioListSlot = 1;
inline constexpr int kAllProgramsSlot = 2;
inline constexpr int kDataListSlot = 3;

inline constexpr uint16_t kNullPid = 0x1FFF;

namespace detail {
constexpr uint32_t Bits(uint32_t word, int shift, int width) {
    return (word >> shift) & ((1u << width) - 1u);
}
constexpr uint32_t WithBits(uint32_t word, int shift, int width, uint32_t value) {
    const uint32_t mask = ((1u << width) - 1u) << shift;
    return (word & ~mask) | ((value << shift) & mask);
}
}  // namespace detail

#define SONVIK_BITFIELD(word, Name, setName, shift, width) \
    uint32_t Name() const {                                \
        return detail::Bits(word, shift, width);           \
    }                                                      \
    void setName(uint32_t v) {                             \
        word = detail::WithBits(word, shift, width, v);    \
    }

struct SatelliteRecord {
    uint32_t stateWord;  // bits 0-21 in use; higher bits hold nothing
    uint16_t satExtra3;
    uint8_t satExtra4;
    uint8_t name[kSatelliteNameLength];
    uint32_t lnbWord;  // bits 0-9 in use
    uint8_t satExtra7;
    uint16_t lnbFreqHigh;
    uint16_t lnbFreqLow;

    SONVIK_BITFIELD(stateWord, modeBits, setModeBits, 0, 2)
    SONVIK_BITFIELD(stateWord, inUse, setInUse, 2, 1)
    SONVIK_BITFIELD(stateWord, selected, setSelected, 3, 2)
    SONVIK_BITFIELD(stateWord, satExtra1, setSatExtra1, 5, 16)
    SONVIK_BITFIELD(stateWord, satExtra2, setSatExtra2, 21, 1)
    SONVIK_BITFIELD(lnbWord, satExtra5, setSatExtra5, 0, 1)
    SONVIK_BITFIELD(lnbWord, lnbType, setLnbType, 1, 2)
    SONVIK_BITFIELD(lnbWord, diseqcPort, setDiseqcPort, 3, 3)
    SONVIK_BITFIELD(lnbWord, tone22k, setTone22k, 6, 1)
    SONVIK_BITFIELD(lnbWord, lnbPower, setLnbPower, 7, 1)
    SONVIK_BITFIELD(lnbWord, motor, setMotor, 8, 1)
    SONVIK_BITFIELD(lnbWord, satExtra6, setSatExtra6, 9, 1)
};

// Stored byte for byte in every layout: word at 0, then five 16-bit values
// and a two-byte tag.
struct TransponderRecord {
    uint32_t word;
    uint16_t frequencyMhz;
    uint16_t symbolRate;
    uint16_t tpExtra4;
    uint16_t tpExtra5;
    uint16_t tpExtra6;
    uint8_t tpTag[2];

    SONVIK_BITFIELD(word, tpExtra1, setTpExtra1, 0, 1)
    SONVIK_BITFIELD(word, satelliteIndex, setSatelliteIndex, 1, 9)
    SONVIK_BITFIELD(word, polarization, setPolarization, 10, 2)
    SONVIK_BITFIELD(word, tpExtra2, setTpExtra2, 12, 8)
    SONVIK_BITFIELD(word, tpExtra3, setTpExtra3, 20, 12)
};
inline constexpr int kTransponderRecordSize = 16;

struct ProgramRecord {
    uint32_t serviceWord;
    uint8_t name[kProgramNameLength];
    uint16_t pmtPid;
    uint16_t videoPid;
    uint16_t pcrPid;
    uint16_t teletextPid;
    uint16_t audioPids[kAudioPids];  // entry 0 is the one the user edits
    uint8_t audioLang[kAudioPids][3];
    uint16_t auxPid;
    uint8_t auxLang[3];
    uint16_t serviceId;
    uint16_t progExtra3;
    uint8_t progExtra4[6];
    uint32_t progExtra5;
    uint16_t progExtra6;

    SONVIK_BITFIELD(serviceWord, transponderIndex, setTransponderIndex, 0, 12)
    SONVIK_BITFIELD(serviceWord, serviceType, setServiceType, 12, 2)
    SONVIK_BITFIELD(serviceWord, cas, setCas, 14, 2)
    SONVIK_BITFIELD(serviceWord, lock, setLock, 16, 1)
    SONVIK_BITFIELD(serviceWord, progExtra1, setProgExtra1, 17, 2)
    SONVIK_BITFIELD(serviceWord, ageLimit, setAgeLimit, 19, 5)
    SONVIK_BITFIELD(serviceWord, audioPidCount, setAudioPidCount, 24, 4)
    SONVIK_BITFIELD(serviceWord, progExtra2, setProgExtra2, 28, 4)

    uint16_t audioPid() const { return audioPids[0]; }
    void setAudioPid(uint16_t v) { audioPids[0] = v; }
};

inline constexpr int kServiceUnknown = 0;
inline constexpr int kServiceTv = 1;
inline constexpr int kServiceRadio = 2;

struct FavoriteGroup {
    uint8_t name[kGroupNameLength];
    uint16_t count;
    uint16_t programIndices[kMaxGroupEntries];
};

struct ReceiverSettings {
    // The 88-byte core shared by every layout (bytes 49 and 81-83 are not
    // carried). The block's copies of the counts are the database's counts,
    // written into the block when an image is built.
    uint32_t settingsWords[3];
    uint8_t labelA[12];
    uint8_t labelB[8];
    uint32_t optionWordA;
    uint32_t optionWordB;
    uint8_t optionBytesA[2];
    uint8_t currentGroup;
    uint8_t optionBytesB[5];
    uint16_t currentSatellite;
    uint16_t currentTransponder;
    uint16_t currentProgram;
    uint16_t optionShorts[4];
    uint8_t optionBytesC[11];
    uint32_t optionWordC;
    // Present in some layouts only.
    uint8_t extendedBlock[kExtendedBlockSize];
    uint16_t extraShorts[2];
    uint16_t groupWords[kMaxGroups];
    uint32_t groupLongs[kMaxGroups];
    uint32_t trailerWord;

    // bits 9-10 of optionWordA: the modeBits a new satellite gets.
    uint32_t defaultModeBits() const { return detail::Bits(optionWordA, 9, 2); }
};

#undef SONVIK_BITFIELD

// Every byte of the database that loading, editing and saving touch, and
// nothing else: plain data, so the edit history can compare and restore it
// byte for byte.
struct DatabaseRecords {
    uint32_t databaseLoaded = 0;
    ModelCode activeModel = 0;
    CapacityDescriptor capacity{};
    // Records in use of each table; read them through InUse.
    int32_t satelliteCount = 0;
    int32_t transponderCount = 0;
    int32_t programCount = 0;
    int32_t groupCount = 0;
    std::array<uint8_t, kHeaderSize> header{};
    std::array<SatelliteRecord, kMaxSatellites> satellites{};
    std::array<TransponderRecord, kMaxTransponders> transponders{};
    std::array<ProgramRecord, kMaxPrograms> programs{};
    std::array<FavoriteGroup, kMaxGroups> groups{};
    ReceiverSettings settings{};
};
static_assert(std::is_trivially_copyable_v<DatabaseRecords>);
// No tail padding a derived class could reuse: the records' bytes are exactly
// sizeof(DatabaseRecords).
static_assert(offsetof(ReceiverSettings, trailerWord) + sizeof(uint32_t) ==
              sizeof(ReceiverSettings));
static_assert(offsetof(DatabaseRecords, settings) + sizeof(ReceiverSettings) ==
              sizeof(DatabaseRecords));

struct ChannelDatabase : DatabaseRecords {
    ChannelDatabase();
    ~ChannelDatabase();
    ChannelDatabase(const ChannelDatabase&) = delete;
    ChannelDatabase& operator=(const ChannelDatabase&) = delete;

    // The image of the model last selected; at most one exists.
    std::unique_ptr<ModelImage> image;
};

// The database's records as bytes, for comparing and restoring them.
inline std::span<uint8_t> RecordBytes(DatabaseRecords& records) {
    return {reinterpret_cast<uint8_t*>(&records), sizeof(DatabaseRecords)};
}
inline std::span<const uint8_t> RecordBytes(const DatabaseRecords& records) {
    return {reinterpret_cast<const uint8_t*>(&records), sizeof(DatabaseRecords)};
}

// The records of a table in use: `count`, never below 0 nor past the table's
// end, so that a damaged count never takes a loop outside the table.
template <typename Table>
constexpr int InUse(int64_t count, const Table& table) {
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::ssize(table)));
}

// A fixed-length text field's contents: the bytes up to its first NUL, at
// most the field (a text that fills the field has no terminator).
inline std::span<const uint8_t> FieldText(const uint8_t* field, size_t length) {
    const auto* nul = static_cast<const uint8_t*>(std::memchr(field, 0, length));
    return {field, nul ? static_cast<size_t>(nul - field) : length};
}

// Allocates a zeroed database on the heap (it is about 1 MB).
std::unique_ptr<ChannelDatabase> MakeChannelDatabase();

}  // namespace sonvik
