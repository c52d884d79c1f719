// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Making a finished write durable: the file's bytes, and the folder entry
// that names it, on disk before a save is reported as done, so that the
// save survives a power cut or a crash of the system.
#include <string>

#include "database/Status.h"

namespace sonvik {

// fsync of an open file; `path` names it in the message.
Status SyncFile(int fd, const std::string& path);

// fsync of the folder that holds `path`, after the file was created or
// renamed into it. A file system that cannot sync a folder (EINVAL) has
// nothing more to give and counts as done.
Status SyncFolderOf(const std::string& path);

}  // namespace sonvik
