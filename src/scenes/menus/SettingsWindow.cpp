/*
 * Builds the settings window: switches for music, sounds and haptics, then the language, the
 * graphics quality and the privacy buttons, one under another in a column. Each helper lays out
 * its part of a line and attaches the component that runs it, so the settings' state lives in
 * those components and in the static functions handed to the switches. SettingsPanel, added last,
 * ties the window to its gear button on the HUD and to what closes it.
 */
#include "core/localisation/TextLocalizer.h"
#include "core/privacy/PrivacyPolicyController.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "meta/music/Music.h"
#include "meta/settings/Choosers.h"
#include "meta/settings/SettingsPanel.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Popups.h"
#include "scenes/menus/Menus.h"

namespace scenes {
namespace {

/// As tall as a wide screen leaves room for, with the title on its top edge.
constexpr Vec2 kWindowSize{620, 848};
constexpr float kLineWidth = 540;
constexpr float kLineHeight = 96;
// Either way from the middle of the track. At 28 the knob, 66 wide, reaches 61 from the middle, a
// little past the track's half width of 56.
constexpr float kKnobTravel = 28;

// The title is used twice, as the object's name and as the id of its text. Icon and label hang
// from the top edge, half a standard line down, so in a taller card, such as the 184 of graphics,
// they stay in the top 96 and leave the rest free for controls.
Image& AddLine(Layout& list, Sprite icon, const std::string& title, float height = kLineHeight) {
    Image& card = ui::Card(list, UiPlace::Centered({kLineWidth, height}));
    card.Object().SetName(title);
    ui::Icon(card, std::move(icon), UiPlace::At(anchor::kTopLeft, {52, -kLineHeight / 2}, {62, 62}));
    const UiPlace place = UiPlace::At(anchor::kTopLeft, {200, -kLineHeight / 2}, {200, 44});
    Localize(ui::Label(card, "", ui::kHeading.Sized(30).Aligned(anchor::kLeft), place), title);
    return card;
}

// The whole line is the button, not just the track, so a tap on the title switches too. Both
// functions are plain pointers, so they cannot carry any state with them.
void AddSwitch(Image& line, bool (*isEnabled)(), void (*toggle)()) {
    const UiPlace place = UiPlace::At(anchor::kRight, {-80, 0}, {112, 52});
    Image& track = ui::Picture(line, art::sprites::BarTrack(), place);
    Image& fill = ui::Picture(track, art::sprites::BarFill(ui::Hue::Green), UiPlace::Fill(4));
    Image& knob = ui::Icon(track, art::sprites::JoystickKnob(), 66);
    line.Object().Add<meta::SettingView>({.button = line.Object().Add<Button>({.pressedScale = 0.98f}),
                                          .fillImage = fill.Object(),
                                          .handle = knob.Frame(),
                                          .toggleMinX = -kKnobTravel,
                                          .toggleMaxX = kKnobTravel,
                                          .isEnabled = isEnabled,
                                          .toggle = toggle});
}

/// A button that turns green while it is the chosen one. Its label is under it.
meta::Choice AddChoice(ui::Parent parent, const std::string& name, Vec2 size, std::string label = "") {
    Image& face = ui::Picture(parent, art::sprites::ButtonFace(ui::Hue::Grey), UiPlace::Centered(size));
    face.Object().SetName(name);
    // The green face covers the grey one completely, and the label is added after it so as to stay
    // readable on either. The frame's object goes back to the caller as the mark of being chosen.
    Image& frame = ui::Picture(face, art::sprites::ButtonFace(ui::Hue::Green), UiPlace::Fill());
    ui::Label(face, std::move(label), ui::kOutlined, UiPlace::Fill({16, 18, 16, 8}));
    return {face.Object().Add<Button>({.greysOut = false}), frame.Object()};
}

void AddQualities(Image& line) {
    Layout& row = ui::Row(line, 6, UiPlace::Across(0, 52, 76));
    // GraphicsSettings gets no ids, only this list, so the order of the levels is what tells them
    // apart.
    std::vector<meta::Choice> levels;
    for (const char* id : {"settings.eco", "settings.normal", "settings.high"}) {
        levels.push_back(AddChoice(row, id, {166, 76}));
        // AddChoice does not return its label, so it is looked up here. That relies on AddChoice
        // making a Text even when the label is empty.
        Localize(*levels.back().button->Object().FindInChildren<Text>(), id);
    }
    line.Object().Add<meta::GraphicsSettings>({.levels = std::move(levels)});
}

Button& AddWordButton(ui::Parent parent, const std::string& id, ui::Hue hue, const UiPlace& place) {
    const ui::ButtonParts parts = ui::TextButton(parent, "", hue, place);
    parts.button.Object().SetName(id);
    Localize(parts.text, id);
    return parts.button;
}

/// The panel covers the whole of the settings window.
void AddLanguages(Image& line, GameObject& settingsWindow) {
    const ui::ButtonParts open =
        ui::TextButton(line, "", ui::Hue::Blue, UiPlace::At(anchor::kRight, {-124, -2}, {220, 76}));
    // A child of the settings window and not of the line, since it has to cover all the lines and
    // not be laid out among them.
    const ui::WindowParts panel = ui::Window(settingsWindow, "", kWindowSize);
    Localize(panel.title, "settings.language");

    Layout& grid = ui::Grid(panel.body, 2, {14, 14}, UiPlace::Fill({0, 110, 0, 0}));
    std::vector<std::pair<SystemLanguage, meta::Choice>> languages;
    for (SystemLanguage language : SaveFile::AvailableLanguages()) {
        // Each language is written in its own name and not localized, so a player can find theirs
        // whatever language is on. The object's name comes from NameOf instead.
        languages.emplace_back(language, AddChoice(grid, NameOf(language), {260, 88}, std::string(OwnName(language))));
    }
    const auto at = [](float x) { return UiPlace::At(anchor::kBottom, {x, 48}, {240, 88}); };
    line.Object().Add<meta::LanguageSettings>(
        {.language = open.text,
         .openButton = open.button,
         .languagesPanel = panel.root,
         .closeButton = AddWordButton(panel.body, "settings.ok", ui::Hue::Blue, at(137)),
         .cancelButton = AddWordButton(panel.body, "settings.cancel", ui::Hue::Red, at(-137)),
         .languages = std::move(languages)});
}

void AddPrivacyButtons(Layout& list) {
    Layout& row = ui::Row(list, 12, UiPlace::Centered({kLineWidth, 96}), anchor::kBottom);
    const UiPlace place = UiPlace::Centered({262, 72});
    row.Object().Add<PrivacyPolicyController>(
        {.button = AddWordButton(row, "settings.privacy", ui::Hue::Gold, place),
         .termsOfUseButton = AddWordButton(row, "settings.terms", ui::Hue::Gold, place)});
}

}  // namespace

void BuildSettings(GameObject& root) {
    GameObject& screen = ui::Screen(root, "Settings", ui::order::kWindow).Object();
    CloseBackground& background = AddCloseBackground(screen);
    const ui::WindowParts window = ui::Window(screen, "", kWindowSize);
    Localize(window.title, "settings.title");

    // The lines show in the order they are added. Four of 96, the graphics at 184 and the buttons
    // at 96 make 664, and five gaps of 14 bring it to 734 of the window's 848; another line has to
    // fit in what is left.
    Layout& list = ui::Column(window.body, 14);
    AddSwitch(AddLine(list, art::sprites::MusicNote(), "settings.music"), meta::Music::Enabled,
              meta::Music::OnMusicSettingButtonClicked);
    AddSwitch(AddLine(list, art::sprites::Speaker(), "settings.sounds"), Sounds::Enabled,
              Sounds::OnSoundSettingButtonClicked);
    AddSwitch(AddLine(list, art::sprites::Vibration(), "settings.haptics"), meta::Vibration::Enabled,
              meta::Vibration::OnButtonClicked);
    AddLanguages(AddLine(list, art::sprites::Globe(), "settings.language"), window.root);
    AddQualities(AddLine(list, art::sprites::Star(), "settings.graphics", 184));
    AddPrivacyButtons(list);

    screen.Add<meta::Vibration>();
    screen.Add<meta::SettingsPanel>({.settingsWindow = window.root,
                                     .openSettingsButton = Hud::Of(root).AddRoundButton(art::sprites::Gear()),
                                     .closeSettingsButton = ui::AddCloseButton(window.root),
                                     .closeBackground = background});
}

}  // namespace scenes
