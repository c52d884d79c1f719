// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/ModelConversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "database/SatelliteNames.h"
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {
namespace {

// Joins the codes of kKnownModelCodes in that table's order, with ", " between them and nothing
// after the last. Each code is written as ModelCodeText writes it. Both refusals of ParseModelCode
// quote this list.
std::string KnownCodes() {
    std::string list;
    for (ModelCode code : kKnownModelCodes) {
        if (!list.empty()) list += ", ";
        list += ModelCodeText(code);
    }
    return list;
}

// The length of FieldText's view of the whole name field. Both the cut and the count below compare
// it with the target's satelliteNameLength.
size_t NameLength(const SatelliteRecord& satellite) {
    return FieldText(satellite.name, sizeof satellite.name).size();
}

// A negative count reads as 0, so it never turns into a huge unsigned value in the limit
// comparisons below. For example, -3 gives 0 and 4012 gives 4012.
uint32_t Count(int32_t count) {
    return static_cast<uint32_t>(std::max(count, 0));
}

// One line per thing the target cannot hold; empty when everything fits.
std::vector<std::string> Misfits(const ChannelDatabase& db, const ModelLayout& target,
                                 const CodePage& codePage) {
    std::vector<std::string> misfits;
    const std::string model = Translate(target.name);
    // Adds a line only when n exceeds the limit, so a count equal to the limit fits.
    auto count = [&](uint32_t n, const char* what, uint32_t limit) {
        if (n > limit) misfits.push_back(CountMisfit(n, what, target.code, limit));
    };
    count(Count(db.satelliteCount), QT_TRANSLATE_NOOP("sonvik", "satellites"),
          target.maxSatellites());
    count(Count(db.transponderCount), QT_TRANSLATE_NOOP("sonvik", "transponders"),
          target.maxTransponders());
    count(Count(db.programCount), QT_TRANSLATE_NOOP("sonvik", "programs"), target.maxPrograms());
    const uint32_t groups = Count(db.groupCount);
    count(groups, QT_TRANSLATE_NOOP("sonvik", "groups"), target.maxGroups());
    // Only groups in use are checked. Each group's own entry count is compared with the program
    // indices that one group record of the target holds, apart from the check on the number of
    // groups above.
    for (int g = 0; g < InUse(db.groupCount, db.groups); ++g) {
        const uint32_t entries = db.groups[static_cast<size_t>(g)].count;
        if (entries > target.groupIndexSlots()) {
            misfits.push_back(TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik",
                                  "group %1 holds %2 entries; %3 holds at most %4 per group"),
                {std::to_string(g), std::to_string(entries), model,
                 std::to_string(target.groupIndexSlots())}));
        }
    }
    // Each name as the target will store it, after the cut below.
    const size_t length = target.satelliteNameLength();
    // The name check runs only for a target whose degreeSign() is true; otherwise the loop ends at
    // once. Each name is first shortened as CutSatelliteName will shorten it, so a character past
    // the cut is never reported.
    for (int i = 0; target.degreeSign() && i < InUse(db.satelliteCount, db.satellites); ++i) {
        const uint8_t* name = db.satellites[static_cast<size_t>(i)].name;
        // kept is the prefix of at most `length` bytes that WholeCharacterPrefix returns without
        // splitting a character of the code page.
        const size_t kept = codePage.WholeCharacterPrefix(
            name, NameLength(db.satellites[static_cast<size_t>(i)]), length);
        const std::span<const uint8_t> stored(name, kept);
        if (DegreeByteCharacter(stored, codePage) != std::string::npos) {
            misfits.push_back(SatelliteNameMisfit(target.code, i, stored, codePage));
        }
    }
    return misfits;
}

// Cuts the name of every satellite in use. Records beyond the in-use count are left as they are.
void CutSatelliteNames(ChannelDatabase& db, size_t length, const CodePage& codePage) {
    for (int i = 0; i < InUse(db.satelliteCount, db.satellites); ++i) {
        CutSatelliteName(db.satellites[static_cast<size_t>(i)], length, codePage);
    }
}

// The kept header as the target's image carries it.
void RewriteHeader(ChannelDatabase& db, const ModelLayout& target) {
    // The model code, the body length and the header sum are written little-endian. The body
    // length is the target's image length less the header size. The sum is computed after the
    // other two writes, since HeaderSum reads the header that now holds them.
    uint8_t* header = db.header.data();
    PutLE32(header + kHeaderModelCodeAt, target.code);
    PutLE32(header + kHeaderBodyLengthAt, target.imageLength - kHeaderSize);
    PutLE32(header + kHeaderSumAt, HeaderSum(header));
}

}  // namespace

// Translates both the table name and the model name here, so callers pass the untranslated strings
// marked with QT_TRANSLATE_NOOP.
std::string CountMisfit(uint32_t count, const char* what, ModelCode model, uint32_t limit) {
    return TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 %2; %3 holds at most %4"),
                           {std::to_string(count), Translate(what), Translate(ModelName(model)),
                            std::to_string(limit)});
}

// A name within `length` is left byte for byte. A longer one keeps its whole-character prefix, and
// every byte after it up to the end of the field is zeroed, so no tail of the old name stays
// behind the cut.
void CutSatelliteName(SatelliteRecord& satellite, size_t length, const CodePage& codePage) {
    const size_t n = NameLength(satellite);
    if (n <= length) return;
    const size_t keep = codePage.WholeCharacterPrefix(satellite.name, n, length);
    std::memset(satellite.name + keep, 0, sizeof satellite.name - keep);
}

// Codes below 10 are written in decimal and all others in hex after "0x", with uppercase digits.
// For example, 5 gives "5", 10 gives "0xA" and 0x300005 gives "0x300005".
std::string ModelCodeText(ModelCode code) {
    if (code < 10) return std::to_string(code);
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", code);
    return text;
}

// A "0x" or "0X" prefix selects base 16 only when something follows it, so "0x" alone is parsed in
// base 10 and fails at the 'x'. from_chars must consume all the remaining characters, so "5 ",
// "+5", "-5" and "" are all refused.
Status ParseModelCode(std::string_view text, ModelCode& code) {
    std::string_view digits = text;
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Empty digits, a parse error (a value above 32 bits included) or trailing characters give
    // kInvalidArgument. A well-formed number that no layout uses gives kInvalidModel below.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        // Built by appending: GCC 12 misreads a literal + a temporary at -O3 (-Wrestrict).
        std::string message = "\"";
        message.append(text).append("\" is not a model code; the known codes are ");
        message.append(KnownCodes()).append(".");
        return Status::Error(StatusCode::kInvalidArgument, std::move(message));
    }
    if (!IsKnownModelCode(value)) {
        return Status::Error(StatusCode::kInvalidModel,
                             ModelCodeText(value) +
                                 " is not a known model code; the known codes "
                                 "are " +
                                 KnownCodes() + ".");
    }
    // `code` is written only on success; after either refusal it keeps the caller's value.
    code = value;
    return Status::Ok();
}

// Counts in-use satellites whose name length is above the layout's satelliteNameLength, the same
// test CutSatelliteName applies. A name of exactly that length is not counted.
int SatelliteNamesToCut(const ChannelDatabase& db, ModelCode target) {
    const ModelLayout* layout = FindLayout(target);
    if (!layout) return 0;
    int cut = 0;
    for (int i = 0; i < InUse(db.satelliteCount, db.satellites); ++i) {
        if (NameLength(db.satellites[static_cast<size_t>(i)]) > layout->satelliteNameLength())
            ++cut;
    }
    return cut;
}

Status ConvertToModel(ChannelDatabase& db, ModelCode target, const CodePage& codePage,
                      std::unique_ptr<ModelImage>* previousImage) {
    // Emptied first, so every refusal, and the return for the same model, leaves *previousImage
    // empty.
    if (previousImage) previousImage->reset();
    const ModelLayout* layout = FindLayout(target);
    if (!layout) {
        return Status::Error(StatusCode::kInvalidModel,
                             ModelCodeText(target) + " is not a known model code.");
    }
    // The target is checked before a loaded database, so an unknown code is reported even when
    // nothing is loaded.
    if (!db.image || db.activeModel == 0) {
        return Status::Error(StatusCode::kNoDatabase,
                             Translate(QT_TRANSLATE_NOOP(
                                 "sonvik", "No database is loaded: there is nothing to convert.")));
    }
    // Every misfit is gathered into one message. The refusal returns before RewriteHeader, so a
    // database that does not fit is left untouched.
    if (const std::vector<std::string> misfits = Misfits(db, *layout, codePage); !misfits.empty()) {
        std::string message =
            TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "The database does not fit %1:"),
                            {Translate(layout->name)});
        for (const std::string& misfit : misfits) message += "\n" + misfit;
        return Status::Error(StatusCode::kOverCapacity, message);
    }

    // The header is rewritten for the same model too; that path then returns with the image and
    // the names untouched.
    RewriteHeader(db, *layout);
    if (target == db.activeModel) return Status::Ok();

    // Names are cut to the target's length, matching the form in which the misfit check above
    // already examined them.
    CutSatelliteNames(db, layout->satelliteNameLength(), codePage);
    // The old image is moved out before SelectModel, which releases db.image; moving it out keeps
    // it alive for the caller.
    std::unique_ptr<ModelImage> previous = std::move(db.image);
    // SelectModel cannot fail here: its only refusals come from FindLayout, which already found
    // this target above.
    SelectModel(db, target);  // a known code: a fresh image and its capacities
    // SelectModel sets the image and capacity but not activeModel, so activeModel is set here.
    db.activeModel = target;
    // Without previousImage, the old image is destroyed when `previous` leaves scope.
    if (previousImage) *previousImage = std::move(previous);
    return Status::Ok();
}

void RestoreModelImage(ChannelDatabase& db, std::unique_ptr<ModelImage> image) {
    // The code and capacity are read from the image before it is moved into db, since `image` is
    // empty after the move. The header and cut names are left for the caller to restore.
    db.activeModel = image->layout().code;
    db.capacity = image->capacity;
    db.image = std::move(image);
}

}  // namespace sonvik
