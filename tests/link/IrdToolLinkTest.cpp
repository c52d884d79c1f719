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
#include <string>
#include <thread>
#include <vector>

#include "link/Framing.h"
#include "tools/simulator/ReceiverSimulator.h"

extern char** environ;

namespace sonvik {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path) {
    Bytes bytes = ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

class IrdToolLink : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/irdtool-link-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Temp(const std::string& name) const { return dir_ / name; }

    // Starts irdtool with stdout and stderr going to files.
    pid_t Spawn(const std::vector<std::string>& args) {
        const std::string tool = (fs::path(SONVIK_BINARY_DIR) / "bin" / "irdtool").string();
        const std::string out = Temp("stdout").string(), err = Temp("stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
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

TEST_F(IrdToolLink, SendUploadsTheFileAsTheEditorBuildsIt) {
    const fs::path example = fs::path(SONVIK_BINARY_DIR) / "examples" / "example-model5.ird";
    ASSERT_TRUE(fs::exists(example)) << "the examples are not built";
    sim::ReceiverSimulator receiver(sim::Role::kDataReceiver, {});
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    EXPECT_EQ(Run({"send", "--port", receiver.devicePath(), "--baud", "9600", example.string()}), 0)
        << err_;
    EXPECT_EQ(out_, "Download end successfully.\n");
    EXPECT_NE(err_.find("Sendig data packet"), std::string::npos) << err_;
    ASSERT_TRUE(receiver.Wait(5s));
    const Bytes file = ReadFile(example);
    uint8_t header[64];
    BuildHeaderPacket(5, static_cast<uint32_t>(file.size() - 64), header);
    EXPECT_EQ(receiver.result().header, Bytes(header, header + 64));
    EXPECT_EQ(receiver.result().body, Bytes(file.begin() + 64, file.end()));
}

TEST_F(IrdToolLink, ReceiveWritesTheHeaderAndExactlyTheBody) {
    Bytes image = sim::PatternImage(5000, 0x209);
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, {}, image);
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path out = Temp("got.ird");
    EXPECT_EQ(Run({"receive", "--port", receiver.devicePath(), out.string()}), 0) << err_;
    EXPECT_EQ(out_, "Download end successfully.\n");
    EXPECT_EQ(ReadFile(out), image);
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "got.ird" || name == "stdout" || name == "stderr") << name;
    }
}

struct FailedReceive {
    const char* name;
    sim::Faults faults;
    const char* stdoutText;
};

class IrdToolFailedReceive : public IrdToolLink,
                             public ::testing::WithParamInterface<FailedReceive> {};

TEST_P(IrdToolFailedReceive, ExitsOneAndLeavesOutAlone) {
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, GetParam().faults,
                                    sim::PatternImage(3000));
    ASSERT_TRUE(receiver.Open().ok());
    receiver.Start();
    const fs::path out = Temp("kept.ird");
    std::ofstream(out) << "old";
    EXPECT_EQ(Run({"receive", "--port", receiver.devicePath(), out.string()}), 1) << err_;
    EXPECT_EQ(out_, GetParam().stdoutText);
    EXPECT_EQ(ReadText(out), "old");
}

sim::Faults WrongSum() {
    sim::Faults f;
    f.wrongHeaderSum = true;
    return f;
}
sim::Faults GivesUp() {
    sim::Faults f;
    f.terminateAckAt = sim::Stage::kConnect;
    return f;
}

INSTANTIATE_TEST_SUITE_P(Ends, IrdToolFailedReceive,
                         ::testing::Values(FailedReceive{"WrongHeaderSum", WrongSum(), ""},
                                           FailedReceive{"ReceiverGivesUp", GivesUp(),
                                                         "Download Fail.\n"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(IrdToolLink, APortThatCannotBeOpenedEndsAtOnce) {
    const fs::path out = Temp("none.ird");
    EXPECT_EQ(Run({"receive", "--port", "/dev/no-such-receiver", out.string()}), 1);
    EXPECT_EQ(out_, "/dev/no-such-receiver Open Error!\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(IrdToolLink, BadArgumentsAndRefusedFilesExitTwo) {
    EXPECT_EQ(Run({"receive", "--port", "/dev/null", "--baud", "12345", "x.ird"}), 2);
    EXPECT_NE(err_.find("--baud 12345"), std::string::npos) << err_;
    EXPECT_EQ(Run({"receive", "x.ird"}), 2);
    EXPECT_EQ(Run({"send", "--port", "COM1", "--timeout", "0", "x.ird"}), 2);
    const fs::path refused = Temp("bad.ird");
    std::ofstream(refused) << std::string(64, 'x');
    EXPECT_EQ(Run({"send", "--port", "/dev/no-such-receiver", refused.string()}), 2);
    EXPECT_NE(err_.find("Invalid Magic Number"), std::string::npos) << err_;
}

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
