// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The rows of one list under a find-as-you-type filter: every entry of what
// the list shows (a group's program indices, the satellites, a satellite's
// transponders) with the name it shows, and the entries the filter leaves
// shown. A page acts through `rows`, the shown row -> item map, so a command
// reaches the record of the row the user chose, filtered or not.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/logic/Controls.h"

namespace sonvik {

class ListRows : public IRowSource {
public:
    // The cells after the first: (item, entry, column) -> text.
    using Cells = std::function<std::string(int item, int entry, int column)>;

    // `bracketed`: the first cell shows the name as "[%s]".
    explicit ListRows(bool bracketed, Cells cells = {});

    // Replaces every entry: entry i shows item `items[i]` under `names[i]`.
    // The filter stays and applies to them.
    void Assign(std::vector<int> items, std::vector<std::string> names);
    void Clear() { Assign({}, {}); }
    // The same entries in another order (a move or a sort): each name goes
    // with its item. Returns the new place of every former entry, or nothing
    // when `items` are not the same entries, which then need an Assign.
    std::vector<int> Reorder(const std::vector<int>& items);

    // Entries whose name contains `text`, case-insensitively, stay shown; an
    // empty text shows every entry. `currentRow` is the row the page calls
    // current: returns its row afterwards, -1 while the filter hides it. A
    // current entry hidden so comes back with the filter that shows it again.
    int SetFilter(std::string_view text, int currentRow);
    bool filtered() const { return !filter_.empty(); }

    int ShownCount() const { return static_cast<int>(rows.size()); }
    int EntryCount() const { return static_cast<int>(items_.size()); }
    const std::vector<int>& items() const { return items_; }
    // The entry a shown row shows, or -1.
    int EntryOf(int row) const;
    // The shown row of an entry, or -1 when it is hidden or out of range.
    int RowOfEntry(int entry) const;
    // The first shown row that shows `item`, or -1.
    int FirstRowOf(int item) const;
    std::vector<int> EntriesOf(const std::vector<int>& shownRows) const;
    // The shown rows of `entries`, ascending; hidden ones left out.
    std::vector<int> RowsOf(const std::vector<int>& entries) const;

    // The name a shown row shows from now on; the filter is not applied
    // again until its text changes.
    void SetName(int row, std::string name);

    std::string Cell(int row, int column) const override;

    // Shown row -> item.
    std::vector<int> rows;

private:
    void ApplyFilter();
    bool Matches(int entry);

    bool bracketed_;
    Cells cells_;
    std::vector<int> items_;
    std::vector<std::string> names_;
    std::vector<int> shown_;       // shown row -> entry
    std::vector<int> rowOfEntry_;  // entry -> shown row, or -1
    std::u32string filter_;        // case-folded
    // The case-folded names, made when a filter first needs them.
    std::vector<std::u32string> keys_;
    int hiddenCurrent_ = -1;
};

}  // namespace sonvik
