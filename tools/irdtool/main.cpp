// irdtool: the channel database on the command line. Each command lives in
// its own cmd_NAME.cpp; adding one is one more entry in IRDTOOL_COMMANDS.
#include <iostream>
#include <string>
#include <vector>

#include "tools/irdtool/IrdTool.h"

#define IRDTOOL_COMMANDS(X) \
    X(Info)                 \
    X(Dump)                 \
    X(Verify)               \
    X(Rebuild)              \
    X(Convert)              \
    X(Export)               \
    X(Duplicates)           \
    X(Edit)                 \
    X(Send)                 \
    X(Receive)

namespace irdtool {
#define IRDTOOL_DECLARE(Name) extern const Command k##Name##Command;
IRDTOOL_COMMANDS(IRDTOOL_DECLARE)
#undef IRDTOOL_DECLARE
}  // namespace irdtool

namespace {

#define IRDTOOL_ENTRY(Name) &irdtool::k##Name##Command,
const irdtool::Command* const kCommands[] = {IRDTOOL_COMMANDS(IRDTOOL_ENTRY)};
#undef IRDTOOL_ENTRY

void PrintCommands(std::ostream& out) {
    out << "usage: irdtool COMMAND [OPTIONS] ARGUMENTS (irdtool COMMAND --help for more)\n";
    for (const irdtool::Command* command : kCommands) {
        out << "  " << command->name << ' ' << command->usage << "\n      " << command->summary
            << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        PrintCommands(std::cerr);
        return irdtool::kExitRefused;
    }
    if (words[0] == "--help" || words[0] == "help") {
        PrintCommands(std::cout);
        return irdtool::kExitOk;
    }
    for (const irdtool::Command* command : kCommands) {
        if (words[0] == command->name) {
            return command->run(*command, std::span<const std::string>(words).subspan(1));
        }
    }
    std::cerr << "irdtool: unknown command " << words[0] << '\n';
    PrintCommands(std::cerr);
    return irdtool::kExitRefused;
}
