#include "scenes/ranch/RanchTest.h"

#include "ads/offers/DefaultRv.h"
#include "ads/offers/HudGauges.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/offers/RewardedView.h"
#include "ads/offers/UiRvManager.h"
#include "animals/birds/ReleaseBirdsButton.h"
#include "art/buildings/BuildingKit.h"
#include "core/currencies/CurrencyViews.h"
#include "core/events/Channels.h"
#include "core/inventory/InventoryViews.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/widgets/FeedbackBanner.h"
#include "economy/town/Building.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/ScreenFit.h"
#include "engine/ui/UiSystem.h"
#include "level/player/Player.h"
#include "level/riding/DismountButton.h"
#include "level/ropes/LetGoButton.h"
#include "level/visuals/PlainSight.h"
#include "meta/map/MapOpenButton.h"
#include "rewarded/golden/GoldenBaby.h"
#include "rewarded/pig/RvPig.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/player/PlayerPrefabs.h"

namespace scenes {
namespace {

/// In screen canvas units, how far two pieces of the HUD may overlap at their edges.
constexpr float kTouchingEdges = 2.5f;

/// Shows every piece of the HUD of those kinds, popped up, and gives them.
template <class... Kinds>
std::vector<const GameObject*> ShowAll() {
    std::vector<const GameObject*> pieces;
    const auto show = [&]<class T>(std::type_identity<T>) {
        for (T* piece : Shared<Scenes>().FindAll<T>()) {
            piece->Object().SetActive(true);
            piece->Object().SetLocalScale(1);
            pieces.push_back(&piece->Object());
        }
    };
    (show(std::type_identity<Kinds>()), ...);
    return pieces;
}

/// In pixels, from the bottom left: where the figures under `object` are drawn, as far as their bounds reach; none
/// while none of them shows.
std::optional<Rect> DrawnArea(const GameObject& object) {
    std::optional<Rect> area;
    for (const ModelRenderer* model : object.FindAllInChildren<ModelRenderer>()) {
        if (!model->IsActiveAndEnabled()) continue;
        const Bounds bounds = model->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec2 seen(Camera::Main().WorldToScreen(point));
            area = area ? Rect{glm::min(area->min, seen), glm::max(area->max, seen)} : Rect{seen, seen};
        }
    }
    return area;
}

TEST_P(RanchTest, WithEverythingBoughtNoTwoOfTheHudsPiecesCoverEachOtherOnAnyScreen) {
    ForThisRanch([this](const TuningAssets&) {
        BuyEverything();
        // Those that show only at times, all at once.
        std::vector<const GameObject*> pieces =
            ShowAll<level::LetGoButton, level::DismountButton, animals::ReleaseBirdsButton, FeedbackBanner>();
        // The HUD keeps signs off the gauges already.
        for (ads::HudGauge* gauge : Shared<Scenes>().FindAll<ads::HudGauge>()) {
            gauge->Object().SetActive(true);
            gauge->Object().SetLocalScale(1);
        }
        // As many timers of offers taken as the HUD's queue shows at once, which it keeps signs off already.
        const std::vector<RewardedType> taken{RewardedType::GoldenBoots, RewardedType::ProductivityBoost,
                                              RewardedType::Marketer};
        ASSERT_EQ(Count(taken), ads::UiRvManagerSettings().ActiveRvsToShow);
        for (const RewardedType type : taken) {
            ads::ActiveRvView& timer = The<ads::RewardedPanel>().GetActiveView(type);
            timer.Show();
            timer.Object().SetLocalScale(1);
        }
        // Every offer's card on the HUD, though its queue shows no more than two at a time; the HUD keeps signs off
        // them already.
        const std::vector<ads::DefaultRvView*> cards = Shared<Scenes>().FindAll<ads::DefaultRvView>();
        for (ads::DefaultRvView* card : cards) card->Show();
        // The offer for a golden newborn, which shows while the hero carries it, and so must leave him in sight.
        auto& newborn = The<ads::RewardedPanel>().GetViewByType<rewarded::GoldenBabyView>(RewardedType::GoldenBaby);
        newborn.Show();
        for (CurrencyViewActivator* counter : Shared<Scenes>().FindAll<CurrencyViewActivator>()) {
            counter->ManualActivate();
        }
        // Shown from the second ranch on; the HUD keeps signs off it already.
        for (meta::MapOpenButton* button : Shared<Scenes>().FindAll<meta::MapOpenButton>()) {
            button->Object().SetActive(true);
        }
        // The tools, once the player has one.
        for (InventoryView* tools : Shared<Scenes>().FindAll<InventoryView>()) {
            tools->Object().Get<CanvasGroup>().SetAlpha(1);
        }
        RunFor(0.5f);  // Popped up.
        for (const Vec2& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            // Those that find no place fade out, but never so many that fewer show than the queue would.
            const auto drawn = std::ranges::count_if(cards, [](const ads::DefaultRvView* card) {
                const CanvasGroup* group = card->Object().Find<CanvasGroup>();
                return !group || group->Alpha() > 0;
            });
            EXPECT_GE(drawn, ads::UiRvManagerSettings().SuggestedRvsToShow);
            const std::optional<Rect> hero = DrawnArea(Hero());
            ASSERT_TRUE(hero);
            const Rect offer = newborn.Object().Get<UiRect>().ScreenArea();
            EXPECT_FALSE(offer.Overlaps(*hero))
                << "the golden newborn's offer at " << Describe(offer) << " covers the hero at " << Describe(*hero);
            std::vector<Rect> areas = Shared<UiSystem>().SignFreeAreas();
            for (const GameObject* piece : pieces) {
                const UiRect& rect = piece->Get<UiRect>();
                areas.push_back(rect.ScreenArea());
            }
            // Their edges may touch, or overlap by the width of an outline.
            for (Rect& area : areas) area = area.Inset(Insets::All(kTouchingEdges * Canvas::ScaleFactor()));
            for (int one = 0; one < Count(areas); ++one) {
                for (int other = one + 1; other < Count(areas); ++other) {
                    EXPECT_FALSE(areas[one].Overlaps(areas[other]))
                        << "pieces " << one << " and " << other << " at " << Describe(areas[one]) << " and "
                        << Describe(areas[other]);
                }
            }
        }
    });
}

TEST_P(RanchTest, WithEverythingBoughtEverySignDrawsWithinWhatItKeepsOnTheScreen) {
    // In canvas units of its sign, as if popped up; a sign keeps only its own children on the screen and off the HUD.
    const auto areaIn = [](const GameObject& widget, const GameObject& sign) {
        Rect area = widget.Get<UiRect>().Area();
        for (const GameObject* at = &widget; at != &sign; at = at->Parent()) {
            const Vec2 scale = at->LocalScale().x == 0 ? Vec2(1) : Vec2(at->LocalScale());
            const Vec2 a = Vec2(at->LocalPosition()) + area.min * scale;
            const Vec2 b = Vec2(at->LocalPosition()) + area.max * scale;
            area = {glm::min(a, b), glm::max(a, b)};
        }
        return area;
    };
    ForThisRanch([&](const TuningAssets&) {
        BuyEverything();
        for (const Canvas* sign : Shared<Scenes>().FindAll<Canvas>()) {
            if (!sign->KeepsOnScreen()) continue;
            std::optional<Rect> kept;
            for (const GameObject* child : sign->Object().Children()) {
                if (!child->Find<UiRect>()) continue;
                const Rect area = areaIn(*child, sign->Object());
                kept = kept ? Rect{glm::min(kept->min, area.min), glm::max(kept->max, area.max)} : area;
            }
            if (!kept) continue;
            const Rect allowed = kept->Inset(Insets::All(-kTouchingEdges));
            for (const Image* picture : sign->Object().FindAllInChildren<Image>()) {
                // A bubble's tail reaches out to its owner, below what the sign is measured by.
                if (picture->Sprite() == art::sprites::BubbleTail()) continue;
                const Rect area = areaIn(picture->Object(), sign->Object());
                EXPECT_EQ(allowed.Intersection(area).Size(), area.Size())
                    << picture->Object().Path() << " at " << Describe(area) << " outside " << Describe(*kept);
            }
        }
    });
}

TEST_P(RanchTest, WithEverythingBoughtWhatSignsKeepOffCoversAllThatThoseHudPiecesDraw) {
    ForThisRanch([this](const TuningAssets&) {
        BuyEverything();
        for (const Vec2& screen : {kScreens[0], kScreens[2]}) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            const std::vector<Rect>& kept = Shared<UiSystem>().SignFreeAreas();
            const float touching = kTouchingEdges * Canvas::ScaleFactor();
            for (const Image* picture : Hud::Of(Hero()).Screen().Object().FindAllInChildren<Image>()) {
                const UiRect& rect = picture->Object().Get<UiRect>();
                if (!picture->IsActiveAndEnabled() || picture->Object().WorldScale().x == 0) continue;
                const Rect area = rect.ScreenArea();
                for (const Rect& piece : kept) {
                    if (!piece.Contains(rect.ScreenPoint())) continue;
                    EXPECT_EQ(piece.Inset(Insets::All(-touching)).Intersection(area).Size(), area.Size())
                        << picture->Object().Path() << " at " << Describe(area) << " outside " << Describe(piece);
                }
            }
        }
    });
}

TEST_P(RanchTest, EveryWindowKeepsItsLetteringsSizeOnEveryScreen) {
    // What the test below checks of a label holds of its window, so long as the window is not shrunk to fit. One whose
    // lists stand in two columns on a wide screen grows into the room that they free: up and down or across its place.
    constexpr float kFilledHeight = 0.8f;
    constexpr float kFilledWidth = 0.9f;
    const auto seen = [](const GameObject& widget) {
        const UiRect& rect = widget.Get<UiRect>();
        return rect.ScreenArea();
    };
    const auto isInTwoColumns = [](const ScreenFit& window) {
        return std::ranges::any_of(window.Object().FindAllInChildren<ScrollView>(), [](const ScrollView* list) {
            return list->Content().Object().Get<Layout>().Columns() == 2;
        });
    };
    ForThisRanch([&](const TuningAssets&) {
        BuyEverything();
        const std::vector<ScreenFit*> windows = Shared<Scenes>().FindAll<ScreenFit>();
        EXPECT_FALSE(windows.empty());
        for (const ScreenFit* window : windows) {
            for (GameObject* at = &window->Object(); at; at = at->Parent()) at->SetActive(true);
        }
        for (const Vec2& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            for (const ScreenFit* window : windows) {
                const Rect shown = seen(window->Object());
                const Vec2 place = seen(*window->Object().Parent()).Size();
                if (!isInTwoColumns(*window)) {
                    EXPECT_EQ(window->Fitted(), 1) << window->Object().Path() << " at " << Describe(shown);
                    continue;
                }
                EXPECT_GE(window->Fitted(), 1) << window->Object().Path() << " at " << Describe(shown);
                EXPECT_TRUE(shown.Size().y >= kFilledHeight * place.y || shown.Size().x >= kFilledWidth * place.x)
                    << window->Object().Path() << " at " << Describe(shown) << " in " << place.x << "x" << place.y;
            }
        }
    });
}

/// A building's emblem, such as the birth house's heart, is seen from every square near it where the hero may stand,
/// on every screen: no piece of the HUD hides it there, unless it gives way and lets it show through.
TEST_P(RanchTest, WithEverythingBoughtNoPieceOfTheHudHidesAnEmblemFromASquareNearIt) {
    constexpr float kShowsThrough = 0.5f;
    constexpr Vec2 kSizes[] = {kScreens[0], kScreens[1], kScreens[2]};
    int seen = 0;
    ForThisRanch([&](const TuningAssets&) {
        BuyEverything();
        // The town's buildings show their name boards once they are finished.
        for (economy::Building* building : Shared<Scenes>().FindAll<economy::Building>()) building->SetAsBuilt();
        // Shown from the second ranch on.
        for (meta::MapOpenButton* button : Shared<Scenes>().FindAll<meta::MapOpenButton>()) {
            button->Object().SetActive(true);
        }
        // The counters of tickets and badges, shown once there are some, hang lowest into the ranch's view.
        for (CurrencyViewActivator* counter : Shared<Scenes>().FindAll<CurrencyViewActivator>()) {
            counter->ManualActivate();
        }
        // A painted name board counts as an emblem.
        const auto emblemsOf = [](const ModelRenderer& building) {
            return std::ranges::count_if(std::array{art::kEmblemPart, art::kNameBoardPart},
                                         [&](std::string_view part) { return building.Model()->FindPart(part) >= 0; });
        };
        std::vector<const level::PlainSight*> emblems, squares;
        for (const level::PlainSight* sight : Shared<Scenes>().FindAll<level::PlainSight>()) {
            if (!sight->IsActiveAndEnabled()) continue;
            const ModelRenderer* building = sight->Object().Find<ModelRenderer>();
            (building && emblemsOf(*building) > 0 ? emblems : squares).push_back(sight);
        }
        for (const ModelRenderer* building : Shared<Scenes>().FindAll<ModelRenderer>()) {
            if (!building->IsActiveAndEnabled()) continue;
            const auto sights = std::ranges::count_if(building->Object().Components(), [](const Component* part) {
                return dynamic_cast<const level::PlainSight*>(part) != nullptr;
            });
            EXPECT_EQ(sights, emblemsOf(*building)) << building->Object().Path() << "'s emblems";
        }
        // Faded with each group it is in.
        const auto alphaOf = [](const Image& picture) {
            float alpha = picture.Alpha();
            for (const GameObject* at = &picture.Object(); at; at = at->Parent()) {
                if (const CanvasGroup* group = at->Find<CanvasGroup>()) alpha *= group->Alpha();
            }
            return alpha;
        };
        for (const level::PlainSight* square : squares) {
            const std::optional<Vec3> standing = Navigation::SamplePosition(square->Middle(), 1, kHeroClearance);
            if (!standing) continue;
            Hero().Get<NavAgent>().Warp(*standing);
            for (const Vec2& screen : kSizes) {
                Shared<Input>().SetScreenSize(screen);
                RunFor(1.5f);  // The camera follows, and then the HUD fades.
                // A close-up that cuts in meanwhile, such as the golden pig's as it runs loose, shows him something
                // else for a moment: what he sees from the square is seen once the camera is back with him.
                if (UpgradeWatcher::IsBlocked()) {
                    EXPECT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked(); }, kAllCameraShows));
                    RunFor(1.5f);
                }
                for (const level::PlainSight* emblem : emblems) {
                    if (!emblem->MattersAt(Hero().Position())) continue;
                    const std::optional<Rect> area = emblem->SeenBy(Camera::Main());
                    if (!area || !area->Overlaps({Vec2(0), screen})) continue;
                    ++seen;
                    for (const Image* picture : Hud::Of(Hero()).Screen().Object().FindAllInChildren<Image>()) {
                        if (!picture->IsActiveAndEnabled() || picture->Object().WorldScale().x == 0) continue;
                        if (alphaOf(*picture) <= kShowsThrough) continue;
                        const UiRect& rect = picture->Object().Get<UiRect>();
                        const Rect drawn = rect.ScreenArea().Inset(Insets::All(kTouchingEdges * Canvas::ScaleFactor()));
                        EXPECT_FALSE(drawn.Overlaps(*area))
                            << picture->Object().Path() << " hides " << emblem->Object().Path() << "'s emblem from "
                            << square->Object().Path() << fmt::format(" at {}x{}", screen.x, screen.y);
                    }
                }
            }
        }
    });
    EXPECT_GT(seen, 0);
}

/// The fullest stack that a ranch lets the hero carry, of the tallest goods that it gives him, stays on the screen and
/// clear of the HUD on an upright phone, a tall one and a wide screen.
TEST_P(RanchTest, TheFullestStackOfTheTallestGoodsStaysOnTheScreenAndOffTheHud) {
    constexpr float kShowsThrough = 0.5f;
    // Carried as the bird itself, which sits lower in a stack than the item of its kind.
    constexpr ResourceType kCarriedAsBird = ResourceType::BirdGobbler;
    ForThisRanch([&](const TuningAssets&) {
        BuyEverything();
        SetProgress("Upgrade Capacity", std::numeric_limits<int>::max());
        Shared<HeroUpgradeEvent>().Invoke();
        RunFor(0.1f);  // Until his house is built, it lets him carry more than that.
        level::BackpackController& stack = The<level::Player>().Backpack();
        const std::vector<VirtualCamera*> cameras = Shared<Scenes>().FindAll<VirtualCamera>();
        const auto following = std::ranges::find_if(cameras, [](auto* camera) { return camera->IsLive(); });
        ASSERT_NE(following, cameras.end());
        const VirtualCamera& camera = **following;
        const Vec3 usualAim = camera.AimOffset();
        const Vec3 usualFollow = camera.FollowOffset();

        std::optional<ResourceType> tallest;
        for (const level::Warehouse* pile : Shared<Scenes>().FindAll<level::Warehouse>()) {
            if (pile->Type() == kCarriedAsBird || !ResourceModel(pile->Type())) continue;
            if (!tallest || ItemExtent(pile->Type()).y > ItemExtent(*tallest).y) tallest = pile->Type();
        }
        ASSERT_TRUE(tallest);
        SCOPED_TRACE(fmt::format("{} {}", stack.Capacity(), NameOf(*tallest)));
        stack.AddItems(*tallest, stack.Capacity(), Hero().Position());
        RunFor(2);
        ASSERT_EQ(Count(stack.Items()), stack.Capacity());

        for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(2);  // The camera glides over to frame the stack.
            std::vector<std::pair<const Image*, Rect>> hud;
            for (const Image* picture : Hud::Of(Hero()).Screen().Object().FindAllInChildren<Image>()) {
                if (!picture->IsActiveAndEnabled() || picture->Object().WorldScale().x == 0) continue;
                float alpha = picture->Alpha();  // Faded with each group it is in.
                for (const GameObject* at = &picture->Object(); at; at = at->Parent()) {
                    if (const CanvasGroup* group = at->Find<CanvasGroup>()) alpha *= group->Alpha();
                }
                if (alpha <= kShowsThrough) continue;
                const UiRect& rect = picture->Object().Get<UiRect>();
                hud.emplace_back(picture, rect.ScreenArea().Inset(Insets::All(kTouchingEdges * Canvas::ScaleFactor())));
            }
            for (const Handle<level::BackpackItem>& item : stack.Items()) {
                const std::optional<Rect> drawn = DrawnArea(item->Object());
                ASSERT_TRUE(drawn) << item->Object().Path();
                EXPECT_EQ(drawn->Intersection({Vec2(0), screen}), *drawn)
                    << item->Object().Path() << " at " << Describe(*drawn) << " leaves the screen";
                for (const auto& [picture, area] : hud) {
                    EXPECT_FALSE(area.Overlaps(*drawn))
                        << picture->Object().Path() << " at " << Describe(area) << " covers " << item->Object().Path()
                        << " at " << Describe(*drawn);
                }
            }
        }
        // Once his goods are gone, the camera glides back to where it stood.
        stack.ClearBackpack();
        RunFor(4);
        EXPECT_LT(Length(camera.AimOffset() - usualAim), 0.01f);
        EXPECT_LT(Length(camera.FollowOffset() - usualFollow), 0.01f);
    });
}

/// The arrow that points at the golden pig from the border of the screen, wherever the pig is out of sight, covers no
/// piece of the HUD on any screen: neither those that always show nor the round buttons that come at times.
TEST_P(RanchTest, WithEverythingBoughtTheGoldenPigsPointerCoversNoPieceOfTheHudOnAnyScreen) {
    constexpr int kWays = 24;
    constexpr float kAway = 45;
    ForThisRanch([this](const TuningAssets&) {
        BuyEverything();
        const std::vector<const GameObject*> pieces =
            ShowAll<level::LetGoButton, level::DismountButton, animals::ReleaseBirdsButton>();
        for (CurrencyViewActivator* counter : Shared<Scenes>().FindAll<CurrencyViewActivator>()) {
            counter->ManualActivate();
        }
        for (meta::MapOpenButton* button : Shared<Scenes>().FindAll<meta::MapOpenButton>()) {
            button->Object().SetActive(true);
        }
        // It follows a mark of our own, that stands wherever the test puts it, and no pig runs loose meanwhile.
        SaveFile::Instance().rvPigSaveData().ChangeStateTime = std::numeric_limits<float>::max();
        rewarded::PigPointer& pointer = The<rewarded::PigPointer>();
        GameObject& mark = Thing("golden-pig").AddChild("Mark");
        pointer.StartFollowing(mark);
        const Vec3 hero = Hero().Position();
        for (const Vec2& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(2);  // The camera glides over to frame the hero on this screen.
            const float touching = kTouchingEdges * Canvas::ScaleFactor();
            for (int way = 0; way < kWays; ++way) {
                mark.SetPosition(hero + Yaw(360.f * float(way) / kWays) * kForward * kAway);
                RunFor(0.5f);
                const Vec3 seen = Camera::Main().WorldToViewport(mark.Position());
                if (seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) continue;
                EXPECT_TRUE(pointer.IsShown()) << "towards " << way * 360 / kWays;
                // Where its place jumps along the border past a button, it glides there: it is measured once there.
                const UiRect& face = pointer.Object().FindInChildren<Image>()->Object().Get<UiRect>();
                Vec2 was{-1e6f};
                int still = 0;
                EXPECT_TRUE(RunUntil(
                    [&] {
                        const Vec2 now = face.ScreenPoint();
                        still = glm::distance(std::exchange(was, now), now) < 0.5f ? still + 1 : 0;
                        return still >= 10;
                    },
                    3))
                    << "towards " << way * 360 / kWays << " it keeps on moving";
                std::vector<Rect> hud = Shared<UiSystem>().SignFreeAreas();
                for (const GameObject* piece : pieces) hud.push_back(piece->Get<UiRect>().ScreenArea());
                for (const Image* picture : pointer.Object().FindAllInChildren<Image>()) {
                    if (!picture->IsActiveAndEnabled()) continue;
                    const UiRect& rect = picture->Object().Get<UiRect>();
                    const Rect drawn = Rect::Around(rect.ScreenPoint(), rect.Area().Size() * Canvas::ScaleFactor())
                                           .Inset(Insets::All(touching));
                    EXPECT_EQ(drawn.Intersection({Vec2(0), screen}), drawn)
                        << picture->Object().Path() << " at " << Describe(drawn) << " leaves the screen";
                    for (const Rect& piece : hud) {
                        EXPECT_FALSE(drawn.Overlaps(piece))
                            << picture->Object().Path() << " at " << Describe(drawn) << " towards " << way * 360 / kWays
                            << " covers " << Describe(piece);
                    }
                }
            }
        }
    });
}

}  // namespace
}  // namespace scenes
