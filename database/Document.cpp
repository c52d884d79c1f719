// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/Document.h"

#include <istream>
#include <ostream>
#include <string>

#include "database/ByteOrder.h"
#include "database/ModelImage.h"
#include "database/Texts.h"

namespace sonvik {
namespace {

// Reads up to `length` bytes; what the stream does not supply stays zero.
bool ReadUpTo(std::istream& in, uint8_t* target, size_t length) {
    // A short read sets only eof and fail, so only badbit counts as a failure. The bytes the
    // stream did not supply keep the zeros the buffer was filled with.
    in.read(reinterpret_cast<char*>(target), static_cast<std::streamsize>(length));
    return !in.bad();
}

// Builds into a zeroed work-sized buffer, then trims it to the built length. On failure the image
// is cleared, so the caller never gets partial bytes.
Status BuildInto(const ChannelDatabase& db, const CodePage& codePage, std::vector<uint8_t>& image) {
    image.assign(kWorkBufferSize, 0);
    const BuildResult result = sonvik::BuildImage(db, image, codePage);
    if (!result.status.ok()) {
        image.clear();
        return result.status;
    }
    image.resize(result.length);
    return Status::Ok();
}

Status ReadFailed() {
    return Status::Error(StatusCode::kIoError,
                         Translate(QT_TRANSLATE_NOOP("sonvik", "The file could not be read.")));
}

}  // namespace

// Builds from the snapshot's own records and the code page as it was when the snapshot was taken.
Status DocumentSnapshot::BuildFileImage(std::vector<uint8_t>& image) const {
    return BuildInto(*db_, codePage_, image);
}

DocumentCore::DocumentCore() : db_(MakeChannelDatabase()) {}
DocumentCore::~DocumentCore() = default;

Status DocumentCore::LoadDataFile(std::istream& in) {
    // The buffer is zero-filled at full work size, so a short file leaves zeros after its end.
    std::vector<uint8_t> buffer(kWorkBufferSize, 0);
    if (!ReadUpTo(in, buffer.data(), kHeaderSize)) return ReadFailed();

    // Refuse on the header alone before reading the body.
    const Status header =
        CheckImage(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(kHeaderSize)));
    // Only these two codes refuse the file on the header alone. Other statuses fall through, and
    // LoadImage judges the whole image.
    if (header.code() == StatusCode::kInvalidModel || header.code() == StatusCode::kTooLarge) {
        return header;
    }
    const uint32_t bodyLength = GetLE32(buffer.data() + kHeaderBodyLengthAt);
    // The body is not read when the header read already left the stream failed. LoadImage then
    // sees the zero-filled body.
    if (in && !ReadUpTo(in, buffer.data() + kHeaderSize, bodyLength)) return ReadFailed();
    return LoadImage(buffer);
}

Status DocumentCore::BuildFileImage(std::vector<uint8_t>& image) const {
    return BuildInto(*db_, codePage_, image);
}

DocumentSnapshot DocumentCore::Snapshot() const {
    std::shared_ptr<ChannelDatabase> copy = MakeChannelDatabase();
    // The assignment copies the record part only. The model image, when there is one, is taken
    // separately through CopyModelImage.
    static_cast<DatabaseRecords&>(*copy) = *db_;
    if (db_->image) copy->image = CopyModelImage(*db_->image);
    return DocumentSnapshot(std::move(copy), codePage_);
}

Status DocumentCore::SaveDataFile(std::ostream& out) const {
    std::vector<uint8_t> image;
    if (Status status = BuildFileImage(image); !status.ok()) return status;
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    // Flushing before the check lets a buffered write error show in the stream state.
    out.flush();
    if (!out)
        return Status::Error(
            StatusCode::kIoError,
            Translate(QT_TRANSLATE_NOOP("sonvik", "The file could not be written.")));
    return Status::Ok();
}

Status DocumentCore::LoadImage(std::span<const uint8_t> image) {
    Status status = sonvik::LoadImage(*db_, image, codePage_);
    // A refused image returns before the history is reset or the pages are refreshed.
    if (!status.ok()) return status;
    ResetHistory();
    if (refreshPages_) refreshPages_();
    return status;
}

void DocumentCore::ImageToDatabase(ModelCode code) {
    sonvik::ImageToDatabase(*db_, code, codePage_);
    ResetHistory();
    // Pages are refreshed only for a known model code. The history is reset in either case.
    if (IsKnownModelCode(code) && refreshPages_) refreshPages_();
}

BuildResult DocumentCore::BuildImage(std::span<uint8_t> buffer) const {
    return sonvik::BuildImage(*db_, buffer, codePage_);
}

void DocumentCore::Commit(std::string name, std::unique_ptr<ModelImage> replaced) {
    // The listener hears only of steps the history actually recorded.
    if (history_.Commit(*db_, std::move(name), std::move(replaced))) HistoryChanged();
}

bool DocumentCore::Undo() {
    if (!history_.CanUndo()) return false;
    // Undo changes the records, so the saved state is copied first while it is still the current
    // one.
    KeepSavedState();
    if (!history_.Undo(*db_)) return false;
    HistoryChanged();
    return true;
}

bool DocumentCore::Redo() {
    if (!history_.CanRedo()) return false;
    KeepSavedState();
    if (!history_.Redo(*db_)) return false;
    HistoryChanged();
    return true;
}

void DocumentCore::MarkSaved() {
    history_.MarkSaved();
    // The current records become the saved state again, so a held copy is dropped.
    SavedStateIsCurrent();
    HistoryChanged();
}

void DocumentCore::MarkUnsaved() {
    history_.MarkUnsaved();
    HistoryChanged();
}

void DocumentCore::ResetHistory() {
    history_.Reset();
    SavedStateIsCurrent();
    HistoryChanged();
}

std::shared_ptr<const ChannelDatabase> DocumentCore::SavedState() {
    KeepSavedState();
    return savedState_;
}

void DocumentCore::KeepSavedState() {
    // Copies only once per save: after the first change the copy stands until the next save or
    // reset. Only the records are copied, not the model image.
    if (!savedIsCurrent_) return;
    std::shared_ptr<ChannelDatabase> copy = MakeChannelDatabase();
    static_cast<DatabaseRecords&>(*copy) = *db_;
    savedState_ = std::move(copy);
    savedIsCurrent_ = false;
}

void DocumentCore::SavedStateIsCurrent() {
    // The saved state is now the live database until the next change copies it.
    savedState_.reset();
    savedIsCurrent_ = true;
}

void DocumentCore::HistoryChanged() const {
    // Does nothing when no listener is set.
    if (historyChanged_) historyChanged_();
}

}  // namespace sonvik
