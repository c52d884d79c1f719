// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Reading a database file into a document core and writing a file durably:
// what Open, Save, Export and the reference of Apply Order share.
#include <QString>
#include <cstdint>
#include <span>

#include "database/Document.h"
#include "database/Status.h"

namespace sonvik {

// "headline\n\n/path/name: why", how every file the editor fails on is reported.
QString FileFailure(const QString& headline, const QString& path, const QString& why);

// Reads the file as Open does and hands its bytes to LoadDataFile. A file
// that cannot be read is a kIoError carrying the system's reason; a refused
// one carries the core's message. Either way `core` is left as it was.
Status LoadDocumentFile(const QString& path, DocumentCore& core);

// Replaces `path` with `bytes` through a temporary file that is synced to
// disk and renamed over it, and syncs the folder entry too, so the file is
// on disk when this returns; on failure the old file is left as it was.
// The failure's text under `headline`, or empty.
QString WriteFileDurably(const QString& path, std::span<const uint8_t> bytes,
                         const QString& headline);

}  // namespace sonvik
