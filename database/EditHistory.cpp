#include "database/EditHistory.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>

namespace sonvik {
namespace {

// Changes are found block by block; neighbouring changed blocks form one range.
constexpr uint32_t kBlock = 64;
// Smaller sides are kept as they are: compressing them saves next to nothing.
constexpr size_t kCompressFrom = 4096;
// Fast: a step is recorded while the user waits, and most of what a shifted
// table holds is found as long matches against the other side anyway.
constexpr int kLevel = 2;

const std::string kNoName;

// The window covers the prefix and the data. A step is at most the
// database's records twice, far below what a decoder accepts by default (2^27).
int WindowLogFor(size_t bytes) {
    int log = 10;
    while (log < 27 && (size_t{1} << log) < bytes) ++log;
    return log;
}

}  // namespace

// zstd with the other side of a step as the prefix: the bytes before an edit
// are mostly the bytes after it, moved.
class EditHistory::Codec {
public:
    Codec() : c_(ZSTD_createCCtx()), d_(ZSTD_createDCtx()) {}
    ~Codec() {
        ZSTD_freeCCtx(c_);
        ZSTD_freeDCtx(d_);
    }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;

    // Empty when compression failed or did not pay.
    std::vector<uint8_t> Compress(const std::vector<uint8_t>& src,
                                  const std::vector<uint8_t>& prefix) {
        std::vector<uint8_t> out;
        if (c_ == nullptr) return out;
        ZSTD_CCtx_reset(c_, ZSTD_reset_session_and_parameters);
        ZSTD_CCtx_setParameter(c_, ZSTD_c_compressionLevel, kLevel);
        // The prefix counts as part of the window; matches reach all of it.
        ZSTD_CCtx_setParameter(c_, ZSTD_c_windowLog, WindowLogFor(src.size() + prefix.size()));
        if (ZSTD_isError(ZSTD_CCtx_refPrefix(c_, prefix.data(), prefix.size()))) return out;
        out.resize(ZSTD_compressBound(src.size()));
        const size_t n = ZSTD_compress2(c_, out.data(), out.size(), src.data(), src.size());
        if (ZSTD_isError(n) || n >= src.size()) return {};
        out.resize(n);
        out.shrink_to_fit();
        return out;
    }

    bool Decompress(const std::vector<uint8_t>& src, const std::vector<uint8_t>& prefix,
                    std::vector<uint8_t>& out) {
        if (d_ == nullptr) return false;
        ZSTD_DCtx_reset(d_, ZSTD_reset_session_and_parameters);
        if (ZSTD_isError(ZSTD_DCtx_refPrefix(d_, prefix.data(), prefix.size()))) return false;
        const size_t n = ZSTD_decompressDCtx(d_, out.data(), out.size(), src.data(), src.size());
        return !ZSTD_isError(n) && n == out.size();
    }

private:
    ZSTD_CCtx* c_;
    ZSTD_DCtx* d_;
};

EditHistory::EditHistory() : codec_(std::make_unique<Codec>()) {}
EditHistory::~EditHistory() = default;

void EditHistory::Reset(const DatabaseRecords& records) {
    const std::span<const uint8_t> bytes = RecordBytes(records);
    recorded_.assign(bytes.begin(), bytes.end());
    steps_.clear();
    current_ = 0;
    saved_ = 0;
    memory_ = 0;
}

const std::string& EditHistory::UndoName() const {
    return CanUndo() ? steps_[current_ - 1].name : kNoName;
}

const std::string& EditHistory::RedoName() const {
    return CanRedo() ? steps_[current_].name : kNoName;
}

std::vector<uint8_t> EditHistory::Gather(const Step& step, const uint8_t* state) const {
    std::vector<uint8_t> side;
    side.reserve(step.bytes);
    for (const Range& r : step.ranges)
        side.insert(side.end(), state + r.offset, state + r.offset + r.length);
    return side;
}

void EditHistory::Encode(Step& step, const std::vector<uint8_t>& side,
                         const std::vector<uint8_t>& other) {
    step.compressed = false;
    if (side.size() >= kCompressFrom) {
        std::vector<uint8_t> packed = codec_->Compress(side, other);
        if (!packed.empty()) {
            step.payload = std::move(packed);
            step.compressed = true;
            return;
        }
    }
    step.payload = side;
    step.payload.shrink_to_fit();
}

size_t EditHistory::MemoryUsed() const {
    return memory_;
}

size_t EditHistory::Footprint(const Step& step) {
    size_t bytes = step.payload.capacity() + step.ranges.capacity() * sizeof(Range);
    if (step.image) {
        const ModelImage& i = *step.image;
        bytes += i.satellites.size() + i.transponders.size() + i.programs.size() + i.groups.size() +
                 i.settings.size();
    }
    return bytes;
}

bool EditHistory::Commit(ChannelDatabase& db, std::string name,
                         std::unique_ptr<ModelImage> replaced) {
    if (recorded_.empty()) Reset(db);
    const std::span<const uint8_t> now = RecordBytes(db);
    Step step;
    step.name = std::move(name);
    step.image = std::move(replaced);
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
        step.bytes += length;
    }
    if (step.ranges.empty() && !step.image) return false;

    const std::vector<uint8_t> before = Gather(step, recorded_.data());
    const std::vector<uint8_t> after = Gather(step, now.data());
    Encode(step, before, after);
    for (const Range& r : step.ranges) {
        std::memcpy(recorded_.data() + r.offset, now.data() + r.offset, r.length);
    }

    // A new step ends the steps that were undone.
    while (steps_.size() > current_) {
        memory_ -=
            steps_.back().payload.capacity() + steps_.back().ranges.capacity() * sizeof(Range);
        steps_.pop_back();
    }
    if (saved_ && *saved_ > current_) saved_.reset();
    step.ranges.shrink_to_fit();
    memory_ += step.payload.capacity() + step.ranges.capacity() * sizeof(Range);
    steps_.push_back(std::move(step));
    ++current_;
    while (memory_ > kMemoryLimit && steps_.size() > 1) DropOldest();
    return true;
}

void EditHistory::DropOldest() {
    memory_ -= Footprint(steps_.front());
    steps_.pop_front();
    if (current_ > 0) --current_;
    if (saved_) {
        if (*saved_ == 0) {
            saved_.reset();
        } else {
            --*saved_;
        }
    }
}

bool EditHistory::Swap(Step& step, ChannelDatabase& db) {
    const std::span<uint8_t> state = RecordBytes(db);
    const std::vector<uint8_t> current = Gather(step, state.data());
    std::vector<uint8_t> restored(step.bytes);
    if (step.compressed) {
        if (!codec_->Decompress(step.payload, current, restored)) return false;
    } else {
        restored = step.payload;
    }
    memory_ -= step.payload.capacity();
    Encode(step, current, restored);
    memory_ += step.payload.capacity();

    size_t at = 0;
    for (const Range& r : step.ranges) {
        std::memcpy(state.data() + r.offset, restored.data() + at, r.length);
        std::memcpy(recorded_.data() + r.offset, restored.data() + at, r.length);
        at += r.length;
    }
    if (step.image) std::swap(db.image, step.image);
    return true;
}

bool EditHistory::Undo(ChannelDatabase& db) {
    if (!CanUndo() || !Swap(steps_[current_ - 1], db)) return false;
    --current_;
    return true;
}

bool EditHistory::Redo(ChannelDatabase& db) {
    if (!CanRedo() || !Swap(steps_[current_], db)) return false;
    ++current_;
    return true;
}

}  // namespace sonvik
