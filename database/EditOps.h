#pragma once

// Every change the editor and irdtool make to the common model. The
// operations keep every count, renumber every reference and clamp the
// cursors; they show nothing, refresh nothing and know nothing of the
// modified flag. A refusal changes nothing. Names arrive as code-page bytes
// already cut to their field by the caller (at a character boundary).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/fields/FieldControls.h"
#include "database/fields/ProgramFields.h"
#include "database/fields/SatelliteFields.h"

namespace sonvik {

// The most records of each table the active model holds, never more than the
// common model's table.
int SatelliteLimit(const ChannelDatabase& db);
int TransponderLimit(const ChannelDatabase& db);
int ProgramLimit(const ChannelDatabase& db);
int GroupLimit(const ChannelDatabase& db);
// The most program indices one group record of the active model holds.
int GroupEntryLimit(const ChannelDatabase& db);

// ---- deletions (DeleteOps.cpp): true when something changed -----------------

// Removes the first entry equal to `program` from group `slot`. With
// `renumber` set every entry naming `program` leaves the group and every entry
// above it is lowered by one (used when the program leaves the database).
bool RemoveProgramFromGroup(ChannelDatabase& db, int slot, int program, bool renumber);
// Each leaves the database with everything that refers to it: a transponder
// with its programs, a satellite with its transponders.
bool DeleteProgram(ChannelDatabase& db, int program);
bool DeleteTransponder(ChannelDatabase& db, int transponder);
bool DeleteSatellite(ChannelDatabase& db, int satellite);
// The programs named, as numbered before the call, leave the database in the
// order given, exactly as DeleteProgram of each would; indices not in use and
// repeats are skipped.
bool DeletePrograms(ChannelDatabase& db, std::span<const int> programs);
bool DeleteGroup(ChannelDatabase& db, int slot);

// ---- records (RecordOps.cpp) -----------------------------------------------

// False when the model's satellite capacity is reached.
bool AddSatellite(ChannelDatabase& db, std::span<const uint8_t> name);
// `transponder` -1 appends a new transponder for `satellite`; otherwise updates
// frequency, symbol rate and polarization of that transponder. False: the
// model's transponder table is full, the satellite is not in use, or the
// transponder to update is not.
bool StoreTransponder(ChannelDatabase& db, int frequencyMhz, int symbolRate, int polarization,
                      int satellite, int transponder);

// What "Update" stores into a satellite: the controls as they were read, by
// the control column of the satellite field table. A field left empty is not
// written. A drop-down with no item selected (-1) writes all ones into its field.
using SatelliteInfo = fields::ControlValues<fields::kSatelliteFields>;
// True when a byte of the satellite changed; false also for a satellite not in use.
bool ApplySatelliteInfo(ChannelDatabase& db, int satellite, const SatelliteInfo& info);

// What "UPDATE" stores into a program, likewise. "CAS" checked stores 2,
// unchecked 1; "Age Limit" with no item (-1) stores 31.
using ProgramInfo = fields::ControlValues<fields::kProgramFields>;
bool ApplyProgramInfo(ChannelDatabase& db, int program, const ProgramInfo& info);

// A new program as the "Program Info" dialog gives it.
struct NewProgram {
    int transponder = 0;
    std::vector<uint8_t> name;
    int serviceType = 0;  // 0 UNKNOWN, 1 TV, 2 RADIO
    int ageLimit = 0;     // -1: no item, stores 31
    bool cas = false;
    bool lock = false;
    uint16_t videoPid = 0, audioPid = 0, pcrPid = 0, serviceId = 0, teletextPid = 0, pmtPid = 0;
};
enum class AddProgramResult {
    kAdded,
    kTransponderNotInUse,
    kBadServiceType,
    kTableFull,  // the model's program capacity
    kNoLists,    // fewer than three groups: the TV, Radio and All-programs lists are missing
    kListFull,   // the TV or Radio list it joins, or the All-programs list
};
// The list a new program joins besides the All-programs list: the TV list for
// type "TV", or "UNKNOWN" with a video PID; otherwise the Radio list.
int ProgramListSlot(int serviceType, uint16_t videoPid);
// Why a program joining `listSlot` (or -1: either of the TV and Radio lists)
// would be refused now, before its values are known; kAdded when it would not.
// `fullSlot` names the list that is full.
AddProgramResult CheckAddProgram(const ChannelDatabase& db, int listSlot, int* fullSlot = nullptr);
// Appends the program, lists it in its TV or Radio list and in the
// All-programs list, and marks its satellite in use. Fields the dialog does
// not set keep what the slot held.
AddProgramResult AddProgram(ChannelDatabase& db, const NewProgram& program,
                            int* fullSlot = nullptr);

// ---- groups (GroupOps.cpp) ---------------------------------------------------

// The first favourite group: slot 4 when slot 3 is the data-service list (its
// name begins with "Data"), otherwise slot 3.
int FirstFavoriteSlot(const ChannelDatabase& db);

// False when the model's group capacity is reached.
bool AddGroup(ChannelDatabase& db, std::span<const uint8_t> name);

enum class RenameResult { kRenamed, kNotInUse, kNameExists };
// Another slot in use already holding the name as it will be stored refuses
// it (the TV, Radio and All-programs lists included); the group's own name is
// accepted.
RenameResult RenameGroup(ChannelDatabase& db, int slot, std::span<const uint8_t> name);

enum class AppendResult { kAppended, kAlreadyPresent, kGroupFull, kNotInUse };
// Appends `program` to group `slot` unless the group lists it already or holds
// as many entries as the model's group record.
AppendResult CopyToGroup(ChannelDatabase& db, int slot, int program);

// Moves entry `from` of group `slot` so that it lands immediately before the
// entry now at `to`; `to` equal to the group's count moves it to the end. True
// when the order changed; false also for positions outside the group.
bool MoveGroupEntry(ChannelDatabase& db, int slot, int from, int to);

// ---- ordering lists (OrderOps.cpp) ------------------------------------------

// Takes the entries at `rows` (positions in group `slot`, in list order; out
// of range and repeated ones are skipped) out of the group and puts them back
// together, in that order, so that the first of them is at `position` of the
// group afterwards (clamped to where they fit). True when the order changed.
bool MoveEntriesTo(ChannelDatabase& db, int slot, std::span<const int> rows, int position);
// Moves each entry at `rows` one place up (`delta` -1) or down (+1), past the
// neighbour that is not moved with it; an entry blocked by the list's end or
// by a blocked neighbour stays. True when the order changed.
bool MoveEntriesBy(ChannelDatabase& db, int slot, std::span<const int> rows, int delta);

enum class SortBy { kName, kSatelliteAndFrequency, kServiceId };
// Sorts group `slot`'s entries, stable. kName compares `nameKeys[program]`:
// each program's name as the caller compares names (decoded, case-folded code
// points). kSatelliteAndFrequency: the satellite index of the program's
// transponder, then its frequency, then its polarization. kServiceId: the
// service ID. Entries naming no program in use, or a program whose
// transponder is not in use, go last in their present order. True when the
// order changed.
bool SortGroup(ChannelDatabase& db, int slot, SortBy by,
               std::span<const std::u32string> nameKeys = {});

// ---- duplicates (Duplicates.cpp) -----------------------------------------------

// Sets of programs that are duplicates of one another: two programs are when
// they share the satellite index, frequency and polarization of their
// transponders and their service ID, or when their names are equal byte for
// byte and not empty and their transponder index is the same. A set holds
// the programs linked by either rule, transitively; a program whose
// transponder is not in use takes part by name only. Each set ascending, the
// sets ordered by their lowest program.
std::vector<std::vector<int>> FindDuplicates(const ChannelDatabase& db);
// The programs a clean-up deletes by default: every one of a set but its
// lowest, highest first (the order DeletePrograms takes them in).
std::vector<int> DuplicatesToDelete(const std::vector<std::vector<int>>& sets);

}  // namespace sonvik
