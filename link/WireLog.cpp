// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/WireLog.h"

#include <cstdlib>

namespace sonvik {

// Takes ownership of both the line and the log file; start_ is the zero point for every row's
// timestamp, so the "open" event comes before any byte is logged.
WireLogLine::WireLogLine(std::unique_ptr<ByteLine> line, std::FILE* log)
    : line_(std::move(line)), log_(log), start_(std::chrono::steady_clock::now()) {
    Event("open");
}

WireLogLine::~WireLogLine() {
    // Flushing first writes out a row that is still open, so the last bytes before closing are not
    // lost.
    Flush();
    std::fclose(log_);
}

// Bytes of one direction gather into rows of 16, each row stamped with the
// time its first byte passed.
void WireLogLine::Log(char direction, const uint8_t* bytes, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        // A row ends when the direction switches or when 16 bytes have gathered: 20 bytes written
        // in one call give a full row of 16 and leave 4 in an open row.
        if (direction != direction_ || rowCount_ == sizeof row_) Flush();
        if (rowCount_ == 0) {
            direction_ = direction;
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start_)
                                .count();
            // Seconds since construction with microsecond places: 1500000 µs prints as 1.500000.
            // 'R' is shown as "<-" and any other direction as "->".
            std::fprintf(log_, "%10.6f %s", static_cast<double>(us) / 1e6,
                         direction == 'R' ? "<-" : "->");
        }
        row_[rowCount_++] = bytes[i];
    }
}

void WireLogLine::Flush() {
    if (rowCount_ == 0) return;
    for (uint32_t i = 0; i < rowCount_; ++i) std::fprintf(log_, " %02x", row_[i]);
    std::fputc('\n', log_);
    rowCount_ = 0;
    // A direction of 0 matches neither 'R' nor 'W', so the next byte always opens a new row.
    direction_ = 0;
}

void WireLogLine::Event(const std::string& what) {
    Flush();
    std::fprintf(log_, "-- %s\n", what.c_str());
    // Flushed at once, so events reach the file even while a row of bytes is still gathering.
    std::fflush(log_);
}

void WireLogLine::NoteFault() {
    // A line that keeps failing is written to the log only once.
    if (faultNoted_) return;
    if (Status fault = line_->Fault(); !fault.ok()) {
        faultNoted_ = true;
        Event("lost: " + fault.message());
    }
}

uint32_t WireLogLine::Read(uint8_t* buffer, uint32_t maxCount) {
    uint32_t count = line_->Read(buffer, maxCount);
    // Only the bytes actually returned are logged; a read of zero bytes leaves no trace.
    Log('R', buffer, count);
    return count;
}

bool WireLogLine::Write(const uint8_t* bytes, uint32_t count) {
    if (!line_->Write(bytes, count)) {
        NoteFault();
        return false;
    }
    Log('W', bytes, count);
    return true;
}

bool WireLogLine::ReadByte(uint8_t& byte) {
    if (!line_->ReadByte(byte)) {
        NoteFault();
        return false;
    }
    Log('R', &byte, 1);
    return true;
}

bool WireLogLine::WriteByte(uint8_t byte) {
    if (!line_->WriteByte(byte)) {
        NoteFault();
        return false;
    }
    Log('W', &byte, 1);
    return true;
}

void WireLogLine::PurgeInput() {
    line_->PurgeInput();
    Event("purge input");
}

void WireLogLine::Close() {
    line_->Close();
    Event("close");
}

std::unique_ptr<ByteLine> WithWireLog(std::unique_ptr<ByteLine> line) {
    const char* path = std::getenv(kWireLogVariable);
    // An unset or empty variable, or a file that cannot be opened, returns the line unwrapped and
    // says nothing.
    if (path == nullptr || *path == '\0') return line;
    std::FILE* log = std::fopen(path, "a");
    if (log == nullptr) return line;
    return std::make_unique<WireLogLine>(std::move(line), log);
}

}  // namespace sonvik
