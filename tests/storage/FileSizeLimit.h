#pragma once
#include <sys/resource.h>

#include <cstdint>

namespace Tests {

// While it lives, no file of the process can grow past `bytes` (RLIMIT_FSIZE): a write beyond
// fails as on a full disk instead of raising SIGXFSZ. Writes inside a file's present size still
// work, as they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_savedHandler)(int) = nullptr;
};

}  // namespace Tests
