// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Tools -> "Update Transponders...": per satellite of ours the entry of the
// published list it takes (preset by the position in its name, or chosen by
// hand) and the counts of the update that choice makes, re-planned for that
// satellite alone when the choice changes; whether the transponders the list
// does not have are removed; and the update as one step.
#include <optional>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/Texts.h"
#include "database/TransponderUpdate.h"
#include "text/TextCodec.h"
#include "ui/logic/Controls.h"

namespace sonvik {

inline constexpr char kStepUpdateTransponders[] =
    QT_TRANSLATE_NOOP("sonvik", "Update Transponders");

class TransponderUpdateDialogLogic : public IRowSource {
public:
    enum Column {
        kSatellite,
        kEntry,  // the list's satellite taken, a drop-down
        kUpdated,
        kUnchanged,
        kAdded,
        kKept,
        kRemoved,
        kNote,  // why a satellite is not updated
        kColumnCount
    };
    // The listed satellites within this many tenths of a degree of the name's
    // position lead the drop-down: a place's C-band and Ka-band entries.
    static constexpr int kNearTenths = 3;

    // REQUIRES: `db` and `codec` outlive the logic, and `db` does not change
    // while it is in use.
    TransponderUpdateDialogLogic(const ChannelDatabase& db, const TextCodec& codec,
                                 TransponderList list);
    TransponderUpdateDialogLogic(const TransponderUpdateDialogLogic&) = delete;
    TransponderUpdateDialogLogic& operator=(const TransponderUpdateDialogLogic&) = delete;

    int RowCount() const { return static_cast<int>(names_.size()); }
    std::string Cell(int row, int column) const override;
    static std::string ColumnTitle(int column);
    // The "Removed" cell: "2 (5 programs)".
    static std::string RemovedText(int transponders, int programs);

    // The drop-down of a row: "(none)", then the listed satellites within
    // three tenths of the name's position, then the others, each group by
    // position.
    std::vector<std::string> EntryItems(int row) const;
    // The item shown: the entry the update takes, or "(none)" (0).
    int ChosenItem(int row) const;
    // Takes item `item` of the row's drop-down by hand and re-plans the row.
    void Choose(int row, int item);

    bool removeMissing() const { return update_.removeMissing(); }
    void SetRemoveMissing(bool on) { update_.setRemoveMissing(on); }

    // "Read 3 satellites, 120 transponders (2 skipped, 1 duplicates dropped)".
    std::string ListSummary() const;
    // What the check box would remove: "(12 transponders with 30 programs)".
    std::string RemoveNote() const;
    // What OK does, or why it cannot.
    std::string TotalsText() const;
    // Empty when the update fits the model; else the refusal.
    std::string Refusal() const;
    // The update fits and changes something.
    bool CanApply() const;
    // Runs the update as one step of the document's history.
    Status Apply(DocumentCore& document);
    // The status bar's text after Apply.
    std::string Report() const;

private:
    // The listed satellite item `item` of `row`'s drop-down stands for; -1 for "(none)".
    int ListedAt(int row, int item) const;

    const TransponderList list_;
    std::vector<std::string> names_;
    std::vector<std::optional<int>> positions_;  // from the names
    std::vector<int> byPosition_;                // listed satellites by position
    std::vector<std::vector<int>> near_;         // per row: those near its position
    TransponderUpdate update_;
    UpdateTotals applied_;
};

}  // namespace sonvik
