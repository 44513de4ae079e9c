#pragma once
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "game/world/CameraLook.h"

namespace Engine {
class JsonReader;
class JsonValue;
}  // namespace Engine

namespace Tilefleet::Content {

// The level scene's own settings, from data/gameplay.json: the camera that follows the player's
// ship (its offset, angle and lens, the room on screen the ship and its battles are framed in, and
// the priority of its virtual camera, which a boss camera outbids for a moment), the colour of the player's
// rails, and how long a beaten ship sinks before the loss menu shows. What the stages hold is
// data/levels.json's.
struct LevelSceneDef {
    static constexpr const char* kFile = "gameplay.json";

    Engine::Vector3 LookOffset{0.0f, 22.0f, -12.7f};
    Engine::Vector3 LookAngle{60.0f, 0.0f, 0.0f};
    float FieldOfView = 50.0f;
    int PlayerCameraPriority = 10;
    // Above the joystick, which takes the lower part of the screen, and below the money counter.
    Voral::World::CameraLook::Framing Framing{0.42f, 0.3f, 0.82f, 2.5f};
    Engine::Color PlayerRails{0.86f, 0.2f, 0.16f, 1.0f};
    float LoseMenuSeconds = 2.0f;

    // Reads a parsed document; a missing member keeps its default, a bad one is reported naming
    // `name` and the member and keeps its default. A document that is no object leaves them all.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);
    // data/gameplay.json, or the defaults after logging why it could not be read.
    static LevelSceneDef Authored();

private:
    void ReadFraming(Engine::JsonReader& reader, std::string_view name,
                     const Voral::World::CameraLook::Framing& defaults);
};

}  // namespace Tilefleet::Content
