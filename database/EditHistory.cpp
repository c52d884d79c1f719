// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/EditHistory.h"

#include <algorithm>
#include <cstring>

namespace sonvik {
namespace {

// Changes are found block by block; neighbouring changed blocks form one range.
constexpr uint32_t kBlock = 64;

// A lasting empty string, so UndoName and RedoName can return a reference when there is no step.
const std::string kNoName;

}  // namespace

EditHistory::EditHistory(size_t memoryLimit) : memoryLimit_(memoryLimit) {}
EditHistory::~EditHistory() = default;

void EditHistory::Reset() {
    recorded_.clear();
    steps_.clear();
    current_ = 0;
    saved_ = 0;
    memory_ = 0;
}

void EditHistory::Begin(const DatabaseRecords& records) {
    // A second Begin before Commit keeps the first snapshot, so a step spans every change since
    // then.
    if (!recorded_.empty()) return;
    const std::span<const uint8_t> bytes = RecordBytes(records);
    recorded_.assign(bytes.begin(), bytes.end());
}

const std::string& EditHistory::UndoName() const {
    return CanUndo() ? steps_[current_ - 1].name : kNoName;
}

const std::string& EditHistory::RedoName() const {
    return CanRedo() ? steps_[current_].name : kNoName;
}

std::vector<uint8_t> EditHistory::Gather(const Step& step, const uint8_t* state) {
    size_t length = 0;
    // Ranges are concatenated in their stored order. Swap unpacks the restored bytes in that same
    // order.
    for (const Range& r : step.ranges) length += r.length;
    std::vector<uint8_t> side;
    side.reserve(length);
    for (const Range& r : step.ranges)
        side.insert(side.end(), state + r.offset, state + r.offset + r.length);
    return side;
}

size_t EditHistory::Footprint(const Step& step) {
    return sizeof(Step) + step.name.capacity() + step.ranges.capacity() * sizeof(Range) +
           step.side.Footprint() + (step.image ? step.image->packed.Footprint() : 0);
}

bool EditHistory::Commit(ChannelDatabase& db, std::string name,
                         std::unique_ptr<ModelImage> replaced) {
    // Without Begin there is nothing to compare with: the records as they are
    // become the recorded state.
    if (recorded_.empty()) {
        // The snapshot is the current state, so no byte can differ. Only a replaced model image
        // still makes a step.
        Begin(db);
        if (!replaced) return false;
    }
    const std::span<const uint8_t> now = RecordBytes(db);
    Step step;
    step.name = std::move(name);
    // For 200 bytes the blocks start at 0, 64, 128 and 192, the last only 8 long. If blocks 64 and
    // 128 differ, they merge into one range {64, 128}.
    for (uint32_t offset = 0; offset < now.size(); offset += kBlock) {
        const uint32_t length =
            std::min<uint32_t>(kBlock, static_cast<uint32_t>(now.size()) - offset);
        if (std::memcmp(now.data() + offset, recorded_.data() + offset, length) == 0) continue;
        if (!step.ranges.empty() &&
            step.ranges.back().offset + step.ranges.back().length == offset) {
            step.ranges.back().length += length;
        } else {
            step.ranges.push_back({offset, length});
        }
    }
    if (step.ranges.empty() && !replaced) return false;

    step.ranges.shrink_to_fit();
    // The step keeps the bytes before the edit, encoded against the bytes after it.
    step.side = codec_.EncodeSide(Gather(step, recorded_.data()), Gather(step, now.data()));
    if (replaced) step.image = codec_.PackImage(*replaced);
    for (const Range& r : step.ranges) {
        // Brings recorded_ up to db, so the next Commit compares against this edit's result.
        std::memcpy(recorded_.data() + r.offset, now.data() + r.offset, r.length);
    }

    // A new step ends the steps that were undone.
    while (steps_.size() > current_) {
        memory_ -= Footprint(steps_.back());
        steps_.pop_back();
    }
    // A saved state among the dropped steps can no longer be reached, so none is the saved one.
    if (saved_ && *saved_ > current_) saved_.reset();
    memory_ += Footprint(step);
    steps_.push_back(std::move(step));
    ++current_;
    Trim();
    return true;
}

void EditHistory::Trim() {
    while (memory_ > memoryLimit_ && current_ > 0 && steps_.size() > 1) DropOldest();
}

void EditHistory::DropOldest() {
    memory_ -= Footprint(steps_.front());
    steps_.pop_front();
    if (current_ > 0) --current_;
    if (saved_) {
        // Saved index 0 is the state before the dropped step, which is gone; otherwise every index
        // shifts down by one.
        if (*saved_ == 0) {
            saved_.reset();
        } else {
            --*saved_;
        }
    }
}

bool EditHistory::Swap(Step& step, ChannelDatabase& db) {
    const std::span<uint8_t> state = RecordBytes(db);
    // Decoding and unpacking run before anything is written, so a failure returns false with db,
    // recorded_ and memory_ unchanged.
    const std::vector<uint8_t> current = Gather(step, state.data());
    std::vector<uint8_t> restored;
    if (!codec_.DecodeSide(step.side, current, restored)) return false;
    std::unique_ptr<ModelImage> image;
    if (step.image) {
        image = codec_.UnpackImage(*step.image);
        if (!image || !db.image) return false;
    }

    memory_ -= Footprint(step);
    // The side is re-encoded the other way round (the bytes now in db against the restored ones),
    // so the same step can be swapped back later.
    step.side = codec_.EncodeSide(current, restored);
    size_t at = 0;
    for (const Range& r : step.ranges) {
        std::memcpy(state.data() + r.offset, restored.data() + at, r.length);
        std::memcpy(recorded_.data() + r.offset, restored.data() + at, r.length);
        at += r.length;
    }
    if (image) {
        // The database's image is packed into the step before the step's image replaces it.
        step.image = codec_.PackImage(*db.image);
        db.image = std::move(image);
    }
    memory_ += Footprint(step);
    return true;
}

bool EditHistory::Undo(ChannelDatabase& db) {
    if (!CanUndo() || !Swap(steps_[current_ - 1], db)) return false;
    --current_;
    Trim();
    return true;
}

bool EditHistory::Redo(ChannelDatabase& db) {
    if (!CanRedo() || !Swap(steps_[current_], db)) return false;
    ++current_;
    Trim();
    return true;
}

}  // namespace sonvik
