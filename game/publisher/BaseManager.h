#pragma once
#include <memory>

namespace Orix {

// A process-wide plain object made with its default constructor on first use.
template <class T>
class BaseManager {
public:
    static T& GetInstance() {
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

protected:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Orix
