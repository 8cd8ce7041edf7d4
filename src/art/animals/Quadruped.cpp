/*
 * Assembles four-legged animals from a table of measures and the drawing methods of the derived
 * classes. `Build` scales the whole for the young, then lays out trunk, legs, head and tail as
 * separately movable pieces and calls the derived class to fill them; a portrait takes the head
 * alone. Joints keep the animal's coordinates and only name the point to turn about, whereas parts
 * start afresh at their own place. That is why a trunk is drawn at its centre, but a leg is
 * measured from the hip.
 */
#include "art/animals/Quadruped.h"

#include <cmath>

#include "art/Portrait.h"

namespace art {
namespace {

// Comes on top of `kYoungScale`, so a young head is 0.6 * 1.25 = 0.75 of a grown one.
constexpr float kYoungHeadScale = 1.25f;
// Degrees from one tuft to the next. No small number of such steps makes whole turns, so the tufts
// do not line up in columns.
constexpr float kGoldenAngle = 137.5f;

/// In the order of `Species`.
constexpr Physique kPhysiques[] = {
    {.center = {0, 0.82f, 0},
     .trunk = {0.56f, 0.5f, 0.83f},
     .hip = {0.29f, 0.55f, 0.42f},
     .legRadius = 0.135f,
     .neck = {0, 0.9f, 0.5f},
     .head = {0, 1.2f, 0.8f},
     .tail = {0, 1.05f, -0.7f},
     .throat = {0, 0.72f, 0.8f},
     .height = 1.85f,
     .grazingPitch = 62},
    {.center = {0, 1.05f, 0},
     .trunk = {0.44f, 0.42f, 0.8f},
     .hip = {0.24f, 0.85f, 0.46f},
     .legRadius = 0.115f,
     .neck = {0, 1.12f, 0.45f},
     .head = {0, 1.88f, 0.82f},
     .tail = {0, 1.22f, -0.7f},
     .throat = {0, 1.5f, 0.86f},
     .height = 2.45f,
     .grazingPitch = 68},
    {.center = {0, 0.64f, 0},
     .trunk = {0.36f, 0.32f, 0.48f},
     .hip = {0.19f, 0.44f, 0.25f},
     .legRadius = 0.075f,
     .neck = {0, 0.65f, 0.35f},
     .head = {0, 0.87f, 0.6f},
     .tail = {0, 0.74f, -0.44f},
     .throat = {0, 0.6f, 0.56f},
     .height = 1.25f,
     .grazingPitch = 62},
    {.center = {0, 0.85f, -0.1f},
     .trunk = {0.52f, 0.5f, 0.85f},
     .hip = {0.32f, 0.55f, 0.48f},
     .legRadius = 0.15f,
     .neck = {0, 1, 0.6f},
     .head = {0, 1.04f, 0.98f},
     .tail = {0, 1.05f, -0.85f},
     .throat = {0, 0.68f, 0.85f},
     .height = 1.95f,
     .grazingPitch = 42},
    {.center = {0, 0.6f, 0},
     .trunk = {0.46f, 0.42f, 0.72f},
     .hip = {0.25f, 0.3f, 0.4f},
     .legRadius = 0.1f,
     .neck = {0, 0.7f, 0.5f},
     .head = {0, 0.76f, 0.84f},
     .tail = {0, 0.74f, -0.7f},
     .throat = {0, 0.5f, 0.76f},
     .height = 1.2f,
     .grazingPitch = 34},
    {.center = {0, 0.95f, 0},
     .trunk = {0.4f, 0.38f, 0.72f},
     .hip = {0.22f, 0.75f, 0.42f},
     .legRadius = 0.1f,
     .neck = {0, 1.02f, 0.42f},
     .head = {0, 1.62f, 0.74f},
     .tail = {0, 1.12f, -0.66f},
     .throat = {0, 1.32f, 0.78f},
     .height = 2.3f,
     .grazingPitch = 64},
    {.center = {0, 0.88f, 0},
     .trunk = {0.58f, 0.56f, 0.86f},
     .hip = {0.32f, 0.52f, 0.46f},
     .legRadius = 0.17f,
     .neck = {0, 1.02f, 0.58f},
     .head = {0, 1.12f, 0.98f},
     .tail = {0, 1.0f, -0.82f},
     .throat = {0, 0.82f, 0.92f},
     .height = 1.85f,
     .grazingPitch = 40},
};

}  // namespace

// The reference points into a constant table, so a `Quadruped` can hold on to it for as long as it
// lives.
const Physique& PhysiqueOf(Species species) {
    return kPhysiques[int(species)];
}

ModelRef Quadruped::Build(std::string_view name) const {
    return BuildModel(name, [&](ModelBuilder& m) {
        // Scaling about the origin keeps the feet on the ground. The marker shrinks too: a height
        // of 1.85 puts it at (1.85 + 0.2) * 0.6 = 1.23 for the young.
        m.Group(At().Scale(IsYoung() ? kYoungScale : 1), [&] {
            m.Joint("Body", _physique.center, [&] { DrawBody(m); });
            m.Marker("Overhead", At(0, _physique.height + 0.2f, _physique.neck.z));
        });
    });
}

ModelRef Quadruped::BuildPortrait(const std::string& name) const {
    // Calls `DrawHead` directly, so the neck, the enlarged young head and the tilt of `DrawBody`
    // are all left out.
    return art::BuildPortrait(name, [&](ModelBuilder& m) { DrawHead(m); });
}

void Quadruped::DrawEars(ModelBuilder& m, const Place& root, ModelBuilder::Drawing<> ear) {
    m.Mirrored([&] { m.Part("Ear", root, ear); });
}

void Quadruped::DrawTufts(ModelBuilder& m, std::array<Color, 2> colors, Vec3 center, Vec3 radii, int count, float size,
                          float lowest) {
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cut equal areas from a sphere, hence the even spread. For 30 tufts
        // and a `lowest` of -0.7 the heights run from 0.983 to -0.66. A `lowest` under -1 could
        // leave the range of `acos`.
        const float height = Lerp(1.0f, lowest, (float(i) + 0.3f) / float(count));
        const Place outwards = At().Pitch(glm::degrees(std::acos(height))).Yaw(float(i) * kGoldenAngle);
        const Vec3 position = center + Euler(outwards.angles) * kUp * radii;
        // The comparison serves as an index of 0 or 1: tufts 0, 3, 6 and so on take the second
        // colour, the others the first.
        m.Dome(colors[i % 3 == 0], Vec3(size), {position, outwards.angles}, 7);
    }
}

void Quadruped::DrawBody(ModelBuilder& m) const {
    const Physique& p = _physique;
    m.Joint("Trunk", p.center, [&] { DrawTrunk(m); });
    m.HiddenPart("Belly", At(p.center - kUp * p.trunk.y * 0.3f),
                 [&] { m.Sphere(_hide.body, p.trunk * Vec3(1.42f, 1, 0.68f), At(), 10); });
    m.Mirrored([&] {
        m.Part("Foreleg", At(p.hip), [&] { DrawLeg(m); });
        // The hind hips mirror the front ones about z = 0, not about the trunk's centre, which may
        // lie off it.
        m.Part("Hindleg", At(p.hip * Vec3(1, 1, -1)), [&] { DrawLeg(m); });
    });
    m.Joint("Head", p.neck, [&] {
        DrawNeck(m);
        const Place head = IsYoung() ? At(p.head + kUp * 0.08f).Scale(kYoungHeadScale) : At(p.head);
        m.Group(head.Pitch(-8), [&] { DrawHead(m); });
    });
    m.Joint("Tail", p.tail, [&] { DrawTail(m); });
    m.Marker("Rope", At(p.throat));
    DrawTack(m);
}

// Heights count from the hip, so the ground is at -hip.y. With a hip at 0.55 and a radius of
// 0.135, the hoof ends at -0.422 and a sock at -0.252; without socks the leg itself reaches the
// hoof.
void Quadruped::DrawLeg(ModelBuilder& m) const {
    constexpr LatheStyle kLeg{.sides = 8};
    const float r = _physique.legRadius;
    const float ground = -_physique.hip.y;
    const float hoof = ground + r * 0.95f;
    const float sock = _hide.socks ? hoof + 0.17f : hoof;
    m.Lathe(_hide.legs, {{r * 0.92f, sock}, {r * 1.22f, 0}, {r * 0.6f, r * 1.8f}}, At(), kLeg);
    if (_hide.socks) m.Lathe(*_hide.socks, {{r * 0.98f, hoof}, {r * 0.92f, sock}}, At(), kLeg);
    // Starting at radius 0 closes the sole, and the extra 0.005 overlaps the leg or sock above so
    // that no gap shows.
    m.Lathe(_hide.hooves, {{0, ground}, {r * 1.14f, ground}, {r * 0.92f, hoof + 0.005f}}, At(), kLeg);
}

}  // namespace art
