#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FontAtlas;

// The debug console's window: the lines run and the console's answers, an input line, and the
// command list (pressing a command puts its name on the input line). It runs lines through
// Console::Shared(), which it starts.
class ConsoleWindow {
public:
    // Runs a typed line and keeps it and the answer in the output.
    void Run(std::string_view line);
    const std::vector<std::string>& Output() const { return _output; }

    // Draws the window in the current Dear ImGui frame; false once the player closed it.
    bool Draw(FontAtlas& fonts, float pixelScale);

private:
    static constexpr std::size_t kMaxOutputLines = 500;

    std::vector<std::string> _output;
    std::string _input;
    bool _scrollToEnd = false;
};

}  // namespace Engine
