// The programs table as the editor shows it: one row per program, with its
// transponder, satellite and the lists that hold it.
#include <vector>

#include "database/EditOps.h"

#include "export/Csv.h"
#include "export/TableWriters.h"

namespace sonvik::csv {
namespace {

constexpr const char* kColumns[] = {
    "index",       "name",      "type",     "satellite",  "frequency",     "polarization",
    "symbolRate",  "serviceId", "videoPid", "audioPid",   "pcrPid",        "pmtPid",
    "teletextPid", "cas",       "lock",     "tvPosition", "radioPosition", "favorites"};

// 1-based first position of each program in a list, 0 when not listed.
std::vector<int> FirstPositions(const ChannelDatabase& db, int slot, int programs) {
    std::vector<int> positions(static_cast<size_t>(programs), 0);
    if (slot >= InUse(db.groupCount, db.groups)) return positions;
    const FavoriteGroup& list = db.groups[static_cast<size_t>(slot)];
    const int entries = InUse(list.count, list.programIndices);
    for (int i = 0; i < entries; ++i) {
        const uint16_t program = list.programIndices[i];
        if (program < programs && positions[program] == 0) positions[program] = i + 1;
    }
    return positions;
}

// For each program the names of the favourite groups listing it, in slot
// order, each once, joined by ";".
std::vector<std::string> Favorites(const ChannelDatabase& db, text::Decoder& decoder,
                                   int programs) {
    std::vector<std::string> favorites(static_cast<size_t>(programs));
    std::vector<int> lastSlot(static_cast<size_t>(programs), -1);
    for (int slot = FirstFavoriteSlot(db); slot < InUse(db.groupCount, db.groups); ++slot) {
        const FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
        const std::string name = Decoded(decoder, group.name, sizeof group.name);
        const int entries = InUse(group.count, group.programIndices);
        for (int i = 0; i < entries; ++i) {
            const uint16_t program = group.programIndices[i];
            if (program >= programs || lastSlot[program] == slot) continue;
            if (lastSlot[program] >= 0) favorites[program] += ';';
            favorites[program] += name;
            lastSlot[program] = slot;
        }
    }
    return favorites;
}

void PositionField(Writer& row, int position) {
    if (position > 0) {
        row.Field(static_cast<uint64_t>(position));
    } else {
        row.Empty();
    }
}

}  // namespace

void WritePrograms(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv) {
    const int programs = InUse(db.programCount, db.programs);
    const uint32_t transponders =
        static_cast<uint32_t>(InUse(db.transponderCount, db.transponders));
    const uint32_t satellites = static_cast<uint32_t>(InUse(db.satelliteCount, db.satellites));

    std::vector<std::string> satelliteNames;
    for (uint32_t s = 0; s < satellites; ++s) {
        satelliteNames.push_back(
            Decoded(decoder, db.satellites[s].name, sizeof db.satellites[s].name));
    }
    const std::vector<int> tv = FirstPositions(db, kTvListSlot, programs);
    const std::vector<int> radio = FirstPositions(db, kRadioListSlot, programs);
    const std::vector<std::string> favorites = Favorites(db, decoder, programs);

    csv.reserve(csv.size() + 128 * static_cast<size_t>(programs + 1));
    Writer row(csv);
    for (const char* column : kColumns) row.Field(column);
    row.EndRow();
    for (int i = 0; i < programs; ++i) {
        const ProgramRecord& p = db.programs[static_cast<size_t>(i)];
        row.Field(static_cast<uint64_t>(i));
        row.Field(Decoded(decoder, p.name, sizeof p.name));
        row.Field(ServiceTypeText(p.serviceType()));
        if (p.transponderIndex() < transponders) {
            const TransponderRecord& t = db.transponders[p.transponderIndex()];
            if (t.satelliteIndex() < satellites) {
                row.Field(satelliteNames[t.satelliteIndex()]);
            } else {
                row.Empty();
            }
            row.Field(t.frequencyMhz);
            row.Field(PolarizationText(t.polarization()));
            row.Field(t.symbolRate);
        } else {
            for (int column = 0; column < 4; ++column) row.Empty();
        }
        for (uint16_t value :
             {p.serviceId, p.videoPid, p.audioPid(), p.pcrPid, p.pmtPid, p.teletextPid}) {
            row.Field(value);
        }
        row.Field(p.cas());
        row.Field(p.lock());
        PositionField(row, tv[static_cast<size_t>(i)]);
        PositionField(row, radio[static_cast<size_t>(i)]);
        row.Field(favorites[static_cast<size_t>(i)]);
        row.EndRow();
    }
}

}  // namespace sonvik::csv
