#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& file, std::string& cause) {
    Release();
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        // An existing lock file in a folder we may only read still locks.
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        cause = std::strerror(errno);
        return Result::Failed;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK) {
            return Result::HeldElsewhere;
        }
        cause = std::strerror(error);
        return Result::Failed;
    }
    _descriptor = descriptor;
    return Result::Taken;
}

void DataFolderLock::Release() {
    // Closing, not unlocking: a forked child that closes its inherited copy must not unlock the
    // folder for its parent.
    if (_descriptor >= 0) {
        close(_descriptor);
        _descriptor = -1;
    }
}

}  // namespace Engine
