/*
 * Builds the movements of a person as `Clip` values: a chain names a body part, gives it a fixed
 * turn, keys or a swing, and `With` merges in what the helpers made. Keys and events are placed by
 * share of the clip's length, so 0.5 is halfway whatever the seconds. Some clips hand over to one
 * another and repeat the same angles at the join, so a pose changed in one has to change in its
 * neighbour. No state is kept between calls.
 */
#include "art/people/PeopleClips.h"

/// Limbs hang down, so a negative pitch swings one forward; a positive roll lifts a right one outwards.
namespace art::people {
namespace {

using namespace engine;

// Mirrors a turn across the body: pitch is shared, while yaw and roll change sign. {-58, -12, -14}
// on the right becomes {-58, 12, 14} on the left.
Vec3 ForLeft(Vec3 degrees) {
    return {degrees.x, -degrees.y, -degrees.z};
}

/// Both limbs of a pair ("Arm" or "Leg") held alike, given for the right one.
Clip Both(const std::string& limb, Vec3 degrees) {
    // A still pose has no timing, so the one second is only a carrier, even where `Carry` returns
    // it unmerged.
    return Clip::Loop(1).Rotate(limb + "Right", degrees).Rotate(limb + "Left", ForLeft(degrees));
}

// Takes its keys by value, since they are rewritten for the left limb once the right one has had
// them. Times and easing stay, so both limbs move together.
Clip Both(const std::string& limb, Clip::Keys keys) {
    Clip clip = Clip::Loop(1).Rotate(limb + "Right", keys);
    for (Clip::Key& key : keys) key.value = ForLeft(key.value);
    return clip.Rotate(limb + "Left", keys);
}

// Both sides share a phase but swing by opposite angles, so one is forward while the other is
// back. A negative angle swaps them, which is how `Stride` sets arms against legs: 32 for a walk's
// right leg, -35.2 for its right arm.
Clip Scissor(const std::string& limb, float degrees, float cycles = 1) {
    return Clip::Loop(1)
        .Swing(limb + "Right", {degrees, 0, 0}, 0, cycles)
        .Swing(limb + "Left", {-degrees, 0, 0}, 0, cycles);
}

/// Two steps, with a bounce in each.
Clip Stride(float seconds, float swing, float bounce, float lean) {
    // `seconds` spans both steps, hence two bounces but one sway. The head undoes most of what the
    // torso does, keeping the face ahead: at a run, 10 degrees of lean meet -9, and 10.4 of twist
    // meet -8.32.
    return Clip::Loop(seconds)
        .With(Scissor("Leg", swing))
        .With(Scissor("Arm", -swing * 1.1f))
        .Move("Hips", kUp * bounce * 0.7f)
        .Bob("Hips", kUp * bounce, 0.75f, 2)
        .Swing("Hips", {0, 0, 2.5f}, 0.25f)
        .Rotate("Torso", {lean, 0, 0})
        .Swing("Torso", {0, swing * 0.2f, 0})
        .Rotate("Head", {-lean * 0.9f, 0, 0})
        .Swing("Head", {0, -swing * 0.16f, 0})
        .Swing("Head", {bounce * 50, 0, 0}, 0.1f, 2);
}

/// Keeps the hips and legs from following the layers below.
Clip Planted() {
    return Both("Leg", {0, 0, 6}).Move("Hips", kZero).Rotate("Hips", kZero);
}

// `Dismount` starts from these same angles, so change them together.
Clip Astride() {
    return Both("Leg", {-28, 0, 48}).With(Both("Arm", {-58, -12, -14})).Rotate("Hips", kZero);
}

/// Winds up slowly and strikes fast with whatever is in the right hand.
Clip Strike(float seconds) {
    // Half the run goes on the wind-up and 0.16 on the blow; the rest brings the arm round to the
    // first key. The moving tracks share these times with "OnHit", so the event stays on the blow:
    // 0.66 s into a one-second strike, 0.396 s into `Hammer`.
    constexpr float kRaised = 0.5f;
    constexpr float kBlow = 0.66f;
    return Clip::Loop(seconds)
        .Rotate("ArmRight", {{0, {-55, 0, 0}}, {kRaised, {-150, 25, 10}}, {kBlow, {-76, -10, -10}, Ease::InQuad}})
        .Rotate("HandRight", {{0, {40, 0, 0}}, {kRaised, {45, 0, 0}}, {kBlow, {62, 0, 0}, Ease::InQuad}})
        .Rotate("ArmLeft", {-50, 10, 0})
        .Rotate("Torso", {{0, {8, 0, 0}}, {kRaised, {-9, 16, 0}}, {kBlow, {16, -14, 0}, Ease::InQuad}})
        .Rotate("Head", {{0, {-4, 0, 0}}, {kRaised, {2, -12, 0}}, {kBlow, {-8, 10, 0}}})
        .Move("Hips", {{0, kZero}, {kRaised, {0, 0.04f, 0}}, {kBlow, {0, -0.02f, 0}, Ease::InQuad}})
        .Emit("OnHit", kBlow);
}

}  // namespace

Clip Idle() {
    // Two seconds a breath. The count has to be whole, or chest and arms would jump where the loop
    // starts over.
    constexpr float kBreaths = 3;
    return Clip::Loop(6)
        .With(Both("Leg", kZero))
        .Swing("Hips", {0, 0, 1.2f})
        .Bob("Torso", {0, 0.014f, 0}, 0, kBreaths)
        .Swing("Torso", {-1.5f, 0, 0}, 0, kBreaths)
        .Swing("ArmRight", {2, 0, 4}, -0.12f, kBreaths)
        .Swing("ArmLeft", {2, 0, -4}, -0.12f, kBreaths)
        .Swing("Head", {2, 0, 0}, -0.2f, kBreaths)
        .Rotate("Head", {{0.25f, kZero},
                         {0.33f, {0, 20, -3}},
                         {0.48f, {0, 20, -3}},
                         {0.58f, {0, -16, 3}},
                         {0.72f, {0, -16, 3}},
                         {0.8f, kZero}});
}

Clip Walk() {
    return Stride(0.66f, 32, 0.02f, 3);
}

Clip Run() {
    return Stride(0.46f, 52, 0.045f, 10).With(Both("Arm", {-8, 0, 12}));
}

// Legs and hips only, leaving the arms to `Sow` on a higher layer. Both clips last 0.8 s, so two
// steps go with each handful.
Clip SowingSteps() {
    return Clip::Loop(0.8f)
        .With(Scissor("Leg", 28))
        .Bob("Hips", {0, 0.02f, 0}, 0.75f, 2)
        .Swing("Hips", {0, 0, 3}, 0.25f);
}

// The drop of 0.34 brings his seat to the model's origin, which is why a seated person is placed
// by the seat and not by the floor.
Clip Sit() {
    return Clip::Loop(2)
        .With(Both("Leg", {-80, 8, 0}))
        .With(Both("Arm", {-35, 0, -8}))
        .Move("Hips", {0, -0.34f, 0})
        .Rotate("Hips", kZero)
        .Swing("Torso", {1.5f, 0, 2})
        .Swing("Head", {0, 8, -2});
}

Clip DriveCart() {
    return Sit().With(Both("Arm", {-35, -10, -8})).Bob("Hips", {0, 0.015f, 0}, 0, 6);
}

// The hips only dip and return to zero, so height and travel must come from whatever moves the
// person. The legs end at -70, near the -80 of `Sit`, which the trolley layer plays next.
Clip Hop() {
    return Clip::Once(0.6f)
        .With(Both("Arm", {{0, kZero}, {0.4f, {-20, 0, 85}}, {1, {-20, 0, 20}}}))
        .With(Both("Leg", {{0, kZero}, {0.4f, {-50, 0, 12}}, {1, {-70, 0, 5}}}))
        .Move("Hips", {{0, kZero}, {0.15f, {0, -0.06f, 0}}, {0.4f, kZero}});
}

// The far leg goes over: from the right (`side` 1) the left one, rolled by -45, and from the left
// the right one, rolled by 45, outwards either way. These extra turns are back at zero by the end,
// leaving the pose of `Astride` for `Ride`.
Clip Mount(float side) {
    const Clip::Keys swungOver{{0, kZero}, {0.45f, {50, 0, -side * 45}}, {1, kZero}};
    return Clip::Once(0.5f)
        .With(Astride())
        .With(Both("Arm", {{0, {40, 0, 0}}, {0.4f, {-20, 20, 60}}, {1, kZero}}))
        .Rotate(side > 0 ? "LegLeft" : "LegRight", swungOver)
        .Rotate("Torso", {{0, kZero}, {0.45f, {18, 0, side * 12}}, {1, kZero}});
}

Clip Ride() {
    return Clip::Loop(2.4f)
        .With(Astride())
        .Move("Hips", kZero)
        .Swing("Torso", {2, 0, 1})
        .Swing("Head", {-2, 8, 0}, 0.2f);
}

// Torso and head pitch almost oppositely, 13 and -12, so he leans forward yet looks ahead.
// `ReachForBirds`, `Milk` and `Shear` do likewise.
Clip Gallop() {
    return Clip::Loop(0.46f)
        .With(Astride())
        .Move("Hips", {0, 0.04f, 0})
        .Bob("Hips", {0, 0.04f, 0})
        .Rotate("Torso", {13, 0, 0})
        .Swing("Torso", {5, 0, 0}, 0.2f)
        .Rotate("Head", {-12, 0, 0})
        .Swing("ArmRight", {10, 0, 0}, 0.4f)
        .Swing("ArmLeft", {10, 0, 0}, 0.4f);
}

// The first keys repeat `Astride`, so the pose does not jump as he leaves the saddle.
Clip Dismount() {
    return Clip::Once(0.4f)
        .With(Both("Leg", {{0, {-28, 0, 48}}, {0.4f, {-35, 0, 25}}, {1, kZero}}))
        .With(Both("Arm", {{0, {-58, -12, -14}}, {0.4f, {-20, 0, 80}}, {1, kZero}}));
}

Clip Carry() {
    return Both("Arm", {-72, -4, -12}).Rotate("Torso", {-4, 0, 0});
}

// The pitch is positive, so the arm trails behind him.
Clip Lead() {
    return Clip::Loop(0.7f).Rotate("ArmRight", {48, 0, 8}).Swing("ArmRight", {5, 0, 0});
}

Clip ReachForBirds() {
    return Clip::Loop(0.4f)
        .With(Both("Arm", {{0, {-88, 22, -10}}, {0.5f, {-82, -14, -10}}}))
        .Rotate("Torso", {18, 0, 0})
        .Rotate("Head", {-16, 0, 0});
}

// Yaw and roll swing a quarter of a cycle apart, so the raised hand goes round instead of to and
// fro.
Clip SpinLasso() {
    return Clip::Loop(0.45f)
        .Rotate("ArmRight", {-15, 0, 98})
        .Swing("ArmRight", {0, 22, 0})
        .Swing("ArmRight", {0, 0, 12}, 0.25f)
        .Rotate("ArmLeft", {-45, 0, 0})
        .Rotate("Torso", {0, 0, 6})
        .Swing("Torso", {0, 4, 0});
}

Clip ThrowLasso() {
    constexpr float kBack = 0.35f;
    constexpr float kRelease = 0.6f;
    return Clip::Once(0.4f)
        .Rotate("ArmRight",
                {{0, {-15, 0, 98}}, {kBack, {0, 50, 105}}, {kRelease, {0, -80, 85}, Ease::InQuad}, {1, {0, -88, 60}}})
        .Rotate("ArmLeft", {{0, {-45, 0, 0}}, {kBack, {-70, 0, 0}}, {1, {20, 0, -10}}})
        .Rotate("Torso",
                {{0, {0, 0, 6}}, {kBack, {-10, 25, 6}}, {kRelease, {14, -20, 0}, Ease::InQuad}, {1, {8, -12, 0}}})
        .Emit("Thrown", kRelease);
}

/// The rod held out before him over the water, in the right hand, the left steadying it.
Clip HoldRod() {
    return Clip::Loop(3)
        .With(Planted())
        .Rotate("ArmRight", {-58, -6, 6})
        .Rotate("HandRight", {-20, 0, 0})
        .Rotate("ArmLeft", {-52, 24, -6})
        .Swing("Torso", {-1.5f, 0, 0})
        .Rotate("Head", {8, 0, 0});
}

/// Back over the shoulder and out, the line landing as the arm comes down.
Clip CastRod() {
    // The arm and hand begin and end at the angles of `HoldRod`, which follows. The arm is down at
    // 0.6, but the line lands at 0.8, 0.56 s in, while he settles back.
    constexpr float kBack = 0.35f;
    constexpr float kLanded = 0.8f;
    return Clip::Once(0.7f)
        .With(Planted())
        .Rotate("ArmRight",
                {{0, {-58, -6, 6}}, {kBack, {-150, -6, 6}}, {0.6f, {-50, -6, 6}, Ease::InQuad}, {1, {-58, -6, 6}}})
        .Rotate("HandRight", {{0, {-20, 0, 0}}, {kBack, {-10, 0, 0}}, {1, {-20, 0, 0}}})
        .Rotate("ArmLeft", {-52, 24, -6})
        .Rotate("Torso", {{0, kZero}, {kBack, {-10, 8, 0}}, {0.6f, {10, -4, 0}, Ease::InQuad}, {1, kZero}})
        .Emit("OnThrowComplete", kLanded);
}

/// A fish on the line: he leans back and the rod jerks.
Clip TugRod() {
    return Clip::Loop(0.3f)
        .With(Planted())
        .Rotate("ArmRight", {{0, {-62, -6, 6}}, {0.5f, {-72, -6, 6}}})
        .Rotate("HandRight", {-20, 0, 0})
        .Rotate("ArmLeft", {-56, 24, -6})
        .Rotate("Torso", {-8, 0, 0})
        .Rotate("Head", {10, 0, 0});
}

Clip Sow() {
    // The seed leaves at the end of the arm's sweep, 0.44 s in. The left hand's pitch of 50
    // cancels its arm's -50, so what it holds stays upright.
    constexpr float kScatter = 0.55f;
    return Clip::Loop(0.8f)
        .Rotate("ArmRight", {{0.2f, {-65, -50, -15}}, {kScatter, {-85, 55, 0}, Ease::OutQuad}, {0.75f, {-65, 50, 0}}})
        .Rotate("ArmLeft", {-50, 22, 10})
        .Rotate("HandLeft", {50, 0, 0})
        .Rotate("Torso", {{0.2f, {6, -16, 0}}, {kScatter, {0, 18, 0}}})
        .Emit("OnSowedAnimation", kScatter);
}

Clip Tied() {
    return Clip::Loop(0.9f).With(Both("Arm", {14, 0, -17})).Swing("Torso", {0, 9, 3}).Swing("Head", {0, -12, 0}, 0.1f);
}

Clip Wave() {
    return Clip::Loop(1.2f)
        .Rotate("ArmRight", {0, -25, 95})
        .Swing("ArmRight", {0, 0, 18}, 0, 3)
        .Rotate("Head", {-3, 0, 7});
}

// The right arm is highest at 0.2 and 0.55 and the left at 0.75, so the hands take turns.
Clip Talk() {
    return Clip::Loop(2.2f)
        .Rotate("ArmRight", {{0, {-30, 0, 5}}, {0.2f, {-75, 30, 0}}, {0.4f, {-55, 10, 0}}, {0.55f, {-70, 35, 0}}})
        .Rotate("ArmLeft", {{0.1f, {-15, 0, 0}}, {0.5f, {-20, 0, -5}}, {0.75f, {-70, -30, 0}}})
        .Swing("Head", {4, 0, 0}, 0, 5)
        .Swing("Head", {0, 6, 4});
}

Clip Dig() {
    constexpr int kSpadefuls = 3;
    Clip::Keys torso;
    Clip::Keys arms;
    Clip::Keys wrist;
    for (int i = 0; i < kSpadefuls; ++i) {
        // Fits a spadeful's own 0 to 1 into its third of the clip: 0.3 of the second is 1.3 / 3,
        // about 0.433. Shares rise and stay below 1, so the keys are appended in order of time.
        const auto at = [i](float share) { return (float(i) + share) / kSpadefuls; };
        torso.insert(torso.end(),
                     {{at(0), {0, -12, 0}}, {at(0.3f), {24, -20, 0}, Ease::InQuad}, {at(0.7f), {-8, 22, 0}}});
        arms.insert(arms.end(),
                    {{at(0), {-80, -25, -15}}, {at(0.3f), {-60, -25, -15}, Ease::InQuad}, {at(0.7f), {-90, -10, -15}}});
        wrist.insert(wrist.end(), {{at(0), {120, 0, 0}}, {at(0.3f), {85, 0, 0}}, {at(0.7f), {75, 0, 0}}});
    }
    // Three spadefuls of 0.7 s share one event, at about 2.06 s, after the last throw at 0.9 of
    // the run.
    return Clip::Loop(2.1f)
        .With(Planted())
        .With(Both("Arm", arms))
        .Rotate("Torso", torso)
        .Rotate("HandRight", wrist)
        .Rotate("Head", {-4, 0, 0})
        .Emit("OnDrippingEnded", 0.98f);
}

Clip Mine() {
    // Both hands on the haft: up over the right shoulder, then down hard at the rock in front, twice a run.
    constexpr float kRaised = 0.3f;
    constexpr float kBlow = 0.42f;
    Clip::Keys arms;
    Clip::Keys torso;
    Clip::Keys wrist;
    for (const float start : {0.f, 0.5f}) {
        // Each blow has half the clip, so shares must stay below 0.5 or its keys would run into
        // the next blow's. The strikes fall at 0.42 and 0.92, 0.63 s and 1.38 s, and the two
        // events below repeat those times.
        const auto at = [start](float share) { return start + share; };
        arms.insert(arms.end(), {{at(0), {-70, -20, -10}},
                                 {at(kRaised), {-165, -10, -5}, Ease::OutQuad},
                                 {at(kBlow), {-62, -25, -12}, Ease::InQuad}});
        torso.insert(
            torso.end(),
            {{at(0), {10, 0, 0}}, {at(kRaised), {-12, 14, 0}, Ease::OutQuad}, {at(kBlow), {22, -6, 0}, Ease::InQuad}});
        wrist.insert(wrist.end(),
                     {{at(0), {30, 0, 0}}, {at(kRaised), {60, 0, 0}}, {at(kBlow), {20, 0, 0}, Ease::InQuad}});
    }
    return Clip::Loop(1.5f)
        .With(Planted())
        .With(Both("Arm", arms))
        .Rotate("Torso", torso)
        .Rotate("HandRight", wrist)
        .Rotate("Head", {-6, 0, 0})
        .Emit("OnPickaxeHit", kBlow)
        .Emit("OnPickaxeHit", 0.5f + kBlow);
}

// One second long, so that the "SpeedMod" of `ChoppingGraph` reads as blows a second.
Clip Chop() {
    return Strike(1);
}

Clip Hammer() {
    return Strike(0.6f);
}

Clip Milk() {
    return Clip::Loop(0.6f)
        .With(Both("Arm", {-72, -12, -14}))
        .With(Scissor("Arm", 16))
        .Rotate("Torso", {17, 0, 0})
        .Swing("Torso", {0, 0, 4})
        .Rotate("Head", {-14, 0, 0})
        .Bob("Hips", {0, 0.01f, 0}, 0, 2);
}

Clip Shear() {
    // Five snips of 0.3 s each. The blades are parts of the shears drawn in Tools.cpp, not of the
    // body, so their names must match there.
    constexpr float kSnips = 5;
    return Clip::Loop(1.5f)
        .Rotate("ArmRight", {-72, -8, -10})
        .Swing("ArmRight", {8, 22, 0})
        .Rotate("HandRight", {70, 0, 0})
        .Rotate("ArmLeft", {-65, 0, 8})
        .Swing("BladeRight", {0, 13, 0}, 0, kSnips)
        .Swing("BladeLeft", {0, -13, 0}, 0, kSnips)
        .Rotate("Torso", {12, 0, 0})
        .Swing("Torso", {0, 9, 0})
        .Rotate("Head", {-9, 0, 0});
}

// The easing on a key shapes the way to it, also round the loop: the hips slow towards the top at
// 0.5 and gather speed on the way back to key 0, like a real jump.
Clip Cheer() {
    return Clip::Loop(0.55f)
        .With(Both("Arm", {{0, {0, -20, 55}}, {0.5f, {0, -20, 108}}}))
        .With(Both("Leg", {{0, kZero}, {0.5f, {10, 0, 18}}}))
        .Move("Hips", {{0, kZero, Ease::InQuad}, {0.5f, {0, 0.26f, 0}, Ease::OutQuad}})
        .Rotate("Head", {{0, kZero}, {0.5f, {-10, 0, 0}}});
}

Clip Beckon() {
    return Wave().With(Planted()).Rotate("ArmLeft", {10, 0, -12}).Swing("Torso", {0, 0, 4});
}

// Leaves the arms out, so a bandit's arms stay tied while he jumps.
Clip Startle() {
    return Clip::Once(0.45f)
        .Move("Hips", {{0, kZero}, {0.4f, {0, 0.25f, 0}, Ease::OutQuad}, {1, kZero, Ease::InQuad}})
        .With(Both("Leg", {{0, kZero}, {0.4f, {-35, 0, 22}}, {1, kZero}}))
        .Scale("Eyes", {{0, kOne}, {0.3f, {1.1f, 1.4f, 1}}, {1, kOne}});
}

}  // namespace art::people
