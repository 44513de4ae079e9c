#include "engine/core/Application.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/DestroyQueue.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UpdateLists.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// Accumulated time compares against the fixed step with this slack, so that three frames of
// 1/60 s make exactly 2.5 steps' worth and not a hair less.
constexpr double kStepTolerance = 1e-9;
}  // namespace

Application::Application() {
    if (_current != nullptr) {
        throw std::logic_error("Only one Application can exist at a time");
    }
    _current = this;
    Input::Reset();
    Time::Reset();
    DestroyQueue::Clear();
    MainThreadQueue::Clear();
    _updates = std::make_unique<UpdateLists>();
    _routines = std::make_unique<RoutineScheduler>();
    _physics = std::make_unique<PhysicsWorld>();
    _scenes = std::make_unique<SceneManager>();
}

Application::~Application() {
    // Objects get their OnDisable and OnDestroy while the rest of the engine still stands.
    _scenes->UnloadAll();
    DestroyQueue::Clear();
    _routines->StopAll();
    MainThreadQueue::Clear();
    _scenes.reset();
    // Colliders leave the world as their objects go, so the world goes after them.
    _physics.reset();
    _routines.reset();
    _updates.reset();
    _current = nullptr;
}

Application& Application::Current() {
    if (_current == nullptr) {
        throw std::logic_error("No Application is running");
    }
    return *_current;
}

void Application::SetMaxFixedStepsPerFrame(int steps) {
    if (steps < 1) {
        throw std::logic_error("At least one fixed step per frame is needed");
    }
    _maxFixedSteps = steps;
}

void Application::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    if (_inputPoll) {
        _inputPoll();
    }
    // After the hook (the platform's event pump), so what it injected counts for this frame.
    Input::Poll();
    MainThreadQueue::Pump();
    FixedSteps();
    _updates->RunStarts();
    _updates->Run(UpdateLists::kUpdate);
    _routines->ResumeFramePoint();
    _updates->Run(UpdateLists::kLate);
    if (_render) {
        _render();
    }
    EndOfFrame();
}

void Application::FixedSteps() {
    const double step = Time::FixedDeltaTime();
    _accumulator += Time::DeltaTime();
    int steps = 0;
    while (_accumulator + kStepTolerance >= step && steps < _maxFixedSteps) {
        _updates->RunStarts();
        Time::BeginFixedStep();
        _updates->Run(UpdateLists::kFixed);
        _physics->Step(static_cast<float>(step));
        if (_physicsStep) {
            _physicsStep();
        }
        _routines->ResumeAfterPhysicsStep();
        Time::EndFixedStep();
        _accumulator -= step;
        ++steps;
    }
    if (steps == _maxFixedSteps && _accumulator >= step) {
        _accumulator = std::fmod(_accumulator, step);
    }
}

void Application::EndOfFrame() {
    _routines->ResumeEndOfFrame();
    DestroyQueue::Flush(Time::Elapsed() + Time::kTolerance);
    _scenes->EndOfFrame();
    // Whatever the frame wrote is on disk before the next frame starts.
    Storage::FlushIfDirty();
}

void Application::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count && !_quitRequested; ++i) {
        Frame(frameSeconds);
    }
}

void Application::RunSeconds(double realSeconds, double frameSeconds) {
    const auto frames = static_cast<int>(std::llround(realSeconds / frameSeconds));
    RunFrames(frames, frameSeconds);
}

}  // namespace Engine
