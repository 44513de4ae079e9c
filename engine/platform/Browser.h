#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens pages in the system browser. Only http and https addresses are opened; anything else
// (file:, javascript:, a bare path...) is refused and logged. The browser is started without a
// shell, the address being one argument of xdg-open, so nothing in it is ever interpreted.
class Browser {
public:
    // Starts a program from its argument list (the program first); answers whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    // Whether the address was handed to the browser.
    static bool OpenUrl(std::string_view url);
    // Replaces how the browser is started, so tests capture the command instead; an empty launcher
    // puts back the default one.
    static void SetLauncher(Launcher launcher);
};

}  // namespace Engine
