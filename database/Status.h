// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

#include <string>
#include <utility>

namespace sonvik {

// A closed set of outcomes; the message is what the user is shown.
enum class StatusCode {
    kOk,
    kInvalidModel,     // unknown model code
    kTooLarge,         // a length beyond what a work buffer holds
    kOverCapacity,     // a count beyond the model's capacity
    kNoDatabase,       // nothing loaded, nothing to write
    kIoError,          // the file system failed
    kInvalidArgument,  // a caller passed something unusable
    kRefused,          // an operation declined without changing anything
    kUnchanged,        // an edit that had nothing to do: no failure, nothing changed
};

class Status {
public:
    Status() = default;
    static Status Ok() { return Status(); }
    static Status Unchanged() { return Status(StatusCode::kUnchanged, {}); }
    static Status Error(StatusCode code, std::string message) {
        return Status(code, std::move(message));
    }

    // An edit that changed nothing is ok too; changed() tells the two apart.
    bool ok() const { return code_ == StatusCode::kOk || code_ == StatusCode::kUnchanged; }
    bool changed() const { return code_ == StatusCode::kOk; }
    StatusCode code() const { return code_; }
    const std::string& message() const { return message_; }

private:
    Status(StatusCode code, std::string message) : code_(code), message_(std::move(message)) {}

    StatusCode code_ = StatusCode::kOk;
    std::string message_;
};

}  // namespace sonvik
