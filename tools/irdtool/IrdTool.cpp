// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "tools/irdtool/IrdTool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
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

// Prints one usage line built from the command's name and usage text; UsageError sends it to
// stderr and --help sends it to stdout.
void PrintUsage(std::ostream& out, const Command& self) {
    out << "usage: irdtool " << self.name << ' ' << self.usage << '\n';
}

// Turns an errno value into a kIoError status naming the path, the action and the system's text,
// e.g. "out.bin: cannot open (No such file or directory)". Callers pass errno straight after the
// failing call, before another call can change it.
Status SystemError(const std::string& path, const char* what, int error) {
    return Status::Error(StatusCode::kIoError,
                         path + ": cannot " + what + " (" + std::strerror(error) + ")");
}

// A file "<target>.XXXXXX" beside the target, closed and removed when it goes
// out of scope unless it was released.
class TempFile {
public:
    // mkstemp rewrites the six X's of path_ in place, so path_ must be declared before fd_:
    // members are initialised in declaration order. On failure the path is cleared so the
    // destructor unlinks nothing.
    explicit TempFile(const std::string& target)
        : path_(target + ".XXXXXX"), fd_(mkstemp(path_.data())) {
        if (fd_ < 0) path_.clear();
    }
    // Closes only a descriptor still open and unlinks only a path that neither a failed create nor
    // Release has cleared.
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    // Copying is deleted so that one descriptor and one path have a single owner and are closed
    // and removed once.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool created() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    int fd() const { return fd_; }
    // fd_ becomes -1 whatever close returns, so the destructor never closes the descriptor a
    // second time; the result lets the caller report a failed close.
    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result;
    }
    // Called once the temporary file has been renamed onto the target; clearing the path stops the
    // destructor's unlink.
    void Release() { path_.clear(); }

private:
    std::string path_;
    int fd_;
};

}  // namespace

// True when the option was stored as a value or as a flag; ParseArgs fills these only for
// withValue and flags options, so a repeated option is not seen here.
bool Args::Has(std::string_view option) const {
    return values.find(option) != values.end() ||
           std::find(flags.begin(), flags.end(), option) != flags.end();
}

// The last value given, or the fallback when the option was absent; the map's std::less<> lets a
// string_view be looked up without building a string.
std::string Args::Value(std::string_view option, std::string_view fallback) const {
    auto it = values.find(option);
    return std::string(it != values.end() ? std::string_view(it->second) : fallback);
}

namespace {

// A word that asks for an option: "-x", "--name", "--name=value", but not
// "-" (standard input or output) nor "-5" (a number).
bool LooksLikeOption(std::string_view word) {
    // Testing the second character keeps "-5" and a lone "-" as positional words; the cast keeps
    // isdigit defined for bytes above 127.
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

// The part before the first '=', so "--nmae=x" is reported as "--nmae"; without '=' find gives
// npos and substr takes the whole word.
std::string OptionName(std::string_view word) {
    return std::string(word.substr(0, word.find('=')));
}

// Our message for an option that ran out of words: the library names it
// first in its own text ("--encoding: 1 required TEXT missing").
std::string MissingValue(const CLI::App& app, const OptionSet& options,
                         const CLI::ArgumentMismatch& error) {
    // If the library's text has no colon, the whole text becomes the name, matches no repeated
    // option and gets the generic message.
    const std::string what = error.what();
    const std::string name = what.substr(0, what.find(':'));
    for (const RepeatedOption& repeated : options.repeated) {
        if (repeated.name != name) continue;
        // Words taken so far modulo the operands per use gives the first operand missing: for
        // "--copy-to-group SLOT PROGRAM" given once with only "3", one result and 1 % 2 = 1 give
        // "--copy-to-group needs PROGRAM".
        const size_t given = app.get_option(name)->results().size() % repeated.operands.size();
        return name + " needs " + std::string(repeated.operands[given]);
    }
    return "option " + name + " needs a value";
}

// Every word CLI11 took, in the order given, as the uses of the repeated
// options: the library records one entry per word an option took.
void CollectUses(const CLI::App& app, const OptionSet& options, Args& args) {
    // The library's option object for each repeated option, at the same index as options.repeated,
    // so a position found here is the OptionUse's option index.
    std::vector<const CLI::Option*> repeated;
    for (const RepeatedOption& option : options.repeated) {
        repeated.push_back(app.get_option(std::string(option.name)));
    }
    // taken[index] counts how many of that option's result words earlier uses have already
    // claimed.
    std::vector<size_t> taken(repeated.size(), 0);
    const std::vector<CLI::Option*> order = app.parse_order();
    // parse_order names an option once per word it took, so a use with N operands spans N entries
    // and i skips them all, or one entry for an operand-less flag. Example: "--a X Y --b Z" with a
    // taking two and b one gives order a,a,b and the uses a:[X,Y] then b:[Z].
    for (size_t i = 0; i < order.size();) {
        const auto found = std::find(repeated.begin(), repeated.end(), order[i]);
        if (found == repeated.end()) {
            ++i;
            continue;
        }
        const auto index = static_cast<size_t>(found - repeated.begin());
        const size_t words = options.repeated[index].operands.size();
        const std::vector<std::string>& results = (*found)->results();
        OptionUse use{index, {}};
        for (size_t w = 0; w < words; ++w) use.operands.push_back(results[taken[index]++]);
        args.uses.push_back(std::move(use));
        i += std::max<size_t>(words, 1);
    }
}

}  // namespace

// Builds a fresh CLI11 app from the option set, parses, then copies the library's results into
// args and checks the positional count; an exit code means stop, nullopt means run.
std::optional<int> ParseArgs(const Command& self, std::span<const std::string> argv,
                             const OptionSet& options, size_t minPositional, size_t maxPositional,
                             Args& args) {
    CLI::App app;
    // Our usage text stays ours; unknown options are ours to name.
    app.set_help_flag();
    // Unknown words stay in remaining() instead of raising an error, so the loop after parsing
    // names the unknown option in the tool's own wording.
    app.allow_extras();
    const CLI::Option* help = app.add_flag("-h,--help");
    app.add_option("arguments", args.positional);
    for (std::string_view name : options.withValue) {
        // TakeLast makes "--codepage A --codepage B" yield B rather than an error, matching what
        // Args::values keeps.
        app.add_option(std::string(name))->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    for (std::string_view name : options.flags) app.add_flag(std::string(name));
    for (const RepeatedOption& repeated : options.repeated) {
        const std::string name(repeated.name);
        // A repeated option without operands is a flag; each use still appears once in parse_order
        // and becomes a use with no words.
        if (repeated.operands.empty()) {
            app.add_flag(name);
            continue;
        }
        // Each use takes exactly its operands, whatever they look like.
        app.add_option(name)
            ->type_size(static_cast<int>(repeated.operands.size()))
            ->expected(1, CLI::detail::expected_max_vector_size)
            ->allow_extra_args(false);
    }

    // CLI11 wants the words last first.
    std::vector<std::string> words(argv.rbegin(), argv.rend());
    // ArgumentMismatch derives from ParseError, so its handler must come first or the general one
    // would catch it.
    try {
        app.parse(words);
    } catch (const CLI::ArgumentMismatch& error) {
        return UsageError(self, MissingValue(app, options, error));
    } catch (const CLI::ParseError& error) {
        return UsageError(self, error.what());
    }
    // Help is looked at only after a successful parse, so a malformed option given with --help
    // reports the error.
    if (help->count() > 0) {
        PrintUsage(std::cout, self);
        std::cout << self.summary << '\n' << options.moreHelp;
        return kExitOk;
    }
    // "--" is skipped so it is never reported as an unknown option.
    for (const std::string& word : app.remaining()) {
        if (word != "--" && LooksLikeOption(word)) {
            return UsageError(self, "unknown option " + OptionName(word));
        }
    }
    // The library takes "--flag=value" as a flag set to that value.
    for (const CLI::Option* option : app.get_options()) {
        // Only options expecting no items, the flags, are checked: a plain flag records "true", so
        // any other text came from "--flag=value".
        if (option->get_items_expected_max() != 0) continue;
        for (const std::string& given : option->results()) {
            if (given != "true") {
                return UsageError(self, "option " + option->get_name() + " takes no value");
            }
        }
    }
    for (std::string_view name : options.withValue) {
        if (const CLI::Option* option = app.get_option(std::string(name)); option->count() > 0) {
            args.values[std::string(name)] = option->results().back();
        }
    }
    for (std::string_view name : options.flags) {
        if (app.get_option(std::string(name))->count() > 0) args.flags.emplace_back(name);
    }
    CollectUses(app, options, args);
    // With maxPositional 1 and the words "a b", the message names "b", the first word beyond the
    // limit.
    if (args.positional.size() < minPositional) return UsageError(self, "missing arguments");
    if (args.positional.size() > maxPositional) {
        return UsageError(self, "unexpected argument " + args.positional[maxPositional]);
    }
    return std::nullopt;
}

// Returns kExitRefused so a command can end with "return UsageError(...)".
int UsageError(const Command& self, std::string_view message) {
    std::cerr << "irdtool " << self.name << ": " << message << '\n';
    PrintUsage(std::cerr, self);
    return kExitRefused;
}

int Fail(std::string_view message, int exitCode) {
    std::cerr << "irdtool: " << message << '\n';
    return exitCode;
}

// The encoding defaults to the code page's own name, so without --encoding command-line text is
// read in the receiver's code page; an unknown encoding is refused here, before any conversion
// relies on it.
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
    sonvik::text::DecodeToUtf8(sonvik::FieldText(field, length), text.encoding, utf8);
    return utf8;
}

// The cut follows encoding because fieldLength counts encoded bytes, not UTF-8 bytes; an encoding
// failure is returned as is, without the cut.
Status Utf8ToField(std::string_view utf8, size_t fieldLength, const TextOptions& text,
                   std::vector<uint8_t>& bytes) {
    if (Status status = sonvik::text::EncodeFromUtf8(utf8, text.encoding, bytes); !status.ok()) {
        return status;
    }
    bytes.resize(sonvik::text::FieldPrefix(bytes, fieldLength, text.codePage));
    return Status::Ok();
}

std::string InputName(const std::string& path) {
    return path == kStandardStream ? "standard input" : path;
}

std::string OutputName(const std::string& path) {
    return path == kStandardStream ? "standard output" : path;
}

// One read of at most kWorkBufferSize bytes; a shorter file is not an error. Once the header is
// complete, the image is bounded by the header plus its little-endian body length, summed in 64
// bits so a length near 4 GiB cannot wrap. A file shorter than the header is returned as read, for
// LoadDataFile to judge.
Status ReadImageFile(const std::string& path, std::vector<uint8_t>& image) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != kStandardStream) {
        file.open(path, std::ios::binary);
        if (!file) return SystemError(path, "open", errno);
        in = &file;
    }
    // A longer body is refused on its header, so a work buffer's worth is all
    // there is to read.
    image.assign(sonvik::kWorkBufferSize, 0);
    in->read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // Only bad() is a failure: a short read sets eof and fail, which here just mean a short file.
    if (in->bad()) return SystemError(InputName(path), "read", errno);
    image.resize(static_cast<size_t>(in->gcount()));
    if (image.size() >= sonvik::kHeaderSize) {
        const uint64_t length = uint64_t{sonvik::kHeaderSize} +
                                sonvik::GetLE32(image.data() + sonvik::kHeaderBodyLengthAt);
        // Only shrinks: a file shorter than its header claims keeps all its bytes.
        if (image.size() > length) image.resize(static_cast<size_t>(length));
    }
    return Status::Ok();
}

Status ReadTextFile(const std::string& path, size_t limit, std::string& text) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != kStandardStream) {
        file.open(path, std::ios::binary);
        if (!file) return SystemError(path, "open", errno);
        in = &file;
    }
    // One byte more than the limit is asked for, so a file of exactly limit bytes passes and a
    // longer one is caught without reading it all: with limit 100, a 101-byte file gives gcount
    // 101, refused.
    text.assign(limit + 1, '\0');
    in->read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in->bad()) return SystemError(InputName(path), "read", errno);
    text.resize(static_cast<size_t>(in->gcount()));
    if (text.size() > limit) {
        return Status::Error(sonvik::StatusCode::kTooLarge,
                             InputName(path) + " is larger than " + std::to_string(limit) +
                                 " bytes, more than any database's table of programs");
    }
    return Status::Ok();
}

Status LoadFile(const std::string& path, sonvik::DocumentCore& document,
                std::vector<uint8_t>* image) {
    // The bytes are read once and handed to LoadDataFile as a string stream, so the document and
    // `image` see the same bytes even from standard input, which cannot be read twice.
    std::vector<uint8_t> bytes;
    if (Status status = ReadImageFile(path, bytes); !status.ok()) return status;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    Status status = document.LoadDataFile(in);
    if (!status.ok())
        return Status::Error(status.code(), InputName(path) + ": " + status.message());
    // Filled only after a successful load; on a failure *image is left as it was.
    if (image) *image = std::move(bytes);
    return status;
}

std::optional<int> OpenFileArgument(const Command& self, const Args& args, TextOptions& text,
                                    sonvik::DocumentCore& document, std::vector<uint8_t>* image) {
    // The code page goes to the document before it loads. A bad option is a usage error with the
    // usage line, a bad file a plain message; both give kExitRefused. positional[0] needs
    // minPositional of at least 1.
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
    // & 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits of
    // st_mode.
    if (stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once; umask 022
        // gives 0666 & ~022 = 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(temp.fd(), mode) != 0) return SystemError(path, "set the mode of", errno);

    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    // write may take fewer bytes than asked; the loop resumes where it stopped and retries EINTR
    // without advancing.
    while (left > 0) {
        const ssize_t written = write(temp.fd(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return SystemError(path, "write", errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // Synced before the rename so the name never points at a file whose data is not yet on disk.
    if (Status synced = sonvik::SyncFile(temp.fd(), path); !synced.ok()) return synced;
    if (temp.Close() != 0) return SystemError(path, "write", errno);
    // rename replaces the target in one step only within one file system, which is why the
    // temporary file sits beside it.
    if (rename(temp.path().c_str(), path.c_str()) != 0) return SystemError(path, "replace", errno);
    temp.Release();
    // The rename itself survives a crash only once the folder is on disk.
    return sonvik::SyncFolderOf(path);
}

Status CheckOutputFile(const std::string& path) {
    // Only "-" is checked; a named path passes whatever it refers to.
    if (path == kStandardStream && ::isatty(STDOUT_FILENO) == 1) {
        return Status::Error(StatusCode::kInvalidArgument,
                             "a database is not written to a terminal; redirect standard output "
                             "or name a file for OUT");
    }
    return Status::Ok();
}

Status WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes) {
    // Standard output gets no temporary file: a failure after part of the bytes has gone cannot be
    // undone. The flush comes before the test so a buffered write error is seen.
    if (path != kStandardStream) return WriteFileAtomically(path, bytes);
    if (Status status = CheckOutputFile(path); !status.ok()) return status;
    std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    if (!std::cout) return SystemError("standard output", "write", errno);
    return Status::Ok();
}

}  // namespace irdtool
