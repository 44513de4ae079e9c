#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Orix {

// A scene component made on first use: GetInstance creates an object named after the type
// (T::kFullName), kept across scene loads, with a T on it, and answers that T from then on.
template <class T>
class SingletonAutoBehaviour : public Engine::Component {
public:
    static T& GetInstance() {
        if (!instance) {
            Engine::GameObject& object = Engine::GameObject::Create(T::kFullName);
            Engine::GameObject::DontDestroyOnLoad(object);
            instance = &object.AddComponent<T>();
        }
        return *instance;
    }

protected:
    static inline Engine::Ref<T> instance;
};

}  // namespace Orix
