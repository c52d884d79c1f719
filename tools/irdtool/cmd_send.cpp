// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool send: open a file as the editor does and upload it to the receiver.
#include <iostream>
#include <optional>

#include "link/UploadTransfer.h"
#include "tools/irdtool/LinkConsole.h"

namespace irdtool {
namespace {

// Uploads a database file to the receiver. RunSend resolves the port, baud, timeout and code page
// options. It loads FILE and builds its image with LoadAndBuildImage before the line is opened, so
// an unreadable file fails without touching the port. It then opens the line, calls
// CatchInterrupt, and runs an UploadTransfer of the image through ServeTransfer, with a
// ConsoleDialog showing progress. Success needs both a finished serve and a succeeded outcome. An
// interrupt exits with kExitInterrupted, any other end with kExitFailed, and only success prints
// the confirmation on standard output.
int RunSend(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kPortOption, kBaudOption, kTimeoutOption, kCodePageOption}}, 1,
                      1, args)) {
        return *stop;
    }
    LinkOptions link;
    if (sonvik::Status status = ResolveLinkOptions(args, link); !status.ok()) {
        return UsageError(self, status.message());
    }
    TextOptions text;
    if (sonvik::Status status = ResolveTextOptions(args, text); !status.ok()) {
        return UsageError(self, status.message());
    }
    std::vector<uint8_t> image;
    if (sonvik::Status status = LoadAndBuildImage(args.positional[0], text, image); !status.ok()) {
        return Fail(status.message());
    }

    std::unique_ptr<ActivityLine> opened = OpenLine(link);
    if (!opened) return kExitFailed;
    ActivityLine& line = *opened;
    CatchInterrupt();
    ConsoleDialog console(/*upload=*/true);
    sonvik::RequestChannel channel(console);
    TransferEnd end;
    bool succeeded = false;
    {
        sonvik::UploadTransfer upload;
        console.setProbe(ProbeOf(upload));
        if (!upload.Create(channel, std::move(opened))) return kExitFailed;
        if (!upload.Start(image)) return kExitFailed;
        end = ServeTransfer(
            channel, console, line, link, [&] { return upload.Finished(); },
            [&] { upload.Stop(); });
        succeeded = upload.outcome() == sonvik::TransferOutcome::kSucceeded;
        console.setProbe({});
    }
    console.Finish();
    if (end == TransferEnd::kInterrupted) return kExitInterrupted;
    if (end != TransferEnd::kFinished || !succeeded) return kExitFailed;
    std::cout << "Sent " << InputName(args.positional[0]) << " to the receiver on " << link.port
              << ".\n";
    return kExitOk;
}

}  // namespace

extern const Command kSendCommand = {
    "send", "--port DEVICE [--baud N] [--timeout SECONDS] [--codepage NAME] FILE",
    "Opens FILE as the editor's Open does and sends it to the receiver on DEVICE (a device "
    "path or COM1 to COM4) at N bps (default 115200); gives up after SECONDS (default 60) "
    "without a byte from the receiver.",
    RunSend};

}  // namespace irdtool
