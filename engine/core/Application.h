#pragma once
#include <functional>
#include <memory>

namespace Engine {

class UpdateLists;
class RoutineScheduler;
class SceneManager;
class PhysicsWorld;

// The engine's frame loop and the owner of its per-run state: update lists, routines, scenes.
// Exactly one lives at a time; game code reaches it through Current(). It owns the physics world
// (PhysicsWorld::Current()), which outlives the scenes' objects. One frame runs, in order:
// input poll, then the work other threads handed to the main thread (MainThreadQueue); fixed
// steps while the accumulated scaled time allows (each: FixedUpdate, physics step and contact
// callbacks, routines waiting for the physics step); Update, routines waiting for the frame or
// for time, LateUpdate; rendering; end-of-frame routines, deferred destruction, a requested scene
// load and the stores' flush.
class Application {
public:
    // The simulated frame length of the headless runner and the tests.
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool Exists() { return _current != nullptr; }

    // One frame that lasted `realSeconds` (scaled by the time scale for the game).
    void Frame(double realSeconds);
    void RunFrames(int count, double frameSeconds = kHeadlessFrameSeconds);
    // Frames of `frameSeconds` until `realSeconds` have passed.
    void RunSeconds(double realSeconds, double frameSeconds = kHeadlessFrameSeconds);

    // At most this many fixed steps per frame; time beyond them is dropped, so a slow frame
    // cannot snowball.
    void SetMaxFixedStepsPerFrame(int steps);
    int MaxFixedStepsPerFrame() const { return _maxFixedSteps; }

    // Hooks for the parts of the engine that sit outside the object model. The physics step hook
    // runs after the physics world's own step and its callbacks.
    void SetInputPoll(std::function<void()> poll) { _inputPoll = std::move(poll); }
    void SetPhysicsStep(std::function<void()> step) { _physicsStep = std::move(step); }
    void SetRender(std::function<void()> render) { _render = std::move(render); }

    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    UpdateLists& Updates() { return *_updates; }
    RoutineScheduler& Routines() { return *_routines; }
    SceneManager& Scenes() { return *_scenes; }

private:
    void FixedSteps();
    void EndOfFrame();

    static inline Application* _current = nullptr;

    std::unique_ptr<UpdateLists> _updates;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<PhysicsWorld> _physics;
    std::function<void()> _inputPoll;
    std::function<void()> _physicsStep;
    std::function<void()> _render;
    double _accumulator = 0.0;
    int _maxFixedSteps = 5;
    bool _quitRequested = false;
};

}  // namespace Engine
