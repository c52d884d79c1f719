// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool's console in place of the transfer dialog: which status lines it
// prints follows the engine's state, whatever the status texts say.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "tools/irdtool/LinkConsole.h"

namespace irdtool {
namespace {

// Takes what goes to stderr and stdout while it lives.
class Captured {
public:
    Captured() : err_(std::cerr.rdbuf(errText_.rdbuf())), out_(std::cout.rdbuf(outText_.rdbuf())) {}
    ~Captured() {
        std::cerr.rdbuf(err_);
        std::cout.rdbuf(out_);
    }
    std::string err() const { return errText_.str(); }
    std::string out() const { return outText_.str(); }

private:
    std::ostringstream errText_, outText_;
    std::streambuf* err_;
    std::streambuf* out_;
};

TEST(LinkConsoleTest, ThePacketLoopIsThinnedByStateNotByText) {
    Captured captured;
    bool inLoop = false;
    bool succeeded = false;
    {
        ConsoleDialog console(/*upload=*/true);
        console.setProbe({[&] { return inLoop; }, [&] { return succeeded; }, [] { return 0u; }});
        console.SetProgressRange(4);
        console.ShowStatus("before the packets");
        inLoop = true;
        console.ShowStatus("first packet asked for");  // position 0: shown
        console.SetProgressPosition(1);
        console.ShowStatus("a loop text never seen before");
        console.ShowStatus("Sendig data packet");
        console.SetProgressPosition(0);  // after the last packet the bar is full
        console.ShowStatus("after the last packet");
        inLoop = false;
        console.ShowStatus("out of the loop");
        console.ShowFailure("the reason it failed");
        succeeded = true;
        console.MessageBox("the end");
    }
    const std::string err = captured.err();
    for (const char* shown : {"status: before the packets", "status: first packet asked for",
                              "status: after the last packet", "status: out of the loop",
                              "irdtool: the reason it failed"}) {
        EXPECT_NE(err.find(shown), std::string::npos) << shown << "\n" << err;
    }
    for (const char* thinned : {"a loop text never seen before", "Sendig data packet"}) {
        EXPECT_EQ(err.find(thinned), std::string::npos) << thinned << "\n" << err;
    }
    EXPECT_EQ(captured.out(), "the end\n");
}

}  // namespace
}  // namespace irdtool
