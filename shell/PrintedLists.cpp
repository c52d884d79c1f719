// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/PrintedLists.h"

#include <algorithm>

#include "database/EditOps.h"
#include "database/Texts.h"
#include "ui/logic/PageModel.h"

namespace sonvik {
namespace {

// Turns the database into plain strings and numbers for printing. GatherPrintedLists decodes each
// satellite name once, then builds one PrintedProgram per program in use through ProgramRow, which
// leaves satellite and frequency empty when the program's transponder or that transponder's
// satellite is out of range. The lists come next: the TV slot, the Radio slot, then every slot
// from FirstFavoriteSlot below the group count, each holding program indices with -1 for entries
// at or past the programs in use. PlanPages splits these lists into pages of PrintedLine entries
// that the printing code draws line by line.
PrintedProgram ProgramRow(const ChannelDatabase& db, const ProgramRecord& program,
                          const std::vector<std::string>& satellites, const TextCodec& codec) {
    PrintedProgram row;
    row.name = codec.ToDisplay(program.name, sizeof program.name);
    row.serviceId = std::to_string(program.serviceId);
    const uint32_t transponder = program.transponderIndex();
    if (transponder >= static_cast<uint32_t>(InUse(db.transponderCount, db.transponders)))
        return row;
    const TransponderRecord& t = db.transponders[transponder];
    if (t.satelliteIndex() >= satellites.size()) return row;
    row.satellite = satellites[t.satelliteIndex()];
    // For example, 11778 followed by the translated short polarization.
    row.frequency =
        std::to_string(t.frequencyMhz) + ' ' + Translate(PolarizationShort(t.polarization()));
    return row;
}

}  // namespace

PrintedLists GatherPrintedLists(const ChannelDatabase& db, const TextCodec& codec) {
    PrintedLists printed;
    std::vector<std::string> satellites;
    for (int s = 0; s < InUse(db.satelliteCount, db.satellites); ++s) {
        const SatelliteRecord& satellite = db.satellites[static_cast<size_t>(s)];
        satellites.push_back(codec.ToDisplay(satellite.name, sizeof satellite.name));
    }
    const int programs = InUse(db.programCount, db.programs);
    printed.programs.reserve(static_cast<size_t>(programs));
    for (int p = 0; p < programs; ++p) {
        printed.programs.push_back(
            ProgramRow(db, db.programs[static_cast<size_t>(p)], satellites, codec));
    }

    const int groups = InUse(db.groupCount, db.groups);
    std::vector<int> slots = {kTvListSlot, kRadioListSlot};
    // Favourite slots start at FirstFavoriteSlot, so slots between the Radio list and it are not
    // printed.
    for (int slot = FirstFavoriteSlot(db); slot < groups; ++slot) slots.push_back(slot);
    for (int slot : slots) {
        PrintedList list;
        // The TV and Radio lists print even when the database has no such slot.
        if (slot < groups) {
            const FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
            list.title = codec.ToDisplay(group.name, sizeof group.name);
            const int entries = InUse(group.count, group.programIndices);
            list.programs.reserve(static_cast<size_t>(entries));
            for (int e = 0; e < entries; ++e) {
                const int program = group.programIndices[e];
                list.programs.push_back(program < programs ? program : -1);
            }
        }
        printed.lists.push_back(std::move(list));
    }
    return printed;
}

std::vector<PrintedPage> PlanPages(const std::vector<PrintedList>& lists, int linesPerPage) {
    // A heading, the column titles and one row, after a gap.
    constexpr int kListStart = 4;
    // The minimum of 4 keeps every list's start fitting on a fresh page; a linesPerPage of 2
    // becomes 4.
    const size_t lines = static_cast<size_t>(std::max(linesPerPage, kListStart));
    std::vector<PrintedPage> pages(1);
    auto room = [&] { return lines - pages.back().size(); };
    for (int l = 0; l < static_cast<int>(lists.size()); ++l) {
        if (!pages.back().empty()) {
            // On a page of 56 lines with 53 used, room is 3, so the list starts on a new page
            // instead of after a gap.
            if (room() < kListStart) {
                pages.emplace_back();
            } else {
                pages.back().push_back({PrintedLine::kGap, l, 0});
            }
        }
        pages.back().push_back({PrintedLine::kHeading, l, 0});
        pages.back().push_back({PrintedLine::kColumns, l, 0});
        const int rows = static_cast<int>(lists[static_cast<size_t>(l)].programs.size());
        if (rows == 0) pages.back().push_back({PrintedLine::kNoEntries, l, 0});
        for (int r = 0; r < rows; ++r) {
            // After the continued heading and the column titles, a page of at least 4 lines still
            // has room for the row.
            if (room() == 0) {
                pages.emplace_back();
                pages.back().push_back({PrintedLine::kContinued, l, 0});
                pages.back().push_back({PrintedLine::kColumns, l, 0});
            }
            pages.back().push_back({PrintedLine::kRow, l, r});
        }
    }
    // With no lists at all, the single page is empty.
    return pages;
}

}  // namespace sonvik
