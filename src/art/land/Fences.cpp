/*
 * Builds a fence as one model along a line of corners. FenceModel cuts each side into equal spans,
 * sets a leaning post at the start of each and has the style's own function fill the gap. LookOf
 * ties a style to its colour, height and filling, and ThicknessOf reads its post height from there
 * too, so the reported width follows the posts that are drawn.
 */
#include "art/land/Fences.h"

#include <algorithm>
#include <cmath>

#include "art/buildings/BuildingKit.h"

namespace art {
namespace {

// The length aimed at. A side is cut into a whole number of equal spans, so a side of 4 gets
// round(2.58) = 3 spans of 1.33, and a side of 0.5 still gets one.
constexpr float kSpan = 1.55f;
constexpr float kStoneWidth = 0.38f;
constexpr float kStoneTurn = 6;
/// Degrees a post may lean either way, forwards and sideways.
constexpr float kPostLean = 2.5f;
/// How much taller than its fence a post may stand.
constexpr float kPostExtra = 0.1f;

// A span is drawn about its middle, along z.

void Rails(ModelBuilder& m, Color color, float height, float length) {
    for (const float share : {0.36f, 0.74f}) {
        m.Box(color, {0.09f, 0.16f * height, length}, At(0, share * height, 0).Pitch(m.Rng().Range(-2.f, 2.f)), 0);
    }
}

void Pickets(ModelBuilder& m, float length) {
    // Drawn in x and y, then turned by 90 degrees so that its width runs along the fence.
    const Outline picket{{-0.1f, 0.06f}, {0.1f, 0.06f}, {0.1f, 0.72f}, {0, 0.86f}, {-0.1f, 0.72f}};
    Rails(m, kCream, 0.8f, length);
    for (const float share : {-0.27f, 0.f, 0.27f}) m.Extrude(kMilk, picket, 0.13f, At(0, 0, share * length).Yaw(90));
}

void Logs(ModelBuilder& m, float length) {
    for (const float y : {0.35f, 0.75f}) {
        // One end rises by as much as the other drops, so the middle of the log keeps its height.
        const float sag = m.Rng().Range(-0.06f, 0.06f);
        m.Rod(kWoodWarm, {0, y + sag, -length / 2}, {0, y - sag, length / 2}, 0.09f, 5);
    }
}

void Stones(ModelBuilder& m, float length) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 size{kStoneWidth, m.Rng().Range(0.45f, 0.62f), length / 3};
        m.Box(i % 2 ? kStone : kStoneLight, size,
              At(0, size.y / 2, float(i - 1) * size.z).Yaw(m.Rng().Range(-kStoneTurn, kStoneTurn)), 0.09f);
    }
}

struct FenceLook {
    Color posts;
    float height;
    // A plain function pointer, so the lambdas in LookOf can't capture. Each repeats its rail
    // height, which has to change together with `height`.
    void (*span)(ModelBuilder&, float length);
};

FenceLook LookOf(FenceStyle style) {
    switch (style) {
        case FenceStyle::White:
            return {kMilk, 1.15f, [](ModelBuilder& m, float length) { Rails(m, kCream, 1.15f, length); }};
        case FenceStyle::Low:
            return {kMilk, 0.75f, [](ModelBuilder& m, float length) { Rails(m, kCream, 0.75f, length); }};
        case FenceStyle::Picket: return {kMilk, 0.95f, Pickets};
        case FenceStyle::Log: return {kWoodDark, 1.05f, Logs};
        case FenceStyle::Stone: return {kStone, 0.72f, Stones};
        case FenceStyle::Ranch: break;
    }
    return {kWood, 1.05f, [](ModelBuilder& m, float length) { Rails(m, kWoodLight, 1.05f, length); }};
}

/// Square to its rails, so that it stands no wider than they run.
void DrawLeaningPost(ModelBuilder& m, const FenceLook& look, Vec2 at, Vec2 along) {
    const Place place = At(OnGround(at))
                            .Yaw(HeadingOf(along))
                            .Pitch(m.Rng().Range(-kPostLean, kPostLean))
                            .Roll(m.Rng().Range(-kPostLean, kPostLean));
    DrawPost(m, look.height + m.Rng().Range(0.f, kPostExtra), place, look.posts, kFenceThickness);
}

}  // namespace

// For Stone the wall decides: 0.38 * cos 6 + 0.52 * sin 6 is about 0.43, against 0.31 for its
// posts.
float ThicknessOf(FenceStyle style) {
    // The top of the tallest post, leaning as far as it may either way.
    const float post = kFenceThickness + 2 * (LookOf(style).height + kPostExtra) * std::sin(glm::radians(kPostLean));
    if (style != FenceStyle::Stone) return post;
    // A stone a third of a span long, turned as far as it may be.
    const float stone = kSpan / 3;
    const float turn = glm::radians(kStoneTurn);
    return std::max(post, kStoneWidth * std::cos(turn) + stone * std::sin(turn));
}

ModelRef FenceModel(const Polyline& corners, FenceStyle style) {
    const FenceLook look = LookOf(style);
    return BuildModel(NameOf(style) + "Fence", [&](ModelBuilder& m) {
        for (std::size_t corner = 0; corner + 1 < corners.size(); ++corner) {
            const Vec2 side = corners[corner + 1] - corners[corner];
            const int spans = std::max(1, int(std::lround(glm::length(side) / kSpan)));
            const Vec2 step = side / float(spans);
            for (int i = 0; i < spans; ++i) {
                const Vec2 start = corners[corner] + step * float(i);
                DrawLeaningPost(m, look, start, step);
                // The span functions draw about zero along z, so the group brings that to the
                // middle of the span and turns it along the side.
                m.Group(At(OnGround(start + step / 2.f)).Yaw(HeadingOf(step)),
                        [&] { look.span(m, glm::length(step)); });
            }
        }
        // A side leaves its far post to the next side, so an open line still lacks its last one. A
        // closed line ends where its first post stands.
        if (corners.size() > 1 && corners.front() != corners.back()) {
            DrawLeaningPost(m, look, corners.back(), corners.back() - corners[corners.size() - 2]);
        }
    });
}

}  // namespace art
