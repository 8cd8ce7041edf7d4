/*
 * Draws one title picture and builds three screens on it: the bare curtain, the splash and the
 * loading screen. The splash adds sound and adverts under its root before handing over, while the
 * loading screen adds its widgets to the picture and passes them to the level loader.
 */
#include "scenes/loading/LoadingScenes.h"

#include "art/animals/Animals.h"
#include "art/people/People.h"
#include "core/localisation/TextLocalizer.h"
#include "core/save/SaveOnLoseFocus.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "level/flow/LevelLoader.h"
#include "scenes/ads/AdvertPrefabs.h"
#include "scenes/cloudsync/CloudHost.h"
#include "scenes/rewarded/RewardedPrefabs.h"
#include "scenes/sound/SoundPrefabs.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

constexpr Color kDuskSky = Rgb(0xF2A65A);
constexpr Color kSunRays = Rgb(0xFFD98A);
constexpr int kPortraitPixels = 384;

/// Covers the whole screen, and takes every touch.
CanvasGroup& TitlePicture(GameObject& root) {
    // Static, so both portraits are made on the first call and reused by every later title
    // picture.
    static const Sprite cowboy = art::sprites::ModelIcon([] { return art::PersonModel(art::Person::Cowboy); },
                                                         {.yaw = 165, .pitch = 8, .outline = 0.012f}, kPortraitPixels);
    static const Sprite cow = art::sprites::ModelIcon([] { return art::CowModel(); },
                                                      {.yaw = 220, .pitch = 12, .outline = 0.014f}, kPortraitPixels);

    CanvasGroup& picture = ui::FadingGroup(ui::Screen(root, "Title", ui::order::kCurtain));
    // Added first because it fills the screen: what follows is drawn over it.
    ui::Picture(picture, {}, UiPlace::Fill(), kDuskSky);
    ui::TapArea(picture);
    ui::Picture(picture, art::sprites::Sunburst(), UiPlace::Centered({1100, 1100}, {0, 20}), kSunRays);
    ui::Icon(picture, cow, 340, {130, -50});
    // Comes after the cow so that he stands in front where they overlap, from x -40 to 110.
    ui::Icon(picture, cowboy, 420, {-100, -20});
    ui::Label(ui::WoodPanel(picture, UiPlace::Centered({600, 150}, {0, 310})), "Dusty Spur", ui::kTitle.Sized(88));
    return picture;
}

}  // namespace

void TitleCurtain(GameObject& root) {
    TitlePicture(root);
}

void SplashScene(GameObject& root) {
    TitlePicture(root);
    SoundPlayers(root.AddChild("Sound"));
    AdvertScreens(root.AddChild("Advert screens"));
    // Last, so that the sound players and advert screens already hang under `root` when the splash
    // is left.
    Shared<CloudHost>().LeaveSplash(root);
}

void LoadingScene(GameObject& root) {
    CanvasGroup& picture = TitlePicture(root);
    const ui::BarParts bar = ui::Bar(picture, ui::Hue::Green, UiPlace::Centered({520, 48}, {0, -330}));
    Localize(bar.text, "loading.loading");

    const ui::ButtonParts go =
        ui::TextButton(picture, "", ui::Hue::Green, UiPlace::Centered(ui::kButtonSize, {0, -340}));
    Localize(go.text, "loading.go");
    // Starts hidden because it takes the bar's place, centred at -340 against the bar's -330.
    go.button.Object().SetActive(false);

    // Its lower edge is at -270 and the bar's top at -306, so both can show at once.
    Image& banner = ui::Panel(picture, UiPlace::Centered({600, 140}, {0, -200}));
    Localize(ui::Label(banner, "", ui::kParagraph, UiPlace::Fill(24)), "loading.moved");
    banner.Object().SetActive(false);

    root.Add<SaveOnLoseFocus>();
    root.Add<BaseRefSetter<level::LevelLoader>>();
    // Added after the widgets it refers to. The bar, button and banner are all children of
    // `picture`, so fading that group fades them too.
    root.Add<level::LevelLoader>({.levelList = &Shared<Tuning>().Global().Get<LevelListSO>(),
                                  .loadableConfigs = RewardedLoadables(),
                                  .canvas = picture,
                                  .image = bar.fill,
                                  .barGm = bar.root,
                                  .goButton = go.button,
                                  .versionMigrationBanner = banner.Object()});
}

}  // namespace scenes
