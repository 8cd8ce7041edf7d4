/*
 * Plays visits to the skins house in a cut-down Texas that holds just the player, a horse and the
 * house. A visit begins by standing on the zone in the entrance or by direct entry, puts the hero
 * in a room far from the house, and lasts until the shop's exit is clicked and he is out again. In
 * between, the tests click items and the buy button on the controllers, then compare the hero's
 * model, the nuggets, the tickets and the save. Restarts show what was written down: a purchase
 * has to last, a mere preview must not.
 */
#include <fstream>
#include <sstream>

#include "art/people/Looks.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/save/SaveFile.h"
#include "core/tickets/TicketsService.h"
#include "engine/camera/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Text.h"
#include "level/player/Player.h"
#include "level/riding/HorseMount.h"
#include "meta/map/MapController.h"
#include "meta/skins/PlayerSkinChanger.h"
#include "meta/skins/SkinModel.h"
#include "meta/skinshouse/SkinsHouse.h"
#include "meta/skinshouse/SkinsShop.h"
#include "platform/Base64.h"
#include "platform/desktop/DesktopAdverts.h"
#include "support/GameTest.h"

namespace meta {
namespace {

namespace fs = std::filesystem;
using core::SaveFile;
using Panel = SkinsUIController::Panel;
using Action = SkinsUIController::Action;

// Slightly longer than a video, so that it has run out and paid its reward when the wait is over.
constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;

/// Texas with the player a few steps from the skins house; its decorations can be bought once the house was visited.
class SkinsShopTest : public support::GameTest {
protected:
    // Prepares the content before a test calls Start. The helper returns the content folder, and
    // the tuning file in it is then edited in place.
    void SetUp() override {
        const fs::path content = OnlyTheseThingsInTexas(
            "- {prefab: Player, id: player, at: [-7, -1]}\n"
            "- {prefab: Horse, id: horse, at: [2, -1], yaw: -90}\n"
            "- {prefab: SkinsHouse, id: house, at: [-7, 16], progressOnEnter: Visit main house}\n");
        const fs::path tuning = content / "ranches/texas/tuning.yaml";
        // The whole file is in memory, and the temporary input stream is gone, before the same
        // path is opened for writing, which empties it.
        std::string text = (std::stringstream() << std::ifstream(tuning).rdbuf()).str();
        const std::string list = "unlocks:\n  main:\n";
        // The entry becomes the first under the heading, with four spaces to put it one level
        // below `main`. The heading has to stand in the file exactly as spelled here, indentation
        // included, since the place is found by it.
        text.insert(text.find(list) + list.size(), "    SkinPiano: [Visit main house]\n");
        std::ofstream(tuning) << text;
    }

    static SkinsUIController& Shop() { return The<SkinsUIController>(); }
    static SkinsHouseController& House() { return The<SkinsHouseController>(); }
    static level::Player& Player() { return The<level::Player>(); }
    static ModelRenderer& HeroFigure() { return The<ModelRenderer>(Hero()); }
    static GameObject& Zone() { return Thing("house").Child("Entrance").Child("Stand-still zone"); }
    static int Nuggets() { return Shared<GoldNuggetsSO>().Value(); }

    // Matches the exact skin name and throws when there is none, so a mistyped name ends the test
    // at once. The reference is to the item in the scene and must not be used after a restart.
    template <class Item>
    static Item& ItemNamed(const std::vector<Handle<Item>>& items, std::string_view name) {
        for (const Handle<Item>& item : items) {
            if (item->SkinName() == name) return *item;
        }
        throw std::runtime_error("no such item");
    }

    // Walking in takes a while, so up to 30 seconds are allowed, and half a second more once the
    // shop reports the entry. A failed assertion returns from this helper only; the calling test
    // goes on.
    void Enter() {
        StandAt(Zone());
        ASSERT_TRUE(RunUntil([] { return Shop().IsEntered(); }, 30));
        RunFor(0.5f);
    }
    // Waits for the player's own state to clear and not just for the click, because he has to be
    // brought out of the room first.
    void Leave() {
        Shop().OnExitClick();
        ASSERT_TRUE(RunUntil([] { return !Player().IsInSkinsHouse(); }, 30));
    }
};

TEST_F(SkinsShopTest, TheDoorwayShowsTheRoomOnlyWhileInViewAndOffTheMap) {
    Start();
    const PortalRenderer& doorway = The<PortalRenderer>();
    const Camera& eye = The<Camera>(The<PortalCamera>().Object());
    WalkTo(Zone());
    RunFor(0.2f);
    EXPECT_TRUE(doorway.IsDrawing()) << "the doorway is in view in front of it";
    // It is drawn from where the main camera stands to the doorway, as seen in the room.
    const Vec3 offset = Camera::Main().Position() - doorway.Object().Position();
    // Each offset runs from a doorway to a camera. If the main camera stands 3 above and 5 away
    // from the house's doorway, the portal camera has to stand likewise from the one in the room.
    const Vec3 mirrored = eye.Position() - The<PortalCamera>().Object().Parent()->Child("Doorway").Position();
    EXPECT_NEAR(glm::distance(offset, mirrored), 0, 0.01f);

    The<MapController>().Show();
    ASSERT_TRUE(RunUntil(MapController::IsOnMap, 5));
    RunFor(0.2f);
    EXPECT_FALSE(doorway.IsDrawing());
}

TEST_F(SkinsShopTest, WalkingInOpensTheShopOnTheHeroPanelAndExitPutsEverythingBack) {
    Start();
    // One step to the horse's right, in the horse's own space, is near enough for him to mount by
    // himself. The visit then begins from the saddle.
    Player().Warp(The<level::HorseMount>().Object().ToWorld(kRight));
    ASSERT_TRUE(RunUntil([] { return Player().IsMounted(); }, 2));
    std::vector<bool> changes;
    // Subscribed before the entry so that the first change is caught. A list keeps number and
    // order, so a repeated event would fail as well as a missing one.
    Shared<OnSkinsHouseChangingEvent>().Subscribe(&Hero(), [&changes](bool inside) { changes.push_back(inside); });
    const HouseDoorsController& doors = The<HouseDoorsController>();
    Enter();
    EXPECT_TRUE(Player().IsInSkinsHouse());
    EXPECT_FALSE(Player().IsMounted()) << "he got off his horse on the way in";
    EXPECT_TRUE(doors.IsOpen());
    EXPECT_EQ(Shop().CurrentPanel(), Panel::Player);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "the map and upgrade buttons hide on it";
    EXPECT_EQ(Progress("Visit main house"), 1);
    EXPECT_FALSE(The<PortalRenderer>().IsDrawing()) << "the doorway is out of sight from inside";
    EXPECT_GT(glm::distance(Hero().Position(), Thing("house").Position()), 100.f) << "he stands in the room";

    // Nothing else walks him while he is inside.
    const Vec3 standing = Hero().Position();
    // The order asks for three units, and after a second he may have moved by no more than 0.05.
    Player().MoveTo(standing + Vec3(3, 0, 0));
    RunFor(1);
    EXPECT_NEAR(glm::distance(Hero().Position(), standing), 0, 0.05f);

    Leave();
    EXPECT_FALSE(doors.IsOpen());
    EXPECT_TRUE(Zone().IsActiveSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_LT(glm::distance(Hero().Position(), Thing("house").Position()), 20.f);
    // He is let out near the house while its zone is active again, so three seconds are given for
    // an unwanted second visit to show itself.
    RunFor(3);
    EXPECT_FALSE(Player().IsInSkinsHouse()) << "stepping out does not start another visit";
}

TEST_F(SkinsShopTest, AnUnownedPreviewComesOffOnAnotherPanelAndOnExitAndIsNeverSaved) {
    Start();
    Enter();
    SkinItem& barbarian = ItemNamed(Shop().PlayerItems(), "Barbarian");
    barbarian.OnClick();
    EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::Barbarian));
    EXPECT_EQ(SaveFile::Instance().playerSkin, "Rancher");
    Shop().OnHorseSkinsClick();
    EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::Rancher));

    Shop().OnPlayerSkinsClick();
    // Tried on a second time so that now leaving the shop, and not a change of panel, has to take
    // it off.
    barbarian.OnClick();
    SaveFile::Instance().SaveToDefaultPath();  // Any save meanwhile keeps the owned skin.
    Leave();
    EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::Rancher));
    KillAndRestart();
    EXPECT_EQ(SaveFile::Instance().playerSkin, "Rancher");
    EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::Rancher));
}

TEST_F(SkinsShopTest, ADoubleTapOnBuyChargesOnceAndTheSkinIsWornAfterARestart) {
    Start([] { SaveFile::Instance().goldNuggets = 100; });
    Enter();
    SkinItem& flatCap = ItemNamed(Shop().PlayerItems(), "Flat Cap");  // 60 nuggets
    flatCap.OnClick();
    ASSERT_EQ(Shop().ActiveAction(), Action::Buy);
    // Both clicks fall in the same moment, with no time run between them. One charge of 60 out of
    // 100 leaves 40.
    Shop().OnBuyClick();
    Shop().OnBuyClick();
    EXPECT_EQ(Nuggets(), 40);
    EXPECT_TRUE(IsSkinOwned("Flat Cap"));
    EXPECT_EQ(SaveFile::Instance().playerSkin, "Flat Cap");
    KillAndRestart();
    EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::FlatCap));
}

TEST_F(SkinsShopTest, TheCheapestThatCannotBeBoughtGoForATicketOrElseAVideo) {
    Start([] {
        SaveFile::Instance().goldNuggets = 0;
        SaveFile::Instance().rvTickets = 1;
    });
    Enter();
    // Saloon Suit (25), Cowgirl (50) and Flat Cap (60) are the three cheapest outfits.
    std::vector<std::string> marked;
    // The names are gathered in the order of the shop's list, which is not that of price: Flat Cap
    // at 60 comes before Saloon Suit at 25.
    for (const Handle<SkinItem>& item : Shop().PlayerItems()) {
        if (item->IsCheapest()) marked.push_back(item->SkinName());
    }
    EXPECT_EQ(marked, (std::vector<std::string>{"Flat Cap", "Saloon Suit", "Cowgirl"}));

    ItemNamed(Shop().PlayerItems(), "Saloon Suit").OnClick();
    ASSERT_EQ(Shop().ActiveAction(), Action::Ticket);
    Shared<RvTicketsSO>().SetValue(0);  // Spent elsewhere since the button was shown.
    // The button was shown for a ticket that is gone, so the press has to look again and fall back
    // on a video. The second press comes before that video has had time to run.
    Shop().OnBuyClick();
    Shop().OnBuyClick();
    RunFor(kWholeAdvert);
    EXPECT_TRUE(IsSkinOwned("Saloon Suit")) << "the video stood in for the ticket";

    Shared<RvTicketsSO>().SetValue(1);
    ItemNamed(Shop().PlayerItems(), "Cowgirl").OnClick();
    ASSERT_EQ(Shop().ActiveAction(), Action::Ticket);
    // With a ticket in hand the skin is owned straight after the press, so no wait follows here.
    Shop().OnBuyClick();
    EXPECT_TRUE(IsSkinOwned("Cowgirl"));
    EXPECT_EQ(Shared<RvTicketsSO>().Value(), 0);
}

TEST_F(SkinsShopTest, ABoughtDecorationPopsInFramedByItsCameraAndStaysAfterAReload) {
    Start([] { SaveFile::Instance().goldNuggets = 100; });
    Enter();
    Shop().OnHouseVisualClick();
    HouseVisualSkinItem& piano = ItemNamed(Shop().HouseItems(), "Piano");
    HouseVisualSkinItem& table = ItemNamed(Shop().HouseItems(), "Table");
    EXPECT_TRUE(piano.CanBuy()) << "its unlock entry is met";
    EXPECT_FALSE(table.CanBuy()) << "without an unlock entry it is never bought with nuggets";

    GameObject& shown = Thing("house").Parent()->Child("Skins room").Child("Piano");
    // Reads the material anew at each call, so the same lambda sees the ghost before the purchase
    // and the plain material after it.
    const auto look = [&shown] { return shown.FindInChildren<ModelRenderer>()->Material(); };
    EXPECT_EQ(look(), Material::Ghost());
    // The piano costs 30, so 100 nuggets go down to 70.
    piano.OnHouseClick();
    Shop().OnBuyClick();
    EXPECT_EQ(Nuggets(), 70);
    GameObject& camera = Thing("house").Parent()->Child("Skins room").Child("Piano camera");
    EXPECT_TRUE(camera.IsActiveSelf());
    // After one second the piano has to look solid; its camera gets one more to switch itself off.
    RunFor(1);
    EXPECT_EQ(look(), Material{});
    RunFor(1);
    EXPECT_FALSE(camera.IsActiveSelf());

    KillAndRestart();
    RunFor(1);
    // Looked up again because `shown` belongs to the scene from before the restart.
    GameObject& again = Thing("house").Parent()->Child("Skins room").Child("Piano");
    EXPECT_EQ(again.FindInChildren<ModelRenderer>()->Material(), Material{});
}

TEST_F(SkinsShopTest, SwitchingLanguageRewritesTheNames) {
    Start();
    RunFor(1);
    // The shop is not entered here: the items exist and carry their names without a visit. The
    // same label is read before and after, so it has to be rewritten in place.
    const Text& piano = *ItemNamed(Shop().HouseItems(), "Piano").Object().FindInChildren<Text>();
    EXPECT_EQ(piano.String(), "Piano");
    Shared<core::LocalizerSyncer>().ChangeLanguage(core::SystemLanguage::German);
    EXPECT_EQ(piano.String(), "Klavier");
}

TEST_F(SkinsShopTest, DirectEntryPutsTheHeroInAtOnceAndOpensThePacks) {
    Start([] { SaveFile::Instance().startedLevels = {0, 1}; });
    Player().Warp(The<level::HorseMount>().Object().ToWorld(kRight));
    ASSERT_TRUE(RunUntil([] { return Player().IsMounted(); }, 2));
    House().PortalEnter().DirectEnter();
    // The panel is chosen before the entry is complete, so arriving must not reset it to the hero
    // panel on which a walk in opens.
    Shop().OnDioramasVisualClick();
    ASSERT_TRUE(RunUntil([] { return Shop().IsEntered(); }, 2));
    EXPECT_TRUE(Player().IsInSkinsHouse());
    EXPECT_EQ(Shop().CurrentPanel(), Panel::Dioramas);
    EXPECT_GT(glm::distance(Hero().Position(), Thing("house").Position()), 100.f);
    EXPECT_FALSE(Player().IsMounted()) << "cleared up as on the walk in";
    Leave();
    EXPECT_LT(glm::distance(Hero().Position(), Thing("house").Position()), 20.f);
}

}  // namespace
}  // namespace meta
