// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What File -> Print puts on paper, without Qt: the TV list, the Radio list
// and each favourite group as numbered tables, and how they break across
// pages of a given number of lines.
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "text/TextCodec.h"

namespace sonvik {

// A program as a printed row shows it, decoded once however often it is listed.
struct PrintedProgram {
    std::string name;
    std::string satellite;  // empty when its transponder or satellite is not in use
    std::string frequency;  // "11778 Hor"; empty as the satellite
    std::string serviceId;
};

struct PrintedList {
    std::string title;          // the list's stored name
    std::vector<int> programs;  // an entry's program, -1 for one not in use
};

struct PrintedLists {
    std::vector<PrintedProgram> programs;
    // The TV list, the Radio list, then the favourite groups in slot order.
    std::vector<PrintedList> lists;
};

PrintedLists GatherPrintedLists(const ChannelDatabase& db, const TextCodec& codec);

struct PrintedLine {
    enum Kind { kHeading, kContinued, kColumns, kRow, kNoEntries, kGap };
    Kind kind;
    int list;
    int row;  // kRow only: the entry's position in its list, from 0
};
using PrintedPage = std::vector<PrintedLine>;

// Lays the lists out on pages of `linesPerPage` body lines (taken as at
// least 4): each list starts with its heading and the column titles, after a
// gap line unless it heads the page, and moves to a new page when these and
// its first row do not fit; a list that runs on repeats its heading, marked
// continued, and the column titles at the top of the next page. An empty
// list shows one line saying so. Never fewer than one page.
std::vector<PrintedPage> PlanPages(const std::vector<PrintedList>& lists, int linesPerPage);

}  // namespace sonvik
