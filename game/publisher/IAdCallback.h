#pragma once
#include <string_view>

namespace Orix {

// A listener for the outcome of an advertisement at a position.
class IAdCallback {
public:
    virtual ~IAdCallback() = default;
    virtual void OnAdFailed(std::string_view position, std::string_view msg) = 0;
    virtual void OnAdSuccess(std::string_view position, std::string_view msg) = 0;
    virtual void OnReward(std::string_view position, std::string_view msg) = 0;
};

}  // namespace Orix
