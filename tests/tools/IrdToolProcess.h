// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// irdtool run as a process by the tests, on the example databases built with
// the project and on files a test writes into a folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/ModelCode.h"

// Declared here because the standard headers are not required to declare it; Environment reads
// this process's variables from it.
extern char** environ;

namespace irdtool_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// SONVIK_BINARY_DIR must be defined when this header is compiled; the examples and the irdtool
// binary are looked up under it.
inline fs::path BinaryDir() {
    return SONVIK_BINARY_DIR;
}

// Builds the name from upper-case hex without a prefix, so code 0x8209 maps to
// examples/example-model8209.ird.
inline fs::path ExamplePath(sonvik::ModelCode code) {
    std::ostringstream name;
    name << "example-model" << std::hex << std::uppercase << code << ".ird";
    return BinaryDir() / "examples" / name.str();
}

// A file that cannot be opened reads as an empty vector, because the iterator over an unopened
// stream buffer is already at its end.
inline Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// std::ios::trunc replaces any existing content, so a test can reuse a name.
inline void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const fs::path& path) {
    const Bytes bytes = ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// exitCode stays -1 when the spawn fails or the child does not exit normally; out and err then
// stay empty on a failed spawn.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// What a program run gets besides its arguments.
struct ProcessSetup {
    fs::path input;     // standard input (none when empty)
    fs::path terminal;  // a terminal device as standard output, in place of a file
    // kInherit passes the display variables through, kNone removes them, and kOffscreen removes
    // them and adds QT_QPA_PLATFORM=offscreen.
    enum class Display { kInherit, kNone, kOffscreen } display = Display::kInherit;
};

class IrdTool : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, giving each test a fresh folder. The ASSERT stops the
    // test early when the examples are missing.
    void SetUp() override {
        char pattern[] = "/tmp/irdtool-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(fs::exists(ExamplePath(sonvik::kModel5))) << "the examples are not built";
    }
    // Removes the folder with everything the test and the program wrote into it.
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Temp(const std::string& name) const { return dir_ / name; }

    // Runs the built irdtool with a default setup: the test's standard input, stdout captured to a
    // file and the display variables inherited.
    RunResult Run(const std::vector<std::string>& args) const {
        return RunProgram(BinaryDir() / "bin" / "irdtool", args, {});
    }

    // Runs `program` with stdout and stderr going to files of the test's folder.
    RunResult RunProgram(const fs::path& program, const std::vector<std::string>& args,
                         const ProcessSetup& setup) const {
        const std::string tool = program.string();
        // The capture files sit in the test's folder under fixed names; they are removed below so
        // that tests counting folder entries see only their own files.
        const std::string outPath = Temp("stdout.txt").string();
        const std::string errPath = Temp("stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the test's folder, so that a file the program should not write lands there.
        posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
        // Without an input path, the child keeps the test process's standard input.
        if (!setup.input.empty()) {
            posix_spawn_file_actions_addopen(&actions, 0, setup.input.c_str(), O_RDONLY, 0);
        }
        if (setup.terminal.empty()) {
            posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        } else {
            // O_NOCTTY keeps the opened terminal from becoming the child's controlling terminal.
            posix_spawn_file_actions_addopen(&actions, 1, setup.terminal.c_str(),
                                             O_WRONLY | O_NOCTTY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // argv[0] is the tool path. The const_casts only satisfy posix_spawn's signature; the
        // strings stay alive until the call returns.
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> environment = Environment(setup.display);
        std::vector<char*> envp;
        // Non-const pointers into `environment`, which outlives the spawn call.
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        RunResult result;
        pid_t pid;
        // posix_spawn returns an error number instead of setting errno, so any non-zero value is a
        // failure.
        const int spawned =
            posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // A failed spawn returns with exitCode -1 and nothing captured.
        if (spawned != 0) return result;
        int status = 0;
        // Waits for the child to finish, so both capture files are complete before they are read.
        waitpid(pid, &status, 0);
        // A child killed by a signal reports -1, which no test expects as a success.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadText(outPath);
        result.err = ReadText(errPath);
        fs::remove(outPath);
        fs::remove(errPath);
        return result;
    }

    // This process's environment, with the display the run asks for.
    static std::vector<std::string> Environment(ProcessSetup::Display display) {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view text = *variable;
            // These three variables decide which display a program uses.
            const bool isDisplay = text.starts_with("DISPLAY=") ||
                                   text.starts_with("WAYLAND_DISPLAY=") ||
                                   text.starts_with("QT_QPA_PLATFORM=");
            // With kInherit every variable is copied; otherwise only the non-display ones are.
            if (display == ProcessSetup::Display::kInherit || !isDisplay) {
                variables.emplace_back(text);
            }
        }
        if (display == ProcessSetup::Display::kOffscreen) {
            variables.emplace_back("QT_QPA_PLATFORM=offscreen");
        }
        return variables;
    }

    fs::path dir_;
};

}  // namespace irdtool_test
