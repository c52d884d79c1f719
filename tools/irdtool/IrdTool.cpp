#include "tools/irdtool/IrdTool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "database/FileSync.h"
#include "text/Encoding.h"

namespace irdtool {
namespace {

using sonvik::Status;
using sonvik::StatusCode;

bool Contains(std::initializer_list<std::string_view> list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

void PrintUsage(std::ostream& out, const Command& self) {
    out << "usage: irdtool " << self.name << ' ' << self.usage << '\n';
}

Status SystemError(const std::string& path, const char* what, int error) {
    return Status::Error(StatusCode::kIoError,
                         path + ": cannot " + what + " (" + std::strerror(error) + ")");
}

// A file "<target>.XXXXXX" beside the target, closed and removed when it goes
// out of scope unless it was released.
class TempFile {
public:
    explicit TempFile(const std::string& target)
        : path_(target + ".XXXXXX"), fd_(mkstemp(path_.data())) {
        if (fd_ < 0) path_.clear();
    }
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool created() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    int fd() const { return fd_; }
    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result;
    }
    void Release() { path_.clear(); }

private:
    std::string path_;
    int fd_;
};

}  // namespace

bool Args::Has(std::string_view option) const {
    return values.find(option) != values.end() ||
           std::find(flags.begin(), flags.end(), option) != flags.end();
}

std::string Args::Value(std::string_view option, std::string_view fallback) const {
    auto it = values.find(option);
    return std::string(it != values.end() ? std::string_view(it->second) : fallback);
}

std::optional<int> ParseArgs(const Command& self, std::span<const std::string> argv,
                             const OptionSet& options, size_t minPositional, size_t maxPositional,
                             Args& args) {
    bool onlyPositional = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& word = argv[i];
        if (onlyPositional || word.size() < 2 || word.rfind("--", 0) != 0) {
            // "-5" is a number, "-x" a mistyped option.
            if (!onlyPositional && word.size() > 1 && word[0] == '-' &&
                !std::isdigit(static_cast<unsigned char>(word[1]))) {
                return UsageError(self, "unknown option " + word);
            }
            args.positional.push_back(word);
            continue;
        }
        if (word == "--") {
            onlyPositional = true;
            continue;
        }
        if (word == "--help") {
            PrintUsage(std::cout, self);
            std::cout << self.summary << '\n';
            return kExitOk;
        }
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (Contains(options.withValue, name)) {
            if (equals != std::string::npos) {
                args.values[name] = word.substr(equals + 1);
            } else if (i + 1 < argv.size()) {
                args.values[name] = argv[++i];
            } else {
                return UsageError(self, "option " + name + " needs a value");
            }
        } else if (Contains(options.flags, word)) {
            args.flags.push_back(word);
        } else {
            return UsageError(self, "unknown option " + name);
        }
    }
    if (args.positional.size() < minPositional) return UsageError(self, "missing arguments");
    if (args.positional.size() > maxPositional) {
        return UsageError(self, "unexpected argument " + args.positional[maxPositional]);
    }
    return std::nullopt;
}

int UsageError(const Command& self, std::string_view message) {
    std::cerr << "irdtool " << self.name << ": " << message << '\n';
    PrintUsage(std::cerr, self);
    return kExitRefused;
}

int Fail(std::string_view message, int exitCode) {
    std::cerr << "irdtool: " << message << '\n';
    return exitCode;
}

Status ResolveTextOptions(const Args& args, TextOptions& text) {
    // By name even for the default, so messages quote names as text.
    if (Status status = sonvik::text::CodePageByName(
            args.Value(kCodePageOption, sonvik::CodePage().name()), text.codePage);
        !status.ok()) {
        return status;
    }
    text.encoding = args.Value(kEncodingOption, text.codePage.name());
    return sonvik::text::CheckEncoding(text.encoding);
}

std::string FieldToUtf8(const uint8_t* field, size_t length, const TextOptions& text) {
    std::string utf8;
    // The encoding was checked when the options were read, so this cannot fail.
    sonvik::text::DecodeToUtf8(sonvik::text::FieldText(field, length), text.encoding, utf8);
    return utf8;
}

Status Utf8ToField(std::string_view utf8, size_t fieldLength, const TextOptions& text,
                   std::vector<uint8_t>& bytes) {
    if (Status status = sonvik::text::EncodeFromUtf8(utf8, text.encoding, bytes); !status.ok()) {
        return status;
    }
    bytes.resize(sonvik::text::FieldPrefix(bytes, fieldLength, text.codePage));
    return Status::Ok();
}

Status ReadImageFile(const std::string& path, std::vector<uint8_t>& image) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return SystemError(path, "open", errno);
    // A longer body is refused on its header, so a work buffer's worth is all
    // there is to read.
    image.assign(sonvik::kWorkBufferSize, 0);
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (in.bad()) return SystemError(path, "read", errno);
    image.resize(static_cast<size_t>(in.gcount()));
    if (image.size() >= sonvik::kHeaderSize) {
        const uint64_t length = uint64_t{sonvik::kHeaderSize} +
                                sonvik::GetLE32(image.data() + sonvik::kHeaderBodyLengthAt);
        if (image.size() > length) image.resize(static_cast<size_t>(length));
    }
    return Status::Ok();
}

Status LoadFile(const std::string& path, sonvik::DocumentCore& document,
                std::vector<uint8_t>* image) {
    std::vector<uint8_t> bytes;
    if (Status status = ReadImageFile(path, bytes); !status.ok()) return status;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    Status status = document.LoadDataFile(in);
    if (!status.ok()) return Status::Error(status.code(), path + ": " + status.message());
    if (image) *image = std::move(bytes);
    return status;
}

std::optional<int> OpenFileArgument(const Command& self, const Args& args, TextOptions& text,
                                    sonvik::DocumentCore& document, std::vector<uint8_t>* image) {
    if (Status status = ResolveTextOptions(args, text); !status.ok()) {
        return UsageError(self, status.message());
    }
    document.setCodePage(text.codePage);
    if (Status status = LoadFile(args.positional[0], document, image); !status.ok()) {
        return Fail(status.message());
    }
    return std::nullopt;
}

Status LoadAndBuildImage(const std::string& path, const TextOptions& text,
                         std::vector<uint8_t>& image) {
    sonvik::DocumentCore document;
    document.setCodePage(text.codePage);
    if (Status status = LoadFile(path, document); !status.ok()) return status;
    return document.BuildFileImage(image);
}

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    TempFile temp(path);
    if (!temp.created()) return SystemError(path, "create a temporary file beside", errno);
    // mkstemp makes the file private; give it what the file it replaces had,
    // or what a newly created file gets.
    struct stat existing {};
    mode_t mode;
    if (stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(temp.fd(), mode) != 0) return SystemError(path, "set the mode of", errno);

    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(temp.fd(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return SystemError(path, "write", errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (Status synced = sonvik::SyncFile(temp.fd(), path); !synced.ok()) return synced;
    if (temp.Close() != 0) return SystemError(path, "write", errno);
    if (rename(temp.path().c_str(), path.c_str()) != 0) return SystemError(path, "replace", errno);
    temp.Release();
    // The rename itself survives a crash only once the folder is on disk.
    return sonvik::SyncFolderOf(path);
}

}  // namespace irdtool
