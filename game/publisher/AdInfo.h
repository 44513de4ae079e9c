#pragma once
#include <string>

namespace Orix {

// A native advertisement ready for display; the images are sprite names.
struct AdInfo {
    std::string Sprite;
    std::string icon;
    std::string AdDes;
    std::string AdTitle;
    std::string CTAText;
};

}  // namespace Orix
