/*
 * Paints onto the faces of a slab, through direct calls or with a moving ball, and reads the
 * result back from the surface's texture. The layout of the surface links each texel to a place
 * and a normal in the model's own space, so a test can compare the paint with the geometry instead
 * of with stored pictures. The remaining tests take a painting through its encoded bytes and cast
 * rays at surfaces in the world.
 */
#include <algorithm>

#include "engine/EngineTest.h"
#include "engine/model/ModelBuilder.h"
#include "engine/paint/PaintableSurface.h"

namespace engine {
namespace {

/// A slab 2 wide, 1 high and 0.2 deep, its front towards -z.
ModelRef Slab() {
    // Built on the first call and shared by all surfaces in these tests. It spans -1 to 1 in x, 0
    // to 1 in y and -0.1 to 0.1 in z.
    static const ModelRef model = BuildModel("Slab", [](ModelBuilder& m) {
        m.Box(kWhite, {2, 1, 0.2f}, At(0, 0.5f, 0), 0);
    });
    return model;
}

class PaintTest : public EngineTest {
protected:
    PaintableSurface& Surface(Vec3 position = kZero, float scale = 1) {
        GameObject& object = NewObject();
        object.SetLocalPosition(position);
        object.SetLocalScale(scale);
        return object.Add<PaintableSurface>({.model = Slab(), .texelsPerUnit = 32});
    }

    /// Every painted texel, with its place on the model.
    static std::vector<std::pair<Vec3, Vec3>> Painted(const PaintableSurface& surface) {
        std::vector<std::pair<Vec3, Vec3>> places;
        const PaintTexture& texture = surface.Texture();
        for (int y = 0; y < texture.Size(); ++y) {
            for (int x = 0; x < texture.Size(); ++x) {
                if (texture.At(x, y).a == 0) continue;
                const auto place = surface.Layout().TexelPlace(x, y);
                EXPECT_TRUE(place) << "paint outside every face at " << x << ", " << y;
                if (place) places.push_back(*place);
            }
        }
        return places;
    }
};

TEST_F(PaintTest, ABallPaintsExactlyTheTexelsWithinItsReachOnTheFacesBeforeIt) {
    // Scaled, moved and touching the front near the left edge, so that it reaches round onto the side too.
    PaintableSurface& surface = Surface({3, 0, 1}, 2);
    // At scale 2 the slab's front lies at z = 1 - 0.2 and its left edge at x = 1, so this centre
    // is on the front face, close enough to the edge to reach the side.
    const Vec3 center{3 - 1.8f, 1, 1 - 0.2f};  // On the front face, 0.2 in from the left edge, in the world.
    constexpr float kRadius = 0.5f;
    surface.Paint(center, kRadius, Rgb(0xD8473A));

    // Becomes (-0.9, 0.5, -0.1), and the radius halves to 0.25 with it.
    const Vec3 middle = (center - Vec3(3, 0, 1)) / 2.f;  // In the model's space.
    const std::vector<std::pair<Vec3, Vec3>> painted = Painted(surface);
    int front = 0;
    int side = 0;
    for (const auto& [place, normal] : painted) {
        EXPECT_LE(Distance(place, middle), kRadius / 2 + 1e-4f);
        // The back is only 0.2 from the centre in model space, within the reach of 0.25, so
        // distance alone does not keep it bare; the way a face points has to count too.
        EXPECT_NE(normal, kForward) << "the back was painted through the slab";
        front += normal == -kForward;
        side += normal == -kRight;
    }
    EXPECT_GT(front, 100);
    EXPECT_GT(side, 0);
    // And every texel of the front within reach is painted.
    for (int y = 0; y < surface.Texture().Size(); ++y) {
        for (int x = 0; x < surface.Texture().Size(); ++x) {
            const auto place = surface.Layout().TexelPlace(x, y);
            // Takes the opposite margin to the check above: texels within 1e-4 of the rim may go
            // either way, so rounding cannot fail the test.
            if (!place || place->second != -kForward || Distance(place->first, middle) > kRadius / 2 - 1e-4f) continue;
            EXPECT_NE(surface.Texture().At(x, y).a, 0) << "left bare within reach at " << x << ", " << y;
        }
    }
}

TEST_F(PaintTest, ABallPaintsAlongTheWholeWayItMovedAndOnlyWhereItTouches) {
    PaintableSurface& surface = Surface();
    GameObject& ball = NewObject();
    ball.SetLocalScale(0.2f);
    // The slab's front is at z = -0.1, 0.4 away, twice the ball's whole width.
    ball.SetLocalPosition({-0.4f, 0.5f, -0.5f});  // Clear of the face.
    ball.Add<PaintSphere>({.color = kBlack});
    RunFrames();
    EXPECT_TRUE(surface.Texture().IsBlank());

    ball.SetLocalPosition({-0.4f, 0.5f, -0.1f});
    RunFrames();
    // A jump of 0.8 in one frame, four times the width of the ball, so painting only at the two
    // ends would leave a wide bare stretch between them.
    ball.SetLocalPosition({0.4f, 0.5f, -0.1f});
    RunFrames();
    // Dabs across the whole stroke, with no gap wider than the ball.
    std::vector<float> across;
    // Only x matters here: once sorted, the largest step between neighbours is the widest bare gap
    // along the stroke. Adjoining texels are about 0.03 apart, well under the limit of 0.1.
    for (const auto& [place, normal] : Painted(surface)) across.push_back(place.x);
    std::sort(across.begin(), across.end());
    ASSERT_FALSE(across.empty());
    // The paint must go past the centres of the ball at both ends, as the ball has a width of its
    // own.
    EXPECT_LT(across.front(), -0.4f);
    EXPECT_GT(across.back(), 0.4f);
    float widestGap = 0;
    for (std::size_t i = 1; i < across.size(); ++i) widestGap = std::max(widestGap, across[i] - across[i - 1]);
    EXPECT_LT(widestGap, 0.1f);
}

TEST_F(PaintTest, APaintingComesBackFromItsBytesAndAnythingElseLeavesItAsItWas) {
    PaintableSurface& surface = Surface();
    surface.Paint({0, 0.5f, -0.1f}, 0.3f, Rgb(0x3C88D0));
    const std::string bytes = surface.Texture().Encode();

    PaintTexture copy(surface.Texture().Size());
    ASSERT_TRUE(copy.Decode(bytes));
    EXPECT_EQ(copy.Texels(), surface.Texture().Texels());

    // The last entry is a valid encoding of a texture twice the size, so Decode has to compare the
    // size as well as the format.
    for (const std::string& broken : {std::string(), std::string("not a picture"), bytes.substr(0, bytes.size() / 2),
                                      PaintTexture(copy.Size() * 2).Encode()}) {
        PaintTexture kept(surface.Texture().Size());
        // A mark that no failed Decode may wipe: a partly read painting must not reach the texels.
        kept.Set(1, 1, Color8{1, 2, 3, 4});
        EXPECT_FALSE(kept.Decode(broken));
        EXPECT_EQ(kept.At(1, 1), (Color8{1, 2, 3, 4}));
    }
}

TEST_F(PaintTest, TheRayMeetsTheNearestFrontFaceInTheWorld) {
    Surface({0, 0, 2});
    Surface({0, 0, 4});
    // The cast looks at all surfaces in the scene. Both slabs lie on this ray, with their fronts
    // at z = 1.9 and 3.9, and the nearer one must win.
    const std::optional<PaintableSurface::Hit> hit = PaintableSurface::Raycast({{0.5f, 0.5f, -5}, kForward});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 1.9f, 1e-4f);
    EXPECT_NEAR(glm::dot(hit->normal, -kForward), 1, 1e-4f);
    // The ray starts past both slabs and heads away from them, so surfaces behind its origin must
    // not count as hits.
    EXPECT_FALSE(PaintableSurface::Raycast({{0.5f, 0.5f, 9}, kForward}));  // From behind both.
    EXPECT_FALSE(PaintableSurface::Raycast({{3, 0.5f, -5}, kForward}));    // Beside them.
}

}  // namespace
}  // namespace engine
