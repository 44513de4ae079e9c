#pragma once
#include <array>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Engine {

class Animator;

// The crew's low-poly figure as parts (body, head, legs, arms, a gun), each a unit mesh placed by a
// matrix in the figure's own space: feet at the origin, about one unit tall, facing +Z. The pose
// follows what the figure does: running swings its legs and arms, shooting raises the right arm
// with the gun, swimming lays it forward at the water line with arms stroking, falling throws the
// arms up and tumbles, death lays it flat. Poses move with time, so the caller passes its clock.
class FigurePose {
public:
    struct State {
        bool run = false;
        bool shoot = false;
        bool swim = false;
        bool fall = false;
        bool death = false;

        bool operator==(const State&) const = default;
    };

    struct Part {
        const char* mesh = "Cube";  // a MeshLibrary name
        Matrix4 local{1.0f};
        // Multiplied by the renderer's material colour when tinted, used as it is otherwise.
        Color color = Color::White();
        bool tinted = true;
        bool visible = true;
    };

    enum PartIndex { kBody, kHead, kLeftLeg, kRightLeg, kLeftArm, kRightArm, kGun, kPartCount };
    using Parts = std::array<Part, kPartCount>;

    // What an animator says the figure does. With a controller, the parameters "Run", "Shoot",
    // "Swim", "Onboat" (false: in the water), "Fall" and "Death" are read by their declared types
    // (a bool or trigger that is set, a number above 0); without one, the current state's name
    // ("Run", "Swim", ...) tells. Null: standing still.
    static State FromAnimator(const Animator* animator);

    static Parts Pose(const State& state, float seconds);
};

}  // namespace Engine
