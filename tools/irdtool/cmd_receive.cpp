// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool receive: fetch the receiver's database into a file.
#include <iostream>
#include <optional>

#include "database/Conversion.h"
#include "link/DownloadTransfer.h"
#include "link/ReceivedImage.h"
#include "tools/irdtool/LinkConsole.h"

namespace irdtool {
namespace {

// Fetches the receiver's database over a serial line and saves it. RunReceive resolves the link
// options, checks OUT, opens the line, and runs a DownloadTransfer through ServeTransfer, with a
// ConsoleDialog showing progress. The received bytes are cut to the header plus the body length
// and checked with Damage. They are written only when undamaged or when --keep-damaged is given.
// Messages go to standard error when OUT is standard output, so they never mix with the database.
constexpr std::string_view kKeepDamagedOption = "--keep-damaged";

// 917568 as "917,568".
std::string GroupedDigits(size_t number) {
    std::string digits = std::to_string(number);
    // Inserts a comma every three digits from the right. For 1234567: at=7 gives "1234,567", at=4
    // gives "1,234,567", and at=1 ends the loop. Numbers of up to three digits are returned
    // unchanged.
    for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// Why an image received whole is not fit to keep, or empty when it is: one
// the editor would not open, or one whose section checksums do not match.
std::string Damage(std::span<const uint8_t> image) {
    // CheckImage runs first because the section checksums sit where the layout puts them only once
    // the image is one the editor would open.
    if (sonvik::Status status = sonvik::CheckImage(image); !status.ok()) {
        return "The received database cannot be loaded: " + status.message();
    }
    return sonvik::DamagedSectionsText(image);
}

int RunReceive(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop = ParseArgs(
            self, argv, {{kPortOption, kBaudOption, kTimeoutOption}, {kKeepDamagedOption}}, 1, 1,
            args)) {
        return *stop;
    }
    LinkOptions link;
    if (sonvik::Status status = ResolveLinkOptions(args, link); !status.ok()) {
        return UsageError(self, status.message());
    }
    const std::string out = args.positional[0];
    if (sonvik::Status status = CheckOutputFile(out); !status.ok()) {
        return UsageError(self, status.message());
    }

    // OpenLine yields null on failure. line keeps referring to the same object after opened is
    // moved into the transfer below.
    std::unique_ptr<ActivityLine> opened = OpenLine(link);
    if (!opened) return kExitFailed;
    ActivityLine& line = *opened;
    CatchInterrupt();
    ConsoleDialog console(/*upload=*/false, link.baud);
    // The database alone goes to standard output when OUT is "-".
    std::ostream& messages = out == kStandardStream ? std::cerr : std::cout;
    console.setMessageStream(messages);
    sonvik::RequestChannel channel(console);
    TransferEnd end;
    std::vector<uint8_t> received;
    {
        sonvik::DownloadTransfer download;
        console.setProbe(ProbeOf(download));
        if (!download.Create(channel, std::move(opened))) return kExitFailed;
        if (!download.Start()) return kExitFailed;
        // ServeTransfer is given the test for the end of the download and the way to stop it. Its
        // result is read together with outcome(), since a finished serve can still end in a failed
        // download.
        end = ServeTransfer(
            channel, console, line, link, [&] { return download.Finished(); },
            [&] { download.Stop(); });
        download.Stop();  // joined: the image is the main thread's now
        if (end == TransferEnd::kFinished &&
            download.outcome() == sonvik::TransferOutcome::kSucceeded) {
            // As received: the header, then exactly bodyLength body bytes.
            std::span<const uint8_t> image = download.Image();
            received.assign(image.begin(),
                            image.begin() + sonvik::kHeaderPacketSize + download.bodyLength());
        }
        console.setProbe({});
    }
    console.Finish();
    if (end == TransferEnd::kInterrupted) return kExitInterrupted;
    // received stays empty on every end other than a finished, succeeded download, so those cases
    // exit with kExitFailed here without another message.
    if (received.empty()) return kExitFailed;
    if (const std::string damage = Damage(received); !damage.empty()) {
        // Damage blocks the write unless --keep-damaged is given. With it, the reason is still
        // printed on standard error before writing.
        if (!args.Has(kKeepDamagedOption)) {
            return Fail(damage + " Nothing was written (" + std::string(kKeepDamagedOption) +
                            " writes it all the same).",
                        kExitFailed);
        }
        std::cerr << "irdtool: " << damage << " Written all the same.\n";
    }
    if (sonvik::Status status = WriteOutputFile(out, received); !status.ok()) {
        return Fail(status.message(), kExitFailed);
    }
    // Goes to messages, which is standard error whenever the database itself went to standard
    // output.
    messages << "Received " << GroupedDigits(received.size()) << " bytes into " << OutputName(out)
             << ".\n";
    return kExitOk;
}

}  // namespace

extern const Command kReceiveCommand = {
    "receive", "--port DEVICE [--baud N] [--timeout SECONDS] [--keep-damaged] OUT",
    "Fetches the database from the receiver on DEVICE (a device path or COM1 to COM4) at N bps "
    "(default 115200) and writes it to OUT as received; gives up after SECONDS (default 60) "
    "without a byte from the receiver. A database whose section checksums do not match is "
    "written only with --keep-damaged.",
    RunReceive};

}  // namespace irdtool
