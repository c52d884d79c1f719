// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A ByteLine that hex-dumps every byte read and written to a file, for the
// day a real receiver misbehaves. Switched on by SONVIK_WIRE_LOG=path.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "link/ByteLine.h"

namespace sonvik {

inline constexpr const char* kWireLogVariable = "SONVIK_WIRE_LOG";

class WireLogLine final : public ByteLine {
public:
    // REQUIRES: log is an open file, owned from now on.
    WireLogLine(std::unique_ptr<ByteLine> line, std::FILE* log);
    ~WireLogLine() override;
    WireLogLine(const WireLogLine&) = delete;
    WireLogLine& operator=(const WireLogLine&) = delete;

    uint32_t Read(uint8_t* buffer, uint32_t maxCount) override;
    bool Write(const uint8_t* bytes, uint32_t count) override;
    bool ReadByte(uint8_t& byte) override;
    bool WriteByte(uint8_t byte) override;
    void PurgeInput() override;
    void Close() override;
    Status Fault() const override { return line_->Fault(); }

private:
    void Log(char direction, const uint8_t* bytes, uint32_t count);
    void Event(const std::string& what);
    // Notes the line's fault the first time it shows.
    void NoteFault();
    void Flush();

    std::unique_ptr<ByteLine> line_;
    std::FILE* log_;
    std::chrono::steady_clock::time_point start_;
    char direction_ = 0;  // of the bytes gathered in the open row
    uint8_t row_[16] = {};
    uint32_t rowCount_ = 0;
    bool faultNoted_ = false;
};

// The line itself, or the line wrapped in a WireLogLine when SONVIK_WIRE_LOG
// names a file that can be opened for appending.
std::unique_ptr<ByteLine> WithWireLog(std::unique_ptr<ByteLine> line);

}  // namespace sonvik
