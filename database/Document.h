// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The document without any user interface: the database, the code page its
// names are in, and the operations that load and save it. The editor's Qt
// document owns one; irdtool uses it directly.
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/Conversion.h"
#include "database/EditHistory.h"
#include "database/Status.h"

namespace sonvik {

// What a build reads, copied: the records and the model image. Another thread
// may build from it while the document goes on changing.
class DocumentSnapshot {
public:
    // The bytes the document's SaveDataFile wrote when the snapshot was taken.
    Status BuildFileImage(std::vector<uint8_t>& image) const;

private:
    friend class DocumentCore;
    DocumentSnapshot(std::shared_ptr<const ChannelDatabase> db, const CodePage& codePage)
        : db_(std::move(db)), codePage_(codePage) {}

    std::shared_ptr<const ChannelDatabase> db_;
    CodePage codePage_;
};

class DocumentCore {
public:
    DocumentCore();
    ~DocumentCore();
    DocumentCore(const DocumentCore&) = delete;
    DocumentCore& operator=(const DocumentCore&) = delete;

    // Read only: every change goes through Apply (or a load or conversion below).
    const ChannelDatabase& database() const { return *db_; }

    const CodePage& codePage() const { return codePage_; }
    void setCodePage(const CodePage& codePage) { codePage_ = codePage; }

    // RefreshPages: called last by every conversion of an image into the
    // database, the conversion's only call into the user interface.
    void setRefreshPages(std::function<void()> refreshPages) {
        refreshPages_ = std::move(refreshPages);
    }

    // Reads header and body from the stream's start. A refused file (unknown
    // model code, body too long, a count beyond the model) changes nothing.
    Status LoadDataFile(std::istream& in);
    // Writes the image of the loaded database; writes nothing on refusal.
    // What it writes depends on the current state alone: builds leave the
    // model image as it was loaded or converted.
    Status SaveDataFile(std::ostream& out) const;
    // The bytes SaveDataFile writes.
    Status BuildFileImage(std::vector<uint8_t>& image) const;
    // A copy of what SaveDataFile reads, to build from on another thread.
    DocumentSnapshot Snapshot() const;

    // A load or a conversion into the database starts a new history.
    Status LoadImage(std::span<const uint8_t> image);
    void ImageToDatabase(ModelCode code);
    BuildResult BuildImage(std::span<uint8_t> buffer) const;

    // Runs `edit` (an editing operation on the database) as one step of the
    // history named `name`; a step that changed nothing is not recorded.
    // Returns what `edit` returns. Every change of the records goes through
    // here, so it can be undone.
    template <typename Edit>
    decltype(auto) Apply(std::string name, Edit&& edit) {
        using Result = std::invoke_result_t<Edit, ChannelDatabase&>;
        KeepSavedState();
        history_.Begin(*db_);
        if constexpr (std::is_void_v<Result>) {
            std::forward<Edit>(edit)(*db_);
            Commit(std::move(name));
        } else {
            Result result = std::forward<Edit>(edit)(*db_);
            Commit(std::move(name));
            return result;
        }
    }
    // Apply for an edit that may put the model image aside (a conversion to
    // another model): `edit(db, replaced)` hands the image it replaced to
    // `replaced`; the step keeps it, so undo and redo swap it back.
    template <typename Edit>
    decltype(auto) ApplyReplacingImage(std::string name, Edit&& edit) {
        std::unique_ptr<ModelImage> replaced;
        KeepSavedState();
        history_.Begin(*db_);
        auto result = std::forward<Edit>(edit)(*db_, replaced);
        Commit(std::move(name), std::move(replaced));
        return result;
    }
    bool Undo();
    bool Redo();
    const EditHistory& history() const { return history_; }
    // The current state is the one saved (a save), or no state is (a
    // received database).
    void MarkSaved();
    void MarkUnsaved();
    // A new history that starts from the current state, saved.
    void ResetHistory();
    // The records as they were last saved, or opened, received or made new
    // when nothing was saved since: what "Changes Since Saved" compares
    // with. A copy, so it may be kept and read while the document changes.
    std::shared_ptr<const ChannelDatabase> SavedState();
    // Called after every change of the history: a step, an undo or a redo,
    // the saved state, a reset.
    void setHistoryChanged(std::function<void()> historyChanged) {
        historyChanged_ = std::move(historyChanged);
    }

private:
    void Commit(std::string name, std::unique_ptr<ModelImage> replaced = nullptr);
    void HistoryChanged() const;
    // Called before every change of the records: the saved state is copied
    // once, before the first change after a save, so opening a file copies
    // nothing for a comparison nobody may ask for.
    void KeepSavedState();
    void SavedStateIsCurrent();

    std::unique_ptr<ChannelDatabase> db_;
    CodePage codePage_;
    std::function<void()> refreshPages_;
    EditHistory history_;
    std::function<void()> historyChanged_;
    // The saved state: the current one while `savedIsCurrent_`, else this copy.
    std::shared_ptr<const ChannelDatabase> savedState_;
    bool savedIsCurrent_ = true;
};

}  // namespace sonvik
