#pragma once

namespace Engine {

// A scene loading in the background. It reports 0.9 once loaded and waits there until scene
// activation is allowed; the switch then happens at the end of a frame and it reports 1, done.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
};

}  // namespace Engine
