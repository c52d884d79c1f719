#pragma once

// The editing operations on the common model. They keep every count in both
// copies, renumber every reference and clamp the cursors; they show nothing,
// refresh nothing and do not mark the document modified. A refusal returns
// false and changes nothing.
#include <cstdint>
#include <span>

#include "database/ChannelDatabase.h"

namespace sonvik {

// The most records of each table the active model holds, never more than the
// common model's table.
int SatelliteLimit(const ChannelDatabase& db);
int TransponderLimit(const ChannelDatabase& db);
int ProgramLimit(const ChannelDatabase& db);
int GroupLimit(const ChannelDatabase& db);
// The most program indices one group record of the active model holds.
int GroupEntryLimit(const ChannelDatabase& db);

// Removes the first entry equal to `program` from group `slot`. With
// `renumber` set every entry naming `program` leaves the group and every entry
// above it is lowered by one (used when the program leaves the database).
void RemoveProgramFromGroup(ChannelDatabase& db, int slot, int program, bool renumber);
void DeleteProgram(ChannelDatabase& db, int program);
void DeleteTransponder(ChannelDatabase& db, int transponder);
void DeleteSatellite(ChannelDatabase& db, int satellite);
// `name`: the bytes of the name in the receiver's code page (cut to the field).
bool AddSatellite(ChannelDatabase& db, std::span<const uint8_t> name);
// `transponder` -1 appends a new transponder for `satellite`; otherwise updates
// frequency, symbol rate and polarization of that transponder.
bool StoreTransponder(ChannelDatabase& db, int frequencyMhz, int symbolRate, int polarization,
                      int satellite, int transponder);
bool AddGroup(ChannelDatabase& db, std::span<const uint8_t> name);
void DeleteGroup(ChannelDatabase& db, int slot);

}  // namespace sonvik
