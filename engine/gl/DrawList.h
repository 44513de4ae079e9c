#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Engine {

class Camera;
class GameObject;
class LineRenderer;
class Renderer;
class SpriteRenderer;

// One copy of a mesh in the world: where it is and its colour.
struct DrawInstance {
    Matrix4 model{1.0f};
    Color color = Color::White();
};

// Every copy of one mesh drawn this frame; the renderer draws a batch with one call.
struct MeshBatch {
    const std::string* mesh = nullptr;  // a MeshLibrary name
    std::vector<DrawInstance> instances;
};

// A corner of the triangles that line renderers become.
struct LineVertex {
    Vector3 position;
    Color color;
};

// What the loaded scenes show this frame, gathered from their presentation data and sorted for
// drawing: mesh renderers (and skinned ones) batched by mesh, opaque apart from see-through ones
// (material alpha below 1), crew figures ("Unit") as their posed parts; live particles as
// camera-facing quads fading with age; sprites as flat quads in their object's XY plane, by sorting
// order then far to near; line renderers as strips turned to the camera. Inactive objects and
// disabled renderers are left out. Buffers are kept from frame to frame.
class DrawList {
public:
    // Gathers for a view from `eye` (world space); `seconds` moves the figures' poses on.
    void Collect(Vector3 eye, float seconds);
    void Collect(const Camera& camera, float seconds);

    // Batches in a stable order; some may be empty this frame.
    const std::vector<MeshBatch>& Opaque() const { return _opaque; }
    const std::vector<MeshBatch>& Transparent() const { return _transparent; }
    const std::vector<DrawInstance>& Sprites() const { return _sprites; }
    const std::vector<DrawInstance>& Particles() const { return _particles; }
    const std::vector<LineVertex>& Lines() const { return _lines; }

    // Instances of a mesh this frame, opaque and see-through together.
    int InstancesOf(const std::string& mesh) const;
    // How many calls drawing this list takes (every non-empty batch and list once).
    int DrawCount() const;

private:
    struct SortedSprite {
        int order;
        float distance;
        DrawInstance instance;
    };

    void Clear();
    void Visit(const GameObject& object);
    void AddMesh(const Renderer& renderer, const std::string& meshName);
    void AddFigure(const Renderer& renderer, const Matrix4& model, Color color);
    void AddLine(const LineRenderer& line);
    void AddSprite(const SpriteRenderer& sprite);
    std::vector<DrawInstance>& BatchFor(const std::string& mesh, bool transparent);

    Vector3 _eye{0.0f};
    float _seconds = 0.0f;
    std::vector<MeshBatch> _opaque;
    std::vector<MeshBatch> _transparent;
    std::unordered_map<const std::string*, std::size_t> _opaqueIndex;
    std::unordered_map<const std::string*, std::size_t> _transparentIndex;
    std::vector<SortedSprite> _sortedSprites;
    std::vector<DrawInstance> _sprites;
    std::vector<DrawInstance> _particles;
    std::vector<LineVertex> _lines;
};

}  // namespace Engine
