/*
 * Models the golden boots twice, as a pair standing on the ground and as a single boot built
 * downwards from the hip to fit over a leg.
 */
#include "art/rewarded/GoldenBoots.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/Outlines.h"

namespace art {
namespace {

constexpr Color kGoldLight = Rgb(0xFFD95A);
constexpr Color kGoldDark = Rgb(0xEE9F1C);
constexpr float kSides[] = {-1, 1};

}  // namespace

ModelRef GoldenBootsPair() {
    return KeptModel([] {
        return BuildModel("GoldenBootsPair", [](ModelBuilder& m) {
            const Outline boot{{0.17f, 0.46f},  {-0.03f, 0.46f}, {-0.01f, 0.21f}, {-0.2f, 0.14f},
                               {-0.24f, 0.07f}, {0.16f, 0.07f},  {0.14f, 0.24f}};
            for (const float side : kSides) {
                // The boots are shifted copies, not mirror images, so both toes point towards -x.
                // They stand 0.26 apart with one 0.14 ahead, which gives the whole pair its width
                // of about 0.6.
                m.Group(At(side * 0.07f, 0, side * 0.13f), [&] {
                    m.Extrude(kGold, boot, 0.12f, At(), 0.025f);
                    m.Box(kGoldDark, {0.14f, 0.06f, 0.17f}, At(0.11f, 0.03f, 0), 0);
                    m.Box(kGoldDark, {0.24f, 0.05f, 0.17f}, At(-0.14f, 0.025f, 0), 0);
                    m.Box(kCream, {0.27f, 0.07f, 0.19f}, At(0.07f, 0.46f, 0), 0);
                    // Thicker than the shaft, 0.15 against 0.12, so that the star stands out from
                    // the gold.
                    m.Extrude(kGoldLight, StarOutline(0.05f, 0.025f), 0.15f, At(0.06f, 0.32f, 0));
                });
            }
        });
    });
}

ModelRef GoldenBootOnLeg() {
    return KeptModel([] {
        return BuildModel("GoldenBootOnLeg", [](ModelBuilder& m) {
            m.Lathe(kGold, {{0.112f, -0.385f}, {0.14f, -0.215f}, {0.1f, -0.215f}}, At(), {.sides = 8});
            m.Ring(kGoldLight, 0.138f, 0.03f, At(0, -0.23f, 0), 8);
            m.Box(kGold, {0.225f, 0.15f, 0.345f}, At(0, -0.4f, 0.05f), 0.06f);
            // Slightly larger than the foot above it, 0.23 by 0.35 against 0.225 by 0.345, so
            // their sides do not coincide.
            m.Box(kGoldDark, {0.23f, 0.04f, 0.35f}, At(0, -0.46f, 0.05f), 0.015f);
        });
    });
}

}  // namespace art
