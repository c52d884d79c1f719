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
#include <vector>

#include "database/ModelCode.h"

extern char** environ;

namespace irdtool_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

inline fs::path BinaryDir() {
    return SONVIK_BINARY_DIR;
}

inline fs::path ExamplePath(sonvik::ModelCode code) {
    std::ostringstream name;
    name << "example-model" << std::hex << std::uppercase << code << ".ird";
    return BinaryDir() / "examples" / name.str();
}

inline Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const fs::path& path) {
    const Bytes bytes = ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class IrdTool : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/irdtool-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(fs::exists(ExamplePath(sonvik::kModel5))) << "the examples are not built";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Temp(const std::string& name) const { return dir_ / name; }

    RunResult Run(const std::vector<std::string>& args) const {
        const std::string tool = (BinaryDir() / "bin" / "irdtool").string();
        const std::string outPath = Temp("stdout.txt").string();
        const std::string errPath = Temp("stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        RunResult result;
        pid_t pid;
        const int spawned =
            posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return result;
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadText(outPath);
        result.err = ReadText(errPath);
        fs::remove(outPath);
        fs::remove(errPath);
        return result;
    }

    fs::path dir_;
};

}  // namespace irdtool_test
