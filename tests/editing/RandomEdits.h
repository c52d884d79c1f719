// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Random editing operations of every kind, run through a document as the
// pages and irdtool run them; for the history's tests and its benchmark.
#include <algorithm>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "tests/editing/RandomDatabase.h"

namespace sonvik::testing {

// What RandomEdit did, so a caller that tracks its place in the history can tell an undo or a redo
// from an edit; kEdit says nothing of whether the edit changed anything.
enum class Did { kEdit, kUndo, kRedo };

// One editing operation of any kind with random arguments, as the pages
// and irdtool would run it through the document; or, with `undoRedo`, now and
// then an undo or a redo.
inline Did RandomEdit(DocumentCore& doc, RandomDatabase& r, bool undoRedo = true) {
    // The counts are read before Apply, so each index drawn inside a lambda comes from the table
    // sizes before this edit.
    const ChannelDatabase& db = doc.database();
    const int satellites = db.satelliteCount;
    const int transponders = db.transponderCount;
    const int programs = db.programCount;
    const int groups = db.groupCount;
    // An index in 0..count-1; on an empty table it still yields 0 (Uniform(0, 0)), so operations
    // also run against a table with nothing in it and take their refusal path.
    auto any = [&](int count) { return r.Uniform(0, std::max(count, 1) - 1); };
    // A name of 0..length lowercase letters, empty included: 16 for satellites and programs, 10
    // for groups.
    auto name = [&](size_t length) {
        std::vector<uint8_t> bytes(static_cast<size_t>(r.Uniform(0, static_cast<int>(length))));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(r.Uniform('a', 'z'));
        return bytes;
    };
    // Values 0..15 pick an edit kind, 16 an undo and anything above a redo, so with `undoRedo`
    // each of those comes up once in 18 draws; without it only edits are drawn.
    switch (r.Uniform(0, undoRedo ? 17 : 15)) {
        case 0:
            doc.Apply("Add Satellite", [&](ChannelDatabase& d) {
                return AddSatellite(d, name(16), doc.codePage());
            });
            break;
        case 1:
            doc.Apply("Delete Satellite",
                      [&](ChannelDatabase& d) { return DeleteSatellite(d, any(satellites)); });
            break;
        case 2: {
            // Only the fields named through Set, and the name, are given; the rest stay as
            // SatelliteInfo starts them.
            SatelliteInfo info;
            info.Set("tone22k", r.Uniform(0, 1));
            info.Set("lnbType", r.Uniform(-1, 1));
            info.Set("diseqcPort", r.Uniform(-1, 6));
            info.name = name(16);
            info.Set("lnbFreqHigh", r.Short());
            doc.Apply("Update Satellite", [&](ChannelDatabase& d) {
                return ApplySatelliteInfo(d, any(satellites), info, doc.codePage());
            });
            break;
        }
        case 3:
            doc.Apply("Add Transponder", [&](ChannelDatabase& d) {
                // Add and Edit call the same function and differ in the last argument: -1 here, an
                // existing transponder index in case 4.
                return StoreTransponder(d, r.Short(), r.Short(), r.Uniform(0, 2), any(satellites),
                                        -1);
            });
            break;
        case 4:
            doc.Apply("Edit Transponder", [&](ChannelDatabase& d) {
                return StoreTransponder(d, r.Short(), r.Short(), r.Uniform(0, 3), 0,
                                        any(transponders));
            });
            break;
        case 5:
            doc.Apply("Delete Transponder",
                      [&](ChannelDatabase& d) { return DeleteTransponder(d, any(transponders)); });
            break;
        case 6: {
            NewProgram program;
            program.transponder = any(transponders);
            program.name = name(16);
            program.serviceType = r.Uniform(0, 2);
            program.videoPid = r.Short();
            doc.Apply("Add Program", [&](ChannelDatabase& d) { return AddProgram(d, program); });
            break;
        }
        case 7: {
            ProgramInfo info;
            info.Set("cas", r.Uniform(0, 1));
            info.Set("ageLimit", r.Uniform(-1, 20));
            info.name = name(16);
            info.Set("pmtPid", r.Short());
            doc.Apply("Update Program",
                      [&](ChannelDatabase& d) { return ApplyProgramInfo(d, any(programs), info); });
            break;
        }
        case 8:
            doc.Apply("Delete Program",
                      [&](ChannelDatabase& d) { return DeleteProgram(d, any(programs)); });
            break;
        case 9: {
            std::vector<int> several;
            // One to eight indices drawn independently, so the same program can be named more than
            // once in one call.
            for (int k = r.Uniform(1, 8); k > 0; --k) several.push_back(any(programs));
            doc.Apply("Delete Programs",
                      [&](ChannelDatabase& d) { return DeletePrograms(d, several); });
            break;
        }
        case 10:
            doc.Apply("Remove From Group", [&](ChannelDatabase& d) {
                return RemoveProgramFromGroup(d, any(groups), any(programs), false);
            });
            break;
        case 11:
            doc.Apply("Copy To Group", [&](ChannelDatabase& d) {
                return CopyToGroup(d, any(groups), any(programs));
            });
            break;
        case 12: {
            // The group and its entry count are fixed before Apply; with no groups this reads slot
            // 0's count, whatever bytes that freed slot holds.
            const int slot = any(groups);
            const int entries = db.groups[static_cast<size_t>(slot)].count;
            doc.Apply("Move Entry", [&](ChannelDatabase& d) {
                // The target position runs to `entries` inclusive, one past the last entry, while
                // the source stays within 0..entries-1.
                return MoveGroupEntry(d, slot, any(entries), r.Uniform(0, entries));
            });
            break;
        }
        case 13:
            doc.Apply("Add Group", [&](ChannelDatabase& d) { return AddGroup(d, name(10)); });
            break;
        case 14:
            doc.Apply("Rename Group",
                      [&](ChannelDatabase& d) { return RenameGroup(d, any(groups), name(10)); });
            break;
        case 15:
            doc.Apply("Delete Group",
                      [&](ChannelDatabase& d) { return DeleteGroup(d, any(groups)); });
            break;
        case 16:
            // The result of Undo and Redo is dropped: kUndo and kRedo are returned even when there
            // was nothing to undo or redo, so the caller must check the history itself.
            doc.Undo();
            return Did::kUndo;
        default:
            doc.Redo();
            return Did::kRedo;
    }
    // Every Apply case lands here, whether the operation changed the database or was refused.
    return Did::kEdit;
}

}  // namespace sonvik::testing
