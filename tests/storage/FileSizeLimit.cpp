#include "tests/storage/FileSizeLimit.h"

#include <csignal>
#include <stdexcept>

namespace Tests {

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &_saved) != 0) {
        throw std::runtime_error("getrlimit failed");
    }
    _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = _saved;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        throw std::runtime_error("setrlimit failed");
    }
}

FileSizeLimit::~FileSizeLimit() {
    // Only the soft limit was lowered, so raising it back to the hard one needs no privilege.
    setrlimit(RLIMIT_FSIZE, &_saved);
    std::signal(SIGXFSZ, _savedHandler);
}

}  // namespace Tests
