// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// `irdtool send` and `irdtool receive` as a user runs them: the built tool
// as a process, against the simulated receiver on a pseudo-terminal.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "link/Framing.h"
#include "link/UploadTransfer.h"
#include "tools/simulator/ReceiverSimulator.h"

// posix_spawn is handed this process's environment, so the tool runs with the test's own
// variables.
extern char** environ;

namespace sonvik {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// A file that is missing or cannot be read gives an empty vector, which several tests turn into
// the message that the examples are not built.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path) {
    Bytes bytes = ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Example databases are looked up in the build tree under examples/, named by their model.
fs::path Example(const std::string& model) {
    return fs::path(SONVIK_BINARY_DIR) / "examples" / ("example-model" + model + ".ird");
}

class IrdToolLink : public ::testing::Test {
protected:
    // mkdtemp fills in the X's in place, giving each test its own directory. TearDown then removes
    // that directory with every file the test or the tool wrote into it.
    void SetUp() override {
        char pattern[] = "/tmp/irdtool-link-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Temp(const std::string& name) const { return dir_ / name; }

    // Starts irdtool with stdout and stderr going to files.
    pid_t Spawn(const std::vector<std::string>& args) {
        // The tool is the binary built under bin/ in the build tree, and its path also serves as
        // argv[0].
        const std::string tool = (fs::path(SONVIK_BINARY_DIR) / "bin" / "irdtool").string();
        const std::string out = Temp("stdout").string(), err = Temp("stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both capture files are truncated on each spawn, so Wait reads only the output of this
        // run.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        // When spawning fails, the returned pid is -1.
        if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    // Reaps the child, then loads both capture files into out_ and err_. A death by signal returns
    // -1, so an exit code such as 130 means the tool ended on its own.
    int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        out_ = ReadText(Temp("stdout"));
        err_ = ReadText(Temp("stderr"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Run(const std::vector<std::string>& args) { return Wait(Spawn(args)); }

    fs::path dir_;
    std::string out_, err_;
};

// The tool sends at 9600 baud to the simulator playing the receiver. The simulator's record must
// then hold the header BuildHeaderPacket makes for model 5 with the file's body length, and a body
// equal to the file past its first 64 bytes.
TEST_F(IrdToolLink, SendUploadsTheFileAsTheEditorBuildsIt) {
    const fs::path example = fs::path(SONVIK_BINARY_DIR) / "examples" / "example-model5.ird";
    ASSERT_TRUE(fs::exists(example)) << "the examples are not built";
    sim::ReceiverSimulator receiver(sim::Role::kDataReceiver, {});
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    EXPECT_EQ(Run({"send", "--port", receiver.devicePath(), "--baud", "9600", example.string()}), 0)
        << err_;
    EXPECT_EQ(out_, "Download end successfully.\nSent " + example.string() +
                        " to the receiver on " + receiver.devicePath() + ".\n");
    EXPECT_NE(err_.find("Sendig data packet"), std::string::npos) << err_;
    // The simulator may still be finishing after the tool exits, so its result is read only once
    // it reports that it is done.
    ASSERT_TRUE(receiver.Wait(5s));
    const Bytes file = ReadFile(example);
    uint8_t header[64];
    BuildHeaderPacket(5, static_cast<uint32_t>(file.size() - 64), header);
    EXPECT_EQ(receiver.result().header, Bytes(header, header + 64));
    EXPECT_EQ(receiver.result().body, Bytes(file.begin() + 64, file.end()));
}

TEST_F(IrdToolLink, ReceiveWritesTheHeaderAndExactlyTheBody) {
    const Bytes image = ReadFile(Example("209"));
    // Bytes 28 to 31 hold the body length little-endian, so a built example is exactly 64 bytes
    // longer than its body. An empty read also fails here.
    ASSERT_EQ(image.size(), 64 + GetLE32(image.data() + 28)) << "the examples are not built";
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, {}, image);
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path out = Temp("got.ird");
    EXPECT_EQ(Run({"receive", "--port", receiver.devicePath(), out.string()}), 0) << err_;
    EXPECT_EQ(out_,
              "Download end successfully.\nReceived 655,424 bytes into " + out.string() + ".\n");
    EXPECT_EQ(ReadFile(out), image);
    // Besides the two capture files, only the received file may exist, so no partial or temporary
    // file may be left beside it.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "got.ird" || name == "stdout" || name == "stderr") << name;
    }
}

// One way a download can fail. The receiverSays text must appear in stderr. An empty text matches
// any stderr, so that case checks only the exit code and the untouched file.
struct FailedReceive {
    const char* name;
    sim::Faults faults;
    const char* receiverSays;  // on stderr, as every error
};

void PrintTo(const FailedReceive& c, std::ostream* os) {
    *os << c.name;
}

class IrdToolFailedReceive : public IrdToolLink,
                             public ::testing::WithParamInterface<FailedReceive> {};

// The output file already holds "old" beforehand. A failed receive must exit 1, print nothing on
// stdout and leave that file as it was.
TEST_P(IrdToolFailedReceive, ExitsOneAndLeavesOutAlone) {
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, GetParam().faults,
                                    sim::PatternImage(3000));
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path out = Temp("kept.ird");
    std::ofstream(out) << "old";
    EXPECT_EQ(Run({"receive", "--port", receiver.devicePath(), out.string()}), 1) << err_;
    EXPECT_EQ(out_, "");
    EXPECT_NE(err_.find(GetParam().receiverSays), std::string::npos) << err_;
    EXPECT_EQ(ReadText(out), "old");
}

// Makes the simulated sender's header carry a wrong sum.
sim::Faults WrongSum() {
    sim::Faults f;
    f.wrongHeaderSum = true;
    return f;
}
// Sets the simulator's terminateAckAt fault to the connect stage. This case expects "Download
// Fail." on stderr.
sim::Faults GivesUp() {
    sim::Faults f;
    f.terminateAckAt = sim::Stage::kConnect;
    return f;
}

// Each test is named from its case's name field.
INSTANTIATE_TEST_SUITE_P(Ends, IrdToolFailedReceive,
                         ::testing::Values(FailedReceive{"WrongHeaderSum", WrongSum(), ""},
                                           FailedReceive{"ReceiverGivesUp", GivesUp(),
                                                         "Download Fail.\n"}),
                         [](const auto& param) { return std::string(param.param.name); });

// A database whose packets all passed their sums but whose section checksums
// do not match: written only when the user insists.
class IrdToolDamagedReceive : public IrdToolLink, public ::testing::WithParamInterface<bool> {};

// The image is damaged before it is sent, so every packet sum the simulator sends already covers
// the damage and the transfer succeeds. Only the section checksum check afterwards fails.
TEST_P(IrdToolDamagedReceive, WritesNothingUnlessKeepDamagedIsGiven) {
    const bool keep = GetParam();
    Bytes image = ReadFile(Example("5"));
    ASSERT_FALSE(image.empty()) << "the examples are not built";
    // The third entry of VerifyChecksums is expected to be the programs section's usedChecksum,
    // and its offset also locates the byte to damage.
    const ChecksumCheck programs = VerifyChecksums(image)[2];
    ASSERT_STREQ(programs.section, "programs");
    ASSERT_STREQ(programs.kind, "usedChecksum");
    image[programs.offset - 1] ^= 0x10;  // the last byte of the programs in use
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, {}, image);
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path out = Temp("damaged.ird");
    std::vector<std::string> args = {"receive", "--port", receiver.devicePath(), out.string()};
    // The flag goes right after the subcommand, ahead of --port.
    if (keep) args.insert(args.begin() + 1, "--keep-damaged");

    EXPECT_EQ(Run(args), keep ? 0 : 1) << err_;
    const std::string ended = "Download end successfully.\n";  // the transfer itself went well
    // Either way stdout begins with the transfer line. Only with the flag does the size line
    // follow it.
    EXPECT_EQ(out_, keep ? ended + "Received 917,568 bytes into " + out.string() + ".\n" : ended);
    char where[160];
    // Only the prefix up to the areaChecksum offset is matched. The usedChecksum offset is printed
    // as six upper-case hex digits.
    std::snprintf(where, sizeof where,
                  "irdtool: The received database has damaged sections: programs (usedChecksum at "
                  "0x%06X, areaChecksum at 0x",
                  programs.offset);
    EXPECT_NE(err_.find(where), std::string::npos) << err_;
    if (keep) {
        EXPECT_EQ(ReadFile(out), image) << "as received";
    } else {
        EXPECT_NE(err_.find("Nothing was written (--keep-damaged"), std::string::npos) << err_;
        EXPECT_FALSE(fs::exists(out));
    }
}

INSTANTIATE_TEST_SUITE_P(Keep, IrdToolDamagedReceive, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Kept" : "Refused"; });

// The receiver's end of the line goes away mid-transfer: the command ends at
// once with exit code 1, naming the device.
class IrdToolLostPort : public IrdToolLink, public ::testing::WithParamInterface<bool> {};

// The simulator hangs up in the data stage at packet 3, in either direction. The tool must exit 1
// well within 20 seconds and name the device on stderr.
TEST_P(IrdToolLostPort, ExitsOneNamingTheDevice) {
    const bool upload = GetParam();
    sim::Faults faults;
    faults.hangUpAt = sim::Stage::kData;
    faults.faultPacket = 3;
    sim::ReceiverSimulator receiver(upload ? sim::Role::kDataReceiver : sim::Role::kDataSender,
                                    faults, ReadFile(Example("5")));
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path out = Temp("never.ird");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run({upload ? "send" : "receive", "--port", receiver.devicePath(),
                   upload ? Example("5").string() : out.string()}),
              1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    EXPECT_NE(err_.find("irdtool: " + receiver.devicePath() + " was disconnected."),
              std::string::npos)
        << err_;
    EXPECT_EQ(out_, "");
    // In the send direction the tool is never given this path, so this check only matters for a
    // receive.
    EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Directions, IrdToolLostPort, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Send" : "Receive"; });

TEST_F(IrdToolLink, SendToAReceiverThatEndsEarlyFails) {
    // Its DATA_ACK of packet 3 reached the tool as DATA_NACK: it stored the
    // packet twice and is done one packet early.
    sim::Faults faults;
    faults.nackStoredPackets = {3};
    sim::ReceiverSimulator receiver(sim::Role::kDataReceiver, faults);
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const Bytes file = ReadFile(Example("5"));
    // The packet count is the last index plus one, that is the body length divided by 1021,
    // rounded down, plus one.
    const uint32_t packets = LastPacketIndex(static_cast<uint32_t>(file.size() - 64)) + 1;
    EXPECT_EQ(Run({"send", "--port", receiver.devicePath(), Example("5").string()}), 1);
    // The error must report that the receiver ended one packet short, in the wording EarlyEndText
    // produces.
    EXPECT_NE(err_.find("irdtool: " + EarlyEndText(packets - 1, packets)), std::string::npos)
        << err_;
    EXPECT_EQ(out_, "");
    ASSERT_TRUE(receiver.Wait(5s));
    // The receiver still finishes its side, but its body differs from the file because packet 3
    // was stored twice.
    EXPECT_TRUE(receiver.result().completed) << "answered as always";
    EXPECT_NE(receiver.result().body, Bytes(file.begin() + 64, file.end()));
}

// A port that cannot be opened gives exit 1, exactly the open error on stderr, and no output file.
TEST_F(IrdToolLink, APortThatCannotBeOpenedEndsAtOnce) {
    const fs::path out = Temp("none.ird");
    EXPECT_EQ(Run({"receive", "--port", "/dev/no-such-receiver", out.string()}), 1);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "/dev/no-such-receiver Open Error!\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(IrdToolLink, BadArgumentsAndRefusedFilesExitTwo) {
    // An unsupported baud rate exits 2, and the message repeats the option as given.
    EXPECT_EQ(Run({"receive", "--port", "/dev/null", "--baud", "12345", "x.ird"}), 2);
    EXPECT_NE(err_.find("--baud 12345"), std::string::npos) << err_;
    // A missing --port and a zero timeout are also usage errors with exit 2.
    EXPECT_EQ(Run({"receive", "x.ird"}), 2);
    EXPECT_EQ(Run({"send", "--port", "COM1", "--timeout", "0", "x.ird"}), 2);
    const fs::path refused = Temp("bad.ird");
    std::ofstream(refused) << std::string(64, 'x');
    // A 64-byte file of 'x' is refused as having a bad magic number with exit 2, not the 1 that
    // the port that cannot be opened would give.
    EXPECT_EQ(Run({"send", "--port", "/dev/no-such-receiver", refused.string()}), 2);
    EXPECT_NE(err_.find("Invalid Magic Number"), std::string::npos) << err_;
}

// A simulator that never answers: with --timeout 1 the tool gives up after one silent second and
// exits 1.
TEST_F(IrdToolLink, ASilentReceiverEndsTheCommandAfterTheTimeout) {
    sim::Faults silent;
    silent.silent = true;
    sim::ReceiverSimulator receiver(sim::Role::kDataReceiver, silent);
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path example = fs::path(SONVIK_BINARY_DIR) / "examples" / "example-model5.ird";
    EXPECT_EQ(Run({"send", "--port", receiver.devicePath(), "--timeout", "1", example.string()}),
              1);
    EXPECT_NE(err_.find("has sent nothing for 1 s"), std::string::npos) << err_;
    EXPECT_EQ(out_, "");
}

// The tool is spawned directly rather than through Run, so it can be interrupted while it runs. On
// SIGINT it must exit with 130 itself, report that it was interrupted, and create no output file.
TEST_F(IrdToolLink, CtrlCStopsTheTransferAndExits130) {
    sim::Faults silent;
    silent.silent = true;
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, silent);
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path out = Temp("never.ird");
    const pid_t pid = Spawn({"receive", "--port", receiver.devicePath(), out.string()});
    ASSERT_GT(pid, 0);
    // Once the worker runs, it has shown its first status.
    for (int i = 0; i < 500 && ReadText(Temp("stderr")).find("status:") == std::string::npos; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGINT);
    EXPECT_EQ(Wait(pid), 130);
    EXPECT_NE(err_.find("interrupted"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace sonvik
