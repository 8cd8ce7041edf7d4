/*
 * Draws a model into a small picture on the CPU. The shown parts are merged into one mesh with
 * light baked into its vertex colours, fitted to a square of samples larger than the icon, and
 * filled triangle by triangle against a depth buffer. The ink line is then spread around whatever
 * was covered, and blocks of samples are averaged into pixels. A sample's alpha tells all later
 * steps whether something was drawn there.
 */
#include "engine/model/Icon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Lighting.h"

namespace engine {
namespace {

constexpr float kGamma = 2.2f;
constexpr float kMargin = 0.015f;
constexpr float kFar = 1e30f;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

Vec3 Linear(Color color) {
    return glm::pow(Channels(color), Vec3(kGamma));
}

/// What is drawn of a model, in the eye's space: x right, y up, z away.
Mesh LitMesh(const Model& model, const IconView& view) {
    constexpr Lighting kDay;
    const Vec3 sun = Linear(kDay.sun) * kDay.sunStrength;
    const Vec3 sky = Linear(kDay.sky) * kDay.ambientStrength;
    const Vec3 ground = Linear(kDay.ground) * kDay.ambientStrength;
    const Mat4 tilt = glm::mat4_cast(Euler({-view.pitch, 0, 0}));

    Mesh lit;
    for (int part = 0; part < int(model.parts.size()); ++part) {
        if (!model.IsShownAtRest(part)) continue;
        const Mesh& mesh = model.parts[part].mesh;
        const Mat4 toWorld = glm::mat4_cast(Yaw(view.yaw)) * model.RestMatrix(part);
        const Mat4 toEye = tilt * toWorld;
        // Indices move up by the number of vertices merged so far, so this has to run before the
        // part's own vertices are added. After a part with 24 vertices, index 0 of the next
        // becomes 24.
        for (std::uint32_t index : mesh.indices) lit.indices.push_back(std::uint32_t(lit.vertices.size()) + index);
        for (const Vertex& vertex : mesh.vertices) {
            // The normal is turned without the tilt, as sky, ground and sun are fixed in the
            // world; only positions go into the eye's space.
            const Vec3 normal = Normalized(glm::mat3(toWorld) * vertex.normal);
            const Vec3 light =
                glm::mix(ground, sky, normal.y * 0.5f + 0.5f) + sun * std::max(0.0f, glm::dot(normal, kDay.towardsSun));
            // Light is summed in linear space. Raising it to 1 / gamma and multiplying the stored
            // colour equals decoding the colour, lighting it and encoding again.
            const Vec3 shade = Channels(Unpack(vertex.color)) * glm::pow(light, Vec3(1 / kGamma));
            lit.vertices.push_back({Vec3(toEye * Vec4(vertex.position, 1)), normal, Pack({shade.r, shade.g, shade.b})});
        }
    }
    return lit;
}

/// Centres the mesh on a square of samples, whose rows run downwards.
void FitToSquare(Mesh& mesh, float side, float border) {
    const Bounds bounds = mesh.ComputeBounds();
    // The larger extent decides, so the proportions stay. The tiny minimum avoids dividing by zero
    // when there is neither width nor height.
    const float scale = (side - 2 * border) / std::max({bounds.Size().x, bounds.Size().y, 1e-6f});
    const Vec3 center = bounds.Center();
    for (Vertex& vertex : mesh.vertices) {
        // Height is mirrored because rows run downwards, which also reverses the turning sense
        // that `FillTriangle` tests. Depth keeps its scale, as it is only compared.
        vertex.position = (vertex.position - center) * Vec3(scale, -scale, 1) + Vec3(side / 2, side / 2, 0);
    }
}

void FillTriangle(Bitmap& samples, std::vector<float>& depths, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 origin = a.position;
    const Vec3 ab = b.position - origin;
    const Vec3 ac = c.position - origin;
    // Twice the signed area. Triangles turned away come out negative and those seen edge-on zero;
    // skipping both also protects the divisions below.
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (area <= 0) return;

    const Vec3 low = glm::min(origin, glm::min(b.position, c.position));
    const Vec3 high = glm::max(origin, glm::max(b.position, c.position));
    const Vec3 base{a.color.r, a.color.g, a.color.b};
    const Vec3 towardsB = Vec3(b.color.r, b.color.g, b.color.b) - base;
    const Vec3 towardsC = Vec3(c.color.r, c.color.g, c.color.b) - base;
    const int right = std::min(int(high.x), samples.width - 1);
    const int bottom = std::min(int(high.y), samples.height - 1);
    constexpr float kOverlap = 1e-4f;  // Leaves no cracks between neighbours.

    for (int y = std::max(int(low.y), 0); y <= bottom; ++y) {
        for (int x = std::max(int(low.x), 0); x <= right; ++x) {
            const float dx = float(x) + 0.5f - origin.x;
            const float dy = float(y) + 0.5f - origin.y;
            // `u` and `v` are the weights of b and c at the sample's centre, and a has the rest.
            // With a (0, 0), b (4, 0) and c (0, 4) the area is 16, and the first sample at (0.5,
            // 0.5) gets 0.125 for each.
            const float u = (dx * ac.y - dy * ac.x) / area;
            const float v = (dy * ab.x - dx * ab.y) / area;
            if (u < -kOverlap || v < -kOverlap || u + v > 1 + kOverlap) continue;
            const float depth = origin.z + u * ab.z + v * ac.z;
            float& nearest = depths[std::size_t(y) * samples.width + x];
            if (depth >= nearest) continue;
            nearest = depth;
            // The half makes the cut to whole bytes below round to the nearest.
            const Vec3 color = base + towardsB * u + towardsC * v + 0.5f;
            samples.At(x, y) = {std::uint8_t(color.r), std::uint8_t(color.g), std::uint8_t(color.b), 255};
        }
    }
}

/// Inks the clear samples within `width` of a drawn one. Distances spread in one sweep down and one back up.
void InkAround(Bitmap& samples, float width, Color8 ink) {
    const int side = samples.width;
    std::vector<float> distances(samples.pixels.size());
    for (std::size_t i = 0; i < distances.size(); ++i) distances[i] = samples.pixels[i].a ? 0 : kFar;

    for (int step : {1, -1}) {
        const int start = step > 0 ? 1 : side - 2;
        // The outermost samples are skipped, since each step reads neighbours on both sides.
        for (int y = start; y > 0 && y < side - 1; y += step) {
            float* row = distances.data() + y * side;
            const float* previous = row - step * side;
            for (int x = start; x > 0 && x < side - 1; x += step) {
                // Steps cost 0.96 straight and 1.36 diagonally, close to true distance: two across
                // and one down gives 2.32 instead of 2.24. `row[x - step]` was already updated in
                // this sweep, so distances run along the row.
                const float straight = std::min(row[x - step], previous[x]) + 0.96f;
                const float diagonal = std::min(previous[x - 1], previous[x + 1]) + 1.36f;
                row[x] = std::min(row[x], std::min(straight, diagonal));
            }
        }
    }
    for (std::size_t i = 0; i < distances.size(); ++i) {
        // Drawn samples have distance 0 and keep their colour.
        if (distances[i] > 0 && distances[i] <= width) samples.pixels[i] = ink;
    }
}

Color8 Average(const Bitmap& samples, int left, int top, int span, Color8 clear) {
    glm::ivec3 sum{0};
    int covered = 0;
    for (int y = top; y < top + span; ++y) {
        for (int x = left; x < left + span; ++x) {
            const Color8 sample = samples.At(x, y);
            if (!sample.a) continue;
            sum += glm::ivec3(sample.r, sample.g, sample.b);
            ++covered;
        }
    }
    if (!covered) return clear;
    // Colour is averaged over covered samples only, and coverage goes into alpha: 6 of 9 samples
    // give 255 * 6 / 9 = 170.
    sum /= covered;
    return {std::uint8_t(sum.r), std::uint8_t(sum.g), std::uint8_t(sum.b), std::uint8_t(255 * covered / (span * span))};
}

}  // namespace

Bitmap RenderIcon(const Model& model, int size, const IconView& view) {
    // Small icons get 9 samples per pixel, larger ones 4: size 64 is drawn at 192, size 256 at
    // 512.
    const int span = size < 128 ? 3 : 2;
    const int side = size * span;
    Mesh mesh = LitMesh(model, view);
    // The border has room for the ink as well as the margin. At 192 samples and the default
    // outline it is about 8 on each side.
    FitToSquare(mesh, float(side), float(side) * (view.outline + kMargin));

    Bitmap samples(side, side);
    std::vector<float> depths(samples.pixels.size(), kFar);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        FillTriangle(samples, depths, mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                     mesh.vertices[mesh.indices[i + 2]]);
    }
    if (view.outline > 0) InkAround(samples, float(side) * view.outline, Pack(view.ink));

    // Clear pixels keep the ink's colour, so that a filtered edge does not darken.
    const Color8 clear = Pack(view.ink.WithAlpha(0));
    Bitmap icon(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) icon.At(x, y) = Average(samples, x * span, y * span, span, clear);
    }
    return icon;
}

}  // namespace engine
