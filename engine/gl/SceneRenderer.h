#pragma once
#include <memory>
#include <optional>

#include "engine/gl/DrawList.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace Engine {

class Camera;

// Draws the loaded scenes with OpenGL 3.3 through the live camera (Camera::Main(), else the first
// enabled camera): the camera's background, then every mesh of the DrawList with one instanced call
// per mesh (so the calls do not grow with the number of tiles), the sea as an animated, faceted
// water plane under everything, then see-through meshes, sprites, lines and particles. Lit by one
// sun, fading into the background colour far away. Needs the OpenGL context it was made in to be
// current; a driver that cannot build its shaders throws std::runtime_error.
class SceneRenderer {
public:
    static constexpr Color kDefaultSeaColor{0.09f, 0.42f, 0.62f, 1.0f};
    static constexpr Color kNoCameraBackground{0.0f, 0.0f, 0.0f, 1.0f};

    struct Options {
        // The sea's colour; unset: "render.seaColor" of the settings ("#RRGGBB"), else the default.
        std::optional<Color> seaColor;
        // When set, the sea takes this material's colour each frame instead.
        std::shared_ptr<Material> seaMaterial;
        // The calm water line; waves rise and fall up to 0.14 about it, staying under a raft
        // tile's deck (its top at 0.08) floating at 0.
        float seaLevel = -0.1f;
        bool drawSea = true;
    };

    SceneRenderer();
    explicit SceneRenderer(Options options);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    Options& GetOptions() { return _options; }
    // The sea colour the next frame uses.
    Color SeaColor() const;

    // One frame into the current framebuffer of that many pixels.
    void Render(int pixelWidth, int pixelHeight);
    // The camera frames are drawn through, or null.
    static Camera* LiveCamera();

    int DrawCallsLastFrame() const { return _drawCalls; }
    const DrawList& LastFrame() const { return _list; }

private:
    struct Resources;

    void DrawScene(const Camera& camera);
    void UploadInstances();
    void DrawBatches(const std::vector<MeshBatch>& batches, std::size_t& offset);
    void DrawInstanced(unsigned indexCount, std::size_t offset, std::size_t count);
    void DrawSea(const Camera& camera);
    void DrawLines();

    Options _options;
    Color _settingsSeaColor;
    std::unique_ptr<Resources> _gl;
    DrawList _list;
    std::vector<DrawInstance> _staging;
    int _drawCalls = 0;
    bool _reportedGlError = false;
};

}  // namespace Engine
