/*
 * Gathers what the active and persistent scenes show into lists ready for drawing. Collect empties
 * the previous frame's lists, stores the eye and the clock, then walks each root's tree through
 * Visit, which hands every enabled renderer to the step that suits its kind. Meshes and figure
 * parts end up in instance batches found by BatchFor, while particles, sprites and line strips
 * fill plain lists. The stored eye must be set before the walk, because sprite distances and line
 * strips are worked out from it. Sprites wait in a list of their own and are copied to the drawn
 * list only once all are known and sorted.
 */
#include "engine/gl/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/gl/FigurePose.h"
#include "engine/gl/MeshLibrary.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

// A little below 1, so an alpha that lost a trace in colour multiplication still counts as opaque:
// 0.9995 stays opaque, 0.99 goes to the see-through batches.
constexpr float kOpaqueAlpha = 0.999f;

// A renderer without a material is drawn in white, which leaves any colour it is multiplied with
// unchanged.
Color MaterialColor(const Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    return material ? material->GetColor() : Color::White();
}

// Figures on the same clock would move in step; each takes its own offset from its identity.
float PhaseOf(const GameObject& object) {
    // The remainder keeps the offset below about 59 seconds, so adding it costs the clock little
    // float precision. Slot 3 runs 1.83 s ahead; slots 0 and 97 share the offset 0.
    return static_cast<float>(object.Id().slot % 97u) * 0.61f;
}

}  // namespace

// Only the instances go; the batches and their index entries stay. The index stores positions in
// the batch vectors, so emptying those vectors without the index would leave it pointing past
// their end.
void DrawList::Clear() {
    for (MeshBatch& batch : _opaque) {
        batch.instances.clear();
    }
    for (MeshBatch& batch : _transparent) {
        batch.instances.clear();
    }
    _sortedSprites.clear();
    _sprites.clear();
    _particles.clear();
    _lines.clear();
}

// The camera adds only its world position; nothing is culled by where it looks.
void DrawList::Collect(const Camera& camera, float seconds) {
    Collect(camera.GetTransform().Position(), seconds);
}

void DrawList::Collect(Vector3 eye, float seconds) {
    Clear();
    _eye = eye;
    _seconds = seconds;
    // Roots by index: drawing changes nothing in the scenes, and a list of them would be made anew
    // every frame.
    SceneManager& scenes = SceneManager::Current();
    for (const Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            Visit(scene->GetRoot(i));
        }
    }
    // Lower sorting orders come first, and within one order the farther sprite, so nearer ones are
    // drawn over it. Sprites given as (order 0, distance 5), (1, 20), (0, 9) come out as 9, 5, 20.
    // Full ties keep the order of the walk, which stops them from swapping between frames.
    std::stable_sort(_sortedSprites.begin(), _sortedSprites.end(),
                     [](const SortedSprite& a, const SortedSprite& b) {
                         return a.order != b.order ? a.order < b.order : a.distance > b.distance;
                     });
    for (const SortedSprite& sprite : _sortedSprites) {
        _sprites.push_back(sprite.instance);
    }
}

// Depth first: an object's own components come before its children. An inactive object ends the
// walk for its whole subtree, while a disabled component is skipped alone and the children are
// still visited.
void DrawList::Visit(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.Enabled()) {
            continue;
        }
        if (const auto* meshRenderer = component.As<MeshRenderer>()) {
            // The renderer holds no mesh itself; it comes from the filter on the same object, and
            // without a filter or a mesh nothing is added.
            const MeshFilter* filter = object.GetComponent<MeshFilter>();
            if (filter != nullptr && filter->GetMesh()) {
                AddMesh(*meshRenderer, filter->GetMesh()->Name());
            }
        } else if (const auto* skinned = component.As<SkinnedMeshRenderer>()) {
            if (skinned->SharedMesh()) {
                AddMesh(*skinned, skinned->SharedMesh()->Name());
            }
        } else if (const auto* particles = component.As<ParticleSystem>()) {
            for (const ParticleSystem::Particle& particle : particles->Particles()) {
                // The share of life left, used to fade the alpha: age 1 of lifetime 4 gives 0.75.
                // A lifetime of 0 gives 0 instead of a division by zero, and the clamp below
                // catches an age past the lifetime.
                const float life = particle.lifetime > 0.0f ? 1.0f - particle.age / particle.lifetime : 0.0f;
                const Matrix4 model =
                    glm::scale(glm::translate(Matrix4(1.0f), particle.position), Vector3(particle.size));
                // The matrix holds place and size but no rotation.
                _particles.push_back(
                    {model, particle.color.WithAlpha(particle.color.a * std::clamp(life, 0.0f, 1.0f))});
            }
        } else if (const auto* line = component.As<LineRenderer>()) {
            AddLine(*line);
        } else if (const auto* sprite = component.As<SpriteRenderer>()) {
            AddSprite(*sprite);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Visit(object.GetChild(i));
    }
}

// The key is the address of the name, not its text. Names must therefore outlive this list, and
// two copies of the same text would get two batches. The returned reference holds only until
// another batch is added, so callers push into it at once.
std::vector<DrawInstance>& DrawList::BatchFor(const std::string& mesh, bool transparent) {
    auto& batches = transparent ? _transparent : _opaque;
    auto& index = transparent ? _transparentIndex : _opaqueIndex;
    // The index tried is the one a new batch would get, so when the name is new, the push below
    // makes the entry true.
    const auto [found, added] = index.try_emplace(&mesh, batches.size());
    if (added) {
        batches.push_back(MeshBatch{&mesh, {}});
    }
    return batches[found->second].instances;
}

// Figures branch off before the check for empty meshes, since they are drawn from their parts'
// meshes and not from their own.
void DrawList::AddMesh(const Renderer& renderer, const std::string& meshName) {
    const std::string& mesh = MeshLibrary::Shared().Resolve(meshName);
    const Matrix4 model = renderer.GetTransform().LocalToWorldMatrix();
    const Color color = MaterialColor(renderer);
    if (MeshLibrary::IsFigure(mesh)) {
        AddFigure(renderer, model, color);
        return;
    }
    if (MeshLibrary::Shared().Get(mesh).indices.empty()) {
        return;  // a mesh that shows nothing, such as the bare head's "NoHat"
    }
    BatchFor(mesh, color.a < kOpaqueAlpha).push_back({model, color});
}

void DrawList::AddFigure(const Renderer& renderer, const Matrix4& model, Color color) {
    const GameObject& object = renderer.GetGameObject();
    // The animator may sit on the object or above it; with none, the figure stands still.
    const FigurePose::State state = FigurePose::FromAnimator(object.GetComponentInParent<Animator>());
    MeshLibrary& library = MeshLibrary::Shared();
    for (const FigurePose::Part& part : FigurePose::Pose(state, _seconds + PhaseOf(object))) {
        if (!part.visible) {
            continue;
        }
        // Tinted parts multiply the material's colour with their shade. The others keep their own
        // colour but take the material's alpha, so with a material alpha of 0.5 the skin and gun
        // fade along with the clothes.
        const Color partColor = part.tinted ? color * part.color : part.color.WithAlpha(color.a);
        // Each part goes into the batch of its own mesh, so the parts of many figures share a few
        // draw calls.
        BatchFor(library.Resolve(part.mesh), partColor.a < kOpaqueAlpha)
            .push_back({model * part.local, partColor});
    }
}

void DrawList::AddSprite(const SpriteRenderer& sprite) {
    const Transform& transform = sprite.GetTransform();
    const Vector3 flip(sprite.FlipX() ? -1.0f : 1.0f, sprite.FlipY() ? -1.0f : 1.0f, 1.0f);
    // The flip is applied first, in the sprite's own space, so it mirrors about the object's
    // origin whatever its rotation.
    const Matrix4 model = glm::scale(transform.LocalToWorldMatrix(), flip);
    // Straight-line distance to the object's origin, not depth along the view.
    const float distance = glm::length(transform.Position() - _eye);
    _sortedSprites.push_back(
        {sprite.SortingOrder(), distance, {model, sprite.GetColor() * MaterialColor(sprite)}});
}

// Each segment becomes two triangles, six vertices in all. Fewer than two points give no segment,
// and the check also keeps count - 1 from being zero in the division below.
void DrawList::AddLine(const LineRenderer& line) {
    const int count = line.PositionCount();
    if (count < 2) {
        return;
    }
    // A loop has one more segment, from the last point back to the first: 4 points make 4
    // segments, open ones 3.
    const int segments = line.Loop() ? count : count - 1;
    auto at = [&](int index, Vector3& position, float& width, Color& color) {
        const int wrapped = index % count;
        // Width and colour run by point number, not by length: point 1 of 5 lies at 0.25 however
        // far apart the points are. Wrapping comes first, so a loop's closing segment runs from
        // the end values back to the start values.
        const float t = static_cast<float>(wrapped) / static_cast<float>(count - 1);
        position = line.WorldPosition(wrapped);
        width = line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t;
        color = Color::Lerp(line.StartColor(), line.EndColor(), t);
    };
    for (int i = 0; i < segments; ++i) {
        Vector3 a;
        Vector3 b;
        float widthA = 0.0f;
        float widthB = 0.0f;
        Color colorA;
        Color colorB;
        at(i, a, widthA, colorA);
        at(i + 1, b, widthB, colorB);
        // The strip lies across the segment and across the line of sight, so it shows its width.
        Vector3 side = glm::cross(b - a, _eye - (a + b) * 0.5f);
        const float length = glm::length(side);
        // The cross product vanishes when both points coincide or the segment points straight at
        // the eye. Dividing by that length would give NaN corners, so the x axis stands in.
        side = length > 1e-6f ? side / length : Vector3(1.0f, 0.0f, 0.0f);
        const Vector3 a0 = a - side * (widthA * 0.5f);
        const Vector3 a1 = a + side * (widthA * 0.5f);
        const Vector3 b0 = b - side * (widthB * 0.5f);
        const Vector3 b1 = b + side * (widthB * 0.5f);
        for (const LineVertex& vertex :
             {LineVertex{a0, colorA}, LineVertex{b0, colorB}, LineVertex{b1, colorB}, LineVertex{a0, colorA},
              LineVertex{b1, colorB}, LineVertex{a1, colorA}}) {
            _lines.push_back(vertex);
        }
    }
}

// Compares names by text, so the caller may pass any string. Figures are counted under the meshes
// of their parts.
int DrawList::InstancesOf(const std::string& mesh) const {
    int count = 0;
    for (const auto* batches : {&_opaque, &_transparent}) {
        for (const MeshBatch& batch : *batches) {
            if (*batch.mesh == mesh) {
                count += static_cast<int>(batch.instances.size());
            }
        }
    }
    return count;
}

int DrawList::DrawCount() const {
    int count = 0;
    for (const auto* batches : {&_opaque, &_transparent}) {
        count += static_cast<int>(std::count_if(batches->begin(), batches->end(), [](const MeshBatch& batch) {
            return !batch.instances.empty();
        }));
    }
    // Sprites, particles and lines take one call each when they hold anything: three filled
    // batches with sprites and lines make 5.
    for (bool filled : {!_sprites.empty(), !_particles.empty(), !_lines.empty()}) {
        count += filled ? 1 : 0;
    }
    return count;
}

}  // namespace Engine
