// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Deletions with their cascades, computed in one pass.
//
// The result is exactly that of deleting one record at a time, moving the
// records above it down and renumbering every reference after each step:
// also the bytes the freed slots keep. A freed slot is left behind by the step
// that lowered the count past it, and holds what the last record in use held
// at that moment, references renumbered as far as the steps before it had.
#include <algorithm>
#include <vector>

#include "database/EditOps.h"
#include "database/EditSupport.h"

namespace sonvik {
namespace {

using edit::ClampCursor;

// Counts, for a prefix of the deletions, how many of them lie below an index.
class DeletedBelow {
public:
    explicit DeletedBelow(int size) : tree_(static_cast<size_t>(size) + 1, 0) {}
    void Add(int index) {
        for (size_t i = static_cast<size_t>(index) + 1; i < tree_.size(); i += i & (~i + 1)) {
            ++tree_[i];
        }
    }
    // Deletions added so far with an index below `index`.
    int Below(int index) const {
        int sum = 0;
        for (size_t i =
                 static_cast<size_t>(std::min<int>(index, static_cast<int>(tree_.size()) - 1));
             i > 0; i -= i & (~i + 1)) {
            sum += tree_[i];
        }
        return sum;
    }

private:
    std::vector<int> tree_;
};

// What leaves the database, in the order the record-at-a-time procedure
// takes it. Indices are those before the deletion.
struct Plan {
    int satellite = -1;             // the satellite deleted, or -1
    std::vector<int> transponders;  // in walk order (a satellite's ascending)
    std::vector<int> programs;      // in deletion order
    std::vector<int> walk;          // per program: how many transponder walks came before its own
};

// How far transponder references are lowered by the walks: past every walked
// transponder below them for a record that stays; past those of the walks
// before its own for the record a program's deletion leaves in the slot it
// frees, asked for walk by walk.
class TransponderLowering {
public:
    explicit TransponderLowering(const std::vector<int>& walked)
        : walked_(walked), sorted_(walked), soFar_(kMaxTransponders) {
        std::sort(sorted_.begin(), sorted_.end());
    }
    uint32_t AfterAll(uint32_t reference) const {
        const auto below =
            std::lower_bound(sorted_.begin(), sorted_.end(), static_cast<int>(reference)) -
            sorted_.begin();
        return reference - static_cast<uint32_t>(below);
    }
    // REQUIRES: `walks` never less than in the call before.
    uint32_t AfterWalks(uint32_t reference, size_t walks) {
        for (; added_ < walks; ++added_) soFar_.Add(walked_[added_]);
        const int index = static_cast<int>(std::min<uint32_t>(reference, kMaxTransponders));
        return reference - static_cast<uint32_t>(soFar_.Below(index));
    }

private:
    const std::vector<int>& walked_;
    std::vector<int> sorted_;
    DeletedBelow soFar_;
    size_t added_ = 0;
};

// Removes `gone` (ascending when `plan.satellite` is set, any order otherwise)
// from a table of `n` records, as consecutive single deletions would.
// `rewrite` adjusts a record that stays; `freeze(record, step)` one left in a
// freed slot by deletion `step`.
template <typename Record, size_t N, typename Rewrite, typename Freeze>
void CompactTable(std::array<Record, N>& table, int n, const std::vector<int>& gone,
                  Rewrite rewrite, Freeze freeze) {
    const std::vector<Record> before(table.begin(), table.begin() + n);
    std::vector<char> dead(static_cast<size_t>(n), 0);
    std::vector<Record> freed;
    freed.reserve(gone.size());
    int last = n - 1;
    for (size_t step = 0; step < gone.size(); ++step) {
        while (dead[static_cast<size_t>(last)]) --last;
        Record record = before[static_cast<size_t>(last)];
        freeze(record, step);
        freed.push_back(record);
        dead[static_cast<size_t>(gone[step])] = 1;
    }
    int out = 0;
    for (int i = 0; i < n; ++i) {
        if (dead[static_cast<size_t>(i)]) continue;
        Record record = before[static_cast<size_t>(i)];
        rewrite(record);
        table[static_cast<size_t>(out++)] = record;
    }
    // Deletion `step` freed the slot n - 1 - step.
    for (size_t step = 0; step < freed.size(); ++step) {
        table[static_cast<size_t>(n - 1) - step] = freed[step];
    }
}

// The group entries after the programs of `deleted` (in deletion order, of
// `n` programs before) left one after another. Entries naming a deleted
// program leave their group; the others are lowered past every deleted
// program below them. Each step leaves the positions it frees holding the
// entries that were last in the group then, as numbered then: those values
// depend on the step, so they are worked out afterwards for all groups in one
// sweep over the steps.
class GroupCompactor {
public:
    GroupCompactor(const std::vector<int>& deleted, int n)
        : deleted_(deleted),
          n_(n),
          m_(static_cast<int>(deleted.size())),
          stepOf_(static_cast<size_t>(n), -1),
          below_(static_cast<size_t>(n) + 1, 0),
          firstFrozen_(deleted.size(), -1) {
        for (int step = 0; step < m_; ++step) {
            stepOf_[static_cast<size_t>(deleted[static_cast<size_t>(step)])] = step;
        }
        for (int v = 0; v < n; ++v) {
            below_[static_cast<size_t>(v) + 1] =
                below_[static_cast<size_t>(v)] + (stepOf_[static_cast<size_t>(v)] >= 0 ? 1 : 0);
        }
    }

    void Compact(FavoriteGroup& group) {
        const int count = InUse(group.count, group.programIndices);
        if (count == 0) return;
        uint16_t* entries = group.programIndices;
        const std::vector<uint16_t> original(entries, entries + count);

        // The positions each step takes, in ascending order: lists by step.
        std::vector<int> firstAt(static_cast<size_t>(m_), -1),
            nextAt(static_cast<size_t>(count), -1);
        for (int i = count - 1; i >= 0; --i) {
            const int entry = original[static_cast<size_t>(i)];
            const int step = entry < n_ ? stepOf_[static_cast<size_t>(entry)] : -1;
            if (step < 0) continue;
            nextAt[static_cast<size_t>(i)] = firstAt[static_cast<size_t>(step)];
            firstAt[static_cast<size_t>(step)] = i;
        }
        // The entries in use, as a list over their positions.
        std::vector<int> prev(static_cast<size_t>(count)), next(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            prev[static_cast<size_t>(i)] = i - 1;
            next[static_cast<size_t>(i)] = i + 1 < count ? i + 1 : -1;
        }
        int head = 0;
        int tail = count - 1;
        int inUse = count;
        for (int step = 0; step < m_; ++step) {
            int r = 0;
            for (int pos = firstAt[static_cast<size_t>(step)]; pos >= 0;
                 pos = nextAt[static_cast<size_t>(pos)]) {
                ++r;
            }
            if (r == 0) continue;
            // The last r entries in use fill the positions this step frees.
            int at = tail;
            for (int j = 0; j < r; ++j) {
                Freeze(&entries[inUse - 1 - j], original[static_cast<size_t>(at)], step);
                at = prev[static_cast<size_t>(at)];
            }
            for (int pos = firstAt[static_cast<size_t>(step)]; pos >= 0;
                 pos = nextAt[static_cast<size_t>(pos)]) {
                const int p = prev[static_cast<size_t>(pos)];
                const int q = next[static_cast<size_t>(pos)];
                if (p >= 0)
                    next[static_cast<size_t>(p)] = q;
                else
                    head = q;
                if (q >= 0)
                    prev[static_cast<size_t>(q)] = p;
                else
                    tail = p;
            }
            inUse -= r;
        }
        int out = 0;
        for (int at = head; at >= 0; at = next[static_cast<size_t>(at)]) {
            const int entry = original[static_cast<size_t>(at)];
            const int value = entry >= n_ ? entry - m_ : entry - below_[static_cast<size_t>(entry)];
            entries[out++] = static_cast<uint16_t>(value);
        }
        group.count = static_cast<uint16_t>(inUse);
    }

    // Writes the values of the freed positions: an entry as the deletions
    // before its step had left it.
    void FillFrozen() {
        DeletedBelow deletedSoFar(n_);
        for (int step = 0; step < m_; ++step) {
            for (int k = firstFrozen_[static_cast<size_t>(step)]; k >= 0;
                 k = frozen_[static_cast<size_t>(k)].next) {
                const Frozen& f = frozen_[static_cast<size_t>(k)];
                const int value =
                    f.entry >= n_ ? f.entry - step : f.entry - deletedSoFar.Below(f.entry);
                *f.target = static_cast<uint16_t>(value);
            }
            deletedSoFar.Add(deleted_[static_cast<size_t>(step)]);
        }
    }

private:
    struct Frozen {
        uint16_t* target;
        int entry;
        int next;  // the next one of the same step
    };
    void Freeze(uint16_t* target, int entry, int step) {
        frozen_.push_back({target, entry, firstFrozen_[static_cast<size_t>(step)]});
        firstFrozen_[static_cast<size_t>(step)] = static_cast<int>(frozen_.size()) - 1;
    }

    const std::vector<int>& deleted_;
    const int n_;
    const int m_;
    std::vector<int> stepOf_;
    std::vector<int> below_;  // deleted programs below each index
    std::vector<int> firstFrozen_;
    std::vector<Frozen> frozen_;
};

// Carries out a plan: the satellite, its transponders, their programs (or
// the programs alone) with every reference, count and cursor.
void Execute(ChannelDatabase& db, const Plan& plan) {
    ReceiverSettings& s = db.settings;
    if (plan.satellite >= 0) {
        const int n = InUse(db.satelliteCount, db.satellites);
        std::copy(db.satellites.begin() + plan.satellite + 1, db.satellites.begin() + n,
                  db.satellites.begin() + plan.satellite);
        db.satelliteCount = n - 1;
        ClampCursor(s.currentSatellite, n - 1);
    }

    const int transponders = InUse(db.transponderCount, db.transponders);
    if (plan.satellite >= 0 || !plan.transponders.empty()) {
        const auto sat = static_cast<uint32_t>(plan.satellite);
        CompactTable(
            db.transponders, transponders, plan.transponders,
            [&](TransponderRecord& t) {
                if (plan.satellite >= 0 && t.satelliteIndex() > sat) {
                    t.setSatelliteIndex(t.satelliteIndex() - 1);
                }
            },
            // Never reached by the satellite's walk: as it was.
            [](TransponderRecord&, size_t) {});
        if (!plan.transponders.empty()) {
            const int left = transponders - static_cast<int>(plan.transponders.size());
            db.transponderCount = left;
            ClampCursor(s.currentTransponder, left);
        }
    }

    const int programs = InUse(db.programCount, db.programs);
    const std::vector<int>& gone = plan.programs;
    if (!plan.transponders.empty() || !gone.empty()) {
        TransponderLowering lowering(plan.transponders);
        CompactTable(
            db.programs, programs, gone,
            [&](ProgramRecord& p) {
                p.setTransponderIndex(lowering.AfterAll(p.transponderIndex()));
            },
            // Called step by step, so the walks only grow.
            [&](ProgramRecord& p, size_t step) {
                const auto walks = static_cast<size_t>(plan.walk[step]);
                p.setTransponderIndex(lowering.AfterWalks(p.transponderIndex(), walks));
            });
    }
    if (gone.empty()) return;
    db.programCount = programs - static_cast<int>(gone.size());
    ClampCursor(s.currentProgram, programs - static_cast<int>(gone.size()));

    GroupCompactor compactor(gone, programs);
    const int groups = InUse(db.groupCount, db.groups);
    for (int g = 0; g < groups; ++g) compactor.Compact(db.groups[static_cast<size_t>(g)]);
    compactor.FillFrozen();
}

// The programs of the transponders, walk by walk, each walk in table order.
void AddProgramsOf(const ChannelDatabase& db, Plan& plan) {
    const int programs = InUse(db.programCount, db.programs);
    std::vector<int> walkOf(static_cast<size_t>(kMaxTransponders), -1);
    for (size_t w = 0; w < plan.transponders.size(); ++w) {
        walkOf[static_cast<size_t>(plan.transponders[w])] = static_cast<int>(w);
    }
    std::vector<std::pair<int, int>> byWalk;  // (walk, program)
    for (int p = 0; p < programs; ++p) {
        const auto t = db.programs[static_cast<size_t>(p)].transponderIndex();
        if (t < walkOf.size() && walkOf[t] >= 0) byWalk.emplace_back(walkOf[t], p);
    }
    std::sort(byWalk.begin(), byWalk.end());
    for (const auto& [walk, program] : byWalk) {
        plan.programs.push_back(program);
        plan.walk.push_back(walk);
    }
}

}  // namespace

Status RemoveProgramFromGroup(ChannelDatabase& db, int slot, int program, bool renumber) {
    if (!renumber) {
        const int one[] = {program};
        return RemoveProgramsFromGroup(db, slot, one);
    }
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    if (program < 0) return Status::Unchanged();
    FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
    const int n = InUse(group.count, group.programIndices);
    uint16_t* entries = group.programIndices;

    // The program leaves the database: every entry naming it goes, and every
    // entry above it follows the records that moved down.
    bool changed = group.count != n;
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int entry = entries[i];
        if (entry == program) {
            changed = true;
            continue;
        }
        const int value = entry > program ? entry - 1 : entry;
        changed = changed || value != entry || kept != i;
        entries[kept++] = static_cast<uint16_t>(value);
    }
    group.count = static_cast<uint16_t>(kept);
    return changed ? Status::Ok() : Status::Unchanged();
}

Status RemoveProgramsFromGroup(ChannelDatabase& db, int slot, std::span<const int> programs) {
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
    int n = InUse(group.count, group.programIndices);
    uint16_t* entries = group.programIndices;
    bool removed = false;
    // The favourite list removes one entry per program: the first naming it.
    for (int program : programs) {
        const auto found = std::find_if(entries, entries + n, [&](uint16_t entry) {
            return static_cast<int>(entry) == program;
        });
        if (found == entries + n) continue;
        std::copy(found + 1, entries + n, found);
        --n;
        removed = true;
    }
    if (!removed) return Status::Unchanged();
    group.count = static_cast<uint16_t>(n);
    return Status::Ok();
}

Status DeleteProgram(ChannelDatabase& db, int program) {
    if (Status status = CheckInUse(db, Table::kPrograms, program); !status.ok()) return status;
    const int one[] = {program};
    return DeletePrograms(db, one);
}

Status DeletePrograms(ChannelDatabase& db, std::span<const int> programs) {
    const int n = InUse(db.programCount, db.programs);
    Plan plan;
    std::vector<char> taken(static_cast<size_t>(n), 0);
    for (int p : programs) {
        if (p < 0 || p >= n || taken[static_cast<size_t>(p)]) continue;
        taken[static_cast<size_t>(p)] = 1;
        plan.programs.push_back(p);
        plan.walk.push_back(0);
    }
    if (plan.programs.empty()) return Status::Unchanged();
    Execute(db, plan);
    return Status::Ok();
}

Status DeleteTransponder(ChannelDatabase& db, int transponder) {
    if (Status status = CheckInUse(db, Table::kTransponders, transponder); !status.ok()) {
        return status;
    }
    Plan plan;
    plan.transponders.push_back(transponder);
    AddProgramsOf(db, plan);
    Execute(db, plan);
    return Status::Ok();
}

Status DeleteTransponders(ChannelDatabase& db, std::span<const int> transponders) {
    const int n = InUse(db.transponderCount, db.transponders);
    Plan plan;
    std::vector<char> taken(static_cast<size_t>(n), 0);
    for (int t : transponders) {
        if (t < 0 || t >= n || taken[static_cast<size_t>(t)]) continue;
        taken[static_cast<size_t>(t)] = 1;
        plan.transponders.push_back(t);
    }
    if (plan.transponders.empty()) return Status::Unchanged();
    AddProgramsOf(db, plan);
    Execute(db, plan);
    return Status::Ok();
}

Status DeleteSatellite(ChannelDatabase& db, int satellite) {
    if (Status status = CheckInUse(db, Table::kSatellites, satellite); !status.ok()) {
        return status;
    }
    Plan plan;
    plan.satellite = satellite;
    const int transponders = InUse(db.transponderCount, db.transponders);
    for (int t = 0; t < transponders; ++t) {
        if (db.transponders[static_cast<size_t>(t)].satelliteIndex() ==
            static_cast<uint32_t>(satellite)) {
            plan.transponders.push_back(t);
        }
    }
    AddProgramsOf(db, plan);
    Execute(db, plan);
    return Status::Ok();
}

Status DeleteGroup(ChannelDatabase& db, int slot) {
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    const int n = InUse(db.groupCount, db.groups);
    std::copy(db.groups.begin() + slot + 1, db.groups.begin() + n, db.groups.begin() + slot);
    std::memset(&db.groups[static_cast<size_t>(n - 1)], 0, sizeof(FavoriteGroup));
    db.groupCount = n - 1;
    ClampCursor(db.settings.currentGroup, n - 1);
    return Status::Ok();
}

}  // namespace sonvik
