/*
 * Draws one frame of the scene with OpenGL: opaque meshes, the sea, then blended meshes, sprites,
 * lines and particles. Each frame Render clears the target and DrawScene has the draw list collect
 * what the camera sees; UploadInstances packs all instances into one shared buffer, and the draw
 * methods walk that buffer with a running offset. The packing order and the drawing order must
 * therefore agree. The GL objects live in Resources, which is made and destroyed with the renderer
 * and needs a current GL context both times.
 */
#include "engine/gl/SceneRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/camera/Camera.h"
#include "engine/gl/MeshLibrary.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// Shared by every shader: one sun, and distance fading into the background (the horizon).
constexpr const char* kLightingSource = R"(
uniform vec3 uSun;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
vec3 Fogged(vec3 color, vec3 world) {
    float fog = clamp((distance(world, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    return mix(color, uFogColor, fog);
}
)";

// Locations 0 to 2 advance per vertex, 3 to 7 per instance; a mat4 takes four locations, so iModel
// fills 3 to 6 and the colour comes at 7. Upload and PointInstances use the same numbers. The
// normal goes through the inverse transpose so that uneven scaling doesn't tilt it off its face.
constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aShade;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(iModel))) * aNormal;
    vColor = vec4(aShade, 1.0) * iColor;
    gl_Position = uViewProjection * world;
}
)";

// Has no #version line, because WithLighting puts one in front. With an ambient of 0.45, a face
// turned away from the sun keeps 0.45 of its colour, one at 60 degrees gets 0.45 + 0.55 * 0.5 =
// 0.725, and one facing it gets all. uUnlit skips this, but the fog still applies.
constexpr const char* kMeshFragment = R"(
uniform float uAmbient;
uniform int uUnlit;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float light = 1.0;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        light = uAmbient + (1.0 - uAmbient) * max(dot(n, uSun), 0.0);
    }
    fragColor = vec4(Fogged(vColor.rgb * light, vWorld), vColor.a);
}
)";

// The sea: a grid around the view, lifted by a few travelling waves and shaded per facet, so it
// reads as low-poly water.
constexpr const char* kSeaVertex = R"(#version 330 core
layout(location = 0) in vec2 aGrid;
uniform mat4 uViewProjection;
uniform vec2 uOrigin;
uniform float uLevel;
uniform float uTime;
out vec3 vWorld;
out float vHeight;
float Wave(vec2 p, vec2 direction, float wavelength, float amplitude, float speed) {
    return amplitude * sin(dot(p, normalize(direction)) * 6.2831853 / wavelength + uTime * speed);
}
void main() {
    vec2 p = uOrigin + aGrid;
    float h = Wave(p, vec2(1.0, 0.3), 9.0, 0.06, 1.6) + Wave(p, vec2(-0.4, 1.0), 6.0, 0.035, 2.1) +
              Wave(p, vec2(0.7, -0.8), 14.0, 0.045, 1.1);
    vHeight = h;
    vWorld = vec3(p.x, uLevel + h, p.y);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// The screen derivatives of the position span the facet's plane, so their cross product gives one
// flat normal per triangle without normals in the grid; its sign can come out either way, hence
// the flip upwards. The three wave amplitudes add up to 0.14, so vHeight / 0.28 + 0.5 maps the
// lowest trough to 0 and the highest crest to 1, which scales brightness from 0.92 to 1.08.
constexpr const char* kSeaFragment = R"(
uniform vec3 uSeaColor;
in vec3 vWorld;
in float vHeight;
out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (n.y < 0.0) {
        n = -n;
    }
    float diffuse = max(dot(n, uSun), 0.0);
    vec3 toEye = normalize(uEye - vWorld);
    float glint = pow(max(dot(reflect(-uSun, n), toEye), 0.0), 60.0) * 0.15;
    float crest = clamp(vHeight / 0.28 + 0.5, 0.0, 1.0);
    vec3 color = uSeaColor * (0.75 + 0.25 * diffuse) * (0.92 + 0.16 * crest) + vec3(glint);
    fragColor = vec4(Fogged(color, vWorld), 1.0);
}
)";

// Line vertices are already in world space, so there is no model matrix and no instance data.
constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kLineFragment = R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(Fogged(vColor.rgb, vWorld), vColor.a);
}
)";

// Particles: round soft dots facing the camera, sized and placed by the instance's matrix.
constexpr const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vWorld;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vWorld = iModel[3].xyz;
    vec4 eye = uView * vec4(vWorld, 1.0);
    eye.xy += aPosition.xy * iModel[0][0];
    vCorner = aPosition.xy;
    vColor = iColor;
    gl_Position = uProjection * eye;
}
)";

constexpr const char* kBillboardFragment = R"(
in vec3 vWorld;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = smoothstep(1.0, 0.6, length(vCorner) * 2.0);
    fragColor = vec4(Fogged(vColor.rgb, vWorld), vColor.a * edge);
}
)";

constexpr float kAmbient = 0.45f;
// Fog grows linearly between these distances from the eye: none at 70, half at 115, full at 160.
constexpr float kFogStart = 70.0f;
constexpr float kFogEnd = 160.0f;
// The grid spans 160 * 2 = 320 units, 160 to each side of its centre.
constexpr int kSeaCells = 160;
constexpr float kSeaCell = 2.0f;
// The sea's waves repeat after this many seconds of the clock, keeping the float time precise.
constexpr double kSeaClockPeriod = 3600.0;
// Points from the scene towards the sun; unit length, because the shaders use its dot product with
// a normal directly as brightness.
const Vector3 kSunDirection = glm::normalize(Vector3(0.35f, 1.0f, -0.45f));

// GLSL wants #version before anything else, and the shared uniforms and Fogged must be declared
// before the body that uses them, which fixes this order.
std::string WithLighting(const char* fragmentBody) {
    return std::string("#version 330 core\n") + kLightingSource + fragmentBody;
}

// Plain handles without a destructor: copies name the same GL objects, so exactly one owner passes
// them to Release.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
};

// A square of side 1 around the origin, so an instance's scale is directly the drawn size. Sprites
// and particles share it.
MeshData QuadData() {
    MeshData quad;
    const Vector3 toward(0.0f, 0.0f, -1.0f);
    for (const Vector2 corner :
         {Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)}) {
        quad.vertices.push_back({Vector3(corner, 0.0f), toward, Vector3(1.0f)});
    }
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

// Switches a float vertex attribute on and points it at `offset` bytes into each vertex.
void FloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Points the per-instance attributes of the currently bound vertex array at `offset` bytes into
// the instance buffer. The batch's start goes into the pointers because GL 3.3 has no draw call
// that takes a first instance. The matrix columns are read from the start of each DrawInstance.
void PointInstances(GLuint instanceBuffer, std::size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    for (GLuint column = 0; column < 4; ++column) {
        const std::size_t at = offset + column * sizeof(Vector4);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(at));
    }
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + offsetof(DrawInstance, color)));
}

// Records the whole vertex layout in a vertex array, so that drawing later needs just that one
// binding. The instance buffer may still be without storage here, since the pointers only note
// which buffer to read.
GpuMesh Upload(const MeshData& data, GLuint instanceBuffer) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ebo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    FloatAttribute(0, 3, stride, offsetof(MeshVertex, position));
    FloatAttribute(1, 3, stride, offsetof(MeshVertex, normal));
    FloatAttribute(2, 3, stride, offsetof(MeshVertex, shade));
    // The element buffer binding is stored in the bound vertex array, so this has to happen before
    // the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    for (GLuint attribute = 3; attribute <= 7; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex. This
        // and the enabling stay with the vertex array; later draws change only the pointers.
        glVertexAttribDivisor(attribute, 1);
    }
    PointInstances(instanceBuffer, 0);
    glBindVertexArray(0);
    return mesh;
}

void Release(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
}

// glUniform calls act on the program in use, so call Use on `program` first. GLM stores columns
// first as GL expects, hence no transpose.
void SetMatrix(const ShaderProgram& program, const char* name, const Matrix4& matrix) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(matrix));
}

// Sets the uniforms of the shared lighting block; like SetMatrix, it needs `program` to be in use.
void SetLighting(const ShaderProgram& program, Vector3 eye, Color fog) {
    glUniform3fv(program.Uniform("uSun"), 1, glm::value_ptr(kSunDirection));
    glUniform3fv(program.Uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform3f(program.Uniform("uFogColor"), fog.r, fog.g, fog.b);
    glUniform2f(program.Uniform("uFogRange"), kFogStart, kFogEnd);
}

// A missing setting quietly gives the default; one that is present but doesn't parse is logged and
// gives the default too.
Color ParseSettingsSeaColor() {
    const Settings& settings = Settings::Current();
    if (!settings.Has("render.seaColor")) {
        return SceneRenderer::kDefaultSeaColor;
    }
    const std::string text = settings.GetString("render.seaColor");
    if (const std::optional<Color> color = Color::ParseHtml(text)) {
        return *color;
    }
    Log::Error("Renderer: render.seaColor '" + text + "' is no colour; the sea keeps its default");
    return SceneRenderer::kDefaultSeaColor;
}

}  // namespace

// Owns the GL objects of the renderer. The shader programs are members and so are built before the
// constructor's body fills the buffers. Meshes are keyed by the address of their name in the
// MeshLibrary, which makes a lookup a pointer comparison; the library's map must not lose or
// replace its entries while this lives.
struct SceneRenderer::Resources {
    ShaderProgram mesh{"mesh", kMeshVertex, WithLighting(kMeshFragment).c_str()};
    ShaderProgram sea{"sea", kSeaVertex, WithLighting(kSeaFragment).c_str()};
    ShaderProgram line{"line", kLineVertex, WithLighting(kLineFragment).c_str()};
    ShaderProgram billboard{"billboard", kBillboardVertex, WithLighting(kBillboardFragment).c_str()};
    GLuint instances = 0;
    std::size_t instanceCapacity = 0;
    std::unordered_map<const std::string*, GpuMesh> meshes;
    GpuMesh quad;
    GpuMesh seaGrid;
    GLuint lineVao = 0;
    GLuint lineVbo = 0;

    Resources() {
        // Comes first, because each Upload ties its vertex array to this buffer.
        glGenBuffers(1, &instances);
        for (const auto& [name, data] : MeshLibrary::Shared().All()) {
            // `name` refers to the library's own key, so this stores the key's address and not
            // that of a copy.
            meshes.emplace(&name, Upload(data, instances));
        }
        quad = Upload(QuadData(), instances);
        MakeSeaGrid();
        glGenVertexArrays(1, &lineVao);
        glGenBuffers(1, &lineVbo);
        glBindVertexArray(lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
        const auto stride = static_cast<GLsizei>(sizeof(LineVertex));
        FloatAttribute(0, 3, stride, offsetof(LineVertex, position));
        FloatAttribute(1, 4, stride, offsetof(LineVertex, color));
        glBindVertexArray(0);
    }

    ~Resources() {
        for (auto& [name, gpu] : meshes) {
            Release(gpu);
        }
        Release(quad);
        Release(seaGrid);
        glDeleteVertexArrays(1, &lineVao);
        glDeleteBuffers(1, &lineVbo);
        glDeleteBuffers(1, &instances);
    }

    // Makes a flat grid of 161 x 161 corners and 160 x 160 cells of two triangles, 153600 indices
    // in all. It holds only x and z, from -160 to 160; the vertex shader adds the origin and the
    // height.
    void MakeSeaGrid() {
        std::vector<Vector2> corners;
        const float half = kSeaCells * kSeaCell * 0.5f;
        for (int z = 0; z <= kSeaCells; ++z) {
            for (int x = 0; x <= kSeaCells; ++x) {
                corners.emplace_back(static_cast<float>(x) * kSeaCell - half,
                                     static_cast<float>(z) * kSeaCell - half);
            }
        }
        std::vector<std::uint32_t> indices;
        // Corners per row, one more than the cells; stepping by this reaches the same x in the
        // next row.
        const auto row = static_cast<std::uint32_t>(kSeaCells + 1);
        for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(kSeaCells); ++z) {
            for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(kSeaCells); ++x) {
                // For the cell at x = 2, z = 1, a = 161 + 2 = 163, giving the triangles 163, 324,
                // 164 and 164, 324, 325, which share the diagonal 164 to 324.
                const std::uint32_t a = z * row + x;
                for (std::uint32_t i : {a, a + row, a + 1, a + 1, a + row, a + row + 1}) {
                    indices.push_back(i);
                }
            }
        }
        glGenVertexArrays(1, &seaGrid.vao);
        glGenBuffers(1, &seaGrid.vbo);
        glGenBuffers(1, &seaGrid.ebo);
        glBindVertexArray(seaGrid.vao);
        glBindBuffer(GL_ARRAY_BUFFER, seaGrid.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vector2)),
                     corners.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, seaGrid.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        seaGrid.indexCount = static_cast<GLsizei>(indices.size());
        glBindVertexArray(0);
    }
};

SceneRenderer::SceneRenderer() : SceneRenderer(Options{}) {}

SceneRenderer::SceneRenderer(Options options)
    : _options(std::move(options)),
      _settingsSeaColor(ParseSettingsSeaColor()),
      _gl(std::make_unique<Resources>()) {}

// Defaulted here because the unique_ptr can delete Resources only where that type is complete.
SceneRenderer::~SceneRenderer() = default;

// A sea material wins over the colour in the options, which wins over the settings. DrawSea asks
// each frame, so a change to the material's colour shows at once, while the settings are read only
// at construction.
Color SceneRenderer::SeaColor() const {
    if (_options.seaMaterial) {
        return _options.seaMaterial->GetColor();
    }
    return _options.seaColor.value_or(_settingsSeaColor);
}

// Takes the main camera, else the first of all cameras; null when there is none.
Camera* SceneRenderer::LiveCamera() {
    if (Camera* main = Camera::Main()) {
        return main;
    }
    const std::vector<Camera*>& all = Camera::AllCameras();
    return all.empty() ? nullptr : all.front();
}

void SceneRenderer::Render(int pixelWidth, int pixelHeight) {
    _drawCalls = 0;
    glViewport(0, 0, pixelWidth, pixelHeight);
    // A clear obeys the scissor box and the depth mask, so both are reset first; otherwise part of
    // the picture or the old depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Camera* camera = LiveCamera();
    const Color background = camera != nullptr ? camera->BackgroundColor() : kNoCameraBackground;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is still cleared, to kNoCameraBackground, and nothing is drawn.
    if (camera != nullptr) {
        DrawScene(*camera);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The error is fetched every frame but logged only the first time, so a lasting fault doesn't
    // flood the log.
    if (const GLenum fault = glGetError(); fault != GL_NO_ERROR && !_reportedGlError) {
        _reportedGlError = true;
        Log::Error("Renderer: OpenGL reported error " + std::to_string(fault));
    }
}

// Collect must run first, as every later step reads its lists. Things that cover what is behind
// them come first and fill the depth buffer; blended things follow and are tested against it.
void SceneRenderer::DrawScene(const Camera& camera) {
    _list.Collect(camera, static_cast<float>(Time::Elapsed()));
    UploadInstances();
    const Matrix4 view = camera.ViewMatrix();
    const Matrix4 projection = camera.ProjectionMatrix();
    const Matrix4 viewProjection = projection * view;
    const Vector3 eye = camera.GetTransform().Position();
    const Color fog = camera.BackgroundColor();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _gl->mesh.Use();
    SetMatrix(_gl->mesh, "uViewProjection", viewProjection);
    SetLighting(_gl->mesh, eye, fog);
    glUniform1f(_gl->mesh.Uniform("uAmbient"), kAmbient);
    // The value stays in the program between frames, and the sprites below leave it at 1.
    glUniform1i(_gl->mesh.Uniform("uUnlit"), 0);
    // Counts instances, not bytes, and follows the packing in UploadInstances. With 5 opaque, 3
    // transparent and 2 sprite instances, the transparent batches start at 5, the sprites at 8 and
    // the particles at 10.
    std::size_t offset = 0;
    DrawBatches(_list.Opaque(), offset);

    // Drawn while depth writes are still on, so the water hides blended things below its surface.
    if (_options.drawSea) {
        DrawSea(camera);
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces test depth but don't write it, so one doesn't cut out another that is drawn
    // after it.
    glDepthMask(GL_FALSE);
    // The sea may have switched programs. The uniforms set above are kept in the mesh program and
    // needn't be sent again.
    _gl->mesh.Use();
    DrawBatches(_list.Transparent(), offset);
    if (!_list.Sprites().empty()) {
        glUniform1i(_gl->mesh.Uniform("uUnlit"), 1);
        glBindVertexArray(_gl->quad.vao);
        DrawInstanced(static_cast<unsigned>(_gl->quad.indexCount), offset, _list.Sprites().size());
        offset += _list.Sprites().size();
    }
    // Lines have a buffer of their own and leave `offset` alone, so the particles still start
    // right after the sprites.
    if (!_list.Lines().empty()) {
        _gl->line.Use();
        SetMatrix(_gl->line, "uViewProjection", viewProjection);
        SetLighting(_gl->line, eye, fog);
        DrawLines();
    }
    if (!_list.Particles().empty()) {
        _gl->billboard.Use();
        // View and projection go in separately, because the shader adds the corner in view space,
        // between the two, to keep each dot facing the camera.
        SetMatrix(_gl->billboard, "uView", view);
        SetMatrix(_gl->billboard, "uProjection", projection);
        SetLighting(_gl->billboard, eye, fog);
        glBindVertexArray(_gl->quad.vao);
        DrawInstanced(static_cast<unsigned>(_gl->quad.indexCount), offset, _list.Particles().size());
    }
}

// Every instance of the frame goes up in one buffer, in drawing order, so each batch is a range.
void SceneRenderer::UploadInstances() {
    _staging.clear();
    for (const auto* batches : {&_list.Opaque(), &_list.Transparent()}) {
        for (const MeshBatch& batch : *batches) {
            _staging.insert(_staging.end(), batch.instances.begin(), batch.instances.end());
        }
    }
    _staging.insert(_staging.end(), _list.Sprites().begin(), _list.Sprites().end());
    _staging.insert(_staging.end(), _list.Particles().begin(), _list.Particles().end());
    glBindBuffer(GL_ARRAY_BUFFER, _gl->instances);
    const std::size_t bytes = _staging.size() * sizeof(DrawInstance);
    // Capacity is in bytes and at least doubles: from 1000, a need of 1200 gives 2000 and a need
    // of 5000 gives 5000. The new storage keeps the buffer's name, so the vertex arrays stay
    // valid; its old contents are lost, but the whole frame is written next anyway.
    if (bytes > _gl->instanceCapacity) {
        _gl->instanceCapacity = std::max(bytes, _gl->instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_gl->instanceCapacity), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _staging.data());
    }
}

// Moves `offset` past the instances it draws, so the next call carries on where this one stopped.
// Skipped batches are empty and had added nothing to the buffer.
void SceneRenderer::DrawBatches(const std::vector<MeshBatch>& batches, std::size_t& offset) {
    for (const MeshBatch& batch : batches) {
        if (batch.instances.empty()) {
            continue;
        }
        // Looks up by address, not by text: `batch.mesh` must point at the library's own key, and
        // any other pointer makes `at` throw.
        const GpuMesh& mesh = _gl->meshes.at(batch.mesh);
        glBindVertexArray(mesh.vao);
        DrawInstanced(static_cast<unsigned>(mesh.indexCount), offset, batch.instances.size());
        offset += batch.instances.size();
    }
}

// The mesh's vertex array must be bound already, because PointInstances changes the one that is
// bound. `offset` is in instances and becomes bytes here.
void SceneRenderer::DrawInstanced(unsigned indexCount, std::size_t offset, std::size_t count) {
    PointInstances(_gl->instances, offset * sizeof(DrawInstance));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++_drawCalls;
}

void SceneRenderer::DrawSea(const Camera& camera) {
    const Transform& view = camera.GetTransform();
    // The grid is centred where the view meets the water (not too far out), snapped to whole
    // cells so the facets stay put as the camera moves.
    Vector3 focus = view.Position();
    const Vector3 forward = view.Forward();
    // A level or rising view never meets the water ahead, and a forward.y near zero would blow up
    // the division; the grid then stays centred on the camera.
    if (forward.y < -1e-3f) {
        // From 10 above the water with forward.y = -0.5 the view meets it 20 along; with -0.05 it
        // would be 200, which is cut to 80.
        const float along = std::min((focus.y - _options.seaLevel) / -forward.y, kFogEnd * 0.5f);
        focus += forward * along;
    }
    // With cells of 2, a focus of 13.2 and one of 14.9 both give 14, so the corners sample the
    // waves at the same world positions.
    const Vector2 origin(std::round(focus.x / kSeaCell) * kSeaCell,
                         std::round(focus.z / kSeaCell) * kSeaCell);
    const Color sea = SeaColor();
    const Color fog = camera.BackgroundColor();
    _gl->sea.Use();
    SetMatrix(_gl->sea, "uViewProjection", camera.ProjectionMatrix() * camera.ViewMatrix());
    SetLighting(_gl->sea, view.Position(), fog);
    glUniform2f(_gl->sea.Uniform("uOrigin"), origin.x, origin.y);
    glUniform1f(_gl->sea.Uniform("uLevel"), _options.seaLevel);
    glUniform1f(_gl->sea.Uniform("uTime"), static_cast<float>(std::fmod(Time::Elapsed(), kSeaClockPeriod)));
    glUniform3f(_gl->sea.Uniform("uSeaColor"), sea.r, sea.g, sea.b);
    glBindVertexArray(_gl->seaGrid.vao);
    glDrawElements(GL_TRIANGLES, _gl->seaGrid.indexCount, GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
}

// Sends the frame's vertices afresh and draws them as triangles, three vertices each, so the list
// must already hold lines widened into triangles. Program, blending and depth state come from
// DrawScene.
void SceneRenderer::DrawLines() {
    const std::vector<LineVertex>& lines = _list.Lines();
    glBindVertexArray(_gl->lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, _gl->lineVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(LineVertex)), lines.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lines.size()));
    ++_drawCalls;
}

}  // namespace Engine
