#pragma once

// What every irdtool command shares: its entry in the command table, argument
// parsing, the text options, loading a file as the editor's Open does and
// writing a file so that a failure never leaves half of it.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/CodePage.h"
#include "database/Document.h"
#include "database/Status.h"

namespace irdtool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the command ran and found a fault (verify: a bad checksum)
inline constexpr int kExitRefused = 2;  // bad arguments, an unreadable or refused file

struct Command;
using CommandMain = int (*)(const Command& self, std::span<const std::string> argv);

// One entry of the command table. A command lives in its own cmd_NAME.cpp and
// defines `extern const Command kNameCommand`.
struct Command {
    const char* name;
    const char* usage;    // what follows "irdtool NAME", e.g. "[--codepage NAME] FILE"
    const char* summary;  // one line for the command list and --help
    CommandMain run;
};

// The options every command that reads or writes names takes.
inline constexpr std::string_view kCodePageOption = "--codepage";
inline constexpr std::string_view kEncodingOption = "--encoding";

struct Args {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;  // option -> value
    std::vector<std::string> flags;                          // options without a value, as given

    bool Has(std::string_view option) const;
    std::string Value(std::string_view option, std::string_view fallback = {}) const;
};

struct OptionSet {
    std::initializer_list<std::string_view> withValue;  // "--codepage NAME" or "--codepage=NAME"
    std::initializer_list<std::string_view> flags = {};
};

// Parses argv (the words after the command name). Handles --help (prints the
// command's usage, returns kExitOk) and every argument error (prints the error
// and the usage line on stderr, returns kExitRefused); returns nothing when
// the command should run.
std::optional<int> ParseArgs(const Command& self, std::span<const std::string> argv,
                             const OptionSet& options, size_t minPositional, size_t maxPositional,
                             Args& args);

// Prints "irdtool NAME: message" on stderr and the usage line; returns kExitRefused.
int UsageError(const Command& self, std::string_view message);
// Prints "irdtool: message" on stderr; returns `exitCode`.
int Fail(std::string_view message, int exitCode = kExitRefused);

// The receiver's code page (--codepage, default CP949) and the encoding of
// text on the command line (--encoding, default: the code page).
struct TextOptions {
    sonvik::CodePage codePage;
    std::string encoding;
};
sonvik::Status ResolveTextOptions(const Args& args, TextOptions& text);

// A fixed-length text field of the database (up to its first NUL) as UTF-8
// in the --encoding; what the encoding cannot decode shows as U+FFFD.
std::string FieldToUtf8(const uint8_t* field, size_t length, const TextOptions& text);

// UTF-8 from the command line as the bytes of a name field: encoded in the
// --encoding and cut to `fieldLength` at a character boundary of the code page.
sonvik::Status Utf8ToField(std::string_view utf8, size_t fieldLength, const TextOptions& text,
                           std::vector<uint8_t>& bytes);

// The image as the editor's Open sees it: the header and as much of the
// bodyLength bytes as the file holds; whatever follows them is dropped.
sonvik::Status ReadImageFile(const std::string& path, std::vector<uint8_t>& image);

// Opens `path` exactly as the editor's Open does (DocumentCore::LoadDataFile).
// `image`, when given, receives what ReadImageFile reads, from the same read.
sonvik::Status LoadFile(const std::string& path, sonvik::DocumentCore& document,
                        std::vector<uint8_t>* image = nullptr);

// What most commands do first: ResolveTextOptions, then LoadFile of the first
// positional argument into `document` with the code page. Reports a failure
// as every command does and returns its exit code; nothing once the file is open.
std::optional<int> OpenFileArgument(const Command& self, const Args& args, TextOptions& text,
                                    sonvik::DocumentCore& document,
                                    std::vector<uint8_t>* image = nullptr);

// Opens `path` as the editor's Open does and builds the image its Save writes.
sonvik::Status LoadAndBuildImage(const std::string& path, const TextOptions& text,
                                 std::vector<uint8_t>& image);

// Replaces `path` with `bytes` through a temporary file in the same folder
// (write, fsync, rename, fsync of the folder): on success file and name are
// on disk; on a failure before the rename `path` is untouched and no
// temporary file remains.
sonvik::Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace irdtool
