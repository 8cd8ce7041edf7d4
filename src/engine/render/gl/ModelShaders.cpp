/*
 * Builds the programs that draw models, packs materials into the vectors they read, and sets their
 * light. One pair of sources yields every variant through defines: `ModelShaders::Use` picks the
 * variant for a space and an output, compiles it if needed, and sets the uniforms of the view and
 * the light on each call. `Recoloring` and `RevealCells` hold what the vertex shader fetches from
 * the instance table by fixed offsets, so their layout and the shader have to change together.
 */
#include "engine/render/gl/ModelShaders.h"

#include <fmt/format.h>

#include "engine/render/Lighting.h"
#include "engine/scene/Shared.h"

namespace engine::gl {
namespace {

// Light is decoded with this power here and encoded with its inverse in the vertex shader, so both
// take it from this constant.
constexpr float kGamma = 2.2f;
/// In shadow texels: how far a surface looks for its shadow off itself, and how far apart the samples lie.
constexpr float kShadowLift = 1.8f;
constexpr float kShadowBlur = 0.85f;
/// How wide the seam of a model being revealed is, in the world.
constexpr float kRevealSeam = 0.12f;

// All lighting is done per vertex, once in the sun and once in the shade; a fragment only chooses between the two.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 owner;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform mat4 worldToShadow;
uniform float shadowLift;
uniform vec3 towardsSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;

invariant gl_Position;
#if !DEPTH
out vec4 sunny;
#endif
#if SHADOWED
out vec3 shaded;
out vec3 shadowPoint;
#endif

#if PAINTED
uniform mat4 model;
out vec4 base;
out vec2 paintPlace;
#endif

#if REVEALED
out float height;
flat out vec4 reveal;
flat out vec4 unrevealed;
flat out vec4 seam;
#endif

#if POSED
uniform highp sampler2D table;
uniform int directory;

vec4 Cell(int index) {
    return texelFetch(table, ivec2(index & (TABLE_WIDTH - 1), index / TABLE_WIDTH), 0);
}
#endif

void main() {
    vec3 point = position;
    vec3 facing = normal;
    vec4 albedo = color;
    float glow = 0.0;

#if POSED
    ivec2 ids = ivec2(owner * 65535.0 + 0.5);
    ivec2 entry = ivec2(Cell(directory + ids.x).xy);
    int instance = entry.x + gl_InstanceID * entry.y;
    int part = instance + MATERIAL_CELLS + 3 * ids.y;
    mat3x4 pose = mat3x4(Cell(part), Cell(part + 1), Cell(part + 2));
    point = vec4(position, 1.0) * pose;
    facing = vec4(normal, 0.0) * pose;
    facing *= inversesqrt(max(dot(facing, facing), 1e-12));
    vec4 addend = Cell(instance + 1);
    albedo = color * Cell(instance) + vec4(addend.rgb, 0.0);
    glow = addend.a;
#endif
#if REVEALED
    height = point.y;
    reveal = Cell(instance + 2);
    unrevealed = Cell(instance + 3);
    seam = Cell(instance + 4);
#endif

    // A painted surface's colour is known only where its texture is read, so the light alone is passed on.
    vec3 tone = albedo.rgb;
#if PAINTED
    point = (model * vec4(position, 1.0)).xyz;
    facing = normalize(mat3(model) * normal);
    paintPlace = owner;
    base = albedo;
    tone = vec3(1.0);
#endif

#if RIM
    // Sunk behind its model, though never into the ground, a rim shows only around the silhouette.
    const float kSinking = 1.1, kClearance = 0.06;
    point += facing * glow;
    vec3 away = normalize(point - eye);
    point += away * min(kSinking, (point.y - kClearance) / max(-away.y, 0.1));
    sunny = vec4(albedo.rgb, 1.0);
#elif SILHOUETTE
    sunny = albedo;
#elif !DEPTH
    // Colours stay in sRGB: encoding the light instead comes to the same as lighting in linear space.
    vec3 ambient = mix(groundLight, skyLight, 0.5 + 0.5 * facing.y);
    vec3 full = ambient + sunLight * max(dot(facing, towardsSun), 0.0);
    sunny = vec4(tone * mix(pow(full, vec3(1.0 / GAMMA)), vec3(1.0), glow), albedo.a);
#endif
#if SHADOWED
    shaded = tone * mix(pow(ambient, vec3(1.0 / GAMMA)), vec3(1.0), glow);
    shadowPoint = (worldToShadow * vec4(point + facing * shadowLift, 1.0)).xyz;
#endif
    gl_Position = viewProjection * vec4(point, 1.0);
}
)";

// Three shadow samples lie on a triangle around the point and their mean blends shade into sun, so
// two lit samples give two thirds of the sun. A revealing model is then coloured by height: built
// up to 2 with a seam of 0.12, a point at 2.5 gets the covering colour, one at 1.95 the seam's,
// and one at 1.5 stays as lit. The alphas of those colours say how strongly they cover; the pixel
// keeps its own opacity.
constexpr std::string_view kFragmentShader = R"(
#if DEPTH
void main() {}
#else
in vec4 sunny;
out vec4 pixel;

#if PAINTED
in vec4 base;
in vec2 paintPlace;
uniform sampler2D paint;

vec3 Surface() {
    vec4 paintHere = texture(paint, paintPlace);
    return mix(base.rgb, paintHere.rgb, paintHere.a);
}
#else
vec3 Surface() {
    return vec3(1.0);
}
#endif

#if REVEALED
in float height;
flat in vec4 reveal;
flat in vec4 unrevealed;
flat in vec4 seam;

vec4 Revealed(vec4 lit) {
    float above = height - reveal.x;
    if (above > 0.0) return vec4(mix(lit.rgb, unrevealed.rgb, unrevealed.a), lit.a);
    if (above > -reveal.y) return vec4(mix(lit.rgb, seam.rgb, seam.a), lit.a);
    return lit;
}
#else
vec4 Revealed(vec4 lit) {
    return lit;
}
#endif

#if SHADOWED
in vec3 shaded;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur;

float Sunshine(float x, float y) {
    return textureLod(shadowMap, shadowPoint + vec3(x, y, 0.0) * shadowBlur, 0.0);
}

void main() {
    float sunshine = Sunshine(0.0, 1.0) + Sunshine(-0.87, -0.5) + Sunshine(0.87, -0.5);
    pixel = Revealed(vec4(mix(shaded, sunny.rgb, sunshine / 3.0) * Surface(), sunny.a));
}
#else
void main() {
    pixel = Revealed(vec4(sunny.rgb * Surface(), sunny.a));
}
#endif
#endif
)";

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

// Strength scales the decoded light, not the sRGB value. A channel of 0.5 decodes to about 0.218;
// at strength 2 that is 0.435, which the shader encodes as about 0.69 rather than 1.
Vec3 LinearLight(Color color, float strength) {
    return glm::pow(Channels(color), Vec3(kGamma)) * strength;
}

}  // namespace

ModelVertex ModelVertex::From(const Vertex& vertex) {
    // The components must lie within -1 to 1 to fit a signed byte. Fractions are cut off: 0.5
    // becomes 63, which the shader reads as about 0.496. The owner stays 0 until `ModelPool::Find`
    // fills it in.
    const Vec3 normal = vertex.normal * 127.f;
    return {vertex.position, {std::int8_t(normal.x), std::int8_t(normal.y), std::int8_t(normal.z)}, vertex.color};
}

// The order of the list has to match the locations in the vertex shader. The last input reads
// `model` and `part` as one pair, so they must stay next to each other. They arrive divided by
// 65535, and the shader multiplies and rounds to get the ids back.
ModelGeometry::ModelGeometry(GLenum usage)
    : Geometry(sizeof(ModelVertex),
               {{3, GL_FLOAT, offsetof(ModelVertex, position)},
                {4, GL_BYTE, offsetof(ModelVertex, normal)},
                {4, GL_UNSIGNED_BYTE, offsetof(ModelVertex, color)},
                {2, GL_UNSIGNED_SHORT, offsetof(ModelVertex, model)}},
               usage) {}

void ModelGeometry::Set(const ModelMesh& mesh) {
    SetVertices(mesh.vertices.data(), mesh.vertices.size());
    SetIndices(mesh.indices);
}

// Folds three layers into one multiply and one add: the tint multiplies, the paint covers that by
// its alpha, and the flash covers the result. For a colour of 0.8, a white tint, paint 0.2 at
// alpha 0.5 and flash 1 at alpha 0.5, the factor is 0.25 and the addend 0.05 + 0.5, giving 0.75. A
// flash also takes away light and shadow as far as it covers.
Recoloring::Recoloring(const Material& material) {
    const float unpainted = 1 - material.paint.a;
    const float unflashed = 1 - material.flash.a;
    factor = {Channels(material.tint) * unpainted * unflashed, material.opacity * material.tint.a};
    addend = {Channels(material.paint) * material.paint.a * unflashed + Channels(material.flash) * material.flash.a,
              material.unlit ? 1 : material.flash.a};
}

// The shader reads these three at offsets 2, 3 and 4 of an instance, right after the two cells of
// `Recoloring`.
RevealCells::RevealCells(const Material& material)
    : height(material.revealHeight, kRevealSeam, 0, 0),
      unrevealed(Channels(material.unrevealed), material.unrevealed.a),
      seam(Channels(material.seam), material.seam.a) {}

// One translucent corner is enough. `firstIndex` is the place of the triangle's first corner in
// the index list, not a triangle number.
bool IsGlass(const Mesh& mesh, std::size_t firstIndex) {
    const auto isClear = [&](int corner) { return mesh.vertices[mesh.indices[firstIndex + corner]].color.a < 255; };
    return isClear(0) || isClear(1) || isClear(2);
}

const Program& ModelShaders::Use(Space space, Output output) {
    const bool isShadowed = shadowMap && output == Output::Color;
    // Each mix of output, space and shadow has its own slot: colour for `Part` with shadows is (1
    // * 4 + 1) * 2 + 1 = 11. Setting or removing the shadow map thus switches programs without
    // compiling again.
    std::unique_ptr<Program>& program = _programs.at((int(output) * kSpaces + int(space)) * 2 + isShadowed);
    if (!program) {
        // Flags are written as 0 or 1 because the sources test them with `#if`. `MATERIAL_CELLS`
        // is 5 for revealing models and 2 otherwise, and has to agree with what
        // `InstanceBatch::Write` puts before the matrices. The table's width must be a power of
        // two, since the shader masks with the width less one.
        const std::string defines = fmt::format(
            "#define POSED {:d}\n#define PAINTED {:d}\n#define DEPTH {:d}\n#define RIM {:d}\n#define SILHOUETTE "
            "{:d}\n#define SHADOWED {:d}\n#define REVEALED {:d}\n#define MATERIAL_CELLS {}\n"
            "#define TABLE_WIDTH {}\n#define GAMMA {}",
            space == Space::Part || space == Space::Revealed, space == Space::Painted, output == Output::Depth,
            output == Output::Rim, output == Output::Silhouette, isShadowed, space == Space::Revealed,
            space == Space::Revealed ? 2 + RevealCells::kCount : 2, kTableWidth, kGamma);
        // If compiling throws, the slot stays empty and the next use tries again.
        program = std::make_unique<Program>(kVertexShader, kFragmentShader, defines);
    }
    // Uniforms belong to a program and the view may have changed since its last use, so they are
    // set every time, after the program is made current.
    program->Use();
    program->Set("viewProjection", viewProjection);
    program->Set("eye", eye);
    program->Set("table", kTableUnit);
    if (output == Output::Color) SetLight(*program);
    return *program;
}

void ModelShaders::SetLight(const Program& program) const {
    const Lighting& light = Shared<Lighting>();
    program.Set("towardsSun", Normalized(light.towardsSun));
    program.Set("sunLight", LinearLight(light.sun, light.sunStrength));
    program.Set("skyLight", LinearLight(light.sky, light.ambientStrength));
    program.Set("groundLight", LinearLight(light.ground, light.ambientStrength));
    // `Use` has then picked a variant without shadow inputs.
    if (!shadowMap) return;
    shadowMap->Bind(kShadowUnit);
    program.Set("shadowMap", kShadowUnit);
    program.Set("worldToShadow", worldToShadow);
    // Turns texels into world units: with texels of 0.05, a surface looks 0.09 along its normal.
    program.Set("shadowLift", kShadowLift * shadowTexel);
    // Turns texels into texture coordinates: 0.85 / 2048 for a map 2048 wide. The width serves
    // both directions, so the map is expected to be square.
    program.Set("shadowBlur", kShadowBlur / shadowMap->Size().x);
}

}  // namespace engine::gl
