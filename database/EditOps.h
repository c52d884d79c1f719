// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Every change the editor and irdtool make to the common model. The
// operations keep every count, renumber every reference and clamp the
// cursors; they show nothing, refresh nothing and know nothing of the
// modified flag. Each returns a Status: ok and changed() when the database
// changed; Status::Unchanged() when there was nothing to do; or a refusal,
// which changes nothing and whose message is the text the pages and irdtool
// show. Names arrive as code-page bytes already cut to their field by the
// caller (at a character boundary).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/Status.h"
#include "database/Texts.h"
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

enum class Table { kSatellites, kTransponders, kPrograms, kGroups };
// Refuses an index that names no record in use of `table`, with the text
// every operation gives for it ("no satellite 7: the database holds 5
// satellites (0 to 4)").
Status CheckInUse(const ChannelDatabase& db, Table table, int index);

// ---- deletions (DeleteOps.cpp) -----------------------------------------------

// Removes the first entry equal to `program` from group `slot`; a group
// without one is unchanged. With `renumber` set every entry naming `program`
// leaves the group and every entry above it is lowered by one (used when the
// program leaves the database).
Status RemoveProgramFromGroup(ChannelDatabase& db, int slot, int program, bool renumber);
// For each of `programs` in turn, the first entry naming it leaves group
// `slot`; programs the group does not list are skipped.
Status RemoveProgramsFromGroup(ChannelDatabase& db, int slot, std::span<const int> programs);
// Each leaves the database with everything that refers to it: a transponder
// with its programs, a satellite with its transponders.
Status DeleteProgram(ChannelDatabase& db, int program);
Status DeleteTransponder(ChannelDatabase& db, int transponder);
Status DeleteSatellite(ChannelDatabase& db, int satellite);
// The programs named, as numbered before the call, leave the database in the
// order given, exactly as DeleteProgram of each would; indices not in use and
// repeats are skipped (a list the pages made a moment ago may name a row that
// has gone).
Status DeletePrograms(ChannelDatabase& db, std::span<const int> programs);
// The transponders named, as numbered before the call, leave the database
// with their programs in the order given, exactly as DeleteTransponder of
// each would; indices not in use and repeats are skipped.
Status DeleteTransponders(ChannelDatabase& db, std::span<const int> transponders);
Status DeleteGroup(ChannelDatabase& db, int slot);

// ---- records (RecordOps.cpp) -------------------------------------------------

inline constexpr char kStatusNoSatellite[] = QT_TRANSLATE_NOOP(
    "sonvik", "Add Transponder refused: there is no satellite; add a satellite first.");
inline constexpr char kStatusTransponderTableFull[] = QT_TRANSLATE_NOOP(
    "sonvik",
    "Add Transponder refused: the transponder table is full (this model holds at most %1 "
    "transponders).");
inline constexpr char kStatusProgramTableFull[] = QT_TRANSLATE_NOOP(
    "sonvik",
    "Add Program refused: the program table is full (this model holds at most %1 programs).");
inline constexpr char kStatusProgramListFull[] =
    QT_TRANSLATE_NOOP("sonvik", "Add Program refused: the %1 list is full (at most %2 entries).");
inline constexpr char kStatusNoProgramLists[] = QT_TRANSLATE_NOOP(
    "sonvik", "Add Program refused: the database has no TV, Radio and All-programs lists.");

// Refused when the model's satellite capacity is reached, or when the model
// would read the name back as another (CheckSatelliteName).
Status AddSatellite(ChannelDatabase& db, std::span<const uint8_t> name, const CodePage& codePage);
// Why a transponder for `satellite` could not be appended now: no satellite,
// `satellite` not in use, or the model's transponder table full.
Status CheckAddTransponder(const ChannelDatabase& db, int satellite);
// `transponder` -1 appends a new transponder for `satellite` (refused as
// CheckAddTransponder says); otherwise updates frequency, symbol rate and
// polarization of that transponder (refused when it is not in use).
Status StoreTransponder(ChannelDatabase& db, int frequencyMhz, int symbolRate, int polarization,
                        int satellite, int transponder);

// What "Update" stores into a satellite: the controls as they were read, by
// the control column of the satellite field table. A field left empty is not
// written. A drop-down with no item selected (-1) writes all ones into its field.
using SatelliteInfo = fields::ControlValues<fields::kSatelliteFields>;
// Refused for a satellite not in use and for a name the model would read
// back as another (CheckSatelliteName); unchanged when no byte changes.
Status ApplySatelliteInfo(ChannelDatabase& db, int satellite, const SatelliteInfo& info,
                          const CodePage& codePage);

// What "UPDATE" stores into a program, likewise. "CAS" checked stores 2,
// unchecked 1; "Age Limit" with no item (-1) stores 31.
using ProgramInfo = fields::ControlValues<fields::kProgramFields>;
Status ApplyProgramInfo(ChannelDatabase& db, int program, const ProgramInfo& info);
// "Edit Programs...": the fields set in `info` stored into each of `programs`
// as ApplyProgramInfo stores them. A program not in use refuses the whole
// edit, naming every such index; a program named twice is stored once.
Status ApplyProgramsInfo(ChannelDatabase& db, std::span<const int> programs,
                         const ProgramInfo& info);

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
// The list a new program joins besides the All-programs list: the TV list for
// type "TV", or "UNKNOWN" with a video PID; otherwise the Radio list.
int ProgramListSlot(int serviceType, uint16_t videoPid);
// Why a program joining `listSlot` (or -1: either of the TV and Radio lists)
// would be refused now, before its values are known: the model's program
// table is full, the database has fewer than three groups (no TV, Radio and
// All-programs lists), or the list it joins or the All-programs list is full.
Status CheckAddProgram(const ChannelDatabase& db, int listSlot);
// Appends the program, lists it in its TV or Radio list and in the
// All-programs list, and marks its satellite in use. Fields the dialog does
// not set keep what the slot held. Refused as CheckAddProgram says, and for a
// transponder not in use or a type other than 0 to 2.
Status AddProgram(ChannelDatabase& db, const NewProgram& program);

// ---- groups (GroupOps.cpp) ---------------------------------------------------

inline constexpr char kNameExistsMessage[] = QT_TRANSLATE_NOOP("sonvik", "Name exists");
inline constexpr char kStatusGroupFull[] = QT_TRANSLATE_NOOP(
    "sonvik", "The favourite group is full (this model holds at most %1 entries per group).");

// The first favourite group: slot 4 when slot 3 is the data-service list (its
// name begins with "Data"), otherwise slot 3.
int FirstFavoriteSlot(const ChannelDatabase& db);

// Refused when the model's group capacity is reached.
Status AddGroup(ChannelDatabase& db, std::span<const uint8_t> name);

// Another slot in use already holding the name as it will be stored refuses
// it ("Name exists"; the TV, Radio and All-programs lists included); the
// group's own name is accepted.
Status RenameGroup(ChannelDatabase& db, int slot, std::span<const uint8_t> name);

// Appends `program` to group `slot` unless the group lists it already
// (unchanged); refused when the group holds as many entries as the model's
// group record.
Status CopyToGroup(ChannelDatabase& db, int slot, int program);
// Appends each of `programs` in turn that the group does not list yet, all of
// them or, when they do not all fit the model's group record, none.
Status CopyProgramsToGroup(ChannelDatabase& db, int slot, std::span<const int> programs);

// Moves entry `from` of group `slot` so that it lands immediately before the
// entry now at `to`; `to` equal to the group's count moves it to the end.
// Refused for positions outside the group.
Status MoveGroupEntry(ChannelDatabase& db, int slot, int from, int to);

// ---- ordering lists (OrderOps.cpp) ------------------------------------------

// Takes the entries at `rows` (positions in group `slot`, in list order; out
// of range and repeated ones are skipped) out of the group and puts them back
// together, in that order, so that the first of them is at `position` of the
// group afterwards (clamped to where they fit).
Status MoveEntriesTo(ChannelDatabase& db, int slot, std::span<const int> rows, int position);
// Moves each entry at `rows` one place up (`delta` -1) or down (+1), past the
// neighbour that is not moved with it; an entry blocked by the list's end or
// by a blocked neighbour stays.
Status MoveEntriesBy(ChannelDatabase& db, int slot, std::span<const int> rows, int delta);

enum class SortBy { kName, kSatelliteAndFrequency, kServiceId };
// Sorts group `slot`'s entries, stable. kName compares `nameKeys[program]`:
// each program's name as the caller compares names (decoded, case-folded code
// points). kSatelliteAndFrequency: the satellite index of the program's
// transponder, then its frequency, then its polarization. kServiceId: the
// service ID. Entries naming no program in use, or a program whose
// transponder is not in use, go last in their present order.
Status SortGroup(ChannelDatabase& db, int slot, SortBy by,
                 std::span<const std::u32string> nameKeys = {});

// ---- names (NameOps.cpp) -------------------------------------------------------

// A new name for one program, satellite or group slot: code-page bytes.
struct NameChange {
    Table table = Table::kPrograms;
    int index = 0;
    std::vector<uint8_t> name;
};
// The bytes a name of `table` may take: 16 for a program, the model's
// satellite name length, 10 for a group.
size_t NameFieldLength(const ChannelDatabase& db, Table table);

// Why change number `change` cannot be stored, as the text the user sees.
struct NameProblem {
    size_t change;
    std::string reason;
};
// Each change checked against the database as it would stand after all of
// them: a record not in use, a name longer than its field, a satellite name
// the model would read back as another (CheckSatelliteName), a group name
// another group in use would have as well. In the order of `changes`.
std::vector<NameProblem> CheckNameChanges(const ChannelDatabase& db,
                                          std::span<const NameChange> changes,
                                          const CodePage& codePage);
// Stores every name or, when CheckNameChanges finds a problem, none, naming
// each problem.
Status StoreNames(ChannelDatabase& db, std::span<const NameChange> changes,
                  const CodePage& codePage);

// ---- programs from a table (ProgramTableOps.cpp) -------------------------------

// One row of a programs table read back (a CSV import): the fields it sets
// and where its program goes in the lists.
struct ProgramRowEdit {
    int line = 0;  // where the row begins in its file, for refusals
    int program = 0;
    std::optional<std::vector<uint8_t>> name;  // code-page bytes
    // The numbers it sets, as stored (cas 0 to 3, lock 0 or 1), each at its
    // field's place in fields::kProgramFields; of an array, entry 0.
    std::array<std::optional<uint32_t>, fields::kProgramFields.size()> numbers{};
    int tvPosition = 0;  // 1 to 65535; 0: not in the list
    int radioPosition = 0;
    // The favourite group slots that list the program afterwards; none: as it is.
    std::optional<std::vector<int>> favorites;
};
struct ProgramTableEdit {
    std::vector<ProgramRowEdit> rows;  // in the file's order
    // Rebuild the list from the rows' positions: the programs that have one,
    // by it (equal ones in row order), then the entries of the list whose
    // program has no row, in their order.
    bool tvList = false;
    bool radioList = false;
};
struct RowProblem {
    int line;
    std::string message;
};
// What ApplyProgramTable would refuse, in line order: a program not in use or
// named twice, a value out of its range, a list longer than the model's group
// record, a slot that is no favourite group, an append to a full group (on the
// row whose program does not fit).
std::vector<RowProblem> CheckProgramTable(const ChannelDatabase& db, const ProgramTableEdit& table);
// Sets the fields, rebuilds the lists, and moves each row's program out of
// the favourite groups it does not name and to the end of those that do not
// list it yet, in row order; all of it or, as CheckProgramTable says, none.
Status ApplyProgramTable(ChannelDatabase& db, const ProgramTableEdit& table);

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
