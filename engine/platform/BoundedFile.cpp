/*
 * Loads a file into a string, asking for its type and size before opening it. The bytes gather in
 * a local buffer and move to `out` as the last step. A failed call therefore leaves the caller's
 * string as it was and sets `error` instead.
 */
#include "engine/platform/BoundedFile.h"

#include <fstream>
#include <system_error>

namespace Engine {

namespace {
std::string Megabytes(std::uintmax_t bytes) {
    return std::to_string(bytes / (1024u * 1024u)) + " MB";
}
}  // namespace

bool BoundedFile::Read(const std::filesystem::path& file, std::string& out, std::string& error,
                       std::uintmax_t limit) {
    std::error_code fault;
    const std::filesystem::file_status status = std::filesystem::status(file, fault);
    if (status.type() == std::filesystem::file_type::directory) {
        error = "is a directory";
        return false;
    }
    if (status.type() == std::filesystem::file_type::not_found || fault) {
        error = "cannot be read";
        return false;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        error = "is not a regular file";
        return false;
    }
    // A size that cannot be had is let through, since the loop below enforces the limit anyway.
    const std::uintmax_t size = std::filesystem::file_size(file, fault);
    if (!fault && size > limit) {
        error = "is larger than " + Megabytes(limit);
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot be read";
        return false;
    }
    // The file may have grown since its size was asked: it is read in pieces up to the limit.
    std::string text;
    char piece[64 * 1024];
    // The last short piece fails the read yet leaves gcount above 0: 70000 bytes come as 65536 and
    // then 4464.
    while (stream.read(piece, sizeof piece) || stream.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(stream.gcount()));
        if (text.size() > limit) {
            error = "is larger than " + Megabytes(limit);
            return false;
        }
    }
    if (stream.bad()) {
        error = "cannot be read";
        return false;
    }
    out = std::move(text);
    return true;
}

}  // namespace Engine
