#pragma once

// The document without any user interface: the database, the code page its
// names are in, and the operations that load and save it. The editor's Qt
// document owns one; irdtool uses it directly.
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/Conversion.h"
#include "database/Status.h"

namespace sonvik {

class DocumentCore {
public:
    DocumentCore();
    ~DocumentCore();
    DocumentCore(const DocumentCore&) = delete;
    DocumentCore& operator=(const DocumentCore&) = delete;

    ChannelDatabase& database() { return *db_; }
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
    Status SaveDataFile(std::ostream& out);
    // The bytes SaveDataFile writes.
    Status BuildFileImage(std::vector<uint8_t>& image);

    Status LoadImage(std::span<const uint8_t> image);
    void ImageToDatabase(ModelCode code);
    void DatabaseToImage(ModelCode code);
    BuildResult BuildImage(std::span<uint8_t> buffer);

private:
    std::unique_ptr<ChannelDatabase> db_;
    CodePage codePage_;
    std::function<void()> refreshPages_;
};

}  // namespace sonvik
