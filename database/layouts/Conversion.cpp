// The procedure all seven layouts share. Everything model-specific comes from
// the ModelLayout tables; the few rules that differ are flags there.
#include "database/Conversion.h"

#include <algorithm>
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

// Records of a table the conversion moves: the count, never past the model's table.
size_t Used(int32_t count, uint32_t capacity) {
    return std::min(static_cast<size_t>(std::max(count, 0)), size_t{capacity});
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
        std::memcpy(mi.satellites.data(), settings + layout.settingsBlockSize(),
                    mi.satellites.size());
    }

    db.programCount = GetLE16(settings + kProgramCountAt);
    db.satelliteCount = GetLE16(settings + kSatelliteCountAt);
    db.transponderCount = GetLE16(settings + kTransponderCountAt);
    db.groupCount = settings[kGroupCountAt];

    auto copyUsed = [&](std::vector<uint8_t>& table, uint32_t at, size_t recordSize, int32_t n) {
        std::memcpy(table.data(), body + at, static_cast<size_t>(n) * recordSize);
    };
    copyUsed(mi.programs, layout.sections.programsAt, layout.programRecordSize(), db.programCount);
    copyUsed(mi.transponders, layout.sections.transpondersAt, kTransponderRecordSize,
             db.transponderCount);
    if (!layout.sections.satellitesFollowSettings) {
        copyUsed(mi.satellites, layout.sections.satellitesAt, layout.satelliteRecordSize(),
                 db.satelliteCount);
    }
    copyUsed(mi.groups, layout.sections.groupsAt, layout.groupRecordSize(), db.groupCount);
    mi.trailerWord = GetLE32(body + layout.sections.trailerAt);

    ImageToDatabase(db, code, codePage);
    return Status::Ok();
}

void ImageToDatabase(ChannelDatabase& db, ModelCode code, const CodePage& codePage) {
    db.databaseLoaded = 1;
    if (!db.image || db.image->layout().code != code) return;
    const ModelImage& mi = *db.image;
    const ModelLayout& layout = mi.layout();

    SettingsToDatabase(layout, mi.settings.data(), mi.trailerWord, db);
    TranspondersToDatabase(mi.transponders.data(),
                           Used(db.transponderCount, layout.maxTransponders()),
                           db.transponders.data());
    SatellitesToDatabase(layout, mi.satellites.data(),
                         Used(db.satelliteCount, layout.maxSatellites()), db.satellites.data(),
                         codePage);
    GroupsToDatabase(layout, mi.groups.data(), Used(db.groupCount, layout.maxGroups()),
                     db.groups.data());
    ProgramsToDatabase(layout, mi.programs.data(), Used(db.programCount, layout.maxPrograms()),
                       db.programs.data());
}

void DatabaseToImage(ChannelDatabase& db, ModelCode code, const CodePage& codePage) {
    if (!db.image || db.image->layout().code != code) return;
    ModelImage& mi = *db.image;
    const ModelLayout& layout = mi.layout();

    SettingsToImage(layout, db, mi.settings.data(), mi.trailerWord);
    TranspondersToImage(db.transponders.data(), Used(db.transponderCount, layout.maxTransponders()),
                        mi.transponders.data());
    SatellitesToImage(layout, db.satellites.data(), Used(db.satelliteCount, layout.maxSatellites()),
                      mi.satellites.data(), codePage);
    GroupsToImage(layout, db.groups.data(), Used(db.groupCount, layout.maxGroups()),
                  mi.groups.data());
    ProgramsToImage(layout, db.programs.data(), Used(db.programCount, layout.maxPrograms()),
                    mi.programs.data());
}

BuildResult BuildImage(ChannelDatabase& db, std::span<uint8_t> buffer, const CodePage& codePage) {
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
    const Counts counts{
        static_cast<uint32_t>(db.satelliteCount), static_cast<uint32_t>(db.transponderCount),
        static_cast<uint32_t>(db.programCount), static_cast<uint32_t>(db.groupCount)};
    if (Status status = CheckCounts(QT_TRANSLATE_NOOP("sonvik", "The database"), layout, counts);
        !status.ok())
        return {status, 0};
    for (uint32_t g = 0; g < counts.groups; ++g) {
        if (db.groups[g].count > layout.groupIndexSlots())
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
    LayOutTable(out + layout.sections.programsAt, mi.programs, layout.programRecordSize(),
                layout.maxPrograms(), static_cast<uint32_t>(db.programCount));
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
        LayOutTable(out + layout.sections.satellitesAt, mi.satellites, layout.satelliteRecordSize(),
                    layout.maxSatellites(), static_cast<uint32_t>(db.satelliteCount));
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
