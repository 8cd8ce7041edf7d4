#include "scenes/ranch/RanchTest.h"

#include "ads/offers/DefaultRvWorkerSpot.h"
#include "art/land/Ground.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "economy/fields/FarmPlowCar.h"
#include "engine/model/Outlines.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/ModelRenderer.h"
#include "rewarded/birds/MaxBirdsSpawner.h"
#include "rewarded/boots/GoldenBoots.h"
#include "rewarded/construction/ConstructionResources.h"
#include "rewarded/pig/RvPig.h"
#include "rewarded/safes/MoneySafe.h"
#include "rewarded/sheriff/Sheriff.h"
#include "scenes/land/LandPlan.h"
#include "scenes/level/GroundCards.h"
#include "scenes/player/PlayerPrefabs.h"

namespace scenes {
namespace {

TEST_P(RanchTest, WithEverythingBoughtEveryPointThatIsWalkedToCanBeReached) {
    ForThisRanch([this](const TuningAssets&) {
        BuyEverything();
        for (const Handle<GameObject>& point : The<RanchSurvey>().walkPoints) {
            if (point) ExpectReachable(*point, 0.1f);
        }
    });
}

/// Where something that stops the hero stands on the ground, to measure the gaps between two of them: an outline, a
/// segment or a point, grown all round by a radius.
struct GroundPlan {
    Outline outline;
    float radius = 0;
    std::string name;

    static GroundPlan Of(const NavObstacle& obstacle) {
        const NavObstacle::Footprint footprint = obstacle.Measure();
        if (footprint.radius == 0) return {.outline = footprint.ToOutline(), .name = obstacle.Object().Path()};
        return {.outline = {{footprint.center.x, footprint.center.z}},
                .radius = footprint.radius,
                .name = obstacle.Object().Path()};
    }

    /// How far a point is from it; 0 inside.
    float DistanceTo(Vec2 point) const {
        if (outline.size() >= 3 && engine::DistanceTo(outline, point) == 0) return 0;
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            nearest = std::min(nearest, glm::distance(point, Nearest(outline[i], Next(i), point)));
        }
        return std::max(nearest - radius, 0.f);
    }

    Vec2 Next(std::size_t i) const { return outline[(i + 1) % outline.size()]; }

    static Vec2 Nearest(Vec2 from, Vec2 to, Vec2 point) {
        const Vec2 side = to - from;
        const float share = glm::dot(side, side) > 0 ? Clamp01(glm::dot(point - from, side) / glm::dot(side, side)) : 0;
        return from + side * share;
    }

    static bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        const auto turn = [](Vec2 o, Vec2 p, Vec2 q) {
            const float z = (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
            return z > 0 ? 1 : z < 0 ? -1 : 0;
        };
        return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
    }
};

/// The open stretch between two of them at its narrowest, on the world's (x, z).
struct Gap {
    float width = 0;
    Vec2 middle{0};
    Vec2 across{0};  ///< From the first towards the second.

    /// Points along the open stretch from one side to the other, short of where it meets either.
    std::vector<Vec2> Stretch(float shortOfSides) const {
        constexpr int kSteps = 8;
        std::vector<Vec2> points;
        const float half = width / 2 - shortOfSides;
        for (int i = 0; i <= kSteps && half > 0; ++i) {
            points.push_back(middle + across * half * (2 * float(i) / kSteps - 1));
        }
        return points;
    }
};

Gap GapBetween(const GroundPlan& one, const GroundPlan& other) {
    for (const auto& [inner, outer] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        for (const Vec2& corner : inner->outline) {
            if (outer->DistanceTo(corner) == 0) return {0, corner};
        }
    }
    float nearest = std::numeric_limits<float>::infinity();
    Vec2 from{0}, to{0};
    const auto consider = [&](Vec2 a, Vec2 b) {
        if (glm::distance(a, b) < nearest) std::tie(nearest, from, to) = std::tuple(glm::distance(a, b), a, b);
    };
    for (std::size_t i = 0; i < one.outline.size(); ++i) {
        const Vec2 a = one.outline[i], b = one.Next(i);
        for (std::size_t j = 0; j < other.outline.size(); ++j) {
            const Vec2 c = other.outline[j], d = other.Next(j);
            if (GroundPlan::Cross(a, b, c, d)) return {0, a};
            consider(a, GroundPlan::Nearest(c, d, a));
            consider(b, GroundPlan::Nearest(c, d, b));
            consider(GroundPlan::Nearest(a, b, c), c);
            consider(GroundPlan::Nearest(a, b, d), d);
        }
    }
    const float width = std::max(nearest - one.radius - other.radius, 0.f);
    const Vec2 towards = nearest > 0 ? (to - from) / nearest : Vec2(0);
    return {width, from + towards * (one.radius + width / 2), towards};
}

/// What stops the hero as it is drawn: obstacles, and the holes in the ground of ponds, creeks and the feet of heights.
struct Stops {
    std::vector<const NavObstacle*> obstacles;
    std::vector<Outline> holes;   ///< On the world's (x, z).
    std::vector<Outline> ground;  ///< Where his middle may be, on the world's (x, z).

    static Stops Now() {
        Stops stops;
        for (const NavObstacle* obstacle : Shared<Scenes>().FindAll<NavObstacle>()) {
            if (obstacle->IsActiveAndEnabled()) stops.obstacles.push_back(obstacle);
        }
        for (const NavSurface* surface : Shared<Scenes>().FindAll<NavSurface>()) {
            const Vec2 offset(surface->Position().x, surface->Position().z);
            const auto moved = [&](Outline outline) {
                for (Vec2& point : outline) point += offset;
                return outline;
            };
            for (const Outline& hole : surface->Holes()) stops.holes.push_back(moved(hole));
            for (const Outline& area : surface->Areas()) stops.ground.push_back(moved(area));
        }
        return stops;
    }

    std::vector<GroundPlan> Plans() const {
        std::vector<GroundPlan> plans;
        for (const NavObstacle* obstacle : obstacles) plans.push_back(GroundPlan::Of(*obstacle));
        for (const Outline& hole : holes) {
            plans.push_back({.outline = hole, .name = fmt::format("the hole through {}, {}", hole[0].x, hole[0].y)});
        }
        return plans;
    }

    bool IsOnGround(Vec2 point) const {
        const auto holds = [&](const Outline& outline) { return engine::DistanceTo(outline, point) == 0; };
        return std::ranges::any_of(ground, holds) && std::ranges::none_of(holes, holds);
    }

    /// What has gone meanwhile, such as a pair of golden boots whose time ran out, stops nobody.
    float DistanceTo(Vec3 point) const {
        float nearest = std::numeric_limits<float>::infinity();
        for (const NavObstacle* obstacle : obstacles) {
            if (obstacle->IsActiveAndEnabled()) nearest = std::min(nearest, obstacle->DistanceTo(point));
        }
        for (const Outline& hole : holes) nearest = std::min(nearest, engine::DistanceTo(hole, {point.x, point.z}));
        return nearest;
    }

    /// What is nearest to a point, for a failure's message.
    std::string NearestTo(Vec3 point) const {
        std::string name;
        float nearest = std::numeric_limits<float>::infinity();
        for (const NavObstacle* obstacle : obstacles) {
            if (obstacle->DistanceTo(point) < nearest) name = obstacle->Object().Path();
            nearest = std::min(nearest, obstacle->DistanceTo(point));
        }
        for (const Outline& hole : holes) {
            if (engine::DistanceTo(hole, {point.x, point.z}) < nearest) {
                name = fmt::format("the hole through {}, {}", hole.front().x, hole.front().y);
            }
            nearest = std::min(nearest, engine::DistanceTo(hole, {point.x, point.z}));
        }
        return name;
    }

    /// Where to stand off each, and which way is towards it: four sides of an obstacle, and along the edge of a hole.
    std::vector<std::pair<Vec3, Vec3>> Approaches() const {
        constexpr float kSpacing = 2;
        constexpr float kStandOff = 1.5f;
        std::vector<std::pair<Vec3, Vec3>> approaches;
        for (const NavObstacle* obstacle : obstacles) {
            for (float yaw = 0; yaw < 360; yaw += 90) {
                approaches.emplace_back(obstacle->Position() + Yaw(yaw) * kForward * 3.f, -(Yaw(yaw) * kForward));
            }
        }
        for (const Outline& hole : holes) {
            float due = 0;
            for (std::size_t i = 0; i < hole.size(); ++i) {
                const Vec2 from = hole[i], side = hole[(i + 1) % hole.size()] - from;
                for (; due < glm::length(side); due += kSpacing) {
                    const Vec2 edge = from + glm::normalize(side) * due;
                    Vec2 out = glm::normalize(Vec2(side.y, -side.x));
                    if (engine::DistanceTo(hole, edge + out * 0.1f) == 0) out = -out;
                    const Vec2 start = edge + out * kStandOff;
                    approaches.emplace_back(Vec3(start.x, 0, start.y), -Vec3(out.x, 0, out.y));
                }
                due -= glm::length(side);
            }
        }
        return approaches;
    }
};

/// Only his walking agent stops him, and it must keep what stops him out of his body, also where he slides along it or
/// round its end, before anything is built and after everything is.
TEST_P(RanchTest, AtNoStageDoesAnythingThatStopsTheHeroGoIntoHisBodyWhenHeWalksIntoItOrAlongIt) {
    ForThisRanch([this](const TuningAssets&) {
        const auto walkIntoEverything = [this](const char* stage) {
            const Stops stops = Stops::Now();
            for (const auto& [start, towards] : stops.Approaches()) {
                const std::optional<Vec3> footing = Navigation::SamplePosition(start, 1, kHeroClearance);
                if (!footing) continue;  // Off the ground, or in another hole.
                Hero().Get<NavAgent>().Warp(*footing);
                const Vec3 aside = Yaw(90) * towards;
                for (const Vec3& push : {towards, towards + aside, towards - aside}) {
                    for (int frame = 0; frame < 15; ++frame) {
                        hands.Push(Normalized(push));
                        ASSERT_GT(stops.DistanceTo(Hero().Position()), kHeroBodyRadius)
                            << stops.NearestTo(Hero().Position()) << ", walked into from " << start.x << ", " << start.z
                            << " " << stage;
                    }
                }
                hands.Lift();
            }
        };
        RunFor(kAllCameraShows);  // He may arrive seated.
        walkIntoEverything("before anything is bought");
        BuyEverything();
        walkIntoEverything("with everything bought");
    });
}

/// A house's later levels add lanterns and pennant poles at its sides, which must not be walked through.
TEST_F(RanchTest, WithEverythingBoughtWhatAnyLevelOfABuildingDrawsBelowAWalkersShouldersStopsTheHero) {
    int levels = 0;  // Oklahoma has no such house.
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        const Stops stops = Stops::Now();
        for (const ModelRenderer* drawing : Shared<Scenes>().FindAll<ModelRenderer>()) {
            if (!drawing->IsActiveAndEnabled()) continue;
            for (const char* level : {"Level2", "Level3"}) {
                for (const float side : {-1.f, 1.f}) {
                    const Bounds half{{std::min(side, 0.f) * 1e3f, -1e3f, -1e3f},
                                      {std::max(side, 0.f) * 1e3f, 1e3f, 1e3f}};
                    const Bounds reach = drawing->Model()->BoundsBelow(level, kBodyHeight, half);
                    if (reach.IsEmpty()) continue;
                    ++levels;
                    for (const Vec3& corner :
                         {reach.min, reach.max, Vec3(reach.min.x, 0, reach.max.z), Vec3(reach.max.x, 0, reach.min.z)}) {
                        const Vec3 point = drawing->Object().ToWorld(corner);
                        EXPECT_LT(stops.DistanceTo(point), 0.01f)
                            << drawing->Object().Path() << "'s " << level << " at " << point.x << ", " << point.z;
                    }
                }
            }
        }
    });
    EXPECT_GT(levels, 0);
}

/// Metres between the points of a path's curve, finer than the land draws it.
constexpr float kPathSampling = 0.1f;

/// The ranch's paths as they are drawn: smooth lines, each with its width.
std::vector<LandPlan::Route> DrawnPaths() {
    const LevelListSO& list = Shared<Tuning>().Global().Get<LevelListSO>();
    const SaveFile& save = SaveFile::Instance();
    const std::string& ranch = save.isGrindLevel ? list.GrindLevel.name : list.Levels.at(save.level).name;
    LandPlan plan;
    Read(Shared<Content>().Load(fmt::format("ranches/{}/land.yaml", ranch)), plan);
    for (LandPlan::Route& path : plan.paths) path.through = art::Smoothed(path.through, kPathSampling);
    return plan.paths;
}

/// How far a point is from the nearest path's edge; 0 on a path.
float DistanceToPaths(const std::vector<LandPlan::Route>& paths, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const LandPlan::Route& path : paths) {
        for (std::size_t i = 0; i + 1 < path.through.size(); ++i) {
            const Vec2 on = GroundPlan::Nearest(path.through[i], path.through[i + 1], point);
            nearest = std::min(nearest, std::max(glm::distance(point, on) - path.width / 2, 0.f));
        }
    }
    return nearest;
}

/// A field's plough cart parks beyond either end of it, facing the field, with its harrow folded up behind; nothing
/// that stops the hero, such as a fence, stands where it is drawn there, it stands on no path, where the hero would
/// walk through it, and neither its pony nor its harrow hangs over the field's bed and the first row of crops.
TEST_F(RanchTest, WithEverythingBoughtNoPloughCartParksInAFenceOnAPathOrOverItsField) {
    constexpr float kStep = 0.1f;
    int parkings = 0;
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        const Stops stops = Stops::Now();
        const std::vector<LandPlan::Route> paths = DrawnPaths();
        for (const economy::FarmPlowCar* car : Shared<Scenes>().FindAll<economy::FarmPlowCar>()) {
            GameObject& self = car->Object();
            std::vector<const GameObject*> ends;
            for (const GameObject* child : self.Parent()->Children()) {
                if (child->Name() == "Parking") ends.push_back(child);
            }
            ASSERT_EQ(ends.size(), 2);
            const Bounds bed = self.Parent()->Child("FieldBed").Get<ModelRenderer>().WorldBounds();
            for (std::size_t end = 0; end < ends.size(); ++end) {
                ++parkings;
                const Vec3 at = ends[end]->Position();
                self.SetPositionAndRotation(at, LookRotation(Flat(ends[1 - end]->Position() - at)));
                for (const ModelRenderer* drawing : self.FindAllInChildren<ModelRenderer>()) {
                    const Bounds drawn = drawing->WorldBounds();
                    EXPECT_GT(GapXZ(drawn, bed), 0)
                        << drawing->Object().Path() << " parked at " << at.x << ", " << at.z << " hangs "
                        << std::min(drawn.max.z - bed.min.z, bed.max.z - drawn.min.z) << " m over its field";
                    std::optional<Vec3> inside;
                    std::optional<Vec2> onPath;
                    for (float x = drawn.min.x; x <= drawn.max.x; x += kStep) {
                        for (float z = drawn.min.z; z <= drawn.max.z; z += kStep) {
                            if (!inside && stops.DistanceTo({x, 0, z}) == 0) inside = Vec3(x, 0, z);
                            if (!onPath && DistanceToPaths(paths, {x, z}) == 0) onPath = Vec2(x, z);
                        }
                    }
                    EXPECT_FALSE(inside) << drawing->Object().Path() << " parked at " << at.x << ", " << at.z
                                         << " stands in " << stops.NearestTo(*inside) << " at " << inside->x << ", "
                                         << inside->z;
                    EXPECT_FALSE(onPath) << drawing->Object().Path() << " parked at " << at.x << ", " << at.z << " ("
                                         << drawn.min.z << " to " << drawn.max.z << ") stands on a path at "
                                         << onPath->x << ", " << onPath->y;
                }
            }
        }
    });
    EXPECT_GT(parkings, 0);
}

/// Between two things that stop the hero, a gap on his ground is either shut, to the eye as well, or wide enough for
/// him to walk through without brushing both sides. One in between looks like a way and is none, or wedges him in.
TEST_P(RanchTest, AtNoStageIsAGapBetweenWhatStopsTheHeroOpenToTheEyeButTooNarrowToWalk) {
    constexpr float kTouching = 0.05f;
    ForThisRanch([this](const TuningAssets&) {
        const auto expectNoFalseWay = [](const std::string& stage) {
            const Stops stops = Stops::Now();
            const std::vector<GroundPlan> plans = stops.Plans();
            for (std::size_t i = 0; i < plans.size(); ++i) {
                for (std::size_t j = i + 1; j < plans.size(); ++j) {
                    const Gap gap = GapBetween(plans[i], plans[j]);
                    if (gap.width < kShutGap || gap.width >= kWayGap) continue;
                    if (!stops.IsOnGround(gap.middle)) continue;
                    // A third that stands across it splits it into gaps of its own. One that only meets a side there,
                    // as the next stretch of a fence does at its corner, or closes off one end of it, as the front
                    // fence does behind a trough that stands a little too far from the side fence, does not.
                    const std::vector<Vec2> stretch = gap.Stretch(kTouching);
                    const bool isFilled = std::ranges::any_of(plans, [&](const GroundPlan& plan) {
                        return &plan != &plans[i] && &plan != &plans[j] &&
                               std::ranges::any_of(stretch, [&](Vec2 at) { return plan.DistanceTo(at) < kTouching; });
                    });
                    if (isFilled) continue;
                    ADD_FAILURE() << fmt::format("{:.2f} m between {} and {} at {:.1f}, {:.1f} {}", gap.width,
                                                 plans[i].name, plans[j].name, gap.middle.x, gap.middle.y, stage);
                }
            }
        };
        ForEachStageOfBuying(expectNoFalseWay);
    });
}

/// A hero who stands on one square, even at its edge, must not set off another: he would take, drop or buy by accident.
/// Squares as drawn must therefore lie more than twice his reach apart; his triggers stand out beyond them by as much
/// as his reach does beyond his body. The squares of one building may lie closer, such as a nest's two, between which
/// its keeper stands in both.
TEST_P(RanchTest, AtEveryStageOfBuyingNoSquareOnTheGroundIsWithinTheHerosReachOfAnother) {
    ForThisRanch([this](const TuningAssets&) {
        const auto expectApart = [](const std::string& stage) {
            const std::vector<const Collider*> cards = ActiveCards();
            for (std::size_t i = 0; i < cards.size(); ++i) {
                for (std::size_t j = i + 1; j < cards.size(); ++j) {
                    const GameObject &one = cards[i]->Object(), &other = cards[j]->Object();
                    if (one.Parent() == other.Parent()) continue;
                    const float triggersApart = GapXZ(cards[i]->WorldBounds(), cards[j]->WorldBounds());
                    const float apart = triggersApart + 2 * (kHeroReach - kHeroBodyRadius);
                    EXPECT_GT(apart, 2 * kHeroReach) << one.Path() << " and " << other.Path() << " " << stage;
                }
            }
        };
        ForEachStageOfBuying(expectApart);
    });
}

/// West, south, east and north of a stretch of ground.
std::string DescribeGround(const Bounds& area) {
    return fmt::format("[{}, {}, {}, {}]", area.min.x, area.min.z, area.max.x, area.max.z);
}

/// The golden pig runs loose on every ranch, over open ground that the hero can reach, and where he chases it he sets
/// off no square at any stage of buying. It may run among the pits, which only a hero who stops on one digs.
TEST_P(RanchTest, TheGoldenPigRoamsGroundThatTheHeroReachesClearOfTheSquares) {
    constexpr float kStep = 1;
    constexpr float kShareOfGround = 0.85f;
    ForThisRanch([this](const TuningAssets&) {
        const std::vector<rewarded::RvPigSpot*> spots = Shared<Scenes>().FindAll<rewarded::RvPigSpot>();
        ASSERT_EQ(spots.size(), 1);
        const std::vector<Bounds> areas = spots[0]->Areas();
        ASSERT_FALSE(areas.empty());
        ForEachStageOfBuying([&](const std::string& stage) {
            for (const Collider* square : ActiveCards()) {
                if (square->Object().FindInParents<economy::Pit>()) continue;
                for (const Bounds& area : areas) {
                    EXPECT_GT(GapXZ(square->WorldBounds(), area), kHeroReach)
                        << square->Object().Path() << " at " << DescribeGround(square->WorldBounds())
                        << " by the pig's ground " << DescribeGround(area) << " " << stage;
                }
            }
        });
        // Everything is bought now: the pig draws its points from the navigation mesh at the ground's height, and
        // the hero must be able to come to them past all that has been built.
        const Stops stops = Stops::Now();
        for (const Bounds& area : areas) {
            int points = 0, open = 0;
            for (float x = area.min.x; x <= area.max.x; x += kStep) {
                for (float z = area.min.z; z <= area.max.z; z += kStep) {
                    const Vec3 at{x, 0, z};
                    ++points;
                    if (Navigation::SamplePosition(at, 0.1f) && stops.DistanceTo(at) > kHeroBodyRadius &&
                        Navigation::CanReach(Hero().Position(), at, 0.2f)) {
                        ++open;
                    }
                }
            }
            EXPECT_GE(float(open), kShareOfGround * float(points))
                << open << " of " << points << " points of the pig's ground " << DescribeGround(area) << " are open";
        }
    });
}

/// The triggers of the offers that stand on the ground by the clock, whether they are on offer now or not: the lines'
/// chests, the boots, the hands' spots, the building piles, the birds' spawners and the sheriff.
std::vector<const Collider*> OfferSpots(const GameObject& hero) {
    std::vector<const Collider*> spots;
    const auto add = [&](const Component* owner) {
        for (const Component* part : owner->Object().Components()) {
            const auto* trigger = dynamic_cast<const Collider*>(part);
            if (trigger && trigger->IsTrigger() && hero.IsIn(trigger->Mask())) spots.push_back(trigger);
        }
    };
    const Scenes& scenes = Shared<Scenes>();
    for (const auto* chest : scenes.FindAll<rewarded::MoneySafe>()) add(chest);
    for (const auto* chest : scenes.FindAll<rewarded::HvaMoneySafe>()) add(chest);
    for (const auto* boots : scenes.FindAll<rewarded::GoldenBootsPickUp>()) add(boots);
    for (const auto* spot : scenes.FindAll<ads::DefaultRvWorkerSpot>()) add(spot);
    for (const auto* pile : scenes.FindAll<rewarded::ConstructionResourcePile>()) add(pile);
    for (const auto* spawner : scenes.FindAll<rewarded::MaxBirdsSpawner>()) add(spawner);
    for (const auto* sheriff : scenes.FindAll<rewarded::Sheriff>()) add(sheriff);
    return spots;
}

// A hero who stops at an offer's glow would else stand on a square as well, and the chest would sit on its plate.
TEST_P(RanchTest, AtEveryStageOfBuyingNoOfferOnTheGroundIsWithinTheHerosReachOfASquare) {
    ForThisRanch([this](const TuningAssets&) {
        const std::vector<const Collider*> spots = OfferSpots(Hero());
        EXPECT_FALSE(spots.empty());
        ForEachStageOfBuying([&](const std::string& stage) {
            for (const Collider* card : ActiveCards()) {
                for (const Collider* spot : spots) {
                    if (card->Object().IsUnder(spot->Object())) continue;
                    EXPECT_GT(GapXZ(spot->WorldBounds(), card->WorldBounds()), 2 * kHeroBodyRadius)
                        << spot->Object().Path() << " and " << card->Object().Path() << " " << stage;
                }
            }
        });
    });
}

}  // namespace
}  // namespace scenes
