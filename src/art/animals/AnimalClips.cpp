/*
 * Composes the movements of four-legged animals and birds by chaining tracks on parts that are
 * addressed by name. AnimalClips works out size, belly height and grazing pitch once, from species
 * and age, and its methods scale their times and lifts by these; the bird clips are free functions
 * with fixed numbers. Richer clips grow out of simpler ones, so a change to Alive(), Lie() or the
 * birds' Idle() reaches those built on it.
 */
#include "art/animals/AnimalClips.h"

#include "art/animals/Quadruped.h"

namespace art {
namespace {

/// Breath, a swishing tail and a flick of each ear.
Clip Alive(float seconds, float breaths) {
    // Key times are fractions of the loop: at 6 seconds the first ear flick, from 0.2 to 0.28,
    // lasts 0.48 s. The tail gets one swing more than there are breaths, so the two don't move in
    // step.
    return Clip::Loop(seconds)
        .Pulse("Trunk", {0.025f, 0.02f, 0}, 0, breaths)
        .Swing("Tail", {0, 14, 18}, 0, breaths + 1)
        .Rotate("EarRight", {{0.2f, kZero}, {0.23f, {0, 15, 28}}, {0.28f, kZero}})
        .Rotate("EarLeft", {{0.66f, kZero}, {0.69f, {0, -15, -28}}, {0.74f, kZero}});
}

Clip FloppingEars(float degrees, float cycles) {
    return Clip::Loop(1)
        .Swing("EarRight", {0, 0, degrees}, 0.1f, cycles)
        .Swing("EarLeft", {0, 0, -degrees}, 0.1f, cycles);
}

}  // namespace

AnimalClips::AnimalClips(Species species, Age age) : _size(age == Age::Young ? kYoungScale : 1) {
    const Physique& physique = PhysiqueOf(species);
    // A centre at 1.0 and a trunk.y of 0.5 give an adult 1.0 - 0.46 = 0.54. Lie() lowers the body
    // by this, and _size fits it to the young.
    _bellyHeight = (physique.center.y - physique.trunk.y * 0.92f) * _size;
    _grazingPitch = physique.grazingPitch;
}

Clip AnimalClips::Idle() const {
    return Alive(6 * _size, 3)
        .Bob("Body", kUp * 0.008f * _size, 0, 3)
        .Swing("Head", {2.5f, 0, 0}, -0.15f, 3)
        .Rotate("Head", {{0.1f, kZero},
                         {0.2f, {0, 18, -5}},
                         {0.4f, {0, 18, -5}},
                         {0.55f, {4, -15, 4}},
                         {0.75f, {4, -15, 4}},
                         {0.85f, kZero}});
}

// A leg moves with the one diagonally across, 0.05 of a loop apart, and there are two OnStep
// events to match the two pairs. An adult's loop lasts 0.25 + 0.55 = 0.8 s.
Clip AnimalClips::Walk() const {
    constexpr Vec3 kStep{25, 0, 0};
    return Clip::Loop(0.25f + 0.55f * _size)
        .Swing("ForelegRight", kStep)
        .Swing("HindlegLeft", kStep, 0.05f)
        .Swing("ForelegLeft", -kStep)
        .Swing("HindlegRight", -kStep, 0.05f)
        .Bob("Body", kUp * 0.02f * _size, 0.25f, 2)
        .Swing("Body", {0, 1.5f, 3})
        .Swing("Head", {4, 0, 0}, 0, 2)
        .Swing("Tail", {0, 10, 16}, 0.3f)
        .With(FloppingEars(8, 2))
        .Emit("OnStep", 0.25f)
        .Emit("OnStep", 0.75f);
}

// Forelegs swing against hind legs, and the four offsets differ so that no two legs move exactly
// together. An adult's bound takes 0.16 + 0.3 = 0.46 s and has one OnStep.
Clip AnimalClips::Gallop() const {
    constexpr Vec3 kBound{44, 0, 0};
    return Clip::Loop(0.16f + 0.3f * _size)
        .Swing("ForelegRight", -kBound)
        .Swing("ForelegLeft", -kBound, 0.1f)
        .Swing("HindlegRight", kBound, 0.05f)
        .Swing("HindlegLeft", kBound, 0.15f)
        .Move("Body", kUp * 0.05f * _size)
        .Bob("Body", kUp * 0.08f * _size, 0.05f)
        .Swing("Body", {-6, 0, 0}, 0.25f)
        .Rotate("Head", {8, 0, 0})
        .Swing("Head", {7, 0, 0}, 0.15f)
        .Rotate("Tail", {40, 0, 0})
        .Swing("Tail", {16, 0, 0}, -0.2f)
        .With(FloppingEars(16, 1))
        .Emit("OnStep", 0.6f);
}

Clip AnimalClips::Eat() const {
    constexpr float kChews = 8;
    const Vec3 down{_grazingPitch, 0, 0};
    // The head stays down for 0.55 of the loop, then rises until 0.4 of the pitch is left, so 50
    // degrees become 20. The first key is down again, which closes the loop.
    return Alive(3.6f, 2)
        .Rotate("Head", {{0, down}, {0.55f, down}, {0.68f, down * 0.4f}, {0.88f, down * 0.4f}})
        .Swing("Head", {3, 0, 0}, 0, kChews)
        .Swing("Head", {0, 0, 3}, 0, kChews / 2);
}

Clip AnimalClips::Lie() const {
    return Alive(4, 2)
        .Move("Body", -kUp * _bellyHeight)
        .Rotate("ForelegRight", {-76, 12, 0})
        .Rotate("ForelegLeft", {-76, -12, 0})
        .Rotate("HindlegRight", {-76, 48, 0})
        .Rotate("HindlegLeft", {-76, -48, 0})
        .Rotate("Tail", {35, 0, 0})
        .Swing("Head", {2, 12, -4});
}

Clip AnimalClips::GiveBirth() const {
    // Lie() brings its loop of 4 seconds, which puts "Play" at 0.4 s.
    return Lie()
        .Rotate("Head", {{0.05f, kZero}, {0.2f, {-22, 0, 0}}, {0.4f, {-22, 0, 0}}, {0.55f, kZero}})
        .Emit("Play", 0.1f);
}

Clip AnimalClips::BeMilked() const {
    return Alive(2.4f, 4).Swing("Body", {0, 0, 2.5f}, 0, 2).Rotate("Head", {-6, 0, 0}).Swing("Head", {0, 10, 8});
}

Clip AnimalClips::BeSheared() const {
    constexpr float kShivers = 7;
    return Clip::Loop(1)
        .Swing("Trunk", {0, 3, 5}, 0, kShivers)
        .Bob("Body", kUp * 0.012f, 0, 4)
        .Swing("Head", {0, 16, 0})
        .Swing("Tail", {0, 25, 0}, 0, kShivers)
        .With(FloppingEars(18, 3));
}

namespace birds {
namespace {

Clip Flap(float lift, float degrees, float cycles) {
    return Clip::Loop(1)
        .Rotate("WingRight", {0, 0, lift})
        .Rotate("WingLeft", {0, 0, -lift})
        .Swing("WingRight", {0, 0, degrees}, 0, cycles)
        .Swing("WingLeft", {0, 0, -degrees}, 0, cycles);
}

}  // namespace

Clip Idle() {
    // A bird's head moves in jerks.
    constexpr Vec3 kOneWay{0, 35, 10};
    constexpr Vec3 kOtherWay{8, -30, -8};
    // The turns take 0.12 to 0.15 s, and the two poses are held for 0.63 and 0.75 s.
    return Clip::Loop(3)
        .Pulse("Body", Vec3(0.015f), 0, 3)
        .Swing("Tail", {4, 0, 5}, 0, 2)
        .Rotate(
            "Head",
            {{0.2f, kZero}, {0.24f, kOneWay}, {0.45f, kOneWay}, {0.5f, kOtherWay}, {0.75f, kOtherWay}, {0.79f, kZero}});
}

Clip Run() {
    return Clip::Loop(0.36f)
        .Swing("LegRight", {45, 0, 0})
        .Swing("LegLeft", {-45, 0, 0})
        .Rotate("Body", {8, 0, 0})
        .Swing("Body", {0, 0, 7}, 0.25f)
        .Bob("Body", kUp * 0.02f, 0.25f, 2)
        .Swing("Head", {11, 0, 0}, 0, 2)
        .Swing("Tail", {0, 0, -9}, 0.1f)
        .With(Flap(24, 20, 2));
}

Clip Peck() {
    // Makes two dips in one clip: between them the part comes back only to 0.7, from 35 to 24.5
    // degrees.
    const auto twice = [](float pitch) {
        const Vec3 down{pitch, 0, 0};
        return Clip::Keys{
            {0, kZero}, {0.3f, down, Ease::InQuad}, {0.45f, down * 0.7f}, {0.6f, down, Ease::InQuad}, {1, kZero}};
    };
    // The legs turn back by the 35 that the body tips, so these numbers must change together.
    return Clip::Once(0.7f)
        .Rotate("Body", twice(35))
        .Rotate("LegRight", twice(-35))
        .Rotate("LegLeft", twice(-35))
        .Rotate("Head", twice(50));
}

Clip Sit() {
    return Idle().Move("Body", {0, -0.15f, 0}).Scale("LegRight", Vec3(0.2f)).Scale("LegLeft", Vec3(0.2f));
}

Clip Lay() {
    // The squash peaks at 0.8 of the 3 seconds that come from Idle(), at 2.4 s, and the stretch
    // follows 0.18 s later.
    return Sit()
        .Scale("Body", {{0.6f, kOne}, {0.8f, {1.1f, 0.86f, 1.1f}}, {0.86f, {0.95f, 1.1f, 0.95f}}, {0.95f, kOne}})
        .With(Flap(10, 8, 3));
}

Clip Carried() {
    return Sit().Rotate("Tail", {-45, 0, 0}).Scale("Tail", Vec3(0.7f)).Rotate("Head", {35, 0, 0}).With(Flap(14, 12, 6));
}

}  // namespace birds
}  // namespace art
