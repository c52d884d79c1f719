// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The procedure all seven layouts share. Everything model-specific comes from
// the ModelLayout tables; the few rules that differ are flags there.
#include "database/Conversion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "database/ByteOrder.h"
#include "database/Crc32Mpeg.h"
#include "database/ModelImage.h"
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"
#include "database/layouts/RecordCodecs.h"

namespace sonvik {
namespace {

using namespace codecs;
using fields::kGroupCountAt;
using fields::kProgramCountAt;
using fields::kSatelliteCountAt;
using fields::kTransponderCountAt;

constexpr uint32_t kCrcInitial = 0xFFFFFFFFu;
// A load or a build copies, codes and checksums this much of a table at a
// time, while it is in the cache.
constexpr uint32_t kStretchBytes = 16384;

// ---- capacity checks --------------------------------------------------------

// `holder` is "The image" for a file or received image, "The database" for a build.
Status OverCapacity(const char* holder, uint32_t count, const char* what, const ModelLayout& layout,
                    uint32_t limit) {
    return Status::Error(
        StatusCode::kOverCapacity,
        TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 holds %2 %3; %4 holds at most %5."),
                        {Translate(holder), std::to_string(count), Translate(what),
                         Translate(layout.name), std::to_string(limit)}));
}

struct Counts {
    uint32_t satellites, transponders, programs, groups;
};

Status CheckCounts(const char* holder, const ModelLayout& layout, const Counts& c) {
    if (c.satellites > layout.maxSatellites())
        return OverCapacity(holder, c.satellites, QT_TRANSLATE_NOOP("sonvik", "satellites"), layout,
                            layout.maxSatellites());
    if (c.transponders > layout.maxTransponders())
        return OverCapacity(holder, c.transponders, QT_TRANSLATE_NOOP("sonvik", "transponders"),
                            layout, layout.maxTransponders());
    if (c.programs > layout.maxPrograms())
        return OverCapacity(holder, c.programs, QT_TRANSLATE_NOOP("sonvik", "programs"), layout,
                            layout.maxPrograms());
    if (c.groups > layout.maxGroups())
        return OverCapacity(holder, c.groups, QT_TRANSLATE_NOOP("sonvik", "groups"), layout,
                            layout.maxGroups());
    return Status::Ok();
}

Status GroupTooLong(uint32_t slot, uint32_t count, const ModelLayout& layout) {
    return Status::Error(
        StatusCode::kOverCapacity,
        TranslateFormat(QT_TRANSLATE_NOOP(
                            "sonvik", "Group %1 holds %2 entries; a group of %3 holds at most %4."),
                        {std::to_string(slot), std::to_string(count), Translate(layout.name),
                         std::to_string(layout.groupIndexSlots())}));
}

// A table section: the N records in use at 0, usedChecksum at N*S, zero up to
// C*S, areaChecksum there. The records are the kept image's with
// `encode(at, from, to)` run over records [from, to), a stretch at a time,
// checksummed while the stretch is in the cache.
template <typename Encode>
void BuildTable(uint8_t* section, const std::vector<uint8_t>& kept, uint32_t recordSize,
                uint32_t capacity, uint32_t used, Encode encode) {
    const size_t usedBytes = size_t{used} * recordSize;
    const size_t areaBytes = size_t{capacity} * recordSize;
    const uint32_t stretch = std::max<uint32_t>(1, kStretchBytes / recordSize);
    uint32_t usedChecksum = kCrcInitial;
    for (uint32_t i = 0; i < used; i += stretch) {
        const uint32_t end = std::min(used, i + stretch);
        uint8_t* at = section + size_t{i} * recordSize;
        const size_t bytes = size_t{end - i} * recordSize;
        std::memcpy(at, kept.data() + size_t{i} * recordSize, bytes);
        encode(at, i, end);
        usedChecksum = Crc32Mpeg(usedChecksum, at, bytes);
    }
    PutLE32(section + usedBytes, usedChecksum);
    uint32_t area = usedChecksum;
    if (used < capacity) {
        // The area's CRC goes on from the used records over the stored
        // usedChecksum; past it the area is zero.
        std::memset(section + usedBytes + 4, 0, areaBytes - usedBytes - 4);
        area = Crc32MpegZeros(Crc32Mpeg(usedChecksum, section + usedBytes, 4),
                              areaBytes - usedBytes - 4);
    }
    PutLE32(section + areaBytes, area);
}

// Zero between the sections, which BuildTable and SealBlock fill whole.
void ZeroGaps(const ModelLayout& layout, uint8_t* out) {
    const Sections& at = layout.sections;
    struct Span {
        size_t from, to;
    };
    auto table = [](uint32_t from, uint32_t recordSize, uint32_t capacity) {
        return Span{from, from + size_t{capacity} * recordSize + 4};
    };
    std::array<Span, 7> written = {
        Span{0, kHeaderSize}, table(at.groupsAt, layout.groupRecordSize(), layout.maxGroups()),
        table(at.programsAt, layout.programRecordSize(), layout.maxPrograms()),
        table(at.transpondersAt, kTransponderRecordSize, layout.maxTransponders()),
        Span{at.settingsAt, at.settingsAt + layout.settingsSectionSize() + 4},
        Span{at.trailerAt, at.trailerAt + 8},
        // Inside the settings section when the satellites follow the settings.
        at.satellitesFollowSettings
            ? Span{at.settingsAt, at.settingsAt}
            : table(at.satellitesAt, layout.satelliteRecordSize(), layout.maxSatellites())};
    std::sort(written.begin(), written.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    size_t end = 0;
    for (const Span& span : written) {
        if (span.from > end) std::memset(out + end, 0, span.from - end);
        end = std::max(end, span.to);
    }
    if (end < layout.imageLength) std::memset(out + end, 0, layout.imageLength - end);
}

void SealBlock(uint8_t* section, size_t size) {
    PutLE32(section + size, Crc32Mpeg(kCrcInitial, section, size));
}

// `length` bytes of `image` from `at` into `target`; what the image does not
// reach reads as zero.
void CopyFrom(std::span<const uint8_t> image, size_t at, size_t length, uint8_t* target) {
    const size_t available = at < image.size() ? std::min(length, image.size() - at) : 0;
    if (available > 0) std::memcpy(target, image.data() + at, available);
    std::memset(target + available, 0, length - available);
}

// Records [from, to) of a table of the model image into the common model.
void DecodeTransponders(const ModelImage& mi, uint32_t from, uint32_t to, ChannelDatabase& db) {
    TranspondersToDatabase(mi.transponders.data() + size_t{from} * kTransponderRecordSize,
                           to - from, db.transponders.data() + from);
}

void DecodeSatellites(const ModelImage& mi, uint32_t from, uint32_t to, ChannelDatabase& db,
                      const CodePage& codePage) {
    const ModelLayout& layout = mi.layout();
    SatellitesToDatabase(layout, mi.satellites.data() + size_t{from} * layout.satelliteRecordSize(),
                         to - from, db.satellites.data() + from, codePage);
}

void DecodeGroups(const ModelImage& mi, uint32_t from, uint32_t to, ChannelDatabase& db) {
    const ModelLayout& layout = mi.layout();
    GroupsToDatabase(layout, mi.groups.data() + size_t{from} * layout.groupRecordSize(), to - from,
                     db.groups.data() + from);
}

void DecodePrograms(const ModelImage& mi, uint32_t from, uint32_t to, ChannelDatabase& db) {
    const ModelLayout& layout = mi.layout();
    ProgramsToDatabase(layout, mi.programs.data() + size_t{from} * layout.programRecordSize(),
                       to - from, db.programs.data() + from);
}

// Records of a table the conversion moves: the count, never past the model's table.
uint32_t Used(int32_t count, uint32_t capacity) {
    return std::min(static_cast<uint32_t>(std::max(count, 0)), capacity);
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
        return Status::Error(
            StatusCode::kTooLarge,
            TranslateFormat(
                QT_TRANSLATE_NOOP(
                    "sonvik",
                    "The header announces a body of %1 bytes; an image holds at most %2 bytes."),
                {std::to_string(bodyLength), std::to_string(kMaxBodyLength)}));
    }

    const size_t s = layout->sections.settingsAt;
    const Counts counts{le16(s + kSatelliteCountAt), le16(s + kTransponderCountAt),
                        le16(s + kProgramCountAt), byteAt(s + kGroupCountAt)};
    if (Status status = CheckCounts(QT_TRANSLATE_NOOP("sonvik", "The image"), *layout, counts);
        !status.ok())
        return status;

    const size_t groupSize = static_cast<size_t>(layout->groupRecordSize());
    for (uint32_t g = 0; g < counts.groups; ++g) {
        const uint32_t count = le16(layout->sections.groupsAt + g * groupSize + 10);
        if (count > layout->groupIndexSlots()) return GroupTooLong(g, count, *layout);
    }
    return Status::Ok();
}

Status LoadImage(ChannelDatabase& db, std::span<const uint8_t> image, const CodePage& codePage) {
    // Every section is read at its fixed place; what a short image does not
    // reach reads as zero.
    if (Status status = CheckImage(image); !status.ok()) return status;
    uint8_t header[kHeaderSize];
    CopyFrom(image, 0, kHeaderSize, header);
    const ModelCode code = GetLE32(header + kHeaderModelCodeAt);
    // An image of the same model is taken over: every byte of it is written
    // below, which spares allocating and clearing a fresh one.
    if (db.image && db.image->layout().code == code) {
        db.capacity = db.image->capacity;
    } else if (!SelectModel(db, code)) {
        return Status::Error(StatusCode::kInvalidModel, kInvalidMagicText);
    }
    std::copy_n(header, kHeaderSize, db.header.begin());
    db.activeModel = code;

    ModelImage& mi = *db.image;
    const ModelLayout& layout = mi.layout();
    const Sections& at = layout.sections;
    CopyFrom(image, at.settingsAt, mi.settings.size(), mi.settings.data());
    if (at.satellitesFollowSettings) {
        CopyFrom(image, at.settingsAt + layout.settingsBlockSize(), mi.satellites.size(),
                 mi.satellites.data());
    }
    uint8_t trailer[4];
    CopyFrom(image, at.trailerAt, sizeof trailer, trailer);
    mi.trailerWord = GetLE32(trailer);
    db.databaseLoaded = 1;
    // The settings with the counts they carry, which say the records in use.
    SettingsToDatabase(layout, mi.settings.data(), mi.trailerWord, db);

    // The records in use, copied and decoded a stretch at a time while the
    // stretch is in the cache; the rest of each table is zero.
    auto load = [&](std::vector<uint8_t>& table, uint32_t from, size_t recordSize, int32_t n,
                    auto decode) {
        const uint32_t used = static_cast<uint32_t>(n);
        const uint32_t stretch =
            std::max<uint32_t>(1, kStretchBytes / static_cast<uint32_t>(recordSize));
        for (uint32_t i = 0; i < used; i += stretch) {
            const uint32_t end = std::min(used, i + stretch);
            CopyFrom(image, from + i * recordSize, (end - i) * recordSize,
                     table.data() + i * recordSize);
            decode(mi, i, end);
        }
        std::memset(table.data() + used * recordSize, 0, table.size() - used * recordSize);
    };
    load(mi.programs, at.programsAt, layout.programRecordSize(), db.programCount,
         [&](const ModelImage& from, uint32_t i, uint32_t end) {
             DecodePrograms(from, i, end, db);
         });
    load(mi.transponders, at.transpondersAt, kTransponderRecordSize, db.transponderCount,
         [&](const ModelImage& from, uint32_t i, uint32_t end) {
             DecodeTransponders(from, i, end, db);
         });
    auto decodeSatellites = [&](const ModelImage& from, uint32_t i, uint32_t end) {
        DecodeSatellites(from, i, end, db, codePage);
    };
    if (at.satellitesFollowSettings) {
        decodeSatellites(mi, 0, static_cast<uint32_t>(db.satelliteCount));
    } else {
        load(mi.satellites, at.satellitesAt, layout.satelliteRecordSize(), db.satelliteCount,
             decodeSatellites);
    }
    load(mi.groups, at.groupsAt, layout.groupRecordSize(), db.groupCount,
         [&](const ModelImage& from, uint32_t i, uint32_t end) { DecodeGroups(from, i, end, db); });
    return Status::Ok();
}

void ImageToDatabase(ChannelDatabase& db, ModelCode code, const CodePage& codePage) {
    db.databaseLoaded = 1;
    if (!db.image || db.image->layout().code != code) return;
    const ModelImage& mi = *db.image;
    const ModelLayout& layout = mi.layout();

    SettingsToDatabase(layout, mi.settings.data(), mi.trailerWord, db);
    DecodeTransponders(mi, 0, Used(db.transponderCount, layout.maxTransponders()), db);
    DecodeSatellites(mi, 0, Used(db.satelliteCount, layout.maxSatellites()), db, codePage);
    DecodeGroups(mi, 0, Used(db.groupCount, layout.maxGroups()), db);
    DecodePrograms(mi, 0, Used(db.programCount, layout.maxPrograms()), db);
}

BuildResult BuildImage(const ChannelDatabase& db, std::span<uint8_t> buffer,
                       const CodePage& codePage) {
    if (!db.image || !IsKnownModelCode(db.activeModel) ||
        db.image->layout().code != db.activeModel) {
        return {Status::Error(StatusCode::kNoDatabase,
                              Translate(QT_TRANSLATE_NOOP(
                                  "sonvik", "No database is loaded: there is nothing to save."))),
                0};
    }
    const ModelLayout& layout = db.image->layout();
    if (buffer.size() < layout.imageLength) {
        return {
            Status::Error(StatusCode::kInvalidArgument,
                          Translate(QT_TRANSLATE_NOOP("sonvik", "The image buffer is too small."))),
            0};
    }

    // Nothing may be cut silently: every count must fit the model's image.
    const Counts used{static_cast<uint32_t>(db.satelliteCount),
                      static_cast<uint32_t>(db.transponderCount),
                      static_cast<uint32_t>(db.programCount), static_cast<uint32_t>(db.groupCount)};
    if (Status status = CheckCounts(QT_TRANSLATE_NOOP("sonvik", "The database"), layout, used);
        !status.ok())
        return {status, 0};
    for (uint32_t g = 0; g < used.groups; ++g) {
        if (db.groups[g].count > layout.groupIndexSlots())
            return {GroupTooLong(g, db.groups[g].count, layout), 0};
    }

    const ModelImage& kept = *db.image;
    const Sections& at = layout.sections;
    uint8_t* out = buffer.data();

    // The kept header goes out unchanged, unless its body length is not the
    // one written: then it gets the real length and a fresh sum, so the file
    // reopens whole.
    std::copy(db.header.begin(), db.header.end(), out);
    const uint32_t bodyLength = layout.imageLength - kHeaderSize;
    if (GetLE32(out + kHeaderBodyLengthAt) != bodyLength) {
        PutLE32(out + kHeaderBodyLengthAt, bodyLength);
        PutLE32(out + kHeaderSumAt, HeaderSum(out));
    }

    // Each table starts as the kept image's records in use and the records
    // are encoded over them in the output, never into the kept image: what a
    // build writes depends on the records and the image as loaded, not on
    // what was built before.
    BuildTable(out + at.groupsAt, kept.groups, layout.groupRecordSize(), layout.maxGroups(),
               used.groups, [&](uint8_t* records, uint32_t from, uint32_t to) {
                   GroupsToImage(layout, db.groups.data() + from, to - from, records);
               });
    BuildTable(out + at.programsAt, kept.programs, layout.programRecordSize(), layout.maxPrograms(),
               used.programs, [&](uint8_t* records, uint32_t from, uint32_t to) {
                   ProgramsToImage(layout, db.programs.data() + from, to - from, records);
               });
    BuildTable(out + at.transpondersAt, kept.transponders, kTransponderRecordSize,
               layout.maxTransponders(), used.transponders,
               [&](uint8_t* records, uint32_t from, uint32_t to) {
                   TranspondersToImage(db.transponders.data() + from, to - from, records);
               });
    auto encodeSatellites = [&](uint8_t* records, uint32_t from, uint32_t to) {
        SatellitesToImage(layout, db.satellites.data() + from, to - from, records, codePage);
    };
    // The settings, their copies of the counts and the trailer word.
    uint8_t* settings = out + at.settingsAt;
    std::memcpy(settings, kept.settings.data(), kept.settings.size());
    uint32_t trailer = kept.trailerWord;
    SettingsToImage(layout, db, settings, trailer);
    if (at.satellitesFollowSettings) {
        // Settings and the whole satellite table, unused records included.
        uint8_t* satellites = settings + kept.settings.size();
        std::memcpy(satellites, kept.satellites.data(), kept.satellites.size());
        encodeSatellites(satellites, 0, used.satellites);
        SealBlock(settings, layout.settingsSectionSize());
    } else {
        BuildTable(out + at.satellitesAt, kept.satellites, layout.satelliteRecordSize(),
                   layout.maxSatellites(), used.satellites, encodeSatellites);
        SealBlock(settings, kept.settings.size());
    }
    PutLE32(out + at.trailerAt, trailer);
    SealBlock(out + at.trailerAt, 4);
    ZeroGaps(layout, out);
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
    table("programs", layout->sections.programsAt, layout->programRecordSize(),
          layout->maxPrograms(), GetLE16(settings + kProgramCountAt));
    table("transponders", layout->sections.transpondersAt, kTransponderRecordSize,
          layout->maxTransponders(), GetLE16(settings + kTransponderCountAt));
    if (layout->sections.satellitesFollowSettings) {
        block("settings and satellites", layout->sections.settingsAt,
              layout->settingsSectionSize());
    } else {
        table("satellites", layout->sections.satellitesAt, layout->satelliteRecordSize(),
              layout->maxSatellites(), GetLE16(settings + kSatelliteCountAt));
        block("settings", layout->sections.settingsAt, layout->settingsBlockSize());
    }
    block("trailerWord", layout->sections.trailerAt, 4);
    return checks;
}

}  // namespace sonvik
