#include "engine/window/ScreenSync.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void ScreenSync::Apply(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return;
    }
    if (Screen::Width() != pixelWidth || Screen::Height() != pixelHeight) {
        Screen::SetSize(pixelWidth, pixelHeight);
    }
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->PixelWidth() != pixelWidth || camera->PixelHeight() != pixelHeight) {
            camera->SetPixelSize(pixelWidth, pixelHeight);
        }
    }
    const Vector2 size(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    // Setting a canvas's size lays its widgets out again, so a canvas of the right size is left be.
    for (Canvas* canvas : Canvas::AllEnabled()) {
        if (canvas->ScreenSize() != size) {
            canvas->SetScreenSize(size);
        }
    }
}

}  // namespace Engine
