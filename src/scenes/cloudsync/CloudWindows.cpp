/*
 * Builds the cloud sync's interface in code: the window that sets the device's save against the
 * server's, and the developer's panels for login, providers and nickname. The builders lay out
 * widgets and hand them to a component that works them, so the labels for live values start out
 * empty. The two public functions hide their screen and put its component on the parent, outside
 * what is hidden. Widgets are made inside the braces that fill those components, and C++ evaluates
 * these from top to bottom, so the order of the fields is also the order in which buttons and
 * cards join their grid or list.
 */
#include "scenes/cloudsync/CloudWindows.h"

#include "cloudsync/dev/ChangePlayerNicknameDevTool.h"
#include "cloudsync/dev/UIAuthProvidersDevTool.h"
#include "core/localisation/TextLocalizer.h"
#include "scenes/hud/Icons.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace cloudsync;
using ui::Hue;

constexpr int kDevToolsOrder = ui::order::kEffects + 1;
// One above the curtain, so that a conflict found during loading can still be answered.
constexpr int kConflictOrder = ui::order::kCurtain + 1;
constexpr TextStyle kSmallPrint{.size = 22, .color = ui::kInk, .align = anchor::kLeft};
// Two save cards with their gap take 2 * 450 + 12 = 912, and the question 100 more. That leaves
// 128 of the height for what surrounds the body.
constexpr Vec2 kConflictSize{680, 1140};
/// Across the window's body, under the question.
constexpr Vec2 kSaveCardSize{616, 450};
constexpr float kQuestionHeight = 100;
constexpr float kSaveCardSpacing = 12;

/// A band across the parent, with its middle `down` below the top.
UiPlace Band(float down, float height, float margin = 0) {
    // Heights count upwards, hence the minus. Band(36, 44) reaches from 14 to 58 below the top.
    return UiPlace::Across(1, -down, height, margin);
}

// Builds one side of the choice; the device's card and the server's differ in heading and button
// colour alone.
ConflictWindowMetadataInfo& SaveCard(ui::Parent list, const std::string& headingId, Hue hue) {
    Image& card = ui::Card(list, UiPlace::Centered(kSaveCardSize));
    Localize(ui::Label(card, "", ui::kHeading, Band(36, 44, 20)), headingId);
    // Returns just the number's text: the icon is settled here, while the number is left for the
    // component to fill in.
    const auto figure = [&](Sprite icon, float x) -> Text& {
        return ui::Amount(card, std::move(icon), "", ui::kHeading, UiPlace::At(anchor::kTop, {x, -92}, {190, 52})).text;
    };
    const ui::ButtonParts select = ui::TextButton(card, "", hue, UiPlace::At(anchor::kBottom, {0, 56}, {420, 84}));
    Localize(select.text, "cloud.keep");

    // The description's band runs from 129 to 339 below the top of a card 450 high, between the
    // figures and the button.
    return card.Object().Add<ConflictWindowMetadataInfo>({
        .heroLevel = figure(art::sprites::Star(), -210),
        .money = figure(GoodIcon(art::Good::Money), -30),
        .playTime = figure(art::sprites::Clock(), 175),
        .description = ui::Label(card, "", kSmallPrint, Band(234, 210, 24)),
        .selectButton = select.button,
    });
}

// Developer buttons show their text as it is, without localisation, and their object carries the
// same name.
Button& DevButton(ui::Parent parent, const std::string& text, Hue hue = Hue::Blue, Vec2 size = {186, 64}) {
    Button& button = ui::TextButton(parent, text, hue, UiPlace::Centered(size)).button;
    button.Object().SetName(text);
    return button;
}

// The line starts out blank, so the object's name is what tells it from the others.
Text& DevLine(ui::Parent parent, std::string name, const UiPlace& place, const TextStyle& style = kSmallPrint) {
    Text& line = ui::Label(parent, "", style.Wrapped(), place);
    line.Object().SetName(std::move(name));
    return line;
}

// Handed on as a template by ProvidersPanel, so it has to make a whole row out of the object it is
// given, beginning with the object's rectangle.
void ProviderRow(GameObject& row) {
    row.Add<UiRect>().SetPlace(UiPlace::Centered({612, 276}));
    ui::Card(row, UiPlace::Fill());
    Layout& buttons = ui::Grid(row, 3, {8, 4}, Band(196, 136));
    // Moving a field here also moves its button within the grid.
    row.Add<UIAuthProviderDebugger>({
        .providerNameText = ui::Label(row, "", ui::kBody, Band(30, 36)),
        .statusText = DevLine(row, "Status", Band(84, 64, 20)),
        .loginInProviderButton = DevButton(buttons, "Provider login"),
        .logoutButton = DevButton(buttons, "Provider logout"),
        .linkButton = DevButton(buttons, "Link"),
        .socialUnlinkButton = DevButton(buttons, "Unlink"),
        .unlinkProviderButton = DevButton(buttons, "Backend unlink"),
        .loginInOxbrinButton = DevButton(buttons, "Backend login"),
        .socialLoginFlowButton = DevButton(buttons, "Login or link", Hue::Green),
    });
}

// The grid comes from the caller, because the caller adds a button of its own to it after these.
UIAuthProvidersDevTool& ProvidersPanel(ui::Parent body, Layout& buttons) {
    // The 370 keeps the list clear of the panel's lines and buttons, which end at 280 + 136 / 2 =
    // 348.
    ScrollView& rows = ui::WindowList(body, 12, UiPlace::Fill({0, 0, 0, 370}));
    return body.object.Add<UIAuthProvidersDevTool>({
        .providersContainer = ui::Parent(rows.Content()).object,
        .loginQueueButton = DevButton(buttons, "Login queue", Hue::Green),
        .logoutButton = DevButton(buttons, "Logout", Hue::Red),
        .checkConnectivityButton = DevButton(buttons, "Connectivity"),
        .resetButton = DevButton(buttons, "Reset", Hue::Red),
        .providerDebuggerTemplate = ProviderRow,
    });
}

/// The game is played by touch alone, so the panel brings its own keys.
void AddKeys(ui::Parent parent, Text& field, const UiPlace& place) {
    constexpr Vec2 kKeySize{58, 66};
    Layout& keys = ui::Grid(parent, 10, {2, 2}, place);
    // These 39 characters and the delete key make four full rows of ten. The rows take 4 * 66 + 3
    // * 2 = 270 of the 280 that NicknamePanel allows; a further key would begin a fifth row.
    for (const char letter : std::string_view("1234567890qwertyuiopasdfghjkl_zxcvbnm-.")) {
        // The letter is captured by value, as the loop's variable ends with each turn. The field
        // is captured by reference and has to live as long as the keys do.
        DevButton(keys, std::string(1, letter), Hue::Gold, kKeySize).OnClick.Subscribe(&field, [&field, letter] {
            field.SetText(field.String() + letter);
        });
    }
    DevButton(keys, "<", Hue::Red, kKeySize).OnClick.Subscribe(&field, [&field] {
        // On an empty field the key does nothing. Cutting one byte removes one whole character,
        // because the keys type plain ASCII.
        if (!field.String().empty()) field.SetText(field.String().substr(0, field.String().size() - 1));
    });
}

ChangePlayerNicknameDevTool& NicknamePanel(ui::Parent screen) {
    const ui::PopupParts popup = ui::Popup(screen, "Nickname", {676, 720});
    // The input field is an ordinary label on a card; the keys below write into it.
    Text& field = ui::Label(ui::Card(popup.body, Band(100, 70)), "", ui::kHeading, UiPlace::Fill(12));
    AddKeys(popup.body, field, Band(350, 280));
    Button& change = DevButton(ui::Group(popup.body, Band(560, 88)), "Change", Hue::Green, ui::kButtonSize);

    GameObject& panel = popup.group.Object();
    // Hides this popup's group alone; the main panel on the same screen is a popup of its own.
    panel.SetActive(false);
    return panel.Add<ChangePlayerNicknameDevTool>({
        .errorLabel = DevLine(popup.body, "Error", Band(170, 40), ui::kBody.Colored(ui::kLoss)),
        .nicknameLabel = ui::Label(popup.body, "", ui::kHeading, Band(28, 44)),
        .nicknameInputField = field,
        .changeNicknameButton = change,
        .closeButton = popup.close,
    });
}

}  // namespace

DebugConflictWindow& AddConflictWindow(GameObject& parent) {
    Canvas& screen = ui::Screen(parent, "Conflict", kConflictOrder);
    screen.Object().SetActive(false);
    ui::Dimmer(screen);
    const ui::WindowParts window = ui::Window(screen, "", kConflictSize);
    Localize(window.title, "cloud.title");
    // The question spans 2 to 98 below the top of the body, and the list of cards starts at 100.
    Localize(ui::Label(window.body, "", ui::kParagraph, Band(kQuestionHeight / 2, kQuestionHeight - 4, 8)),
             "cloud.question");
    UiRect& cards = ui::WindowList(window.body, kSaveCardSpacing, UiPlace::Fill({.top = kQuestionHeight})).Content();

    // The client's card is built first and so comes first in the list.
    return parent.Add<DebugConflictWindow>({.view = screen.Object(),
                                            .client = SaveCard(cards, "cloud.device", Hue::Green),
                                            .server = SaveCard(cards, "cloud.server", Hue::Blue)});
}

SocialCoreDevTool& AddSocialDevTools(GameObject& parent, std::optional<social::SocialCoreOptions> options,
                                     SocialCoreDevTool::StartUp startUp) {
    Canvas& screen = ui::Screen(parent, "Social tools", kDevToolsOrder);
    screen.Object().SetActive(false);
    const ui::PopupParts popup = ui::Popup(screen, "Social", {676, 1060});
    // Holds five buttons: four from ProvidersPanel, then the nickname's. In threes they make two
    // rows, 2 * 64 + 4 = 132 of the band's 136.
    Layout& buttons = ui::Grid(popup.body, 3, {8, 4}, Band(280, 136));

    return parent.Add<SocialCoreDevTool>({
        .devToolOptions = std::move(options),
        .startUp = std::move(startUp),
        .view = screen.Object(),
        .authProvidersDevTool = ProvidersPanel(popup.body, buttons),
        .changePlayerNicknameDevTool = NicknamePanel(screen),
        .closeButton = popup.close,
        .changeNicknameButton = DevButton(buttons, "Nickname", Hue::Gold),
        .environmentLabel = DevLine(popup.body, "Environment", Band(20, 32, 8)),
        .playerInfo = DevLine(popup.body, "Player", Band(56, 32, 8)),
        .loggedInfo = DevLine(popup.body, "Session", Band(134, 110, 8)),
    });
}

}  // namespace scenes
