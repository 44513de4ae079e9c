/*
 * Turns what an animator is doing into a set of flags, and those flags with a clock into seven
 * placed parts. FromAnimator fills the flags from the controller's parameters or, without a
 * controller, from the current state's name. Several flags may be set at once, and Pose chooses by
 * rank: death, fall, swim, run, then standing, with shooting laid over the last three. Each part's
 * matrix is a root that moves the whole figure times the part's own placement. Nothing is kept
 * between calls, so the same flags and time give the same pose.
 */
#include "engine/gl/FigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr Color kSkin{1.0f, 0.80f, 0.62f, 1.0f};
constexpr Color kGunMetal{0.18f, 0.18f, 0.20f, 1.0f};
// One full stride takes 2 * pi / 9, about 0.7 s; an arm stroke at the swimming rate below takes
// about 1.57 s.
constexpr float kRunCycle = 9.0f;  // radians a second
constexpr float kSwimCycle = 4.0f;

const Vector3 kXAxis(1.0f, 0.0f, 0.0f);
const Vector3 kZAxis(0.0f, 0.0f, 1.0f);

Matrix4 Translation(Vector3 offset) {
    return glm::translate(Matrix4(1.0f), offset);
}

Matrix4 Rotation(float degrees, Vector3 axis) {
    return glm::rotate(Matrix4(1.0f), degrees * Mathf::Deg2Rad, axis);
}

// A limb hanging from its joint: the part's box runs from the joint down by its length.
Matrix4 Limb(Vector3 joint, const Matrix4& turn, Vector3 size) {
    // Read from the right: the unit box is sized, lowered by half its length so that its top is at
    // the origin, turned there, then moved to the joint. Turning before lowering would swing it
    // about its middle. An unturned leg of 0.42 on a hip at 0.44 reaches down to 0.02.
    return Translation(joint) * turn * Translation({0.0f, -size.y * 0.5f, 0.0f}) *
           glm::scale(Matrix4(1.0f), size);
}

// The lookup comes first, so a parameter the controller doesn't declare counts as unset and is
// never asked of the animator.
bool Flag(const Animator& animator, const AnimatorController& controller, std::string_view name) {
    const AnimatorParameter* parameter = controller.FindParameter(name);
    if (parameter == nullptr) {
        return false;
    }
    switch (parameter->type) {
        case AnimatorParameterType::Bool:
            return animator.GetBool(name);
        case AnimatorParameterType::Trigger:
            return animator.IsTriggerSet(name);
        case AnimatorParameterType::Float:
            return animator.GetFloat(name) > 0.0f;
        case AnimatorParameterType::Int:
            return animator.GetInteger(name) > 0;
    }
    return false;
}

// Only the state's name is lowered, so the word must be given in lower case. The word may stand
// anywhere: "FastRun" has "run". The lambda takes an unsigned char because tolower is undefined
// for negative values.
bool StateNameHas(std::string_view state, std::string_view word) {
    std::string lower(state);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

}  // namespace

// With no animator all flags stay false, which Pose shows as standing.
FigurePose::State FigurePose::FromAnimator(const Animator* animator) {
    State state;
    if (animator == nullptr) {
        return state;
    }
    // Without a controller the parameters have no declared types, and reading one as the wrong
    // type is an error; the state the game plays tells as much.
    if (const AnimatorController* controller = animator->Controller()) {
        state.run = Flag(*animator, *controller, "Run");
        state.shoot = Flag(*animator, *controller, "Shoot");
        // In the water: told so, not (yet) aboard by a lasting "Onboat" flag, or in a swimming state
        // (an "Onboat" trigger is spent the moment it moves the figure aboard, so only the state
        // it left tells).
        const AnimatorParameter* onboat = controller->FindParameter("Onboat");
        // A controller without an "Onboat" bool doesn't make the figure swim by that alone; the
        // other two signs still can.
        state.swim = Flag(*animator, *controller, "Swim") ||
                     (onboat != nullptr && onboat->type == AnimatorParameterType::Bool &&
                      !animator->GetBool("Onboat")) ||
                     StateNameHas(animator->CurrentStateName(), "swim");
        state.fall = Flag(*animator, *controller, "Fall");
        state.death = Flag(*animator, *controller, "Death");
        return state;
    }
    const std::string& name = animator->CurrentStateName();
    state.run = StateNameHas(name, "run");
    state.shoot = StateNameHas(name, "shoot");
    state.swim = StateNameHas(name, "swim");
    state.fall = StateNameHas(name, "fall");
    // Either word in the state's name lays the figure down.
    state.death = StateNameHas(name, "death") || StateNameHas(name, "dead");
    return state;
}

// The sizes and joints are in the figure's own space, and the joints mark where limbs turn, not
// their middles.
FigurePose::Parts FigurePose::Pose(const State& state, float seconds) {
    const Vector3 legSize(0.13f, 0.42f, 0.15f);
    const Vector3 armSize(0.10f, 0.36f, 0.11f);
    const Vector3 hipLeft(-0.09f, 0.44f, 0.0f);
    const Vector3 hipRight(0.09f, 0.44f, 0.0f);
    const Vector3 shoulderLeft(-0.23f, 0.80f, 0.0f);
    const Vector3 shoulderRight(0.23f, 0.80f, 0.0f);

    Matrix4 root(1.0f);
    // The torso spans y = 0.44 to 0.82, so it starts at the hips and ends just above the
    // shoulders.
    Matrix4 body = Translation({0.0f, 0.63f, 0.0f}) * glm::scale(Matrix4(1.0f), {0.34f, 0.38f, 0.20f});
    float legLeft = 0.0f;
    float legRight = 0.0f;
    float legSpread = 0.0f;
    Matrix4 armLeft(1.0f);
    Matrix4 armRight(1.0f);
    bool aims = state.shoot;

    // The first flag that holds decides the pose. In death the figure turns 90 degrees about a
    // point 0.1 above its feet, so the head's centre goes from y = 0.95 to y = 0.1, at z = 0.85.
    if (state.death) {
        // Flat on the deck, face down.
        root = Translation({0.0f, 0.1f, 0.0f}) * Rotation(90.0f, kXAxis) * Translation({0.0f, -0.1f, 0.0f});
        // About z, a negative angle moves the hanging left arm outward and a positive one the
        // right arm, so the signs mirror each other here and in the fall.
        armLeft = Rotation(-10.0f, kZAxis);
        armRight = Rotation(10.0f, kZAxis);
        aims = false;
    } else if (state.fall) {
        // Swings up to 25 degrees either way about the figure's middle at 0.5, not a full
        // somersault.
        const float tumble = std::sin(seconds * 5.0f) * 25.0f;
        root = Translation({0.0f, 0.5f, 0.0f}) * Rotation(tumble, kXAxis) * Translation({0.0f, -0.5f, 0.0f});
        armLeft = Rotation(-150.0f, kZAxis);
        armRight = Rotation(150.0f, kZAxis);
        legSpread = 25.0f;
        // Leaning 70 degrees about the torso's centre and sinking by 0.55 brings the head's centre
        // to about y = 0.19 and the hips to about 0.02, with the feet below the origin.
        aims = false;
    } else if (state.swim) {
        // Lying forward with the head and shoulders above the water line.
        root = Translation({0.0f, -0.55f, 0.0f}) * Translation({0.0f, 0.63f, 0.0f}) *
               Rotation(70.0f, kXAxis) * Translation({0.0f, -0.63f, 0.0f});
        // In degrees, since Rotation converts them to radians itself: 0.1 s gives 0.4 radians,
        // about 23 degrees. The negative turn brings the hanging arm forward first, and the other
        // arm is half a turn behind.
        const float stroke = seconds * kSwimCycle * Mathf::Rad2Deg;
        armLeft = Rotation(-stroke, kXAxis);
        armRight = Rotation(-stroke - 180.0f, kXAxis);
        legLeft = std::sin(seconds * kSwimCycle * 2.0f) * 20.0f;
        legRight = -legLeft;
    } else if (state.run) {
        const float swing = std::sin(seconds * kRunCycle);
        // The absolute cosine lifts the body twice per stride, highest when the legs pass each
        // other and lowest when they are spread.
        const float bob = std::fabs(std::cos(seconds * kRunCycle)) * 0.04f;
        root = Translation({0.0f, bob, 0.0f}) * Rotation(8.0f, kXAxis);
        legLeft = swing * 35.0f;
        legRight = -legLeft;
        // Opposite in sign to the leg on the same side, so the left arm goes forward as the left
        // leg goes back.
        armLeft = Rotation(-swing * 30.0f, kXAxis);
        armRight = Rotation(swing * 30.0f, kXAxis);
    } else {
        const float breath = 1.0f + std::sin(seconds * 2.0f) * 0.015f;
        // Applied before the torso's own sizing, so it grows and shrinks about its centre by 1.5
        // percent without moving.
        body = body * glm::scale(Matrix4(1.0f), {1.0f, breath, 1.0f});
    }
    // Comes after the poses because it replaces the right arm's swing or stroke; the left arm and
    // legs carry on.
    if (aims) {
        armRight = Rotation(-90.0f, kXAxis);
    }

    // Every slot is filled whatever the pose; a gun not in use is marked invisible instead of
    // being left out.
    Parts parts;
    parts[kBody] = {"Cube", root * body, Color::White(), true, true};
    parts[kHead] = {"Sphere",
                    root * Translation({0.0f, 0.95f, 0.0f}) * glm::scale(Matrix4(1.0f), Vector3(0.26f)),
                    kSkin, false, true};
    const Color legShade(0.55f, 0.55f, 0.6f, 1.0f);
    // The swing about x is applied before the spread about z, so a spread leg still swings in its
    // own plane.
    parts[kLeftLeg] = {
        "Cube", root * Limb(hipLeft, Rotation(-legSpread, kZAxis) * Rotation(legLeft, kXAxis), legSize),
        legShade, true, true};
    parts[kRightLeg] = {
        "Cube", root * Limb(hipRight, Rotation(legSpread, kZAxis) * Rotation(legRight, kXAxis), legSize),
        legShade, true, true};
    const Color armShade(0.85f, 0.85f, 0.85f, 1.0f);
    parts[kLeftArm] = {"Cube", root * Limb(shoulderLeft, armLeft, armSize), armShade, true, true};
    parts[kRightArm] = {"Cube", root * Limb(shoulderRight, armRight, armSize), armShade, true, true};
    // The gun lies in the right hand along the arm, its barrel past the fist.
    const Matrix4 hand =
        root * Translation(shoulderRight) * armRight * Translation({0.0f, -armSize.y - 0.1f, 0.04f});
    // The gun's centre is 0.46 down the arm from the shoulder and its length 0.30, so it spans
    // 0.31 to 0.61 while the arm ends at 0.36. Using the arm's turn keeps it in the hand.
    parts[kGun] = {"Cube", hand * glm::scale(Matrix4(1.0f), {0.07f, 0.30f, 0.08f}), kGunMetal, false, aims};
    return parts;
}

}  // namespace Engine
