// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The manners the three programs keep on the command line, run as processes:
// help and version, "-" for standard input and output, errors on standard
// error with nothing on standard output, and the line a transfer ends with.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/tools/IrdToolProcess.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace {

using namespace irdtool_test;
using Display = ProcessSetup::Display;
using namespace std::chrono_literals;

// Selects the binary PathOf runs. The kSonvik2 path comes from a build macro and may be empty, and
// then every row of that program is skipped.
enum class Program { kIrdtool, kIrdsim, kSonvik2 };

// The simulated receiver a row talks to on @PORT@.
enum class Receiver { kNone, kTakesUpload, kGivesDownload };

// What a run writes on standard output, or into its @OUT@ file.
enum class Out {
    // For standard output this means the empty string. For the @OUT@ file it means the test
    // expects no file at that path after the run.
    kEmpty,        // nothing (no file at all)
    kStartsWith,   // `text` first
    kEquals,       // `text` exactly
    kExample,      // the bytes of the model-5 example
    // The reference goes through RunRow too. It gets the same standard input, display and terminal
    // settings as the row, so only the arguments differ between the two runs.
    kAsReference,  // what the `reference` run writes: its @OUT@ file, or its standard output
};

// One parameter row of the test. Every field after `out` has a default, so a row written with
// designated initializers may leave any of them out. Those rows must still name fields in
// declaration order.
struct Manner {
    // Also becomes the gtest instance name through the INSTANTIATE lambda, so each label must be
    // unique and made only of letters, digits and underscores.
    const char* label;
    Program program;
    // @EXAMPLE@ the model-5 example, @OUT@ a file in the test's folder,
    // @PORT@ the simulated receiver; in `text` and `err` too.
    std::vector<std::string> args;
    // Compared exactly with the process's exit status. A mismatch prints standard error to help
    // explain it.
    int exitCode;
    Out out;  // standard output
    // Expect reads this one field for standard output and for the @OUT@ file alike, so a row that
    // checks both against text shares it. Placeholders are filled before comparing.
    std::string text = {};
    // Filled, then searched for as a substring. An empty value instead demands that standard error
    // be exactly empty.
    std::string err = {};    // a part of standard error; empty: nothing on it
    Out file = Out::kEmpty;  // the @OUT@ file
    // Arguments for a second run whose product the kAsReference checks compare against.
    // ReferenceProduct flags an empty list as a failure.
    std::vector<std::string> reference = {};
    // Feeds the model-5 example file as standard input, both to the row's run and to its reference
    // run.
    bool exampleOnInput = false;
    bool terminalOutput = false;  // standard output is a terminal
    Display display = Display::kNone;
    Receiver receiver = Receiver::kNone;
};

// gtest uses this to print a parameter in failure messages, so a row shows up as its label rather
// than as raw bytes.
void PrintTo(const Manner& manner, std::ostream* out) {
    *out << manner.label;
}

// The version rows expect each program to print its name, a space, this value and a newline, and
// nothing more.
const std::string kVersion = SONVIK_VERSION;
// Appended to both the piped edit rows and their reference runs, so both sides apply the same
// group edits.
const std::vector<std::string> kEdits = {"--copy-to-group",     "3", "4",
                                         "--remove-from-group", "3", "3"};

// Takes the first list by value and appends the second to it. This lets a row's argument list be
// built inside the static table initializer.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each element becomes one instance of KeepsItsManners. The first ten rows use positional
// initialization because they set nothing after `text`.
const Manner kManners[] = {
    // --help, -h and --version for every program; sonvik2 answers without a display.
    {"IrdtoolHelp", Program::kIrdtool, {"--help"}, 0, Out::kStartsWith, "usage: irdtool COMMAND"},
    {"IrdtoolShortHelp", Program::kIrdtool, {"-h"}, 0, Out::kStartsWith, "usage: irdtool COMMAND"},
    {"IrdtoolVersion",
     Program::kIrdtool,
     {"--version"},
     0,
     Out::kEquals,
     "irdtool " + kVersion + "\n"},
    {"IrdtoolCommandShortHelp",
     Program::kIrdtool,
     {"edit", "-h"},
     0,
     Out::kStartsWith,
     "usage: irdtool edit"},
    {"IrdsimHelp", Program::kIrdsim, {"--help"}, 0, Out::kStartsWith, "usage: irdsim receiver"},
    {"IrdsimShortHelp", Program::kIrdsim, {"-h"}, 0, Out::kStartsWith, "usage: irdsim receiver"},
    {"IrdsimVersion",
     Program::kIrdsim,
     {"--version"},
     0,
     Out::kEquals,
     "irdsim " + kVersion + "\n"},
    {"Sonvik2Help", Program::kSonvik2, {"--help"}, 0, Out::kStartsWith, "Usage: "},
    {"Sonvik2ShortHelp", Program::kSonvik2, {"-h"}, 0, Out::kStartsWith, "Usage: "},
    {"Sonvik2Version",
     Program::kSonvik2,
     {"--version"},
     0,
     Out::kEquals,
     "sonvik2 " + kVersion + "\n"},

    // "-" reads standard input and writes standard output, as a named file would.
    {.label = "InfoFromStandardInput",
     .program = Program::kIrdtool,
     .args = {"info", "-"},
     .exitCode = 0,
     .out = Out::kStartsWith,
     .text = "file          standard input\nmodel code    0x5 ",
     .exampleOnInput = true},
    {.label = "DumpFromStandardInput",
     .program = Program::kIrdtool,
     .args = {"dump", "-"},
     .exitCode = 0,
     .out = Out::kAsReference,
     .reference = {"dump", "@EXAMPLE@"},
     .exampleOnInput = true},
    {.label = "VerifyFromStandardInput",
     .program = Program::kIrdtool,
     .args = {"verify", "-"},
     .exitCode = 0,
     .out = Out::kAsReference,
     .reference = {"verify", "@EXAMPLE@"},
     .exampleOnInput = true},
    {.label = "ExportFromStandardInput",
     .program = Program::kIrdtool,
     .args = {"export", "--table", "groups", "-"},
     .exitCode = 0,
     .out = Out::kAsReference,
     .reference = {"export", "--table", "groups", "@EXAMPLE@"},
     .exampleOnInput = true},
    {.label = "RebuildFromStandardInput",
     .program = Program::kIrdtool,
     .args = {"rebuild", "-", "@OUT@"},
     .exitCode = 0,
     .out = Out::kEmpty,
     .file = Out::kExample,
     .exampleOnInput = true},
    {.label = "RebuildToStandardOutput",
     .program = Program::kIrdtool,
     .args = {"rebuild", "@EXAMPLE@", "-"},
     .exitCode = 0,
     .out = Out::kExample},
    {.label = "RebuildThroughAPipe",
     .program = Program::kIrdtool,
     .args = {"rebuild", "-", "-"},
     .exitCode = 0,
     .out = Out::kExample,
     .exampleOnInput = true},
    {.label = "ConvertThroughAPipe",
     .program = Program::kIrdtool,
     .args = {"convert", "--model", "0x209", "-", "-"},
     .exitCode = 0,
     .out = Out::kAsReference,
     .reference = {"convert", "--model", "0x209", "@EXAMPLE@", "@OUT@"},
     .exampleOnInput = true},
    {.label = "EditThroughAPipe",
     .program = Program::kIrdtool,
     .args = Joined({"edit", "-", "-"}, kEdits),
     .exitCode = 0,
     .out = Out::kAsReference,
     .reference = Joined({"edit", "@EXAMPLE@", "@OUT@"}, kEdits),
     .exampleOnInput = true},
    {.label = "EditReferenceFromStandardInput",
     .program = Program::kIrdtool,
     .args = Joined({"edit", "@EXAMPLE@", "@OUT@", "--apply-order", "-"}, kEdits),
     .exitCode = 0,
     .out = Out::kEmpty,
     .err = "programs placed by the reference list",
     .file = Out::kAsReference,
     .reference = Joined({"edit", "@EXAMPLE@", "@OUT@", "--apply-order", "@EXAMPLE@"}, kEdits),
     .exampleOnInput = true},

    // Every error on standard error, nothing on standard output.
    {.label = "IrdtoolUnknownOption",
     .program = Program::kIrdtool,
     .args = {"--frob", "info"},
     .exitCode = 2,
     .out = Out::kEmpty,
     .err = "irdtool: unknown option --frob"},
    {.label = "StandardInputReadTwice",
     .program = Program::kIrdtool,
     .args = {"edit", "-", "@OUT@", "--apply-order", "-"},
     .exitCode = 2,
     .out = Out::kEmpty,
     .err = "standard input (-) can be only one of IN, REF and CSV",
     .exampleOnInput = true},
    {.label = "DatabaseNotWrittenToATerminal",
     .program = Program::kIrdtool,
     .args = {"convert", "--model", "5", "@EXAMPLE@", "-"},
     .exitCode = 2,
     .out = Out::kEmpty,
     .err = "a database is not written to a terminal",
     .terminalOutput = true},
    {.label = "ReceiveRefusesATerminalBeforeTheTransfer",
     .program = Program::kIrdtool,
     .args = {"receive", "--port", "/dev/no-such-receiver", "-"},
     .exitCode = 2,
     .out = Out::kEmpty,
     .err = "a database is not written to a terminal",
     .terminalOutput = true},
    {.label = "PortThatCannotBeOpened",
     .program = Program::kIrdtool,
     .args = {"send", "--port", "/dev/no-such-receiver", "@EXAMPLE@"},
     .exitCode = 1,
     .out = Out::kEmpty,
     .err = "/dev/no-such-receiver Open Error!\n"},
    {.label = "IrdsimValueOutOfRange",
     .program = Program::kIrdsim,
     .args = {"sender", "--noise", "2"},
     .exitCode = 2,
     .out = Out::kEmpty,
     .err = "irdsim: --noise"},
    {.label = "IrdsimUnknownRole",
     .program = Program::kIrdsim,
     .args = {"listener"},
     .exitCode = 2,
     .out = Out::kEmpty,
     .err = "the role is receiver or sender, not listener"},
    {.label = "Sonvik2UnknownOption",
     .program = Program::kSonvik2,
     .args = {"--frob"},
     .exitCode = 1,
     .out = Out::kEmpty,
     .err = "Unknown option 'frob'",
     .display = Display::kOffscreen},
    {.label = "Sonvik2TwoFiles",
     .program = Program::kSonvik2,
     .args = {"a.ird", "b.ird"},
     .exitCode = 2,
     .out = Out::kEmpty,
     .err = "one file at a time; b.ird is one too many",
     .display = Display::kOffscreen},

    // A transfer that went well: the receiver's message, then a line of our own.
    {.label = "SendEndsWithItsOwnLine",
     .program = Program::kIrdtool,
     .args = {"send", "--port", "@PORT@", "@EXAMPLE@"},
     .exitCode = 0,
     .out = Out::kEquals,
     .text = "Download end successfully.\nSent @EXAMPLE@ to the receiver on @PORT@.\n",
     .err = "status: ",
     .receiver = Receiver::kTakesUpload},
    {.label = "SendFromStandardInput",
     .program = Program::kIrdtool,
     .args = {"send", "--port", "@PORT@", "-"},
     .exitCode = 0,
     .out = Out::kEquals,
     .text = "Download end successfully.\nSent standard input to the receiver on @PORT@.\n",
     .err = "status: ",
     .exampleOnInput = true,
     .receiver = Receiver::kTakesUpload},
    {.label = "ReceiveEndsWithItsOwnLine",
     .program = Program::kIrdtool,
     .args = {"receive", "--port", "@PORT@", "@OUT@"},
     .exitCode = 0,
     .out = Out::kEquals,
     .text = "Download end successfully.\nReceived 917,568 bytes into @OUT@.\n",
     .err = "status: ",
     .file = Out::kExample,
     .receiver = Receiver::kGivesDownload},
    {.label = "ReceiveToStandardOutput",
     .program = Program::kIrdtool,
     .args = {"receive", "--port", "@PORT@", "-"},
     .exitCode = 0,
     .out = Out::kExample,
     .err = "Download end successfully.\nReceived 917,568 bytes into standard output.\n",
     .receiver = Receiver::kGivesDownload},
};

// Replaces every occurrence of the placeholder. The next search starts after the inserted value,
// so a value that contains the placeholder is not rescanned. For example, "@OUT@ @OUT@" with value
// "/t/x" first matches at 0, then the search resumes at 4 and finds the second match at 5.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

// Matches whole arguments only. It decides whether a reference run's product is its @OUT@ file or
// its standard output.
bool NamesOut(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "@OUT@") != args.end();
}

// Copies the bytes one for one, so binary databases and NUL bytes survive string comparisons.
std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class CommandLine : public IrdTool, public testing::WithParamInterface<Manner> {
protected:
    // irdtool and irdsim live under the build's bin folder. sonvik2's path is whatever
    // SONVIK2_PATH expands to.
    static fs::path PathOf(Program program) {
        switch (program) {
            case Program::kIrdtool:
                return BinaryDir() / "bin" / "irdtool";
            case Program::kIrdsim:
                return BinaryDir() / "bin" / "irdsim";
            case Program::kSonvik2:
                return SONVIK2_PATH;
        }
        // Reached only for a value outside the enum. The empty path then matches the "not built"
        // check in the test.
        return {};
    }

    // port_ is empty unless the row has a receiver, so @PORT@ fills to nothing in rows without
    // one. The same filling is applied to arguments, expected text and expected error.
    std::string Fill(std::string text) const {
        text = Replaced(std::move(text), "@EXAMPLE@", ExamplePath(sonvik::kModel5).string());
        text = Replaced(std::move(text), "@OUT@", out_.string());
        return Replaced(std::move(text), "@PORT@", port_);
    }

    // Runs `args` as the row says, its standard output a terminal when it asks for one.
    RunResult RunRow(const std::vector<std::string>& args) const {
        const Manner& manner = GetParam();
        std::vector<std::string> filled;
        for (const std::string& arg : args) filled.push_back(Fill(arg));
        ProcessSetup setup;
        // Without this, the process gets whatever input ProcessSetup gives by default.
        if (manner.exampleOnInput) setup.input = ExamplePath(sonvik::kModel5);
        setup.display = manner.display;
        int terminal = -1;
        if (manner.terminalOutput) {
            // Opens a pseudo-terminal master. O_NOCTTY keeps it from becoming the test's
            // controlling terminal. O_NONBLOCK makes the read below return at once when the child
            // wrote nothing.
            terminal = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
            // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a
            // function that returns a value.
            EXPECT_GE(terminal, 0);
            // grantpt and unlockpt must both succeed before the slave side named by ptsname can be
            // opened by the child.
            EXPECT_EQ(grantpt(terminal), 0);
            EXPECT_EQ(unlockpt(terminal), 0);
            setup.terminal = ptsname(terminal);
        }
        RunResult run = RunProgram(PathOf(manner.program), filled, setup);
        if (terminal >= 0) {
            char bytes[256];
            // After the child has exited, up to 256 bytes it wrote to the terminal replace
            // run.out. Rows with terminalOutput therefore check the terminal through `out`. If
            // nothing is read, run.out stays as RunProgram left it.
            const ssize_t got = read(terminal, bytes, sizeof bytes);
            if (got > 0) run.out.assign(bytes, static_cast<size_t>(got));
            close(terminal);
        }
        return run;
    }

    // What the reference run writes: its @OUT@ file when it names one.
    std::string ReferenceProduct() {
        // Runs through RunRow, so the reference sees the same input and terminal settings as the
        // row itself.
        const std::vector<std::string>& args = GetParam().reference;
        EXPECT_FALSE(args.empty()) << "the row gives no reference";
        const RunResult run = RunRow(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A reference that names no @OUT@ writes its product on standard output, as in the dump,
        // verify and export rows.
        if (!NamesOut(args)) return run.out;
        // The row's own @OUT@ file was already read and removed before Expect runs, so the
        // reference can reuse the path. Removing it again leaves the folder as it was.
        const std::string written = Text(ReadFile(out_));
        fs::remove(out_);
        return written;
    }

    // `what` labels each failure, telling a standard output check apart from an @OUT@ file check.
    void Expect(const char* what, Out expected, const std::string& actual) {
        const std::string text = Fill(GetParam().text);
        switch (expected) {
            case Out::kEmpty:
                EXPECT_EQ(actual, "") << what;
                break;
            case Out::kStartsWith:
                // If actual is shorter than text, substr returns all of actual and the comparison
                // fails, as it should.
                EXPECT_EQ(actual.substr(0, text.size()), text) << what;
                break;
            case Out::kEquals:
                EXPECT_EQ(actual, text) << what;
                break;
            case Out::kExample:
                // EXPECT_TRUE with sizes keeps gtest from printing two whole binary databases when
                // they differ.
                EXPECT_TRUE(actual == Text(ReadFile(ExamplePath(sonvik::kModel5))))
                    << what << ": " << actual.size() << " bytes, not the example";
                break;
            case Out::kAsReference: {
                // Starts a second process every time a kAsReference check is made.
                const std::string reference = ReferenceProduct();
                // Stops an empty reference from making an empty actual pass trivially.
                EXPECT_FALSE(reference.empty()) << what;
                EXPECT_TRUE(actual == reference) << what << ": " << actual.size()
                                                 << " bytes, the reference " << reference.size();
                break;
            }
        }
    }

    // Reset at the start of each test. Any other path is reached only through placeholders.
    fs::path out_ = Temp("out.ird");
    // Set from the simulator's device path before the row runs, so Fill can substitute it.
    std::string port_;
};

TEST_P(CommandLine, KeepsItsManners) {
    const Manner& manner = GetParam();
    // SONVIK2_PATH expands to an empty path when the editor is not built.
    if (manner.program == Program::kSonvik2 && PathOf(Program::kSonvik2).empty()) {
        GTEST_SKIP() << "the editor is not built";
    }
    out_ = Temp("out.ird");
    std::optional<sonvik::sim::ReceiverSimulator> receiver;
    if (manner.receiver != Receiver::kNone) {
        const bool upload = manner.receiver == Receiver::kTakesUpload;
        // An upload row gets a simulator in the data-receiver role with nothing to serve. A
        // download row gets one in the data-sender role that serves the example file's bytes.
        receiver.emplace(upload ? sonvik::sim::Role::kDataReceiver : sonvik::sim::Role::kDataSender,
                         sonvik::sim::Faults{},
                         upload ? Bytes() : ReadFile(ExamplePath(sonvik::kModel5)));
        // Open must succeed before Start, and devicePath is read only after both.
        ASSERT_TRUE(receiver->Open().ok());
        receiver->Start();
        port_ = receiver->devicePath();
    }

    const RunResult run = RunRow(manner.args);
    EXPECT_EQ(run.exitCode, manner.exitCode) << run.err;
    // Rows whose err is "status: " only require some status text on standard error, whatever
    // follows it.
    if (manner.err.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(Fill(manner.err)), std::string::npos) << run.err;
    }
    if (receiver) {
        // Gives the simulator up to five seconds to finish its side. Destroying it afterwards ends
        // the transfer before the file checks.
        EXPECT_TRUE(receiver->Wait(5s));
        receiver.reset();
    }
    // Existence is recorded before reading, because kEmpty for the file means no file at all, not
    // an empty one.
    const bool wrote = fs::exists(out_);
    const std::string file = Text(ReadFile(out_));
    fs::remove(out_);
    Expect("standard output", manner.out, run.out);
    // A file must exist exactly when the row expects one. An unexpected @OUT@, or a missing one,
    // fails here.
    EXPECT_EQ(wrote, manner.file != Out::kEmpty);
    if (wrote) Expect("the OUT file", manner.file, file);
    // Checks that "-" was not taken as a file name and created at the test's temp path.
    EXPECT_FALSE(fs::exists(Temp("-"))) << "\"-\" is no file name";
}

// Names each instance after its row label, for example
// Rows/CommandLine.KeepsItsManners/IrdtoolHelp.
INSTANTIATE_TEST_SUITE_P(Rows, CommandLine, testing::ValuesIn(kManners),
                         [](const testing::TestParamInfo<Manner>& row) { return row.param.label; });

}  // namespace
