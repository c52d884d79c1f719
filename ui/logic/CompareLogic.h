// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The Compare window without its widgets: what differs between two
// databases as a tree of sections (Satellites, Transponders, Programs, one
// per list) holding the items added, removed, changed (with each field old
// -> new) and moved, a summary line, a find-as-you-type filter, and the
// record of the open document an item stands for.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/Diff.h"
#include "text/TextCodec.h"
#include "ui/logic/RecordTarget.h"

namespace sonvik {

class CompareLogic {
public:
    enum class Kind : uint8_t { kAdded, kRemoved, kChanged, kMoved };

    struct Item {
        Kind kind = Kind::kAdded;
        std::string text;                  // with the kind's sign in front
        std::vector<std::string> details;  // a changed item's fields: "videoPid: 511 → 512"
        RecordTarget target;               // what it is in the open document, if there
        std::u32string key;                // text and details case-folded, once a filter needs it
    };

    struct Section {
        std::string title;  // "Programs", "List "News"", without the count
        std::vector<Item> items;
        bool wholeList = false;  // a list only one side has: a difference even when empty
        // Under the filter: the items it leaves, in order, and whether the
        // section shows at all (it has such items, or is a whole list the
        // filter finds by its title).
        std::vector<int> shown;
        bool visible = false;
    };

    // Which of the two databases is the document open in the editor.
    enum class DocumentSide : uint8_t { kA, kB };

    CompareLogic(const TextCodec& codec, DocumentSide documentSide);

    // Compares A with B and shows what differs; the filter stays.
    void Compare(const ChannelDatabase& a, const ChannelDatabase& b);

    const diff::DatabaseDiff& result() const { return diff_; }
    // "12 programs added, 3 programs removed, ...", or that nothing differs.
    const std::string& summary() const { return summary_; }
    // Satellites, Transponders and Programs first, then the lists in the
    // order compared; each holds its items in table or list order.
    const std::vector<Section>& sections() const { return sections_; }

    // Items whose text, a detail or whose section's title contains `text`,
    // case-insensitively, stay shown; an empty text shows every item.
    void SetFilter(std::string_view text);
    const std::u32string& filter() const { return filter_; }

    // The sign an item of `kind` begins with.
    static const char* Sign(Kind kind);

private:
    void Fill(const ChannelDatabase& a, const ChannelDatabase& b);
    void ApplyFilter();

    const TextCodec& codec_;
    DocumentSide documentSide_;
    diff::DatabaseDiff diff_;
    std::string summary_;
    std::vector<Section> sections_;
    std::u32string filter_;
};

}  // namespace sonvik
