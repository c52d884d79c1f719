// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/ListRows.h"

#include <algorithm>
#include <numeric>

#include "text/NameKeys.h"

namespace sonvik {

ListRows::ListRows(bool bracketed, Cells cells) : bracketed_(bracketed), cells_(std::move(cells)) {}

// Extra names are dropped and missing names become empty, so `names_` always matches `items_`. The
// cached keys and the remembered hidden current entry refer to the old entries, so both are reset
// before the filter runs again.
void ListRows::Assign(std::vector<int> items, std::vector<std::string> names) {
    items_ = std::move(items);
    names_ = std::move(names);
    names_.resize(items_.size());
    keys_.clear();
    hiddenCurrent_ = -1;
    ApplyFilter();
}

// Duplicate items are paired in order. For example, with former items [5,3,5] and new items
// [5,5,3], `byItem` becomes [1,0,2]. Place 0 takes former entry 0, place 1 takes former entry 2,
// and place 2 takes former entry 1, giving [0,2,1]. An item that occurs more often in the new list
// than in the old one fails the check below and returns empty.
std::vector<int> ListRows::Reorder(const std::vector<int>& items) {
    if (items.size() != items_.size()) return {};
    // Former entries by item, in their order: the first former entry of an
    // item goes to its first new place, and so on.
    std::vector<int> byItem(items_.size());
    std::iota(byItem.begin(), byItem.end(), 0);
    std::stable_sort(byItem.begin(), byItem.end(), [&](int a, int b) {
        return items_[static_cast<size_t>(a)] < items_[static_cast<size_t>(b)];
    });
    // Per item, counted at its first place in byItem: how many went already.
    std::vector<int> used(items_.size(), 0);
    std::vector<int> newPlace(items_.size(), -1);
    std::vector<std::string> names(items_.size());
    for (size_t place = 0; place < items.size(); ++place) {
        const auto first =
            std::lower_bound(byItem.begin(), byItem.end(), items[place],
                             [&](int e, int v) { return items_[static_cast<size_t>(e)] < v; });
        const auto group = static_cast<size_t>(first - byItem.begin());
        // `used` is indexed by the group's first position in `byItem`. When `group` equals the
        // size because the item is larger than every former item, `at` lands past the end and is
        // rejected below.
        const size_t at = group + static_cast<size_t>(group < used.size() ? used[group] : 0);
        if (at >= byItem.size() || items_[static_cast<size_t>(byItem[at])] != items[place]) {
            return {};
        }
        ++used[group];
        const auto former = static_cast<size_t>(byItem[at]);
        newPlace[former] = static_cast<int>(place);
        names[place] = std::move(names_[former]);
    }
    items_ = items;
    names_ = std::move(names);
    keys_.clear();
    hiddenCurrent_ = -1;
    ApplyFilter();
    return newPlace;
}

// When `currentRow` shows nothing, the entry hidden by an earlier filter stands in as the current
// entry. If the new filter hides it as well, it is remembered again, so that a later, wider filter
// can return its row.
int ListRows::SetFilter(std::string_view text, int currentRow) {
    int current = EntryOf(currentRow);
    if (current < 0) current = hiddenCurrent_;
    filter_ = text::FoldedKey(text);
    ApplyFilter();
    const int row = RowOfEntry(current);
    hiddenCurrent_ = row < 0 ? current : -1;
    return row;
}

// The keys are built lazily on the first call after Assign or Reorder, because a size mismatch is
// the signal to rebuild them.
bool ListRows::Matches(int entry) {
    if (keys_.size() != names_.size()) {
        keys_.clear();
        keys_.reserve(names_.size());
        for (const std::string& name : names_) keys_.push_back(text::FoldedKey(name));
    }
    return keys_[static_cast<size_t>(entry)].find(filter_) != std::u32string::npos;
}

void ListRows::ApplyFilter() {
    const int count = EntryCount();
    shown_.clear();
    rows.clear();
    rowOfEntry_.assign(static_cast<size_t>(count), -1);
    for (int entry = 0; entry < count; ++entry) {
        // An empty filter never calls Matches, so the keys are only built once a filter is in use.
        if (!filter_.empty() && !Matches(entry)) continue;
        rowOfEntry_[static_cast<size_t>(entry)] = static_cast<int>(shown_.size());
        shown_.push_back(entry);
        rows.push_back(items_[static_cast<size_t>(entry)]);
    }
}

int ListRows::EntryOf(int row) const {
    return row >= 0 && row < ShownCount() ? shown_[static_cast<size_t>(row)] : -1;
}

int ListRows::RowOfEntry(int entry) const {
    return entry >= 0 && entry < EntryCount() ? rowOfEntry_[static_cast<size_t>(entry)] : -1;
}

// Only shown rows are searched, so an item that is present but hidden yields -1.
int ListRows::FirstRowOf(int item) const {
    const auto found = std::find(rows.begin(), rows.end(), item);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Rows outside the shown range are dropped, and the rest keep the caller's order; RowsOf, by
// contrast, sorts its result.
std::vector<int> ListRows::EntriesOf(const std::vector<int>& shownRows) const {
    std::vector<int> entries;
    for (int row : shownRows) {
        if (const int entry = EntryOf(row); entry >= 0) entries.push_back(entry);
    }
    return entries;
}

std::vector<int> ListRows::RowsOf(const std::vector<int>& entries) const {
    std::vector<int> found;
    for (int entry : entries) {
        if (const int row = RowOfEntry(entry); row >= 0) found.push_back(row);
    }
    std::sort(found.begin(), found.end());
    return found;
}

void ListRows::SetName(int row, std::string name) {
    const int entry = EntryOf(row);
    if (entry < 0) return;
    // The key is updated only when the keys already exist; otherwise it is built with all the
    // others on demand. The row stays shown even if its new name no longer matches the filter.
    if (keys_.size() == names_.size()) keys_[static_cast<size_t>(entry)] = text::FoldedKey(name);
    names_[static_cast<size_t>(entry)] = std::move(name);
}

std::string ListRows::Cell(int row, int column) const {
    const int entry = EntryOf(row);
    if (entry < 0) return {};
    if (column == 0) {
        const std::string& name = names_[static_cast<size_t>(entry)];
        return bracketed_ ? "[" + name + "]" : name;
    }
    // Columns after the first give an empty string when no cell callback was given.
    return cells_ ? cells_(items_[static_cast<size_t>(entry)], entry, column) : std::string();
}

}  // namespace sonvik
