/*
 * Checks an address and hands it to an external program as an argument list. OpenUrl logs the
 * refusal or the address, then calls the launcher held by CurrentLauncher, which is SpawnDetached
 * until SetLauncher replaces it. A true result means that the launcher reported a start, not that
 * a page appeared.
 */
#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;

namespace Engine {

namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::ranges::equal(url.substr(0, scheme.size()), scheme, [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

bool IsOpenable(std::string_view url) {
    const bool web = HasScheme(url, "http://") || HasScheme(url, "https://");
    // Control characters have no business in an address and could confuse the opener's scripts.
    const bool clean = std::ranges::none_of(url, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return web && clean;
}

bool SpawnDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow from `arguments`, which must stay unchanged until the spawn returns;
        // the null added after them ends the list.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        Log::Error("Browser: cannot start " + arguments[0] + ": " + std::strerror(error));
        return false;
    }
    // The opener ends quickly; reaping it off the main thread keeps no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

Browser::Launcher& CurrentLauncher() {
    static Browser::Launcher launcher = SpawnDetached;
    return launcher;
}

}  // namespace

bool Browser::OpenUrl(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Error("Browser: refused to open '" + std::string(url) +
                   "': only http and https addresses are opened");
        return false;
    }
    Log::Info("Browser: opening " + std::string(url));
    return CurrentLauncher()({"xdg-open", std::string(url)});
}

void Browser::SetLauncher(Launcher launcher) {
    // Calling an empty std::function would throw, hence the default in its place.
    CurrentLauncher() = launcher ? std::move(launcher) : Launcher(SpawnDetached);
}

}  // namespace Engine
