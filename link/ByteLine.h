// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The byte pipe the transfer engines talk through. SerialPort is the real one;
// tests and tools may put any other line (in memory, logged) in its place.
#include <cstdint>

#include "database/Status.h"

namespace sonvik {

class ByteLine {
public:
    virtual ~ByteLine();

    // Copies at most maxCount bytes that have already arrived; never waits.
    virtual uint32_t Read(uint8_t* buffer, uint32_t maxCount) = 0;
    // Returns once the whole block has been accepted by the line.
    virtual bool Write(const uint8_t* bytes, uint32_t count) = 0;
    // One byte, waiting at most the line's single-byte time-out; returns as
    // soon as a byte arrives. `byte` is written only on success.
    virtual bool ReadByte(uint8_t& byte) = 0;
    virtual bool WriteByte(uint8_t byte) { return Write(&byte, 1); }
    // Drops whatever arrived and was not read yet.
    virtual void PurgeInput() = 0;
    virtual void Close() = 0;
    // Ok while the line can carry bytes. Once the device has gone or broken
    // (unplugged, hung up) the error naming it, for good: waiting on such a
    // line would only run the engine through its time-outs.
    virtual Status Fault() const { return Status::Ok(); }
};

}  // namespace sonvik
