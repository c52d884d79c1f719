// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdsim: a receiver on a pseudo-terminal, to try `irdtool send` and
// `irdtool receive` (or the editor) without a receiver at hand.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "tools/simulator/ReceiverSimulator.h"

using namespace sonvik::sim;

namespace {

// The handler only sets this flag. The main loop looks at it every 100 ms, between waits.
volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) {
    interrupted = 1;
}

// Goes to stdout for --help and to stderr after a bad argument.
void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: irdsim receiver [--out FILE] [FAULT...]   (for an upload)\n"
                 "       irdsim sender [--image FILE] [FAULT...]   (for a download)\n"
                 "       irdsim --help | --version\n"
                 "faults: --reject-header N  --reject-packet K|last  --fail-terminate STAGE\n"
                 "        --wrong-magic N  --wrong-sum  --unknown-model  --body-length N\n"
                 "        --corrupt-packet K|last  --terminate-ack STAGE  --pause-in-packet K:MS\n"
                 "        --packet K|last (for the data stages)  --garbage N  --silent\n"
                 "        --nack-stored K|last  --hang-up STAGE  --reply-timeout MS\n"
                 "line:   --noise RATE (each byte sent: a bit flipped, dropped or one added)\n"
                 "        --seed N  --retries N (answers sent again after silence, default 10)\n"
                 "stages: connect header header-reply data data-reply terminate\n");
}

// Exit status 2 means a usage problem, kept apart from 1 for a transfer that did not complete.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "irdsim: %s\n", message.c_str());
    PrintUsage(stderr);
    return 2;
}

struct Settings {
    Role role = Role::kDataReceiver;
    Faults faults;
    std::string out;
    std::string imagePath;
    // In milliseconds, matching the simulator's own default.
    uint32_t replyTimeout = 5000;
};

// The command line into `settings`; an exit status when the program is done
// (--help, --version or a bad argument).
std::optional<int> ParseCommandLine(int argc, char** argv, Settings& settings) {
    Faults& faults = settings.faults;
    // Set before parsing so --retries can override it. Faults on its own defaults to 0 retries.
    faults.retries = 10;
    CLI::App app;
    // With no arguments this removes CLI11's built-in help. -h then becomes an ordinary flag,
    // counted below, and PrintUsage is the help.
    app.set_help_flag();  // the usage text above is the help
    const CLI::Option* help = app.add_flag("-h,--help");
    const CLI::Option* version = app.add_flag("--version");
    std::string role;
    app.add_option("role", role);

    // A packet number, or "last" for the last packet of the transfer.
    const CLI::Transformer packet({{"last", std::to_string(kLastPacket)}});
    const std::map<std::string, Stage> stageNames = {
        {"connect", Stage::kConnect},          {"header", Stage::kHeader},
        {"header-reply", Stage::kHeaderReply}, {"data", Stage::kData},
        {"data-reply", Stage::kDataReply},     {"terminate", Stage::kTerminate}};
    const CLI::Validator stage(
        [&stageNames](std::string& value) {
            // An empty string tells CLI11 the value is valid. Any other string is the error
            // message.
            return stageNames.count(value) > 0
                       ? std::string()
                       : "STAGE is connect, header, header-reply, data, data-reply or "
                         "terminate, not " +
                             value;
        },
        "STAGE");
    const auto stageOption = [&](const char* name, std::optional<Stage>& target) {
        // CLI11 runs the check before the callback, so stageNames.at only ever sees a known name.
        app.add_option_function<std::string>(
               name, [&](const std::string& value) { target = stageNames.at(value); })
            ->check(stage);
    };
    // Options that may be given more than once take one packet each time.
    const auto packetList = [&](const char* name, std::vector<uint32_t>& packets) {
        // Each occurrence takes exactly one value. For example, "--reject-packet 3 --reject-packet
        // last" gives {3, 4294967295}.
        app.add_option(name, packets)->transform(packet)->allow_extra_args(false);
    };

    app.add_option("--out", settings.out);
    app.add_option("--image", settings.imagePath);
    app.add_option("--reject-header", faults.rejectHeaders);
    packetList("--reject-packet", faults.rejectPackets);
    stageOption("--fail-terminate", faults.failTerminateAt);
    app.add_option("--wrong-magic", faults.wrongMagicHeaders);
    app.add_flag("--wrong-sum", faults.wrongHeaderSum);
    app.add_flag("--unknown-model", faults.unknownModel);
    // The optional is set only when the option is given, so an explicit 0 stays apart from no
    // override.
    app.add_option_function<uint32_t>("--body-length",
                                      [&](const uint32_t& n) { faults.bodyLength = n; });
    packetList("--corrupt-packet", faults.corruptPackets);
    stageOption("--terminate-ack", faults.terminateAckAt);
    const CLI::Validator packetAndPause(
        [](std::string& value) {
            unsigned k = 0, ms = 0;
            char end = 0;
            // %c catches anything after the milliseconds. "4:200" converts 2 fields and passes,
            // "4:200x" converts 3 and fails, and "4" converts 1 and fails.
            return std::sscanf(value.c_str(), "%u:%u%c", &k, &ms, &end) == 2
                       ? std::string()
                       : "K:MS expected, a packet and milliseconds, not " + value;
        },
        "K:MS");
    app.add_option_function<std::string>("--pause-in-packet",
                                         [&](const std::string& value) {
                                             unsigned k = 0, ms = 0;
                                             // The check has already passed, so both numbers are
                                             // there.
                                             std::sscanf(value.c_str(), "%u:%u", &k, &ms);
                                             faults.pauseInPacket = k;
                                             faults.pause = std::chrono::milliseconds(ms);
                                         })
        ->check(packetAndPause);
    // "last" works here too and selects the final packet for the data stages.
    app.add_option("--packet", faults.faultPacket)->transform(packet);
    app.add_option("--garbage", faults.garbageBytes);
    app.add_flag("--silent", faults.silent);
    packetList("--nack-stored", faults.nackStoredPackets);
    stageOption("--hang-up", faults.hangUpAt);
    app.add_option("--noise", faults.noiseRate)->check(CLI::Range(0.0, 1.0));
    // Read as 32 bits and widened into the 64-bit seed.
    app.add_option_function<uint32_t>("--seed", [&](const uint32_t& n) { faults.noiseSeed = n; });
    app.add_option("--retries", faults.retries);
    app.add_option("--reply-timeout", settings.replyTimeout);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The message comes from CLI11, followed by the usage text.
        return UsageError(error.what());
    }
    // Help and version are handled before the role check, so they need no role.
    if (help->count() > 0) {
        PrintUsage(stdout);
        return 0;
    }
    if (version->count() > 0) {
        std::printf("irdsim %s\n", SONVIK_VERSION);
        return 0;
    }
    // The role is compared exactly, so case and spelling must match.
    if (role != "receiver" && role != "sender") {
        return UsageError(role.empty() ? "give the role: receiver or sender"
                                       : "the role is receiver or sender, not " + role);
    }
    settings.role = role == "receiver" ? Role::kDataReceiver : Role::kDataSender;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (std::optional<int> done = ParseCommandLine(argc, argv, settings)) return *done;
    const Role role = settings.role;
    Faults& faults = settings.faults;
    const std::string& out = settings.out;
    const std::string& imagePath = settings.imagePath;
    const uint32_t replyTimeout = settings.replyTimeout;

    std::vector<uint8_t> image;
    if (role == Role::kDataSender) {
        if (imagePath.empty()) {
            // With no --image, the sender gives a pattern image of 0xE0000 body bytes. That is 899
            // packets: 0 to 898, the last carrying 646 bytes.
            image = PatternImage(0xE0000);
        } else {
            std::ifstream in(imagePath, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "irdsim: cannot read %s\n", imagePath.c_str());
                return 2;
            }
            // The whole file is read as is. RunSender pads an image shorter than its header and
            // announced body with zeros.
            image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }

    // The settings' faults are passed by value, so the simulator gets its own copy.
    ReceiverSimulator simulator(role, faults, std::move(image));
    simulator.setReplyTimeout(std::chrono::milliseconds(replyTimeout));
    if (auto status = simulator.Open(); !status.ok()) {
        std::fprintf(stderr, "irdsim: %s\n", status.message().c_str());
        return 1;
    }
    // Signals are caught only once the line is open. An interrupt before then ends the program the
    // default way.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The device path is the only thing on stdout, flushed at once, so a script reading the pipe
    // can open it before the exchange begins.
    std::printf("%s\n", simulator.devicePath().c_str());
    std::fflush(stdout);
    simulator.Start();
    // Waiting in 100 ms slices lets an interrupt be noticed. Stop joins the thread, which makes
    // result() safe to read afterwards.
    while (!simulator.Wait(std::chrono::milliseconds(100))) {
        if (interrupted) {
            simulator.Stop();
            break;
        }
    }
    const Result& result = simulator.result();
    std::fprintf(
        stderr, "irdsim: %s; %u headers, %u packets, %llu bytes in, %llu out, %llu noisy\n",
        result.completed ? "transfer over" : (result.timedOut ? "editor went silent" : "stopped"),
        result.headersSeen, result.packetsSeen,
        static_cast<unsigned long long>(result.bytesFromEditor),
        static_cast<unsigned long long>(result.bytesToEditor),
        static_cast<unsigned long long>(result.noiseEvents));
    // A hang-up counts as completed. At the data stage, the file gets the accepted header and a
    // body whose unreceived part is zeros. At the header stage, no header was accepted, so nothing
    // is written.
    if (role == Role::kDataReceiver && result.completed && !out.empty() && !result.header.empty()) {
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(result.header.data()), 64);
        file.write(reinterpret_cast<const char*>(result.body.data()),
                   static_cast<std::streamsize>(result.body.size()));
        // One stream check after both writes catches a failure to open the file as well as a
        // failed write.
        if (!file) {
            std::fprintf(stderr, "irdsim: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    // Exit status 0 only for a completed exchange, including planned hang-ups and terminations
    // that were acknowledged.
    return result.completed ? 0 : 1;
}
