/*
 * Keeps the console's output and input line, and draws them with the command list. Each frame,
 * Draw asks the font atlas for the characters it will show, then lays out the window; Enter hands
 * the input to Run, which executes it and appends two entries to the output. Run also works
 * without Draw, so both start the shared console.
 */
#include "engine/gui/ConsoleWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/console/Console.h"
#include "engine/gui/FontAtlas.h"

namespace Engine {

namespace {
constexpr float kTextPoints = 16.0f;
}

void ConsoleWindow::Run(std::string_view line) {
    Console& console = Console::Shared();
    console.Start();
    const ConsoleAnswer answer = console.Execute(line);
    _output.push_back("> " + std::string(line));
    _output.push_back(answer.text);
    // The oldest entries go first: at 502 entries the first two are erased.
    if (_output.size() > kMaxOutputLines) {
        _output.erase(_output.begin(),
                      _output.begin() + static_cast<std::ptrdiff_t>(_output.size() - kMaxOutputLines));
    }
    _scrollToEnd = true;
}

bool ConsoleWindow::Draw(FontAtlas& fonts, float pixelScale) {
    Console::Shared().Start();
    for (const std::string& line : _output) {
        fonts.Need(line);
    }
    fonts.Need(_input);
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.03f, io.DisplaySize.y * 0.04f),
                            ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.94f, io.DisplaySize.y * 0.5f),
                             ImGuiCond_FirstUseEver);
    ImFont* font = fonts.Pick(kTextPoints * pixelScale);
    ImGui::PushFont(font);
    bool open = true;
    if (ImGui::Begin("Console", &open, ImGuiWindowFlags_NoSavedSettings)) {
        // Pick returns one of the fixed sizes, so the text is scaled back to 16 units. With a
        // pixel scale of 1.5 it asks for 24, and 16 / 24 shrinks the result.
        ImGui::SetWindowFontScale(kTextPoints / font->FontSize);
        const float inputHeight = ImGui::GetFrameHeightWithSpacing();
        if (ImGui::BeginChild("output", ImVec2(0.0f, -inputHeight * 4.0f), true)) {
            for (const std::string& line : _output) {
                // The text goes through "%s" so that a percent sign in an answer is not read as a
                // format.
                ImGui::TextWrapped("%s", line.c_str());
            }
            // Done after the lines, when the cursor is at the end, and once per run, so the player
            // can still scroll up.
            if (_scrollToEnd) {
                ImGui::SetScrollHereY(1.0f);
                _scrollToEnd = false;
            }
        }
        ImGui::EndChild();
        ImGui::SetNextItemWidth(-1.0f);
        if (ImGui::InputText("##line", &_input, ImGuiInputTextFlags_EnterReturnsTrue) && !_input.empty()) {
            Run(_input);
            _input.clear();
            // -1 means the widget just drawn: the input line regains the focus that Enter took
            // away.
            ImGui::SetKeyboardFocusHere(-1);
        }
        if (ImGui::BeginChild("commands", ImVec2(0.0f, 0.0f), true)) {
            for (const ConsoleCommandInfo& command : Console::Shared().Commands()) {
                if (ImGui::Selectable(command.name.c_str())) {
                    _input = command.name + " ";
                }
                ImGui::SameLine();
                ImGui::TextDisabled("%s", command.description.c_str());
            }
        }
        // ImGui wants EndChild and End called even when their Begin returned false.
        ImGui::EndChild();
    }
    ImGui::End();
    ImGui::PopFont();
    return open;
}

}  // namespace Engine
