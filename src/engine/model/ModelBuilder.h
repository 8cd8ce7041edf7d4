#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/model/Model.h"
#include "engine/model/ModelCache.h"
#include "engine/model/Outlines.h"

namespace engine {

/// Where a shape goes within what is being drawn: `At(0, 1, 0).Pitch(90).Scale(2)`, or `At()` for right here. In
/// whatever order they are named, the shape is scaled, rolled, pitched, yawed and then moved. Angles are in degrees.
struct Place {
    Vec3 position = kZero;
    Vec3 angles = kZero;
    Vec3 scale = kOne;

    /// About x: the top tips towards +z.
    Place Pitch(float degrees) const;
    /// About y: +z turns towards +x.
    Place Yaw(float degrees) const;
    /// About z: the top tips towards -x.
    Place Roll(float degrees) const;
    Place Scale(float factor) const;
    Place Scale(float x, float y, float z) const;

    Mat4 Matrix() const;
};

Place At(float x, float y, float z);
Place At(Vec3 position = kZero);

/// For `for (float side : kSides)`.
inline constexpr float kSides[] = {-1, 1};

struct LatheStyle {
    int sides = 10;
    bool faceted = false;
    float curl = 0;  ///< Lifts the left and right by this times the cube of x, like the brim of a hat.
};

/// Draws a model from flat-coloured shapes. A model is a short function whose result is built once and kept while the
/// scenes show it (`KeptModel`):
///
///     ModelRef Stool() {
///         return KeptModel([] {
///             return BuildModel("Stool", [](ModelBuilder& m) {
///                 m.Cylinder(kWoodLight, 0.25f, 0.08f, At(0, 0.4f, 0));
///                 m.Around(3, [&](int) { m.Rod(kWood, {0, 0, 0.22f}, {0, 0.4f, 0.12f}, 0.04f); });
///             });
///         });
///     }
///
/// Shapes are centred on their place unless they say otherwise, and round ones have y for their axis.
class ModelBuilder {
public:
    /// A lambda borrowed for the length of a call; far lighter to compile than `std::function`.
    template <class... Args>
    class Drawing {
    public:
        template <class Lambda>
        Drawing(const Lambda& lambda)
            : _lambda(&lambda),
              _call([](const void* own, Args... args) { (*static_cast<const Lambda*>(own))(args...); }) {}

        void operator()(Args... args) const { _call(_lambda, args...); }

    private:
        const void* _lambda;
        void (*_call)(const void*, Args...);
    };

    explicit ModelBuilder(std::string_view name);

    // Solids.

    /// With softened edges: 44 triangles, or 12 with a bevel of 0.
    void Box(Color color, Vec3 size, const Place& place = {}, float bevel = 0.035f);
    /// Plumper than a box: 108 triangles.
    void RoundedBox(Color color, Vec3 size, const Place& place = {}, float radius = 0.1f);
    void Cylinder(Color color, float radius, float height, const Place& place = {}, int sides = 10);
    void Cone(Color color, float bottomRadius, float topRadius, float height, const Place& place = {}, int sides = 10);
    void Rod(Color color, Vec3 from, Vec3 to, float radius, int sides = 6);
    void TaperedRod(Color color, Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// 16 triangles with 4 sides, 36 with 6, 64 with 8, 168 with 12.
    void Sphere(Color color, float radius, const Place& place = {}, int sides = 8);
    void Sphere(Color color, Vec3 radii, const Place& place = {}, int sides = 8);
    /// The upper half of a sphere, open below.
    void Dome(Color color, Vec3 radii, const Place& place = {}, int sides = 8);
    /// A faceted lump of 20 triangles, or of 80 as a boulder.
    void Rock(Color color, Vec3 radii, const Place& place = {});
    void Boulder(Color color, Vec3 radii, const Place& place = {});
    /// Spins a profile of (radius, height) points about y. Going up faces outwards and going in faces upwards; start or
    /// end at radius 0 to close it. Gentle corners are shaded smooth and sharp ones stay crisp.
    void Lathe(Color color, const std::vector<Vec2>& profile, const Place& place = {}, LatheStyle style = {});
    /// A hoop that lies flat; `thickness` is the radius of its wire.
    void Ring(Color color, float radius, float thickness, const Place& place = {}, int segments = 12, int sides = 4);
    /// A rope along a smooth curve through the points.
    void Tube(Color color, const std::vector<Vec3>& points, float radius, int segments = 8, int sides = 5);
    void TaperedTube(Color color, const std::vector<Vec3>& points, float startRadius, float endRadius, int segments = 8,
                     int sides = 5);
    /// An upright outline of (x, y) points, thickened along z. A bevel grows it all round.
    void Extrude(Color color, const Outline& outline, float depth, const Place& place = {}, float bevel = 0);
    /// Faceted walls that rise from an outline of (x, z) points at the place, under a flat top.
    void Prism(Color walls, Color top, const Outline& outline, float height, const Place& place = {},
               float topScale = 1);

    // Surfaces, seen from one side.

    /// An outline of (x, z) points that faces up.
    void Polygon(Color color, const Outline& outline, const Place& place = {});
    /// A round spot, `degrees` in radius, on the sphere of those radii and that place: a cow's markings, a blanket.
    /// `lift` is a share of the radii; raise it to lay one patch over another.
    void Patch(Color color, Vec3 radii, const Place& place, Vec3 direction, float degrees, float lift = 0.025f,
               int sides = 10);

    // Placement.

    /// Draws with the place as the origin. Groups nest.
    void Group(const Place& place, Drawing<> draw);
    /// Draws what is described for +x, and its mirror image. Parts made inside get "Right" and "Left" after their
    /// names.
    void Mirrored(Drawing<> draw);
    /// Draws `count` times, evenly turned about y, and passes the number of the turn.
    void Around(int count, Drawing<int> draw);
    /// Draws with the sides of round shapes multiplied: more for what is seen close up, fewer for what comes in heaps.
    void Detailed(float detail, Drawing<> draw);
    /// Copies what another model shows at rest into the present part.
    void Stamp(const Model& model, const Place& place = {});

    // Parts.

    /// A group that can move by itself, about its place. Names are unique in a model. Scale and mirroring go into the
    /// triangles, so whatever is later attached to a part keeps its own size.
    void Part(std::string_view name, const Place& pivot, Drawing<> draw);
    /// A part that turns about `pivot` but is drawn in the same measures as what is around it.
    void Joint(std::string_view name, Vec3 pivot, Drawing<> draw);
    /// A part that starts switched off.
    void HiddenPart(std::string_view name, const Place& pivot, Drawing<> draw);
    /// A named point: a seat, the mouth of a chimney.
    void Marker(std::string_view name, const Place& place);

    /// Seeded by the model's name, so a model always comes out the same.
    Random& Rng() { return _random; }
    /// Hands the model over; the builder is spent.
    ModelRef Finish();

private:
    /// What nested drawing changes and restores.
    struct Context {
        Mat4 matrix{1};  ///< To the space of `part`.
        int part = 0;
        float detail = 1;
        std::string_view side;
    };

    void DrawIn(const Context& context, Drawing<> draw);
    void Add(Color color, Mesh mesh, const Mat4& matrix);
    void Append(const Mesh& mesh, const Mat4& matrix);
    int Sides(int sides) const;

    Model _model;
    Context _context;
    Random _random;
};

ModelRef BuildModel(std::string_view name, ModelBuilder::Drawing<ModelBuilder&> draw);
/// The same, for a plain function.
ModelRef BuildModel(std::string_view name, void (&draw)(ModelBuilder&));

}  // namespace engine
