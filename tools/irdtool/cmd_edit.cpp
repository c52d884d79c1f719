// irdtool edit: batch edits on a file with the editor's own operations, then
// a save as the editor's Save does.
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "database/ModelImage.h"
#include "text/Encoding.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

using sonvik::ChannelDatabase;
using sonvik::Status;
using sonvik::StatusCode;

enum class Op {
    kDeleteSatellite,
    kDeleteTransponder,
    kDeleteProgram,
    kAddSatellite,
    kAddTransponder,
    kUpdateTransponder,
    kAddGroup,
    kDeleteGroup,
    kRemoveFromGroup,
};

struct OpSpec {
    Op op;
    std::string_view option;
    // What follows the option (empty words unused); each stands for a number
    // except NAME.
    std::array<std::string_view, 4> operands;
};

constexpr std::string_view kName = "NAME";

const OpSpec kOpSpecs[] = {
    {Op::kDeleteSatellite, "--delete-satellite", {"I"}},
    {Op::kDeleteTransponder, "--delete-transponder", {"I"}},
    {Op::kDeleteProgram, "--delete-program", {"I"}},
    {Op::kAddSatellite, "--add-satellite", {kName}},
    {Op::kAddTransponder, "--add-transponder", {"SAT", "FREQ", "SYMBOLRATE", "POL"}},
    {Op::kUpdateTransponder, "--update-transponder", {"I", "FREQ", "SYMBOLRATE", "POL"}},
    {Op::kAddGroup, "--add-group", {kName}},
    {Op::kDeleteGroup, "--delete-group", {"SLOT"}},
    {Op::kRemoveFromGroup, "--remove-from-group", {"SLOT", "PROGRAM"}},
};

constexpr const char* kOperationsHelp =
    "Operations, applied in the order given; indices are 0-based table indices as they\n"
    "stand when the operation runs; names are UTF-8 text, stored in --encoding (default: the\n"
    "code page) and cut at a character boundary of --codepage:\n"
    "  --delete-satellite I       with its transponders and their programs\n"
    "  --delete-transponder I     with its programs\n"
    "  --delete-program I         and every group entry naming it\n"
    "  --add-satellite NAME       cut to the model's satellite name field\n"
    "  --add-transponder SAT FREQ SYMBOLRATE POL\n"
    "  --update-transponder I FREQ SYMBOLRATE POL\n"
    "                             FREQ and SYMBOLRATE 0 to 65535, POL 0 to 2\n"
    "  --add-group NAME           at most 10 bytes of name\n"
    "  --delete-group SLOT\n"
    "  --remove-from-group SLOT PROGRAM\n"
    "                             the first entry naming PROGRAM; none is no error\n";

// One operation as given: its numbers in operand order, or its name.
struct Edit {
    const OpSpec* spec;
    std::vector<int> numbers;
    std::string name;
    std::string text;  // the operation as written, for messages
};

const OpSpec* FindOp(std::string_view option) {
    for (const OpSpec& spec : kOpSpecs) {
        if (spec.option == option) return &spec;
    }
    return nullptr;
}

std::optional<int> ParseInt(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// FREQ and SYMBOLRATE fill 16 bits, POL two of which 3 is not a polarization.
std::optional<std::string> CheckRange(std::string_view operand, int value) {
    if ((operand == "FREQ" || operand == "SYMBOLRATE") && (value < 0 || value > 0xFFFF)) {
        return std::string(operand) + " must be 0 to 65535";
    }
    if (operand == "POL" && (value < 0 || value > 2)) return std::string("POL must be 0, 1 or 2");
    return std::nullopt;
}

// The words of argv: IN, OUT, the text options and the operations in order.
int ParseEditArgs(const Command& self, std::span<const std::string> argv, Args& args,
                  std::vector<Edit>& edits) {
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& word = argv[i];
        if (word == "--help") {
            std::cout << "usage: irdtool " << self.name << ' ' << self.usage << '\n'
                      << self.summary << '\n'
                      << kOperationsHelp;
            return kExitOk;
        }
        const size_t equals = word.find('=');
        const std::string_view option = std::string_view(word).substr(0, equals);
        if (option == kCodePageOption || option == kEncodingOption) {
            if (equals != std::string::npos) {
                args.values[std::string(option)] = word.substr(equals + 1);
            } else if (i + 1 < argv.size()) {
                args.values[std::string(option)] = argv[++i];
            } else {
                return UsageError(self, "option " + word + " needs a value");
            }
            continue;
        }
        if (const OpSpec* spec = FindOp(word)) {
            Edit edit{spec, {}, {}, word};
            for (std::string_view operand : spec->operands) {
                if (operand.empty()) break;
                if (i + 1 >= argv.size()) {
                    return UsageError(self, word + " needs " + std::string(operand));
                }
                const std::string& value = argv[++i];
                edit.text += ' ' + value;
                if (operand == kName) {
                    edit.name = value;
                    continue;
                }
                const std::optional<int> number = ParseInt(value);
                if (!number) {
                    return UsageError(self, word + ": " + std::string(operand) +
                                                " must be a whole number, not '" + value + "'");
                }
                if (auto error = CheckRange(operand, *number)) {
                    return UsageError(self, word + ": " + *error + ", not " + value);
                }
                edit.numbers.push_back(*number);
            }
            edits.push_back(std::move(edit));
            continue;
        }
        if (word.size() > 1 && word[0] == '-') return UsageError(self, "unknown option " + word);
        args.positional.push_back(word);
    }
    if (args.positional.size() < 2) return UsageError(self, "missing arguments");
    if (args.positional.size() > 2) {
        return UsageError(self, "unexpected argument " + args.positional[2]);
    }
    if (edits.empty()) return UsageError(self, "no operation given");
    return -1;
}

std::string Plural(int count, const char* what) {
    return std::to_string(count) + ' ' + what + (count == 1 ? "" : "s");
}

// "no satellite 7: the database holds 5 satellites (0 to 4)"
std::optional<std::string> CheckIndex(int index, int count, const char* what) {
    if (index >= 0 && index < count) return std::nullopt;
    std::string message =
        "no " + std::string(what) + ' ' + std::to_string(index) + ": the database holds ";
    if (count == 0) return message + "no " + what + 's';
    return message + Plural(count, what) + " (0 to " + std::to_string(count - 1) + ')';
}

std::string Full(const ChannelDatabase& db, int count, const char* what, uint32_t limit) {
    return "the database already holds " + Plural(count, what) + "; " +
           sonvik::ModelName(db.activeModel) + " holds at most " + std::to_string(limit);
}

// The name as bytes of the receiver's code page cut to `field` bytes at a
// character boundary.
Status EncodeName(const std::string& name, const TextOptions& text, size_t field,
                  std::vector<uint8_t>& bytes) {
    // Arguments arrive as UTF-8 text, as dump writes it; --encoding says how
    // that text becomes stored bytes, --codepage where a character may be cut.
    return Utf8ToField(name, field, text, bytes);
}

// Applies one edit; the message says why it was refused.
std::optional<std::string> Apply(ChannelDatabase& db, const Edit& edit, const TextOptions& text) {
    const std::vector<int>& n = edit.numbers;
    const sonvik::ReceiverSettings& s = db.settings;
    switch (edit.spec->op) {
        case Op::kDeleteSatellite:
            if (auto error = CheckIndex(n[0], s.satelliteCount, "satellite")) return error;
            sonvik::DeleteSatellite(db, n[0]);
            return std::nullopt;
        case Op::kDeleteTransponder:
            if (auto error = CheckIndex(n[0], s.transponderCount, "transponder")) return error;
            sonvik::DeleteTransponder(db, n[0]);
            return std::nullopt;
        case Op::kDeleteProgram:
            if (auto error = CheckIndex(n[0], s.programCount, "program")) return error;
            sonvik::DeleteProgram(db, n[0]);
            return std::nullopt;
        case Op::kDeleteGroup:
            if (auto error = CheckIndex(n[0], s.groupCount, "group slot")) return error;
            sonvik::DeleteGroup(db, n[0]);
            return std::nullopt;
        case Op::kRemoveFromGroup:
            if (auto error = CheckIndex(n[0], s.groupCount, "group slot")) return error;
            sonvik::RemoveProgramFromGroup(db, n[0], n[1], false);
            return std::nullopt;
        case Op::kAddSatellite:
        case Op::kAddGroup: {
            const bool satellite = edit.spec->op == Op::kAddSatellite;
            std::vector<uint8_t> name;
            // The model's own name length, so the save never cuts a character in two.
            const size_t field = satellite ? std::min<size_t>(sonvik::kSatelliteNameLength,
                                                              db.capacity.satelliteNameLength)
                                           : sonvik::kGroupNameLength;
            if (Status status = EncodeName(edit.name, text, field, name); !status.ok()) {
                return status.message();
            }
            if (satellite ? sonvik::AddSatellite(db, name) : sonvik::AddGroup(db, name)) {
                return std::nullopt;
            }
            return satellite ? Full(db, s.satelliteCount, "satellite", db.capacity.maxSatellites)
                             : Full(db, s.groupCount, "group", db.capacity.maxGroups);
        }
        case Op::kAddTransponder:
            if (auto error = CheckIndex(n[0], s.satelliteCount, "satellite")) return error;
            if (sonvik::StoreTransponder(db, n[1], n[2], n[3], n[0], -1)) return std::nullopt;
            return Full(db, s.transponderCount, "transponder", db.capacity.maxTransponders);
        case Op::kUpdateTransponder:
            if (auto error = CheckIndex(n[0], s.transponderCount, "transponder")) return error;
            if (sonvik::StoreTransponder(db, n[1], n[2], n[3], 0, n[0])) return std::nullopt;
            return std::string("refused");
    }
    return std::string("unknown operation");
}

int RunEdit(const Command& self, std::span<const std::string> argv) {
    Args args;
    std::vector<Edit> edits;
    if (int stop = ParseEditArgs(self, argv, args, edits); stop >= 0) return stop;
    TextOptions text;
    if (Status status = ResolveTextOptions(args, text); !status.ok()) {
        return UsageError(self, status.message());
    }

    sonvik::DocumentCore document;
    document.setCodePage(text.codePage);
    if (Status status = LoadFile(args.positional[0], document); !status.ok()) {
        return Fail(status.message());
    }
    for (const Edit& edit : edits) {
        if (auto error = Apply(document.database(), edit, text)) {
            std::string why = *error;
            if (!why.empty() && why.back() == '.') why.pop_back();
            return Fail(edit.text + ": " + why + "; nothing was written");
        }
    }
    std::vector<uint8_t> image;
    if (Status status = document.BuildFileImage(image); !status.ok()) {
        return Fail(status.message());
    }
    if (Status status = WriteFileAtomically(args.positional[1], image); !status.ok()) {
        return Fail(status.message());
    }
    return kExitOk;
}

}  // namespace

extern const Command kEditCommand = {
    "edit", "[--codepage NAME] [--encoding NAME] IN OUT OPERATION...",
    "Opens IN, applies the operations with the editor's cascades and saves OUT as its Save does "
    "(OUT may be IN); a refused operation writes nothing.",
    RunEdit};

}  // namespace irdtool
