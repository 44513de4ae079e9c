/*
 * Finds the picture an image shows and can size its widget from it; the lookup runs anew on each
 * call.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

const Engine::Sprite* Image::Resolved() const {
    // A file name wins outright: when its picture comes back null, the sprite name is not tried.
    if (!_file.empty()) {
        return SpriteLibrary::File(_file);
    }
    return _sprite.empty() ? nullptr : SpriteLibrary::Find(_sprite);
}

bool Image::SetNativeSize() {
    const Engine::Sprite* sprite = Resolved();
    RectTransform* rect = GetComponent<RectTransform>();
    if (sprite == nullptr || rect == nullptr) {
        return false;
    }
    rect->SetSizeWithCurrentAnchors(0, sprite->Size().x);
    rect->SetSizeWithCurrentAnchors(1, sprite->Size().y);
    return true;
}

}  // namespace Engine
