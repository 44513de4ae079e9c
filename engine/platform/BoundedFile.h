#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// Reads a whole file the game is about to parse, and only what can end: a directory, a device
// (/dev/zero never ends), a pipe (a FIFO waits for a writer for ever) or a file past the limit is
// refused before it is read.
class BoundedFile {
public:
    // The data files and settings are a few kilobytes; four megabytes leave room for any of them.
    static constexpr std::uintmax_t kTextLimit = 4u * 1024u * 1024u;

    BoundedFile() = delete;

    // The file's bytes into `out`; false, with `error` saying why without the path ("is a
    // directory", "is not a regular file", "is larger than 4 MB", "cannot be read"), otherwise.
    static bool Read(const std::filesystem::path& file, std::string& out, std::string& error,
                     std::uintmax_t limit = kTextLimit);
};

}  // namespace Engine
