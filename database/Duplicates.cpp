// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Sets of duplicate programs, linked by either of two keys.
#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/EditOps.h"
#include "database/EditSupport.h"
#include "database/Matching.h"

namespace sonvik {
namespace {

// A disjoint-set forest over program indices, with path halving. Join always hangs the higher root
// under the lower, so each set's root is its lowest member: after Join(5, 2) on two single
// programs, parent_[5] is 2 and Find(5) returns 2.
class Sets {
public:
    explicit Sets(int n) : parent_(static_cast<size_t>(n)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int Find(int a) {
        // Each visited node is pointed at its grandparent before stepping to it, which shortens
        // later Finds.
        while (parent_[static_cast<size_t>(a)] != a) {
            parent_[static_cast<size_t>(a)] =
                parent_[static_cast<size_t>(parent_[static_cast<size_t>(a)])];
            a = parent_[static_cast<size_t>(a)];
        }
        return a;
    }
    void Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a != b) parent_[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }

private:
    std::vector<int> parent_;
};

// Links every program to the first one with the same key.
class Linker {
public:
    explicit Linker(Sets& sets) : sets_(sets) {}
    void Add(const std::string& key, int program) {
        // try_emplace stores the program only for an unseen key. Programs arrive in ascending
        // order, so the stored one is the lowest with that key, and each later one is joined to
        // it.
        const auto [it, fresh] = first_.try_emplace(key, program);
        if (!fresh) sets_.Join(it->second, program);
    }

private:
    Sets& sets_;
    std::unordered_map<std::string, int> first_;
};

template <typename T>
void Append(std::string& key, T value) {
    // Appends the value's raw bytes in native order. The key is only compared with keys built the
    // same way in the same call.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::vector<std::vector<int>> FindDuplicates(const ChannelDatabase& db) {
    const int programs = InUse(db.programCount, db.programs);
    const int transponders = InUse(db.transponderCount, db.transponders);
    Sets sets(programs);
    Linker byService(sets), byName(sets);
    for (int p = 0; p < programs; ++p) {
        const ProgramRecord& program = db.programs[static_cast<size_t>(p)];
        const uint32_t t = program.transponderIndex();
        // A transponder index at or beyond the transponders in use gives no service key, so the
        // program can only be linked by name.
        if (static_cast<int>(t) < transponders) {
            const TransponderRecord& tp = db.transponders[t];
            // The service on its satellite: the reference order's key, kept
            // to one satellite.
            std::string key;
            Append(key, tp.satelliteIndex());
            Append(key, match::ServiceKey(tp, program.serviceId));
            byService.Add(key, p);
        }
        const std::string_view name = match::ProgramName(db, p);
        if (!name.empty()) {
            std::string key;
            // The name key starts with the raw transponder index, even one out of range. Equal
            // names link only under the same index.
            Append(key, t);
            key.append(name);
            byName.Add(key, p);
        }
    }
    // Sets found from their lowest program, so they come in its order.
    std::vector<std::vector<int>> found(static_cast<size_t>(programs));
    // Find returns each set's lowest program, so found[root] collects a set. Walking p upwards
    // fills each set in ascending order, and walking found gives the sets by their lowest program.
    for (int p = 0; p < programs; ++p) found[static_cast<size_t>(sets.Find(p))].push_back(p);
    std::vector<std::vector<int>> duplicates;
    for (std::vector<int>& set : found) {
        if (set.size() > 1) duplicates.push_back(std::move(set));
    }
    return duplicates;
}

std::vector<int> DuplicatesToDelete(const std::vector<std::vector<int>>& sets) {
    std::vector<int> gone;
    // Each set starts with its lowest program, which is kept. Sorting descending lets later
    // deletions leave the indices still to come unchanged.
    for (const std::vector<int>& set : sets) gone.insert(gone.end(), set.begin() + 1, set.end());
    std::sort(gone.rbegin(), gone.rend());
    return gone;
}

}  // namespace sonvik
