#include "scenes/ranch/RanchTest.h"

#include "ads/offers/RewardedPanel.h"
#include "core/popups/CloseBackground.h"
#include "core/popups/UpgradeWatcher.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/UiSystem.h"
#include "level/player/Player.h"
#include "level/visuals/PlainSight.h"
#include "meta/paint/PaintUI.h"
#include "progression/quests/QuestArrows.h"
#include "progression/quests/QuestTargets.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialStepController.h"
#include "rewarded/safes/BuyZoneMoneySafe.h"
#include "scenes/level/Piles.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

/// Whether two convex outlines on the screen overlap. They are apart when one of the directions across their edges
/// keeps their shadows apart; an edge of no length, such as a triangle's seen edge-on, gives none.
bool ConvexShapesMeet(const std::vector<Vec2>& one, const std::vector<Vec2>& other) {
    std::vector<Vec2> axes;
    for (const std::vector<Vec2>* shape : {&one, &other}) {
        for (std::size_t i = 0; i < shape->size(); ++i) {
            const Vec2 edge = (*shape)[(i + 1) % shape->size()] - (*shape)[i];
            if (glm::dot(edge, edge) > 1e-6f) axes.emplace_back(-edge.y, edge.x);
        }
    }
    const auto shadow = [](const std::vector<Vec2>& points, Vec2 axis) {
        Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
        for (const Vec2& point : points) {
            span = {std::min(span.x, glm::dot(point, axis)), std::max(span.y, glm::dot(point, axis))};
        }
        return span;
    };
    return std::ranges::none_of(axes, [&](Vec2 axis) {
        const Vec2 oneShadow = shadow(one, axis);
        const Vec2 otherShadow = shadow(other, axis);
        return oneShadow.y <= otherShadow.x || otherShadow.y <= oneShadow.x;
    });
}

/// A plate's four corners as the camera sees them, around its middle.
std::vector<Vec2> PlateCorners(const GameObject& plate, Vec3 middle) {
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 offset = plate.Rotation() * Vec3(corner.x, 0, corner.y) * (kPlateSize / 2);
        corners.emplace_back(Camera::Main().WorldToScreen(middle + offset));
    }
    return corners;
}

/// Whether `area`, in pixels, covers any of a plate whose middle is at `middle`, as the camera sees its four corners:
/// the rectangle around a plate turned on the ground holds bare ground at its corners.
bool CoversPlate(const Rect& area, const GameObject& plate, Vec3 middle) {
    return ConvexShapesMeet(PlateCorners(plate, middle),
                            {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}});
}

/// The outline of a label's letters on a plate as the camera sees it: a text that fits stands in the middle of its
/// label, narrower than it; one that does not shrinks into it.
std::vector<Vec2> LetteringSeen(const Text& label) {
    const Vec2 frame = label.Frame().Size();
    const Vec2 preferred = label.PreferredSize();
    const float shrunk = std::min({1.f, frame.x / preferred.x, frame.y / preferred.y});
    const Vec2 half = preferred * shrunk / frame / 2.f;
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        corners.push_back(label.Frame().ScreenPoint(anchor::kCenter + corner * half));
    }
    return corners;
}

std::vector<Vec2> RectangleSeen(const UiRect& rect) {
    return {rect.ScreenPoint(anchor::kBottomLeft), rect.ScreenPoint(anchor::kTopLeft),
            rect.ScreenPoint(anchor::kTopRight), rect.ScreenPoint(anchor::kBottomRight)};
}

/// The pixels that a piece of a screen canvas or a sign covers as it is drawn.
Rect DrawnArea(const UiRect& rect) {
    return rect.ScreenArea();
}

/// The pixels that a sign's pictures cover as they are drawn, slid and shrunk; none while it shows none.
std::optional<Rect> ShownArea(const GameObject& sign) {
    std::optional<Rect> area;
    for (const Image* picture : sign.FindAllInChildren<Image>()) {
        if (!picture->Object().IsActive()) continue;
        const Rect shown = DrawnArea(picture->Object().Get<UiRect>());
        area = area ? Rect{glm::min(area->min, shown.min), glm::max(area->max, shown.max)} : shown;
    }
    return area;
}

/// Each place where a purchase chest comes out, with the module of the purchase that its quest step asks for.
struct ChestPlace {
    const GameObject* place;
    rewarded::BuyZoneMoneySafe* safe;
    level::UpgradeModule* module;
};

std::vector<ChestPlace> PurchaseChestPlaces() {
    std::vector<ChestPlace> all;
    const std::vector<level::UpgradeModule*> modules = Shared<Scenes>().FindAll<level::UpgradeModule>();
    for (const auto* group : Shared<Scenes>().FindAll<rewarded::BuyZoneMoneySafeManager>()) {
        for (const rewarded::BuyZoneMoneySafeData& chest : group->SafesData()) {
            for (const GameObject* place : chest.transform->Children()) {
                const progression::QuestData* step = Shared<progression::QuestListSO>().FindQuestData(place->Name());
                EXPECT_TRUE(step && step->IsEarn) << place->Path();
                if (!step || !step->IsEarn) continue;
                const auto module = std::ranges::find_if(modules, [&](const level::UpgradeModule* candidate) {
                    return candidate->Progress() == step->Condition && candidate->Plate();
                });
                EXPECT_NE(module, modules.end()) << place->Path();
                if (module != modules.end()) all.push_back({place, chest.safe.Get(), *module});
            }
        }
    }
    return all;
}

// A chest that offers part of a purchase's price comes out beside the purchase's plate. Its banner, which shows while
// the hero is near, leaves the plate's picture and price in sight over his last steps up to it and while he stands on
// it, on an upright screen, where it slides in from the edge, and on a wide one.
TEST_P(RanchTest, EveryPurchaseChestLeavesItsPlateInSightWhileTheHeroWalksUpToIt) {
    const rewarded::BuyZoneMoneySafeInstanceSettings atOnce;
    ForThisRanch([&](const TuningAssets&) {
        RunFor(kAllCameraShows);
        for (const ChestPlace& chest : PurchaseChestPlaces()) {
            SCOPED_TRACE(chest.place->Path());
            GameObject& plateObject = chest.module->Plate()->Object().Child("Activation plate");
            const auto& plate = The<level::PlainSight>(plateObject);
            chest.safe->Show(100, *chest.place, atOnce);
            for (const Vec2& screen : {kScreens[0], kScreens[2]}) {
                Shared<Input>().SetScreenSize(screen);
                for (const float before : {3.f, 1.5f, 0.f}) {
                    SCOPED_TRACE(fmt::format("{} m before the plate on {}x{}", before, screen.x, screen.y));
                    The<level::Player>().Warp(plate.Middle() - kForward * before);
                    RunFor(2);  // The camera catches up, and the banner pops up.
                    const std::optional<Rect> banner = ShownArea(chest.safe->Object().Child("Banner"));
                    const std::optional<Rect> seen = plate.SeenBy(Camera::Main());
                    ASSERT_TRUE(seen);
                    if (!banner) continue;  // Out of sight, as for a chest far off on the screen's side.
                    EXPECT_FALSE(CoversPlate(*banner, plateObject, plate.Middle()))
                        << "the banner at " << Describe(*banner) << " over the plate at " << Describe(*seen);
                }
            }
            chest.safe->Hide(0);
            RunFor(1);
        }
    });
}

/// The triangles of a pointer as the camera sees them, were it `lift` higher and turned `turn` degrees further about
/// the upright through its tip; none when it is behind the camera.
std::vector<std::vector<Vec2>> PointerSeen(const ModelRenderer& pointer, float lift, float turn) {
    const Camera::Projector eye = Camera::Main().Projecting();
    const Vec3 tip = pointer.Object().Position();
    const Quat turned = glm::angleAxis(glm::radians(turn), kUp);
    std::vector<std::vector<Vec2>> triangles;
    for (int part = 0; part < Count(pointer.Model()->parts); ++part) {
        if (!pointer.IsPartShown(part)) continue;
        const Mesh& mesh = pointer.Model()->parts[part].mesh;
        const Mat4 toWorld = pointer.PartMatrix(part);
        for (std::size_t corner = 0; corner < mesh.indices.size(); corner += 3) {
            std::vector<Vec2>& seen = triangles.emplace_back();
            for (std::size_t i = corner; i < corner + 3; ++i) {
                const Vec3 world = Vec3(toWorld * Vec4(mesh.vertices[mesh.indices[i]].position, 1));
                const Vec3 screen = eye.ToScreen(tip + turned * (world - tip) + kUp * lift);
                if (screen.z <= 0) return {};
                seen.emplace_back(screen);
            }
        }
    }
    return triangles;
}

/// Something drawn on the ground that has to stay readable, by what it says, and its outline as the camera sees it.
using Reading = std::pair<std::string, std::vector<Vec2>>;

/// Turns in which the pointer is judged, over half a turn, after which it looks the same again.
constexpr int kPointerTurns = 12;

/// Seconds, to see a pointer at its lowest and its highest as it bobs.
constexpr float kPointerBobbing = 1.3f;

/// Where the middle of a place on the ground is seen, in shares of the screen's width and height.
constexpr Vec2 kPlacesSeenAt[] = {{0.2f, 0.12f}, {0.5f, 0.12f}, {0.8f, 0.12f}, {0.2f, 0.3f},  {0.5f, 0.3f},
                                  {0.8f, 0.3f},  {0.2f, 0.5f},  {0.5f, 0.5f},  {0.8f, 0.5f},  {0.2f, 0.7f},
                                  {0.5f, 0.7f},  {0.8f, 0.7f},  {0.2f, 0.88f}, {0.5f, 0.88f}, {0.8f, 0.88f}};

/// What of `readings` the pointer covers in any of its turns were it `lift` higher, if anything.
std::string PointerCovers(const ModelRenderer& pointer, float lift, const std::vector<Reading>& readings) {
    for (int turn = 0; turn < kPointerTurns; ++turn) {
        for (const std::vector<Vec2>& triangle : PointerSeen(pointer, lift, 180.f * turn / kPointerTurns)) {
            for (const auto& [what, reading] : readings) {
                if (ConvexShapesMeet(triangle, reading)) return what;
            }
        }
    }
    return {};
}

/// Moves the main camera from where it settled so that it sees `point` on the ground at `seenAt` of `screen`, as it
/// stands while the hero walks by: it moves, but never turns.
void LookSoThatItIsSeenAt(Vec3 settled, Vec3 point, Vec2 seenAt, Vec2 screen) {
    GameObject& eye = Camera::Main().Object();
    eye.SetPosition(settled);
    const Ray ray = Camera::Main().ScreenToRay(seenAt * screen);
    const Vec3 ground = ray.At(-ray.origin.y / ray.direction.y);
    eye.SetPosition(settled + Vec3(point.x - ground.x, 0, point.z - ground.z));
}

/// The bounds of points on the screen.
Rect Spanning(const std::vector<Vec2>& points) {
    Rect span{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& point : points) span = {glm::min(span.min, point), glm::max(span.max, point)};
    return span;
}

/// Whether a pointer's tip seen at `tip` stands over what spans `span` on the screen: between its sides, and not above
/// it by more than it is high.
bool PointsAt(Vec2 tip, const Rect& span) {
    return tip.x > span.min.x && tip.x < span.max.x && tip.y > span.min.y && tip.y < span.max.y + span.Size().y;
}

// The arrow that turns and bobs over a plate whose price a quest asks the player to earn is drawn in front of all. It
// leaves the plate's name and price to read, and still stands over the plate, wherever on the screen the plate is
// seen, upright and wide.
TEST_P(RanchTest, AtEveryStageOfBuyingAPlatesArrowLeavesItsNameAndPriceToRead) {
    constexpr Vec2 kSizes[] = {kScreens[0], kScreens[1], kScreens[2]};
    struct Shown {
        const level::UpgradePlate* plate = nullptr;
        const ModelRenderer* pointer = nullptr;
        std::vector<const Text*> labels;   // The name and the price.
        std::vector<const UiRect*> coins;  // Beside the price.
        float lowest = std::numeric_limits<float>::max();
        float highest = std::numeric_limits<float>::lowest();
    };
    // What of the plate the arrow covers at one of its heights, if anything.
    const auto covered = [](const Shown& shown, float lift) {
        std::vector<Reading> readings;
        for (const Text* label : shown.labels) readings.emplace_back(label->String(), LetteringSeen(*label));
        for (const UiRect* coin : shown.coins) readings.emplace_back("the coin", RectangleSeen(*coin));
        return PointerCovers(*shown.pointer, lift, readings);
    };
    int judged = 0;
    ForThisRanch([&](const TuningAssets&) {
        std::set<std::pair<const level::UpgradePlate*, int>> done;
        ForEachStageOfBuying([&](const std::string& stage) {
            std::vector<Shown> shown;
            for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
                const GameObject& tag = plate->Object().Child("Activation plate");
                GameObject* arrow = plate->Object().FindChild("Quest arrow");
                if (!arrow || !plate->HaveUpgrades() || !tag.IsActive()) continue;
                if (!done.emplace(plate, plate->Module().GetProgress()).second) continue;
                // Shown as if its quest were on.
                arrow->Get<progression::QuestUpgradePlateArrow>().SetEnabled(false);
                arrow->SetLocalScale(1);
                GameObject& pointer = arrow->Child("Pointer");
                pointer.SetActive(true);
                Shown& one = shown.emplace_back(Shown{.plate = plate, .pointer = &The<ModelRenderer>(pointer)});
                for (const Text* label : tag.FindAllInChildren<Text>()) {
                    if (!label->IsActiveAndEnabled() || label->String().empty()) continue;
                    one.labels.push_back(label);
                    if (label == plate->NameLabel()) continue;
                    for (const Image* coin : label->Object().Parent()->FindAllInChildren<Image>()) {
                        if (coin->IsActiveAndEnabled()) one.coins.push_back(&coin->Frame());
                    }
                }
            }
            if (shown.empty()) return;
            for (float run = 0; run < kPointerBobbing; run += 0.05f) {
                RunFor(0.05f);
                for (Shown& one : shown) {
                    const float y = one.pointer->Object().Position().y;
                    std::tie(one.lowest, one.highest) = std::tuple(std::min(one.lowest, y), std::max(one.highest, y));
                }
            }
            for (const Vec2& screen : kSizes) {
                Shared<Input>().SetScreenSize(screen);
                RunFor(1);  // The camera settles.
                GameObject& eye = Camera::Main().Object();
                const Vec3 settled = eye.Position();
                for (const Shown& one : shown) {
                    const GameObject& tag = one.plate->Object().Child("Activation plate");
                    const Vec3 middle = tag.Position();
                    const Vec3 tip = one.pointer->Object().Position();
                    for (const Vec2& seenAt : kPlacesSeenAt) {
                        LookSoThatItIsSeenAt(settled, middle, seenAt, screen);
                        const Rect span = Spanning(PlateCorners(tag, middle));
                        const Rect whole{Vec2(0), screen};
                        if (!whole.Contains(span.min) || !whole.Contains(span.max)) continue;
                        ++judged;
                        const std::string where = fmt::format(
                            "{} at step {}, seen at {:.2f}, {:.2f} of {}x{}, {}", one.plate->Object().Path(),
                            one.plate->Module().GetProgress(), seenAt.x, seenAt.y, screen.x, screen.y, stage);
                        const Vec2 seenTip = Camera::Main().WorldToScreen(tip);
                        EXPECT_TRUE(PointsAt(seenTip, span))
                            << "the tip at " << seenTip.x << ", " << seenTip.y << " beside the plate at "
                            << Describe(span) << ": " << where;
                        for (const float height : {one.lowest, (one.lowest + one.highest) / 2, one.highest}) {
                            const std::string what = covered(one, height - tip.y);
                            EXPECT_EQ(what, "")
                                << fmt::format("the tip {:.2f} m up covers it: ", height - middle.y) << where;
                            if (!what.empty()) break;
                        }
                    }
                }
                eye.SetPosition(settled);
            }
        });
    });
    EXPECT_GT(judged, 0);
}

/// Every place on the ranch that the quest marker can stand over: the places of the steps that are not purchases, where
/// their loads are fetched, and where the arrows lead meanwhile. Only those that show now.
std::vector<const GameObject*> QuestMarkerPlaces() {
    std::vector<const GameObject*> all;
    const auto add = [&](const GameObject* place) {
        if (place && place->IsActive() && std::ranges::find(all, place) == all.end()) all.push_back(place);
    };
    const progression::QuestTargets& targets = Shared<progression::QuestTargets>();
    const progression::QuestListSO& list = Shared<progression::QuestListSO>();
    for (const auto* quests : {&list.Quests, &list.AbHorsesSwitchQuests, &list.AbXpProgressionQuests}) {
        for (const progression::Quest& quest : *quests) {
            for (const progression::QuestData& step : quest.Steps()) {
                if (step.IsEarn || !step.ShowBubble) continue;
                add(step.Target());
                for (const std::string* key :
                     {&step.FetchCondition, &step.MeanwhileCondition, &step.MeanwhileFetchCondition}) {
                    if (!key->empty()) add(targets.TargetOf(*key, 1));
                }
            }
        }
    }
    return all;
}

/// The ground's lettering and icons within `reach` of `place`, as the camera sees them: what zones, plates and piles
/// say lying on the ground, over which the pointers are drawn. A sign standing up is drawn over the pointers instead.
std::vector<Reading> GroundReadingsNear(const GameObject& place, float reach) {
    std::vector<Reading> readings;
    for (const Canvas* canvas : Shared<UiSystem>().WorldCanvases()) {
        if (canvas->IsOnTop() || !canvas->IsActiveAndEnabled() || canvas->Object().WorldScale().x == 0 ||
            DistanceXZ(canvas->Position(), place.Position()) > reach) {
            continue;
        }
        for (const Text* label : canvas->Object().FindAllInChildren<Text>()) {
            if (label->IsActiveAndEnabled() && !label->String().empty()) {
                readings.emplace_back(label->Object().Path() + " '" + label->String() + "'", LetteringSeen(*label));
            }
        }
        for (const Image* icon : canvas->Object().FindAllInChildren<Image>()) {
            if (icon->IsActiveAndEnabled() && icon->Object().Name() == "Icon") {
                readings.emplace_back(icon->Object().Path(), RectangleSeen(icon->Frame()));
            }
        }
    }
    return readings;
}

/// What the player sees of a place on the screen: the square drawn on the ground there, of a zone or a plate, or
/// else a zone's square round it.
Rect PlaceSeen(const GameObject& place) {
    for (const Handle<level::PlainSight>& square : Shared<level::PlainSightList>().Patches()) {
        if (!square->IsActiveAndEnabled() || !square->IsFlat() ||
            DistanceXZ(square->Middle(), place.Position()) > kZoneSize / 2) {
            continue;
        }
        if (const std::optional<Rect> seen = square->SeenBy(Camera::Main())) return *seen;
    }
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        corners.emplace_back(Camera::Main().WorldToScreen(place.Position() * Vec3(1, 0, 1) +
                                                          Vec3(corner.x, 0, corner.y) * (kZoneSize / 2)));
    }
    return Spanning(corners);
}

/// The hero's figure as the camera sees it, hat and all: the corners round the box that he fills.
std::vector<Vec2> HeroSeen(const GameObject& hero) {
    std::vector<Vec2> corners;
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {0.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                const Vec3 corner{x * kHeroSeenRadius, y * kHeroSeenHeight, z * kHeroSeenRadius};
                corners.emplace_back(Camera::Main().WorldToScreen(hero.Position() + corner));
            }
        }
    }
    const Rect span = Spanning(corners);
    return {span.min, {span.min.x, span.max.y}, span.max, {span.max.x, span.min.y}};
}

/// Shows a pointer drawn in front of all over one place after another, as if the step there were on, and judges what
/// it covers there.
class PointerOverPlaceTest : public RanchTest {
protected:
    static constexpr float kNear = 3;  ///< Metres round the place within which what lies on the ground belongs to it.
    static constexpr float kWalkedOff = 0.3f;  ///< Metres an animal may go from where the hero stood by her.

    /// `pointerObject`, shown over `place` from the bottom of its bob to the top, leaves the icon of a square there and
    /// whatever a plate or a square near it says to read, and still stands over the place, wherever on the screen the
    /// place is seen, upright and wide. It also keeps clear of the hero standing on the place, or hides.
    void ExpectClearOver(const GameObject& place, GameObject& pointerObject, const std::string& whose) {
        const ModelRenderer& pointer = The<ModelRenderer>(pointerObject);
        float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
        for (float run = 0; run < kPointerBobbing; run += 0.05f) {
            RunFor(0.05f);
            const float y = pointerObject.Position().y;
            std::tie(lowest, highest) = std::tuple(std::min(lowest, y), std::max(highest, y));
        }
        for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
            Shared<Input>().SetScreenSize(screen);
            RunFor(1);  // The camera settles.
            const Vec3 settled = Camera::Main().Object().Position();
            const Vec3 tip = pointerObject.Position();
            for (const Vec2& seenAt : kPlacesSeenAt) {
                LookSoThatItIsSeenAt(settled, place.Position(), seenAt, screen);
                const Rect span = PlaceSeen(place);
                const Rect whole{Vec2(0), screen};
                if (!whole.Contains(span.min) || !whole.Contains(span.max)) continue;
                ++_judged;
                const std::string where = fmt::format("{} over {} seen at {:.2f}, {:.2f} of {}x{}", whose, place.Path(),
                                                      seenAt.x, seenAt.y, screen.x, screen.y);
                const Vec2 seenTip = Camera::Main().WorldToScreen(tip);
                // Over an animal it stands high, clear of her and of her bubble.
                const bool isOver = place.Layer() == layer::kAnimal
                                        ? seenTip.x > span.min.x && seenTip.x < span.max.x && seenTip.y > span.max.y
                                        : PointsAt(seenTip, span);
                EXPECT_TRUE(isOver) << "the tip at " << seenTip.x << ", " << seenTip.y << " beside the place at "
                                    << Describe(span) << ": " << where;
                const std::vector<Reading> readings = GroundReadingsNear(place, kNear);
                for (const float height : {lowest, (lowest + highest) / 2, highest}) {
                    const std::string what = PointerCovers(pointer, height - tip.y, readings);
                    EXPECT_EQ(what, "") << fmt::format("the tip {:.2f} m up covers it: ", height) << where;
                    if (!what.empty()) break;
                }
            }
            Camera::Main().Object().SetPosition(settled);
        }
        // The hero on the place, in its middle or on the side nearer the camera, where it hangs beyond him.
        for (const Vec3& spot : {kZero, -kForward * kZoneSize / 2.f}) {
            const std::optional<Vec3> standing =
                Navigation::SamplePosition(place.Position() + spot, 0.3f, kHeroClearance);
            if (!standing) continue;
            Hero().Get<NavAgent>().Warp(*standing);
            const Vec3 under = place.Position();
            for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
                Shared<Input>().SetScreenSize(screen);
                RunFor(1);  // The camera follows him.
                // An animal that has walked off from him is another case: the pointer over her shows again.
                if (!pointer.IsEnabled() || DistanceXZ(place.Position(), under) > kWalkedOff) continue;
                ++_judged;
                const Vec3 tip = pointerObject.Position();
                for (const float height : {lowest, (lowest + highest) / 2, highest}) {
                    EXPECT_EQ(PointerCovers(pointer, height - tip.y, {{"the hero", HeroSeen(Hero())}}), "")
                        << fmt::format("the tip {:.2f} m up, the hero {:.1f} m before ", height, -spot.z) << whose
                        << " over " << place.Path() << " on " << screen.x << "x" << screen.y;
                }
            }
        }
        // Standing on a painting's plate begins painting mode, which he leaves before the next place.
        if (meta::PaintUI* painting = Shared<Scenes>().Find<meta::PaintUI>(); painting && painting->IsShown()) {
            painting->OnExitClick();
            RunFor(2);  // The camera comes back.
        }
    }

    int _judged = 0;
};

// The quest marker stands over the place of a step that is not a purchase: a take or drop square, a pile, a house's
// door, a stall, the trader, a yard, a field.
TEST_P(PointerOverPlaceTest, TheQuestMarkerLeavesTheIconsAndWordsOfItsPlaceToRead) {
    ForThisRanch([&](const TuningAssets&) {
        GameObject& markerObject = Shared<Scenes>().ActiveRoot().Child("Quests").Child("Quest marker");
        auto& marker = markerObject.Get<progression::QuestMarker>();
        marker.SetEnabled(false);  // Shown over each place in turn, as if its step were on.
        GameObject& pointerObject = markerObject.Child("Tip").Child("Pointer");
        RunFor(kAllCameraShows);
        for (const bool bought : {false, true}) {
            if (bought) BuyEverything();
            pointerObject.SetActive(true);
            for (const GameObject* place : QuestMarkerPlaces()) {
                marker.PointAt(*place);
                ExpectClearOver(
                    *place, pointerObject,
                    bought ? "with everything bought, the quest marker" : "before any purchase, the quest marker");
            }
        }
    });
    EXPECT_GT(_judged, 0);
}

// The tutorial's pointers stand over the squares, troughs and animals of its steps, on the ranches that have one.
TEST_F(PointerOverPlaceTest, TheTutorialsPointersLeaveTheIconsAndWordsOfTheirPlacesToRead) {
    int places = 0;
    ForEachRanch([&](const TuningAssets&) {
        RunFor(kAllCameraShows);
        for (const bool bought : {false, true}) {
            if (bought) BuyEverything();
            // Those of one place hang alike.
            std::set<const GameObject*> done;
            for (const auto* step : Shared<Scenes>().FindAll<progression::TutorialStepController>()) {
                if (!step->Object().IsActive() || !done.insert(&step->Object()).second) continue;
                ++places;
                GameObject& pointer = *step->Pointer();
                const bool wasShown = pointer.IsActiveSelf();
                pointer.SetActive(true);
                ExpectClearOver(
                    step->Object(), pointer,
                    fmt::format("{}, the pointer of {}", bought ? "with everything bought" : "before any purchase",
                                step->StepName()));
                pointer.SetActive(wasShown);
            }
        }
    });
    EXPECT_GT(places, 0);
    EXPECT_GT(_judged, 0);
}

// The chest stays by what was bought until it is opened, and the hero comes to it from the squares round about: the
// egg square of the nest that he has just bought, a take or drop square of the building beside it. Wherever he stands
// by it, before the purchase and after, its banner is drawn clear of every square near him, on all three screens.
TEST_P(RanchTest, EveryPurchaseChestsBannerKeepsOffTheSquaresNearTheHeroWhoStandsByIt) {
    const float kNearHero = level::SignsKeepOffSquares::Setup().reach;
    constexpr float kBannerShows = 6;       ///< Metres from the chest.
    constexpr float kBesideTheWindow = 24;  ///< Pixels in from the left edge, where a tap closes an open offer.
    const rewarded::BuyZoneMoneySafeInstanceSettings atOnce;
    int seen = 0;
    // The camera shows that wait in the popup queue, such as those of a purchase, which an open offer holds back,
    // play out: the banner is judged as the hero sees it at play.
    const auto letTheShowsPlayOut = [&] {
        float quiet = 0;
        for (float played = 0; quiet < 0.5f && played < kAllCameraShows; played += 0.1f) {
            RunFor(0.1f);
            quiet = UpgradeWatcher::IsBlocked() ? 0 : quiet + 0.1f;
        }
        EXPECT_FALSE(UpgradeWatcher::IsBlocked()) << "the camera shows go on and on";
    };
    ForThisRanch([&](const TuningAssets&) {
        RunFor(kAllCameraShows);
        SetMoney(0);  // Standing on a plate buys nothing, so no camera goes off to show it.
        const ads::RewardedPanel& offers = *Shared<ads::RewardedPanelRefSO>().Instance();
        for (const ChestPlace& chest : PurchaseChestPlaces()) {
            chest.safe->Show(100, *chest.place, atOnce);
            for (const bool bought : {false, true}) {
                if (bought) {
                    // He turns down the chest's offer, if it stands open, to go and buy.
                    if (offers.IsOfferOpened()) hands.Tap(Vec2(kBesideTheWindow, Input::ScreenSize().y / 2));
                    RunFor(0.5f);
                    EXPECT_FALSE(offers.IsOfferOpened());
                    chest.module->Unlock();
                    letTheShowsPlayOut();
                    RunFor(2);  // The camera comes back.
                }
                // In front of the chest, and on each square from which its banner shows.
                std::vector<Vec3> spots{chest.place->Child("Front").Position()};
                for (const Handle<level::PlainSight>& square : Shared<level::PlainSightList>().Patches()) {
                    if (square->IsActiveAndEnabled() && square->IsFlat() &&
                        DistanceXZ(square->Middle(), chest.place->Position()) < kBannerShows) {
                        spots.push_back(square->Middle());
                    }
                }
                for (const Vec3& spot : spots) {
                    const std::optional<Vec3> standing = Navigation::SamplePosition(spot, 1, kHeroClearance);
                    if (!standing) continue;
                    Hero().Get<NavAgent>().Warp(*standing);
                    for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
                        SCOPED_TRACE(fmt::format("{} {} at ({:.1f}, {:.1f}) on {}x{}", chest.place->Path(),
                                                 bought ? "bought" : "not bought", spot.x, spot.z, screen.x, screen.y));
                        Shared<Input>().SetScreenSize(screen);
                        letTheShowsPlayOut();
                        RunFor(2);  // The camera catches up, and the banner pops up and settles.
                        // Its body: the tail points down at the chest, whatever lies there.
                        const Image& body =
                            chest.safe->Object().Child("Banner").Child("Sign").Children()[0]->Get<Image>();
                        // On its glow, the hero has the chest's offer open over the ranch.
                        if (!body.Object().IsActive() || Shared<DimmedScreens>().count > 0) continue;
                        const Rect banner = DrawnArea(body.Object().Get<UiRect>());
                        ++seen;
                        for (const Handle<level::PlainSight>& square : Shared<level::PlainSightList>().Patches()) {
                            if (!square->IsActiveAndEnabled() || !square->IsFlat() ||
                                DistanceXZ(square->Middle(), Hero().Position()) > kNearHero) {
                                continue;
                            }
                            const std::optional<Rect> area = square->SeenBy(Camera::Main());
                            if (!area) continue;
                            EXPECT_FALSE(area->Overlaps(banner))
                                << "the banner at " << Describe(banner) << " over " << square->Object().Path() << " at "
                                << Describe(*area);
                        }
                    }
                }
            }
            chest.safe->Hide(0);
            RunFor(1);
        }
    });
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(EachRanch, PointerOverPlaceTest, testing::Range(0, kRanchesWalked));

}  // namespace
}  // namespace scenes
