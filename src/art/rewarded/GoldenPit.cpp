/*
 * Lays out a flat disc of gold dust with stars on it, a ring of rocks and a heap of nuggets. The
 * disc and its stars belong to the model itself, while the rocks and the heap go into the parts
 * "Spoil" and "Mound", the names by which clips can move them apart from the ground.
 */
#include "art/rewarded/GoldenPit.h"

#include "art/Palette.h"
#include "art/goods/Goods.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/Outlines.h"

namespace art {
namespace {

constexpr Color kGoldDust = Rgb(0xF4C95A);
constexpr Color kGoldDeep = Rgb(0xC98A1E);
constexpr Color kGoldBright = Rgb(0xFFE58A);

}  // namespace

ModelRef GoldenPitModel() {
    return KeptModel([] {
        return BuildModel("GoldenPit", [](ModelBuilder& m) {
            m.Polygon(kGoldDust, BlobOutline(m.Rng(), {1.15f, 1.1f}, 18, 0.08f), At(0, 0.055f, 0));
            // Lies 0.01 above the dust, as two polygons at one height would flicker through each
            // other.
            m.Polygon(Shade(kGoldDeep, 0.6f), BlobOutline(m.Rng(), {0.6f, 0.56f}, 12, 0.05f), At(0, 0.065f, 0));
            // Stars pressed into the dust, as if it glittered.
            m.Around(6, [&](int i) {
                const float size = i % 2 ? 0.09f : 0.12f;
                // At 0.88 from the middle the stars fall between the dark patch, about 0.6 wide,
                // and the dust's edge at about 1.1.
                m.Extrude(kGoldBright, StarOutline(size, size * 0.45f), 0.02f, At(0, 0.06f, 0.88f).Pitch(90));
            });
            m.Part("Spoil", At(), [&] {
                m.Around(9, [&](int i) {
                    const float size = m.Rng().Range(0.2f, 0.3f);
                    m.Rock(i % 2 ? kGoldDeep : kGoldDust, {size * 1.3f, size * 0.8f, size}, At(0, 0.06f, 0.7f));
                });
            });
            m.Part("Mound", At(), [&] {
                m.Boulder(kGoldDust, {0.8f, 0.42f, 0.76f}, At(0, 0.02f, 0));
                m.Stamp(*GoodModel(Good::GoldenNugget), At(0.04f, 0.3f, 0).Roll(12).Scale(1.1f));
                m.Stamp(*GoodModel(Good::GoldenNugget), At(-0.26f, 0.22f, 0.2f).Yaw(70).Roll(-18).Scale(0.8f));
                m.Stamp(*GoodModel(Good::GoldenNugget), At(0.28f, 0.2f, -0.22f).Yaw(-40).Roll(20).Scale(0.75f));
                m.Around(6, [&](int i) { m.Rock(i % 2 ? kGoldBright : kGold, Vec3(0.13f), At(0, 0.24f, 0.58f)); });
            });
        });
    });
}

}  // namespace art
