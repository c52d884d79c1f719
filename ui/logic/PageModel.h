// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What the pages read of the database, guarded: counts are read through
// InUse and a reference past its table yields no record, so a damaged file
// never makes a page index outside a table.
#include <algorithm>
#include <string>

#include "database/ChannelDatabase.h"
#include "database/EditOps.h"
#include "database/Texts.h"
#include "text/TextCodec.h"
#include "ui/logic/Controls.h"

namespace sonvik {

// The most transponders a page or the program dialog lists for one satellite.
inline constexpr int kMaxTransponderRows = 200;

// Status-bar texts for the refusals that show no message box (those of the
// editing operations are theirs, in database/EditOps.h).
inline constexpr char kStatusNoGroupToRename[] =
    QT_TRANSLATE_NOOP("sonvik", "Rename refused: there is no favourite group.");
inline constexpr char kStatusStaleProgram[] = QT_TRANSLATE_NOOP(
    "sonvik",
    "UPDATE refused: the selected row no longer shows the program in the Info. group; "
    "select the program again.");
inline constexpr char kStatusMoveFiltered[] = QT_TRANSLATE_NOOP(
    "sonvik",
    "Move refused: the list shows only the rows that match its find field; clear the field "
    "(Esc) to move entries among all of them.");

inline constexpr char kStatusNoProgramSelected[] = QT_TRANSLATE_NOOP(
    "sonvik",
    "Edit Programs refused: select one or more programs in the TV/Radio list or the favourite "
    "list first.");

// The "CAS" cell of a program row in "Details".
inline constexpr char kCellYes[] = QT_TRANSLATE_NOOP("sonvik", "Yes");
inline constexpr char kCellNo[] = QT_TRANSLATE_NOOP("sonvik", "No");

// The names of the steps the pages record, as Edit -> "Undo ..." shows them.
inline constexpr char kStepAddSatellite[] = QT_TRANSLATE_NOOP("sonvik", "Add Satellite");
inline constexpr char kStepDeleteSatellite[] = QT_TRANSLATE_NOOP("sonvik", "Delete Satellite");
inline constexpr char kStepUpdateSatellite[] = QT_TRANSLATE_NOOP("sonvik", "Update Satellite");
inline constexpr char kStepAddTransponder[] = QT_TRANSLATE_NOOP("sonvik", "Add Transponder");
inline constexpr char kStepEditTransponder[] = QT_TRANSLATE_NOOP("sonvik", "Edit Transponder");
inline constexpr char kStepDeleteTransponder[] = QT_TRANSLATE_NOOP("sonvik", "Delete Transponder");
inline constexpr char kStepAddProgram[] = QT_TRANSLATE_NOOP("sonvik", "Add Program");
inline constexpr char kStepDeleteProgram[] = QT_TRANSLATE_NOOP("sonvik", "Delete Program");
inline constexpr char kStepUpdateProgram[] = QT_TRANSLATE_NOOP("sonvik", "Update Program");
inline constexpr char kStepRemoveFromGroup[] = QT_TRANSLATE_NOOP("sonvik", "Remove From Group");
inline constexpr char kStepCopyToGroup[] = QT_TRANSLATE_NOOP("sonvik", "Copy To Group");
inline constexpr char kStepAddGroup[] = QT_TRANSLATE_NOOP("sonvik", "Add Group");
inline constexpr char kStepRenameGroup[] = QT_TRANSLATE_NOOP("sonvik", "Rename Group");
inline constexpr char kStepDeleteGroup[] = QT_TRANSLATE_NOOP("sonvik", "Delete Group");
inline constexpr char kStepMoveEntry[] = QT_TRANSLATE_NOOP("sonvik", "Move Entry");
inline constexpr char kStepMoveEntries[] = QT_TRANSLATE_NOOP("sonvik", "Move Entries");
inline constexpr char kStepSortList[] = QT_TRANSLATE_NOOP("sonvik", "Sort List");
inline constexpr char kStepDeletePrograms[] = QT_TRANSLATE_NOOP("sonvik", "Delete Programs");
inline constexpr char kStepDeleteDuplicates[] = QT_TRANSLATE_NOOP("sonvik", "Delete Duplicates");
inline constexpr char kStepEditPrograms[] = QT_TRANSLATE_NOOP("sonvik", "Edit Programs");

// The satellite-name bytes the active model stores.
size_t SatelliteNameLimit(const ChannelDatabase& db);

std::string SatelliteName(const ChannelDatabase& db, const TextCodec& codec, int satellite);
std::string ProgramName(const ChannelDatabase& db, const TextCodec& codec, int program);
std::string GroupName(const ChannelDatabase& db, const TextCodec& codec, int slot);
// Satellite of the program's transponder, or -1 when a reference is broken.
int SatelliteOfProgram(const ChannelDatabase& db, int program);

// The bytes to store for a name edited as `display` over the field `stored`:
// the stored bytes while the text still reads as they do (a name the code page
// cannot show exactly would otherwise be rewritten untouched), else the text
// in code-page bytes cut to `limit` at a character boundary.
std::vector<uint8_t> EditedName(const TextCodec& codec, const uint8_t* stored, size_t fieldLength,
                                const std::string& display, size_t limit);

inline const char* PolarizationShort(uint32_t polarization) {
    return polarization == 0   ? QT_TRANSLATE_NOOP("sonvik", "Ver")
           : polarization == 1 ? QT_TRANSLATE_NOOP("sonvik", "Hor")
                               : QT_TRANSLATE_NOOP("sonvik", "Auto");
}

// Transponders of `satellite` in table order, at most kMaxTransponderRows.
std::vector<int> TranspondersOf(const ChannelDatabase& db, int satellite);

}  // namespace sonvik
