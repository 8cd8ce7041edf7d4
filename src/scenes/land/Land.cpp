#include "scenes/land/Land.h"

#include <bit>

#include <cmath>
#include <numbers>

#include "core/Layers.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "scenes/land/GroundMap.h"
#include "scenes/land/LandPlan.h"
#include "scenes/player/PlayerPrefabs.h"

namespace scenes {
namespace {

using art::OnGround;
using art::Prop;

/// How far the camera can see past the walkable ground: to the left and towards itself, to the right and ahead.
constexpr Vec2 kSeenBefore{15, 14};
constexpr Vec2 kSeenBeyond{13, 22};
constexpr float kCurveStep = 0.55f;
constexpr float kSleeperStep = 0.8f;
constexpr int kVariants = 4;
constexpr float kRotorTurnSeconds = 7;

// Scattering tries one spot in each square of this side.
constexpr float kTuftSpacing = 0.95f;
constexpr float kShrubSpacing = 4.6f;
constexpr float kWildsSpacing = 1.9f;
/// A shrub on the ranch leaves this much room around itself.
constexpr float kElbowRoom = 1.7f;

/// How far wild growth keeps off the camera's side of a railway, so that it hides nobody riding by.
constexpr float kRailSightDepth = 5;
/// How far the crown of anything wild may reach from where it grows.
constexpr float kCrownReach = 2;

constexpr float kRimSpacing = 7.5f;
constexpr float kRimRowDepth = 8;

GroundMap MapAround(const Outline& walkable) {
    Vec2 min = walkable.front();
    Vec2 max = min;
    for (const Vec2& corner : walkable) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min - kSeenBefore, max + kSeenBeyond};
}

/// The radii of an ellipse about the origin that holds the outline.
Vec2 Reach(const Outline& outline) {
    Vec2 reach(0);
    for (const Vec2& point : outline) reach = glm::max(reach, glm::abs(point));
    return reach * std::numbers::sqrt2_v<float>;  // The ellipse round the box that holds it.
}

/// Lays one land out. The order matters: each step marks the ground that it takes, and the later ones keep off it.
class Landscaper {
public:
    Landscaper(GameObject& land, const LandPlan& plan)
        : _land(land), _plan(plan), _map(MapAround(plan.walkable)), _random(std::uint64_t(plan.seed)) {}

    void Build(const std::vector<Clearing>& clearings, const std::vector<Outline>& standing) {
        _standing = standing;
        _map.Mark(_plan.walkable, {}, cover::kWalkable);
        for (const Clearing& clearing : clearings) {
            const int covers = clearing.keepsGrass ? cover::kOpen : cover::kOpen | cover::kBare;
            _map.Mark(RectangleOutline({}, clearing.size, clearing.yaw), clearing.center, covers);
            _clearings.push_back(RectangleOutline(clearing.center, clearing.size, clearing.yaw));
        }
        LayGround();
        for (const LandPlan::Fence& fence : _plan.fences) PutFence(fence);
        for (const LandPlan::Placed& prop : _plan.props) PutProp(prop);
        for (const LandPlan::Height& height : _plan.heights) PutHeight(height);
        RaiseRim();
        ScatterShrubs();
        ScatterTufts();
        Finish();
    }

private:
    void LayGround() {
        art::DrawPlain(_ground, _plan.palette, _map.Min(), _map.Max());
        for (const LandPlan::Blob& lawn : _plan.lawns) {
            const Outline outline = OutlineOf(lawn, 64);
            art::DrawLawn(_ground, _plan.palette, outline, lawn.at);
            _map.Mark(outline, lawn.at, cover::kGrass);
        }
        for (const LandPlan::Blob& dirt : _plan.dirt) {
            const Outline outline = OutlineOf(dirt, 26);
            art::DrawDirt(_ground, dirt.color.value_or(_plan.palette.dirt), outline, dirt.at);
            _map.Mark(outline, dirt.at, cover::kBare);
        }
        for (const LandPlan::Route& path : _plan.paths) LayPath(path);
        for (const LandPlan::Route& rails : _plan.rails) {
            const art::Polyline line = art::Smoothed(rails.through, kSleeperStep);
            art::DrawRails(_ground, line);
            _map.MarkLine(line, art::kRailBedWidth, cover::kBare | cover::kOpen);
            art::Polyline nearSide = line;
            for (Vec2& point : nearSide) point.y -= (art::kRailBedWidth + kRailSightDepth) / 2;
            _map.MarkLine(nearSide, kRailSightDepth, cover::kInView);
        }
        for (const LandPlan::Route& creek : _plan.creeks) LayCreek(creek);
        for (const LandPlan::Blob& pond : _plan.ponds) LayPond(pond);
    }

    Outline OutlineOf(const LandPlan::Blob& blob, int points) {
        DrawFor(Stream::Blob, blob.at);
        return BlobOutline(_random, blob.size / 2.f, points, Lerp(0.12f, 0.02f, blob.square * 2), blob.square);
    }

    void LayPath(const LandPlan::Route& path) {
        const art::Polyline line = art::Smoothed(path.through, kCurveStep);
        art::DrawPath(_ground, _plan.palette, line, path.width);
        if (path.ruts) art::DrawRuts(_ground, _plan.palette, line);
        _map.MarkLine(line, path.width, cover::kPath | cover::kBare | cover::kOpen);
    }

    void LayCreek(const LandPlan::Route& creek) {
        const art::Polyline line = art::Smoothed(creek.through, kCurveStep);
        art::DrawCreek(_ground, _plan.palette, line, creek.width);
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Vec2 along = line[i + 1] - line[i];
            if (_map.HasWithin(line[i], Vec2(kCurveStep), cover::kPath)) continue;
            _holes.push_back(RectangleOutline(line[i], {creek.width, 2 * kCurveStep}, art::HeadingOf(along)));
            const float bank = (i % 2 ? 0.55f : -0.55f) * creek.width / kCurveStep;
            DeckBank(line[i] + Vec2(along.y, -along.x) * bank);
        }
        _map.MarkLine(line, creek.width + 0.4f, cover::kBare | cover::kOpen);
    }

    void LayPond(const LandPlan::Blob& pond) {
        const Outline outline = OutlineOf(pond, 32);
        art::DrawPond(_ground, _plan.palette, outline, pond.at);
        _holes.push_back(Moved(outline, pond.at));
        for (const Vec2& shore : outline) DeckBank(pond.at + shore * 1.05f);
        _map.Mark(Scaled(outline, Vec2(1.1f)), pond.at, cover::kBare | cover::kOpen);
    }

    void DeckBank(Vec2 at) {
        DrawFor(Stream::Bank, at);
        if (!_random.Chance(0.3f) || _map.Has(at, cover::kBare)) return;
        const bool isRock = _random.Chance(0.3f);
        const float scale = isRock ? 0.55f : 0.9f;
        const Place place = At(OnGround(at)).Yaw(AnyYaw()).Scale(scale);
        const Prop prop = isRock ? Prop::Rock : Prop::Reeds;
        const ModelRef& model = VariantOf(prop);
        const float radius = BlockingRadius(prop, *model) * scale;
        // It lies at the water's edge, so only the gaps to the others on the bank count.
        if (Stops(at, radius) && LeavesFalseWayToBlockers(at, radius)) return;
        _scenery.Stamp(*model, place);
        Block(prop, at, radius);
    }

    void PutFence(const LandPlan::Fence& fence) {
        _scenery.Stamp(*art::FenceModel(fence.through, fence.style));
        _map.MarkLine(fence.through, 1, cover::kOpen);
        for (std::size_t i = 0; i + 1 < fence.through.size(); ++i) {
            const Vec2 side = fence.through[i + 1] - fence.through[i];
            GameObject& stretch =
                _land.AddChild("Fence", OnGround(fence.through[i] + side / 2.f), Yaw(art::HeadingOf(side)));
            // From the outer face of one end post to that of the other.
            const float thickness = art::ThicknessOf(fence.style);
            stretch.Add<NavObstacle>({.size = {thickness, glm::length(side) + thickness}});
            _blockers.push_back({fence.through[i], fence.through[i + 1], thickness / 2});
        }
    }

    /// One that is scattered is left out where it would stand a gap from what already stops walkers that is neither
    /// shut nor a way, or too near a building for its gap to be known.
    void PutProp(const LandPlan::Placed& placed, bool isScattered = false) {
        DrawFor(Stream::Prop, placed.at);
        const ModelRef& model = VariantOf(placed.prop);
        const float radius = BlockingRadius(placed.prop, *model) * placed.scale;
        if (isScattered && Stops(placed.at, radius) && LeavesFalseWay(placed.at, radius)) return;
        if (placed.prop == Prop::Windmill) {
            ModelRenderer& mill = AddModel(_land, model, OnGround(placed.at), placed.yaw);
            mill.Object().SetLocalScale(placed.scale);
            mill.Part("Rotor").RotateBy({0, 0, 360}, kRotorTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever);
        } else {
            _scenery.Stamp(*model, At(OnGround(placed.at)).Yaw(placed.yaw).Scale(placed.scale));
        }
        Block(placed.prop, placed.at, radius);
        _map.MarkDisc(placed.at, art::BlockingRadiusOf(placed.prop) * placed.scale + 0.3f, cover::kOpen);
    }

    static bool IsFalseWay(float gap) { return gap >= kShutGap && gap < kWayGap; }

    bool LeavesFalseWayToBlockers(Vec2 at, float radius) const {
        return std::ranges::any_of(_blockers, [&](const Blocker& blocker) {
            const Vec2 side = blocker.to - blocker.from;
            const float share =
                glm::dot(side, side) > 0 ? Clamp01(glm::dot(at - blocker.from, side) / glm::dot(side, side)) : 0;
            return IsFalseWay(glm::distance(at, blocker.from + side * share) - blocker.radius - radius);
        });
    }

    bool LeavesFalseWay(Vec2 at, float radius) const {
        if (LeavesFalseWayToBlockers(at, radius)) return true;
        for (const auto* outlines : {&_holes, &_standing}) {
            for (const Outline& outline : *outlines) {
                if (IsFalseWay(engine::DistanceTo(outline, at) - radius)) return true;
            }
        }
        return std::ranges::any_of(
            _clearings, [&](const Outline& clearing) { return engine::DistanceTo(clearing, at) - radius < kWayGap; });
    }

    /// Walkers keep off what it shows at the height of their bodies, and never less than its blocking radius.
    static float BlockingRadius(Prop prop, const Model& model) {
        const float least = art::BlockingRadiusOf(prop);
        return least > 0 ? std::max(least, model.ReachBelow(kBodyHeight)) : 0;
    }

    /// Whether a disc there stands where walkers go.
    bool Stops(Vec2 at, float radius) const { return radius > 0 && _map.HasWithin(at, Vec2(radius), cover::kWalkable); }

    void Block(Prop prop, Vec2 at, float radius) {
        if (!Stops(at, radius)) return;
        _land.AddChild(NameOf(prop), OnGround(at)).Add<NavObstacle>({.radius = radius});
        _blockers.push_back({at, at, radius});
    }

    void PutHeight(const LandPlan::Height& height) {
        DrawFor(Stream::Height, height.at);
        const Vec2 radii = height.size / 2.f;
        const Vec3 size{radii.x, height.height, radii.y};
        const std::vector<Prop>& plants = height.form == art::Landform::Hill ? _plan.flora.wilds : _plan.flora.shrubs;
        const art::LandformDrawing drawing = art::DrawLandform(_scenery, _plan.palette, height.form, height.at, size);
        for (const Vec3& ledge : drawing.ledges) {
            const std::vector<Prop>& choice = _random.Chance(0.55f) ? plants : _plan.flora.onGround;
            if (!choice.empty()) Stamp(_scenery, _random.Pick(choice), At(ledge).Scale(_random.Range(0.7f, 1.1f)));
        }
        // Walkers keep off its foot as it is drawn, scree and all.
        for (const Outline& ground : drawing.ground) {
            if (_map.HasWithin(height.at, Reach(ground), cover::kWalkable)) _holes.push_back(Moved(ground, height.at));
        }
        const Outline foot = EllipseOutline(radii * art::kLandformFoot);
        _map.Mark(Scaled(foot, Vec2(0.9f)), height.at, cover::kBare);
    }

    void RaiseRim() {
        if (_plan.rim.empty()) return;
        const float outwards = SignedArea(_plan.walkable) > 0 ? 1 : -1;
        Vec2 from = _plan.walkable.back();
        for (const Vec2& to : _plan.walkable) {
            const Vec2 normal = Normalized(Vec3(to.y - from.y, from.x - to.x, 0)) * outwards;
            const int count = 1 + int(glm::distance(from, to) / kRimSpacing);
            for (int i = 0; i < count; ++i) {
                RaiseRimAt(Lerp(from, to, (float(i) + 0.25f) / float(count)), normal, 0);
                RaiseRimAt(Lerp(from, to, (float(i) + 0.75f) / float(count)), normal, 1);
            }
            from = to;
        }
    }

    /// On the camera's side the rim stays low and further off, or it would hide the player. It leaves gaps for
    /// whatever leads out of the land.
    void RaiseRimAt(Vec2 edge, Vec2 outwards, int row) {
        DrawFor(row == 0 ? Stream::Rim : Stream::OuterRim, edge);
        const float nearness = Clamp01(-outwards.y);
        const float scale = Lerp(1.f, 0.75f, nearness) * (row == 0 ? 1 : 1.3f);
        const Vec2 radii = Vec2{_random.Range(3.8f, 5.4f), _random.Range(3.f, 4.f)} * scale;
        const Vec2 foot = radii * art::kLandformFoot;
        const Vec2 at = edge + outwards * (glm::length(outwards * foot) + _random.Range(0.3f, 1.6f) + nearness +
                                           kRimRowDepth * float(row));
        if (_map.HasWithin(at, foot, cover::kWalkable | cover::kOpen)) return;
        const float height = _random.Range(3.4f, 5.f) * scale * Lerp(1.f, 0.6f, nearness);
        PutHeight({_random.Pick(_plan.rim), at, radii * 2.f, height});
    }

    template <class Visit>
    void ForEachSpot(float spacing, Visit visit) {
        spacing /= std::sqrt(_plan.flora.density);
        const Vec2 max = _map.Max();
        ++_spotPass;
        for (float z = _map.Min().y; z < max.y; z += spacing) {
            for (float x = _map.Min().x; x < max.x; x += spacing) {
                DrawFor(Stream::Spot, {x, z}, _spotPass);
                visit(Vec2{x + _random.Range(0.f, spacing), z + _random.Range(0.f, spacing)});
            }
        }
    }

    void ScatterShrubs() {
        const auto plant = [&](const std::vector<Prop>& choice, Vec2 at, bool isKeptOff = false) {
            if (choice.empty()) return;
            const LandPlan::Placed placed{_random.Pick(choice), at, _random.Range(-45.f, 30.f),
                                          _random.Range(0.8f, 1.25f)};
            // Chosen all the same, so that what grows elsewhere stays as it was.
            if (!isKeptOff) PutProp(placed, true);
        };
        ForEachSpot(kWildsSpacing, [&](Vec2 at) {
            const bool isTaken =
                _map.Has(at, cover::kBare | cover::kWalkable) || _map.HasWithin(at, Vec2(0.9f), cover::kOpen);
            if (!isTaken && _random.Chance(0.6f))
                plant(_plan.flora.wilds, at, _map.HasWithin(at, Vec2(kCrownReach), cover::kInView));
        });
        ForEachSpot(kShrubSpacing, [&](Vec2 at) {
            if (!_map.Has(at, cover::kWalkable) || _map.HasWithin(at, Vec2(kElbowRoom), cover::kOpen | cover::kBare))
                return;
            plant(_map.Has(at, cover::kGrass) ? std::vector{Prop::Bush, Prop::Bush, Prop::Rock} : _plan.flora.shrubs,
                  at);
        });
    }

    void ScatterTufts() {
        ForEachSpot(kTuftSpacing, [&](Vec2 at) {
            const bool onGrass = _map.Has(at, cover::kGrass);
            const std::vector<Prop>& choice = onGrass ? _plan.flora.onGrass : _plan.flora.onGround;
            if (choice.empty() || _map.Has(at, cover::kBare) || !_random.Chance(onGrass ? 0.95f : 0.6f)) return;
            Stamp(_tufts, _random.Pick(choice), At(OnGround(at)).Yaw(AnyYaw()).Scale(_random.Range(0.8f, 1.25f)));
        });
    }

    void Finish() {
        _land.AddChild("Ground").Add<ModelRenderer>(
            {.model = _ground.Finish(), .castsShadow = false, .isStatic = true});
        AddStaticModel(_land, _scenery.Finish());
        AddStaticModel(_land, _tufts.Finish());
        _land.Add<NavSurface>({.areas = {_plan.walkable}, .holes = _holes});

        const Vec2 size = _map.Max() - _map.Min();
        GameObject& floor = _land.AddChild("Floor", OnGround(_map.Min() + size / 2.f, -0.5f));
        floor.SetLayer(layer::kGround);
        floor.Add<Collider>({.shape = Shape::Box(OnGround(size, 1)), .role = Collider::Role::Solid});
    }

    /// What each draws from.
    enum class Stream : std::uint64_t { Blob = 1, Bank, Prop, Height, Rim, OuterRim, Spot };

    /// Each thing in the land draws from a stream of its own, told by what it is and where it stands, so that placing,
    /// moving or leaving out one thing changes only what stands round it, not the whole land.
    void DrawFor(Stream stream, Vec2 at, std::uint64_t pass = 0) {
        std::uint64_t bits = Random(std::uint64_t(_plan.seed) ^ std::uint64_t(stream) << 56 ^ pass).Bits();
        for (const float coordinate : {at.x, at.y})
            bits = Random(bits ^ std::bit_cast<std::uint32_t>(coordinate)).Bits();
        _random = Random(bits);
    }

    float AnyYaw() { return _random.Range(0.f, 360.f); }

    const ModelRef& VariantOf(Prop prop) {
        const int variant = _random.Range(0, kVariants);
        ModelRef& model = _variants[std::size_t(int(prop) * kVariants + variant)];
        if (!model) model = art::PropModel(prop, _plan.palette, variant);
        return model;
    }

    void Stamp(ModelBuilder& onto, Prop prop, const Place& place) { onto.Stamp(*VariantOf(prop), place); }

    GameObject& _land;
    const LandPlan& _plan;
    GroundMap _map;
    Random _random;
    std::uint64_t _spotPass = 0;  ///< Counts the scatterings, each of which draws for the same spots.
    ModelBuilder _ground{"Ground"};
    ModelBuilder _scenery{"Scenery"};
    ModelBuilder _tufts{"Tufts"};
    std::vector<Outline> _holes;
    /// What stops walkers so far, as discs and the stretches of fences: a segment grown all round by a radius.
    struct Blocker {
        Vec2 from, to;
        float radius;
    };
    std::vector<Blocker> _blockers;
    std::vector<Outline> _clearings;  ///< Where the ranch's things need the ground; a yard may grow to fill its own.
    std::vector<Outline> _standing;
    std::vector<ModelRef> _variants = std::vector<ModelRef>(AllValues<Prop>().size() * kVariants);
};

}  // namespace

void BuildLand(GameObject& root, const ContentNode& land, const std::vector<Clearing>& clearings,
               const std::vector<Outline>& standing) {
    const auto plan = land.As<LandPlan>();
    land.RejectUnreadKeys();
    Shared<Lighting>() = plan.light;
    Landscaper(root.AddChild("Land"), plan).Build(clearings, standing);
}

}  // namespace scenes
