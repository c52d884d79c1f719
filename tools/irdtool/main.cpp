// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool: the channel database on the command line. Each command lives in
// its own cmd_NAME.cpp; adding one is one more entry in IRDTOOL_COMMANDS.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "tools/irdtool/IrdTool.h"

// Dispatches irdtool's command line. The X-macro list of command names declares each kNameCommand
// and fills kCommands in the same order, which is also the order PrintCommands lists them and main
// searches them. main lets CLI11 take only its own --help and --version ahead of the first other
// word. It then hands every word after the command name to that command's run function. A parse
// error, a missing command or an unknown command prints the command list on standard error and
// exits with kExitRefused.
#define IRDTOOL_COMMANDS(X) \
    X(Info)                 \
    X(Dump)                 \
    X(Verify)               \
    X(Rebuild)              \
    X(Convert)              \
    X(Export)               \
    X(Duplicates)           \
    X(Diff)                 \
    X(Edit)                 \
    X(Transponders)         \
    X(Import)               \
    X(Send)                 \
    X(Receive)

namespace irdtool {
#define IRDTOOL_DECLARE(Name) extern const Command k##Name##Command;
IRDTOOL_COMMANDS(IRDTOOL_DECLARE)
#undef IRDTOOL_DECLARE
}  // namespace irdtool

namespace {

#define IRDTOOL_ENTRY(Name) &irdtool::k##Name##Command,
// The order here is the order of the help listing and of the name lookup in main.
const irdtool::Command* const kCommands[] = {IRDTOOL_COMMANDS(IRDTOOL_ENTRY)};
#undef IRDTOOL_ENTRY

void PrintCommands(std::ostream& out) {
    out << "usage: irdtool COMMAND [OPTIONS] ARGUMENTS (irdtool COMMAND --help for more)\n"
           "       irdtool --help | --version\n";
    for (const irdtool::Command* command : kCommands) {
        out << "  " << command->name << ' ' << command->usage << "\n      " << command->summary
            << '\n';
    }
    out << "A FILE, IN or REF of - is standard input, an OUT of - standard output.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // The options before the command are irdtool's own; the command's words
    // go to the command as they are.
    CLI::App app;
    app.set_help_flag();
    const CLI::Option* help = app.add_flag("-h,--help");
    const CLI::Option* version = app.add_flag("--version");
    // prefix_command stops CLI11 at the first word it does not know, so a command's own options,
    // such as --help after the command, reach the command instead of being taken here.
    app.prefix_command();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::cerr << "irdtool: " << error.what() << '\n';
        PrintCommands(std::cerr);
        return irdtool::kExitRefused;
    }
    const std::vector<std::string> words = app.remaining();
    // "irdtool help" is treated like --help, and help wins over --version when both are given.
    if (help->count() > 0 || (!words.empty() && words[0] == "help")) {
        PrintCommands(std::cout);
        return irdtool::kExitOk;
    }
    if (version->count() > 0) {
        std::cout << "irdtool " << SONVIK_VERSION << '\n';
        return irdtool::kExitOk;
    }
    if (words.empty()) {
        PrintCommands(std::cerr);
        return irdtool::kExitRefused;
    }
    for (const irdtool::Command* command : kCommands) {
        if (words[0] == command->name) {
            return command->run(*command, std::span<const std::string>(words).subspan(1));
        }
    }
    // A first word that starts with '-' and is longer than "-" is reported as an unknown option;
    // any other word is reported as an unknown command.
    const bool option = words[0].size() > 1 && words[0][0] == '-';
    std::cerr << "irdtool: unknown " << (option ? "option " : "command ") << words[0] << '\n';
    PrintCommands(std::cerr);
    return irdtool::kExitRefused;
}
