// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Undo and redo over the database's records. A step keeps only the byte
// ranges an edit changed, and of those only one side at a time: the bytes
// before the edit while it is done, the bytes after it while it is undone,
// encoded against the other side (which is the current state), so a step
// costs about the size of its change even when records moved or were
// renumbered. A model image a step puts aside is kept compressed.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/HistoryCodec.h"
#include "database/ModelImage.h"

namespace sonvik {

class EditHistory {
public:
    // Older steps go once the steps hold more than this.
    static constexpr size_t kMemoryLimit = size_t{64} << 20;

    explicit EditHistory(size_t memoryLimit = kMemoryLimit);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Forgets every step. The state the next Begin finds is the recorded one,
    // and the saved one.
    void Reset();
    // REQUIRES: called before an edit changes the records. After a Reset,
    // takes the records as the recorded state: a copy a load needs only once
    // something is edited.
    void Begin(const DatabaseRecords& records);
    // Records the change from the recorded state to `db` as one step. False,
    // and nothing recorded, when no byte changed and no model image was
    // replaced. `replaced`: the model image the edit put aside (a conversion
    // to another model), which undo and redo swap with the database's.
    // Steps that were undone are dropped, and the oldest ones while the
    // steps hold more than the memory limit.
    bool Commit(ChannelDatabase& db, std::string name,
                std::unique_ptr<ModelImage> replaced = nullptr);

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ < steps_.size(); }
    // The step Undo would take back, Redo would bring back; empty for none.
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    // REQUIRES: `db` is the recorded state (every change committed).
    // Restores the state before the last step, or after the next one; false
    // when there is none.
    bool Undo(ChannelDatabase& db);
    bool Redo(ChannelDatabase& db);

    // The recorded state is not the one last saved or opened.
    bool IsModified() const { return saved_ != current_; }
    // The recorded state is the saved one.
    void MarkSaved() { saved_ = current_; }
    // No state is the saved one (a received database until it is saved).
    void MarkUnsaved() { saved_.reset(); }

    // Bytes the steps hold, model images and bookkeeping included.
    size_t MemoryUsed() const { return memory_; }
    size_t StepCount() const { return steps_.size(); }

private:
    struct Range {
        uint32_t offset;
        uint32_t length;
    };
    struct Step {
        std::string name;
        std::vector<Range> ranges;
        // The other side of the ranges: before the edit while it is done,
        // after it while it is undone.
        history::Packed side;
        // The model image not in the database: the one before the edit while
        // it is done, the one after it while it is undone.
        std::optional<history::PackedImage> image;
    };

    // Swaps the step's side into `db` and keeps the side it replaces.
    bool Swap(Step& step, ChannelDatabase& db);
    // What a step holds; the one measure of the history's memory.
    static size_t Footprint(const Step& step);
    static std::vector<uint8_t> Gather(const Step& step, const uint8_t* state);
    // Drops the oldest steps that can be undone while the steps hold too much.
    void Trim();
    void DropOldest();

    size_t memoryLimit_;
    history::Codec codec_;
    std::vector<uint8_t> recorded_;  // empty until Begin after a Reset
    std::deque<Step> steps_;
    size_t current_ = 0;  // steps done
    std::optional<size_t> saved_ = 0;
    size_t memory_ = 0;
};

}  // namespace sonvik
