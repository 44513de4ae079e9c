#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Orix {

// A scene component that is its type's one instance: it registers itself when it wakes (a derived
// type may do more there); GetInstance answers it, or null once it is gone.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T* GetInstance() { return instance.Get(); }

    void Awake() override { instance = static_cast<T*>(this); }

protected:
    static inline Engine::Ref<T> instance;
};

}  // namespace Orix
