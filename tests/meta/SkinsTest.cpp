/*
 * Checks which skins a save owns, which are worn and whether the figures in the scene follow.
 * Skins are granted by name and put on through a changer for each kind of target, and the result
 * is compared with the model that the art functions give for the same look. Owning and wearing are
 * kept apart in the save: a worn name that is not owned gives way to the default at the next
 * start, as the hero and the horse show.
 */
#include "art/animals/Animals.h"
#include "art/buildings/Buildings.h"
#include "art/buildings/Homestead.h"
#include "art/people/Looks.h"
#include "core/save/SaveFile.h"
#include "engine/render/ModelRenderer.h"
#include "meta/map/MapController.h"
#include "meta/skins/PlayerSkinChanger.h"
#include "meta/skins/SkinModel.h"
#include "platform/Base64.h"
#include "support/GameTest.h"

namespace meta {
namespace {

class SkinsTest : public support::GameTest {
protected:
    static SaveFile& Save() { return SaveFile::Instance(); }
    static std::vector<std::string>& Owned() { return Save().boughtSkins; }
    static bool Owns(std::string_view name) { return IsSkinOwned(name); }

    static ModelRenderer& HeroFigure() { return The<ModelRenderer>(Hero()); }
    static ModelRenderer& MountFigure() { return The<ModelRenderer>(The<HorseSkinModel>().Object()); }
    // The rider is found by the name of his object, which stays the same whatever outfit he wears.
    static ModelRenderer& MapRider() { return The<PlayerSkinPreview>().Object().Child("Cowboy").Get<ModelRenderer>(); }
    static const ModelRenderer& Trolley() { return The<ModelRenderer>(The<TrolleyModel>().Object()); }
    static PlayerSkinChanger& HeroChanger() { return The<PlayerSkinChanger>(); }

    /// Grants a skin as a reward would, and puts it on.
    template <class Changer>
    static void GrantAndWear(const std::string& name) {
        // Owned first, then worn. The changer is reached through the shared reference for its
        // type, which has to be filled by then, so call this only after Start.
        OwnSkin(name);
        Shared<BaseRefSO<Changer>>().Instance()->Change(name);
    }
};

TEST_F(SkinsTest, AFreshSaveOwnsTheDefaultsAndTheDefaultPackWithItsSkins) {
    Start();
    // One default each for hero, horse, trolley, workers and house. With the pack itself that
    // makes six names, so a seventh would be a double or a stray.
    const std::vector<std::string> defaults{"Rancher", "Chestnut", "Teal Runner", "Workday", "Homestead"};
    for (const std::string& name : defaults) EXPECT_TRUE(Owns(name)) << name;
    EXPECT_TRUE(Owns("Homestead Pack"));
    EXPECT_EQ(Owned().size(), defaults.size() + 1) << "each name once";
    EXPECT_EQ(Save().playerSkin, "Rancher");
    EXPECT_EQ(Save().horseSkin, "Chestnut");
    EXPECT_EQ(Save().trolleySkin, "Teal Runner");
    EXPECT_EQ(Save().workersSkin, "Workday");
    EXPECT_EQ(Save().playerHouseSkin, "Homestead");
    EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::Rancher));
    // The hero's waking rule wrote it down.
    EXPECT_NE(platform::DecodeBase64(folder.Read(SaveFile::kFileName)).value().find("\"Rancher\""), std::string::npos);
}

TEST_F(SkinsTest, AGrantedSkinIsWornOnEveryKindOfTargetAndAfterARestart) {
    // Set before the start so that the level comes up with a house to dress and with at least two
    // workers in it.
    Start([] {
        SetProgress("House Progress", 1);
        SetProgress("Milkmaid Worker Progress", 1);
        SetProgress("Butcher Worker Progress", 1);
    });
    OwnSkin("Belle");
    HeroChanger().Change("Belle");
    GrantAndWear<HorseSkinChanger>("Scarlet");
    GrantAndWear<TrolleySkinChanger>("Midnight Line");
    GrantAndWear<WorkerSkinChanger>("Rodeo Hands");
    GrantAndWear<PlayerHouseSkinChanger>("Adobe");

    // Run on the live game and again on the one loaded from the save, so both have to agree in
    // every look.
    const auto expectWorn = [] {
        EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::Belle));
        EXPECT_TRUE(HeroChanger().IsGirl());
        EXPECT_EQ(MountFigure().Model(), art::SaddledHorse(art::HorseCoat::Scarlet));
        EXPECT_EQ(Trolley().Model(), art::RailTrolley(art::TrolleyPaint::Midnight));
        EXPECT_EQ(The<ModelRenderer>(The<PlayerHouseSkinModel>().Object()).Model(),
                  art::Homestead(art::HouseLook::Adobe));
        // One change dresses every hand that is hired.
        int dressed = 0;
        for (const WorkerModel* worker : Shared<Scenes>().FindAll<WorkerModel>()) {
            // Workers without a skin are passed over and not failed. The count below keeps the
            // loop from succeeding by skipping them all: the milkmaid and the butcher make two.
            if (!worker->CurrentSkin()) continue;
            EXPECT_EQ(worker->CurrentSkin()->Data->Name, "Rodeo Hands");
            ++dressed;
        }
        EXPECT_GE(dressed, 2);
    };
    RunFor(0.5f);
    expectWorn();
    KillAndRestart();
    RunFor(0.5f);
    expectWorn();
}

TEST_F(SkinsTest, WhatIsWornButNotOwnedGoesBackToTheDefaultAtTheNextStart) {
    Start([] {
        Save().horseSkin = "Apache";
        Save().playerSkin = "Daisy";
    });
    RunFor(0.2f);
    EXPECT_EQ(Save().horseSkin, "Chestnut");
    EXPECT_EQ(Save().playerSkin, "Rancher");
    EXPECT_EQ(MountFigure().Model(), art::SaddledHorse(art::HorseCoat::Chestnut));
    // The flag has to follow the outfit he ends up in and not the name that the save began with.
    EXPECT_FALSE(HeroChanger().IsGirl());
}

TEST_F(SkinsTest, ANameThatNoLookHasKeepsTheDefaultLookRatherThanNothing) {
    // Owned, so kept in the save, but none of the horse's coats and none of the hero's outfits.
    Start([] {
        // Both are granted, so a lack of ownership cannot be what sends either of them back.
        for (const char* name : {"Gold Rush", "Wildhorn"}) OwnSkin(name);
        Save().horseSkin = "Gold Rush";
        Save().playerSkin = "Wildhorn";
    });
    RunFor(0.2f);
    // The two targets differ: the horse keeps the unknown name in the save and merely looks
    // Chestnut, while the hero's name itself goes back to Rancher.
    EXPECT_EQ(Save().horseSkin, "Gold Rush");
    EXPECT_EQ(MountFigure().Model(), art::SaddledHorse(art::HorseCoat::Chestnut));
    EXPECT_EQ(Save().playerSkin, "Rancher");

    // Asked for outright, the name is written to the save although no outfit matches it, and the
    // figure keeps the default look.
    HeroChanger().Change("Wildhorn");
    EXPECT_EQ(Save().playerSkin, "Wildhorn");
    EXPECT_EQ(HeroFigure().Model(), art::HeroModel(art::HeroLook::Rancher));
    // Chestnut is owned by default, so it is turned down for its kind and not for want of
    // ownership.
    HeroChanger().TryWear("Chestnut");
    EXPECT_EQ(Save().playerSkin, "Wildhorn") << "a horse's coat is not for the hero";
}

TEST_F(SkinsTest, TheRiderOnTheMapWearsWhatTheHeroWearsAndWhatHeTriesOn) {
    Start([] { OwnSkin("Annie"); });
    HeroChanger().Change("Annie");
    // Shown after the first change, so the rider has to pick up what is already worn. The second
    // change comes with the map open and no time run after it, so it has to reach him at once.
    The<MapController>().Show();
    RunFor(0.5f);
    EXPECT_EQ(MapRider().Model(), art::HeroModel(art::HeroLook::Annie));
    HeroChanger().Change("Cowboy");  // Tried on, not owned.
    EXPECT_EQ(MapRider().Model(), art::HeroModel(art::HeroLook::Cowboy));
}

}  // namespace
}  // namespace meta
