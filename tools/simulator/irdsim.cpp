// irdsim: a receiver on a pseudo-terminal, to try `irdtool send` and
// `irdtool receive` (or the editor) without a receiver at hand.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/simulator/ReceiverSimulator.h"

using namespace sonvik::sim;

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) {
    interrupted = 1;
}

// On stdout with status 0 when asked for with --help, else on stderr with 2.
int Usage(bool asked = false) {
    std::fprintf(asked ? stdout : stderr,
                 "usage: irdsim receiver [--out FILE] [FAULT...]   (for an upload)\n"
                 "       irdsim sender [--image FILE] [FAULT...]   (for a download)\n"
                 "       irdsim --help\n"
                 "faults: --reject-header N  --reject-packet K|last  --fail-terminate STAGE\n"
                 "        --wrong-magic N  --wrong-sum  --unknown-model  --body-length N\n"
                 "        --corrupt-packet K|last  --terminate-ack STAGE  --pause-in-packet K:MS\n"
                 "        --packet K|last (for the data stages)  --garbage N  --silent\n"
                 "        --nack-stored K|last  --hang-up STAGE  --reply-timeout MS\n"
                 "line:   --noise RATE (each byte sent: a bit flipped, dropped or one added)\n"
                 "        --seed N  --retries N (answers sent again after silence, default 10)\n"
                 "stages: connect header header-reply data data-reply terminate\n");
    return asked ? 0 : 2;
}

bool ParseNumber(const char* text, uint32_t& value) {
    if (std::strcmp(text, "last") == 0) {
        value = kLastPacket;
        return true;
    }
    char* end = nullptr;
    unsigned long v = std::strtoul(text, &end, 0);
    if (end == text || *end != '\0' || v > 0xFFFFFFFFul) return false;
    value = static_cast<uint32_t>(v);
    return true;
}

bool ParseRate(const char* text, double& rate) {
    char* end = nullptr;
    rate = std::strtod(text, &end);
    return end != text && *end == '\0' && rate >= 0 && rate <= 1;
}

bool ParseStage(const char* text, Stage& stage) {
    const struct {
        const char* name;
        Stage stage;
    } names[] = {{"connect", Stage::kConnect},          {"header", Stage::kHeader},
                 {"header-reply", Stage::kHeaderReply}, {"data", Stage::kData},
                 {"data-reply", Stage::kDataReply},     {"terminate", Stage::kTerminate}};
    for (const auto& n : names) {
        if (std::strcmp(text, n.name) == 0) {
            stage = n.stage;
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string roleName = argv[1];
    if (roleName == "--help") return Usage(true);
    if (roleName != "receiver" && roleName != "sender") return Usage();
    const Role role = roleName == "receiver" ? Role::kDataReceiver : Role::kDataSender;
    Faults faults;
    faults.retries = 10;
    std::string out, imagePath;
    uint32_t replyTimeout = 5000;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        uint32_t n = 0;
        Stage stage{};
        auto needs = [&](bool ok) {
            if (!ok) return false;
            ++i;
            return true;
        };
        bool ok = true;
        if (arg == "--out") {
            ok = needs(value != nullptr) && !(out = value).empty();
        } else if (arg == "--image") {
            ok = needs(value != nullptr) && !(imagePath = value).empty();
        } else if (arg == "--reject-header") {
            ok = needs(value && ParseNumber(value, n));
            faults.rejectHeaders = n;
        } else if (arg == "--reject-packet") {
            ok = needs(value && ParseNumber(value, n));
            faults.rejectPackets.push_back(n);
        } else if (arg == "--fail-terminate") {
            ok = needs(value && ParseStage(value, stage));
            faults.failTerminateAt = stage;
        } else if (arg == "--wrong-magic") {
            ok = needs(value && ParseNumber(value, n));
            faults.wrongMagicHeaders = n;
        } else if (arg == "--wrong-sum") {
            faults.wrongHeaderSum = true;
        } else if (arg == "--unknown-model") {
            faults.unknownModel = true;
        } else if (arg == "--body-length") {
            ok = needs(value && ParseNumber(value, n));
            faults.bodyLength = n;
        } else if (arg == "--corrupt-packet") {
            ok = needs(value && ParseNumber(value, n));
            faults.corruptPackets.push_back(n);
        } else if (arg == "--terminate-ack") {
            ok = needs(value && ParseStage(value, stage));
            faults.terminateAckAt = stage;
        } else if (arg == "--pause-in-packet") {
            unsigned k = 0, ms = 0;
            ok = needs(value && std::sscanf(value, "%u:%u", &k, &ms) == 2);
            faults.pauseInPacket = k;
            faults.pause = std::chrono::milliseconds(ms);
        } else if (arg == "--packet") {
            ok = needs(value && ParseNumber(value, n));
            faults.faultPacket = n;
        } else if (arg == "--garbage") {
            ok = needs(value && ParseNumber(value, n));
            faults.garbageBytes = n;
        } else if (arg == "--silent") {
            faults.silent = true;
        } else if (arg == "--nack-stored") {
            ok = needs(value && ParseNumber(value, n));
            faults.nackStoredPackets.push_back(n);
        } else if (arg == "--hang-up") {
            ok = needs(value && ParseStage(value, stage));
            faults.hangUpAt = stage;
        } else if (arg == "--noise") {
            ok = needs(value && ParseRate(value, faults.noiseRate));
        } else if (arg == "--seed") {
            ok = needs(value && ParseNumber(value, n));
            faults.noiseSeed = n;
        } else if (arg == "--retries") {
            ok = needs(value && ParseNumber(value, n));
            faults.retries = n;
        } else if (arg == "--reply-timeout") {
            ok = needs(value && ParseNumber(value, n));
            replyTimeout = n;
        } else {
            ok = false;
        }
        if (!ok) return Usage();
    }

    std::vector<uint8_t> image;
    if (role == Role::kDataSender) {
        if (imagePath.empty()) {
            image = PatternImage(0xE0000);
        } else {
            std::ifstream in(imagePath, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "irdsim: cannot read %s\n", imagePath.c_str());
                return 2;
            }
            image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }

    ReceiverSimulator simulator(role, faults, std::move(image));
    simulator.setReplyTimeout(std::chrono::milliseconds(replyTimeout));
    if (auto status = simulator.Open(); !status.ok()) {
        std::fprintf(stderr, "irdsim: %s\n", status.message().c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%s\n", simulator.devicePath().c_str());
    std::fflush(stdout);
    simulator.Start();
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
    if (role == Role::kDataReceiver && result.completed && !out.empty() && !result.header.empty()) {
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(result.header.data()), 64);
        file.write(reinterpret_cast<const char*>(result.body.data()),
                   static_cast<std::streamsize>(result.body.size()));
        if (!file) {
            std::fprintf(stderr, "irdsim: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return result.completed ? 0 : 1;
}
