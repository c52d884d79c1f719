// irdtool receive: fetch the receiver's database into a file.
#include <iostream>
#include <optional>

#include "link/DownloadTransfer.h"
#include "tools/irdtool/LinkConsole.h"

namespace irdtool {
namespace {

int RunReceive(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kPortOption, kBaudOption, kTimeoutOption}}, 1, 1, args)) {
        return *stop;
    }
    LinkOptions link;
    if (sonvik::Status status = ResolveLinkOptions(args, link); !status.ok()) {
        return UsageError(self, status.message());
    }
    const std::string out = args.positional[0];

    std::unique_ptr<ActivityLine> opened = OpenLine(link);
    if (!opened) return kExitFailed;
    ActivityLine& line = *opened;
    CatchInterrupt();
    ConsoleDialog console(/*upload=*/false, link.baud);
    sonvik::RequestChannel channel(console);
    TransferEnd end;
    std::vector<uint8_t> received;
    {
        sonvik::DownloadTransfer download;
        console.setBodyLengthSource([&] { return download.bodyLength(); });
        if (!download.Create(channel, std::move(opened))) return kExitFailed;
        if (!download.Start()) return kExitFailed;
        end = ServeTransfer(
            channel, console, line, link, [&] { return download.Finished(); },
            [&] { download.Stop(); });
        download.Stop();  // joined: the image is the main thread's now
        if (end == TransferEnd::kFinished && console.succeeded()) {
            // As received: the header, then exactly bodyLength body bytes.
            std::span<const uint8_t> image = download.Image();
            received.assign(image.begin(),
                            image.begin() + sonvik::kHeaderPacketSize + download.bodyLength());
        }
    }
    console.Finish();
    if (end == TransferEnd::kInterrupted) return kExitInterrupted;
    if (received.empty()) return kExitFailed;
    if (sonvik::Status status = WriteFileAtomically(out, received); !status.ok()) {
        return Fail(status.message(), kExitFailed);
    }
    return kExitOk;
}

}  // namespace

extern const Command kReceiveCommand = {
    "receive", "--port DEVICE [--baud N] [--timeout SECONDS] OUT",
    "Fetches the database from the receiver on DEVICE (a device path or COM1 to COM4) at N bps "
    "(default 115200) and writes it to OUT as received; gives up after SECONDS (default 60) "
    "without a byte from the receiver.",
    RunReceive};

}  // namespace irdtool
