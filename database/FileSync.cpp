// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sonvik {
namespace {

Status Failed(const std::string& what, int error) {
    return Status::Error(StatusCode::kIoError, what + " (" + std::strerror(error) + ")");
}

// fsync is reissued only while a signal interrupts it (EINTR); any other failure returns at once,
// with errno left as fsync set it for the caller to read.
int SyncRetrying(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

Status SyncFile(int fd, const std::string& path) {
    if (SyncRetrying(fd) != 0) return Failed(path + ": cannot write to disk", errno);
    return Status::Ok();
}

Status SyncFolderOf(const std::string& path) {
    // The folder is the text before the last slash, so "/home/u/list.db" gives "/home/u"; a bare
    // name gives "." (the current folder) and "/list.db" gives the root "/".
    const size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed(path + ": its folder cannot be written to disk", errno);
    const int result = SyncRetrying(fd);
    // errno is saved before close, which could overwrite it.
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) {
        return Failed(path + ": its folder cannot be written to disk", error);
    }
    return Status::Ok();
}

}  // namespace sonvik
