#pragma once
#include <string>

namespace Orix {

// The description of a native advertisement, as the SDK would give it.
struct ImageInfo {
    std::string AdDes;
    std::string mImageUrl;
    std::string Icon;
    std::string AdTitle;
    std::string CTAText;
};

}  // namespace Orix
