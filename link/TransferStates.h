// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The states of the two transfer directions, with the numbers they are
// reported by. What each state does and where it goes next is in the step
// tables of UploadTransfer.cpp and DownloadTransfer.cpp.
#include <cstdint>

namespace sonvik {

// Sending the database: the editor is the data sender.
enum class UploadState : uint32_t {
    STATUS_SEND_CONNECT_REQ = 0,
    STATUS_WAIT_CONNECT_ACK = 1,
    STATUS_SEND_CONNECT_RE_ACK = 2,
    STATUS_WAIT_HEADER_REQ = 3,
    STATUS_SEND_HEADER = 4,
    STATUS_WAIT_HEADER_ACK = 5,
    STATUS_SEND_HEADER_RCV_ACK = 6,
    STATUS_SEND_HEADER_RCV_NACK = 7,
    STATUS_WAIT_DATA_REQ = 8,
    STATUS_SEND_DATA = 9,
    STATUS_WAIT_DATA_ACK = 10,
    STATUS_SEND_DATA_RCV_ACK = 11,
    STATUS_SEND_DATA_RCV_NACK = 12,
    STATUS_WAIT_TERMINATE_REQ = 13,
    STATUS_SEND_SUCCESS_TERMINATE_ACK = 14,
    STATUS_SEND_FAIL_TERMINATE_ACK = 15,
    STATUS_END = 16,
    STATUS_ERREND = 17,
    STATUS_SEND_NULL = 18,
};

// Fetching the receiver's database: the editor is the data receiver. The
// number 16 is not used.
enum class DownloadState : uint32_t {
    STATUS_WAIT_CONNECT_REQ = 0,
    STATUS_SEND_CONNECT_ACK = 1,
    STATUS_WAIT_CONNECT_RE_ACK = 2,
    STATUS_SEND_HEADER_REQ = 3,
    STATUS_WAIT_HEADER = 4,
    STATUS_SEND_HEADER_ACK = 5,
    STATUS_SEND_HEADER_NACK = 6,
    STATUS_WAIT_HEADER_RCV_ACK = 7,
    STATUS_WAIT_HEADER_RCV_NACK = 8,
    STATUS_SEND_DATA_REQ = 9,
    STATUS_WAIT_DATA = 10,
    STATUS_SEND_DATA_ACK = 11,
    STATUS_SEND_DATA_NACK = 12,
    STATUS_WAIT_DATA_RCV_ACK = 13,
    STATUS_WAIT_DATA_RCV_NACK = 14,
    STATUS_SEND_TERMINATE_REQ = 15,
    STATUS_WAIT_TERMINATE_ACK = 17,
    STATUS_RCV_END = 18,
    STATUS_RCV_ERREND = 19,
    STATUS_RCV_NULL = 20,
};

}  // namespace sonvik
