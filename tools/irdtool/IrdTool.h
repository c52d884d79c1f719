// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What every irdtool command shares: its entry in the command table, argument
// parsing, the text options, loading a file as the editor's Open does and
// writing a file so that a failure never leaves half of it. A file argument
// "-" is standard input where a file is read whole and standard output where
// one is written whole.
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

// An option that may be given any number of times, each time with the words
// named in `operands` after it ("--copy-to-group SLOT PROGRAM"); its uses keep
// their order among those of every other such option (irdtool edit's operations).
struct RepeatedOption {
    std::string_view name;
    std::span<const std::string_view> operands;
};

// One use of a RepeatedOption: the option's index in the list given to
// ParseArgs and the words that followed it.
struct OptionUse {
    size_t option;
    std::vector<std::string> operands;
};

struct Args {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;  // option -> value, the last one given
    std::vector<std::string> flags;                          // options without a value, as given
    std::vector<OptionUse> uses;                             // of the repeated options, in order

    bool Has(std::string_view option) const;
    std::string Value(std::string_view option, std::string_view fallback = {}) const;
};

struct OptionSet {
    std::initializer_list<std::string_view> withValue;  // "--codepage NAME" or "--codepage=NAME"
    std::initializer_list<std::string_view> flags = {};
    std::span<const RepeatedOption> repeated = {};
    std::string_view moreHelp = {};  // what --help prints after the summary
};

// Parses argv (the words after the command name). Handles --help and -h
// (prints the command's usage, returns kExitOk) and every argument error
// (prints the error and the usage line on stderr, returns kExitRefused);
// returns nothing when the command should run. A word "--" ends the options.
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

// A file argument that stands for standard input or output.
inline constexpr std::string_view kStandardStream = "-";
// How messages name a file argument: "standard input" for "-".
std::string InputName(const std::string& path);

// A text file read whole, as the editor reads a CSV file to import; "-"
// reads standard input. Refused beyond `limit` bytes.
sonvik::Status ReadTextFile(const std::string& path, size_t limit, std::string& text);

// The image as the editor's Open sees it: the header and as much of the
// bodyLength bytes as the file holds; whatever follows them is dropped.
// "-" reads standard input.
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

// What a command writes to OUT: standard output for "-" (refused when that is
// a terminal, which a database would only garble), else WriteFileAtomically.
sonvik::Status WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes);
// The refusal WriteOutputFile would give before writing anything, for a
// command that works long before it writes.
sonvik::Status CheckOutputFile(const std::string& path);
// How messages name OUT: "standard output" for "-".
std::string OutputName(const std::string& path);

}  // namespace irdtool
