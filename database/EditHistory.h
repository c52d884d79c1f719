#pragma once

// Undo and redo over the database's records. A step keeps only the byte
// ranges an edit changed, and of those only one side at a time: the bytes
// before the edit while it is done, the bytes after it while it is undone,
// compressed against the other side (which is the current state), so a step
// costs about the size of its change even when records moved.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/ModelImage.h"

namespace sonvik {

class EditHistory {
public:
    EditHistory();
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Forgets every step: `records` is the recorded state from now on, and
    // the saved one.
    void Reset(const DatabaseRecords& records);
    // Records the change from the recorded state to `db` as one step. False,
    // and nothing recorded, when no byte changed and no model image was
    // replaced. `replaced`: the model image the edit put aside (a conversion
    // to another model), which undo and redo swap with the database's.
    // Steps that were undone are dropped.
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

    // Bytes the steps hold, their bookkeeping included.
    size_t MemoryUsed() const;
    size_t StepCount() const { return steps_.size(); }
    // Older steps go once the steps hold more than this.
    static constexpr size_t kMemoryLimit = size_t{256} << 20;

private:
    struct Range {
        uint32_t offset;
        uint32_t length;
    };
    struct Step {
        std::string name;
        std::vector<Range> ranges;
        uint32_t bytes = 0;  // the ranges' total length
        // The other side of the ranges: before the edit while it is done,
        // after it while it is undone.
        std::vector<uint8_t> payload;
        bool compressed = false;
        // The model image not in the database: the one before the edit while
        // it is done, the one after it while it is undone.
        std::unique_ptr<ModelImage> image;
    };
    class Codec;

    // Swaps the step's side into `db` and keeps the side it replaces.
    bool Swap(Step& step, ChannelDatabase& db);
    static size_t Footprint(const Step& step);
    std::vector<uint8_t> Gather(const Step& step, const uint8_t* state) const;
    void Encode(Step& step, const std::vector<uint8_t>& side, const std::vector<uint8_t>& other);
    void DropOldest();

    std::unique_ptr<Codec> codec_;
    std::vector<uint8_t> recorded_;
    std::deque<Step> steps_;
    size_t current_ = 0;  // steps done
    std::optional<size_t> saved_ = 0;
    size_t memory_ = 0;
};

}  // namespace sonvik
