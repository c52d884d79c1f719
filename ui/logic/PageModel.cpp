// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/PageModel.h"

namespace sonvik {

// A model value of 0 means the field's full length applies. Any other value is capped at the field
// length, so the result never exceeds the stored field.
size_t SatelliteNameLimit(const ChannelDatabase& db) {
    const uint32_t model = db.capacity.satelliteNameLength;
    return model == 0 ? size_t{kSatelliteNameLength}
                      : std::min<size_t>(model, size_t{kSatelliteNameLength});
}

std::string SatelliteName(const ChannelDatabase& db, const TextCodec& codec, int satellite) {
    // InUse bounds the count by the table, so a damaged count cannot index past the satellites.
    if (satellite < 0 || satellite >= InUse(db.satelliteCount, db.satellites)) return {};
    const SatelliteRecord& record = db.satellites[static_cast<size_t>(satellite)];
    // The name is read over the whole field, not cut to the model's limit.
    return codec.ToDisplay(record.name, kSatelliteNameLength);
}

std::string ProgramName(const ChannelDatabase& db, const TextCodec& codec, int program) {
    if (program < 0 || program >= InUse(db.programCount, db.programs)) return {};
    return codec.ToDisplay(db.programs[static_cast<size_t>(program)].name, kProgramNameLength);
}

std::string GroupName(const ChannelDatabase& db, const TextCodec& codec, int slot) {
    if (slot < 0 || slot >= kMaxGroups) return {};
    return codec.ToDisplay(db.groups[static_cast<size_t>(slot)].name, kGroupNameLength);
}

std::vector<uint8_t> EditedName(const TextCodec& codec, const uint8_t* stored, size_t fieldLength,
                                const std::string& display, size_t limit) {
    // The comparison uses the stored bytes' own display form, so only a real edit replaces bytes
    // the code page cannot round-trip.
    if (display == codec.ToDisplay(stored, fieldLength)) {
        const std::span<const uint8_t> text = FieldText(stored, fieldLength);
        return {text.begin(), text.end()};
    }
    // Only newly typed text is cut to `limit`; kept stored bytes are returned as they are.
    return CutToField(codec.codePage(), codec.FromDisplay(display), limit);
}

// Each hop, from program to transponder and from transponder to satellite, is checked against the
// table in use, so a broken link at either step gives -1.
int SatelliteOfProgram(const ChannelDatabase& db, int program) {
    if (program < 0 || program >= InUse(db.programCount, db.programs)) return -1;
    const int transponder =
        static_cast<int>(db.programs[static_cast<size_t>(program)].transponderIndex());
    if (transponder >= InUse(db.transponderCount, db.transponders)) return -1;
    const int satellite =
        static_cast<int>(db.transponders[static_cast<size_t>(transponder)].satelliteIndex());
    return satellite < InUse(db.satelliteCount, db.satellites) ? satellite : -1;
}

std::vector<int> TranspondersOf(const ChannelDatabase& db, int satellite) {
    std::vector<int> rows;
    const int count = InUse(db.transponderCount, db.transponders);
    // The loop stops once kMaxTransponderRows are collected, so later transponders of the same
    // satellite are left out.
    for (int t = 0; t < count && static_cast<int>(rows.size()) < kMaxTransponderRows; ++t) {
        if (static_cast<int>(db.transponders[static_cast<size_t>(t)].satelliteIndex()) ==
            satellite) {
            rows.push_back(t);
        }
    }
    return rows;
}

}  // namespace sonvik
