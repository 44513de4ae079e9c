/*
 * Holds one process-wide source function and asks it afresh for each query, keeping no panel
 * itself.
 */
#include "engine/gui/Overlay.h"

namespace Engine {

namespace {
Overlay::Source& TheSource() {
    static Overlay::Source source;
    return source;
}
}  // namespace

void Overlay::SetSource(Source source) {
    TheSource() = std::move(source);
}

bool Overlay::HasSource() {
    return static_cast<bool>(TheSource());
}

std::optional<OverlayPanel> Overlay::Current() {
    const Source& source = TheSource();
    return source ? source() : std::nullopt;
}

bool Overlay::PressClose() {
    // This is an own copy of the panel, so onClose may replace the source while it runs.
    const std::optional<OverlayPanel> panel = Current();
    if (!panel || !panel->CanClose()) {
        return false;
    }
    if (panel->onClose) {
        panel->onClose();
    }
    return true;
}

}  // namespace Engine
