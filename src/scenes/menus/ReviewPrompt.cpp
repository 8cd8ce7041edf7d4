/*
 * Builds the rating window and the controller that goes with it. One window holds two overlapping
 * contents, the question with its stars and button, and the thanks; ReviewPanel gets handles to
 * both sets so that it can swap them. The stars are made first, because the panel takes the
 * finished list of them.
 */
#include "core/localisation/TextLocalizer.h"
#include "engine/ui/Button.h"
#include "meta/review/ReviewController.h"
#include "meta/review/ReviewPanel.h"
#include "scenes/hud/Popups.h"
#include "scenes/menus/Menus.h"

namespace scenes {
namespace {

constexpr Vec2 kWindowSize{600, 500};
constexpr int kStars = 5;
constexpr float kStarSize = 100;
constexpr float kStarSpacing = 4;

// One picture is both what shows the star and what catches the tap, so ReviewStar gets the image
// and the button of the same object. Numbers start at 1 and serve only for the object's name.
meta::ReviewStar& AddStar(ui::Parent row, int number) {
    Image& star = ui::Picture(row, art::sprites::RatingStarEmpty(), UiPlace::Centered({kStarSize, kStarSize}));
    star.Object().SetName("Star " + std::to_string(number));
    Button& button = star.Object().Add<Button>({.pressedScale = 0.9f, .greysOut = false});
    return star.Object().Add<meta::ReviewStar>({.star = star, .button = button});
}

}  // namespace

void BuildReviewPrompt(GameObject& root) {
    Canvas& screen = ui::Screen(root, "Review", ui::order::kPopup);
    GameObject& panel = ui::Group(screen).Object();
    panel.SetName("Review prompt");
    CloseBackground& background = AddCloseBackground(panel);

    const ui::WindowParts window = ui::Window(panel, "", kWindowSize);
    Localize(window.title, "review.title");
    Button& close = ui::AddCloseButton(window.root);

    Text& question =
        ui::Label(window.body, "", ui::kParagraph.Sized(30), UiPlace::At(anchor::kTop, {0, -76}, {500, 110}));
    Localize(question, "review.question");
    // Five stars of 100 with four gaps of 4 take 516 of the row's 530; a sixth would need 620 and
    // no longer fit.
    Layout& row = ui::Row(window.body, kStarSpacing, UiPlace::At(anchor::kTop, {0, -200}, {530, kStarSize}));
    std::vector<Handle<meta::ReviewStar>> stars;
    for (int number = 1; number <= kStars; ++number) stars.emplace_back(AddStar(row, number));
    const ui::ButtonParts rate =
        ui::TextButton(window.body, "", ui::Hue::Green, UiPlace::At(anchor::kBottom, {0, 60}, ui::kButtonSize));
    Localize(rate.text, "review.rate");

    // Lies over the same body as the question, the stars and the button, so those have to be
    // hidden while it shows; they are listed in toHideWhenThanks below.
    GameObject& thanks = ui::Group(window.body, UiPlace::Fill({30, 40, 30, 30})).Object();
    ui::Icon(thanks, art::sprites::RatingStar(), UiPlace::At(anchor::kTop, {0, -90}, {140, 140}));
    Localize(ui::Label(thanks, "", ui::kHeading.Sized(40), UiPlace::At(anchor::kTop, {0, -214}, {500, 60})),
             "review.thanks");
    Localize(ui::Label(thanks, "", ui::kParagraph, UiPlace::At(anchor::kTop, {0, -290}, {480, 90})),
             "review.thanks_note");

    panel.Add<meta::ReviewPanel>({.filledStar = art::sprites::RatingStar(),
                                  .emptyStar = art::sprites::RatingStarEmpty(),
                                  .closeButton = close,
                                  .rateButton = rate.button,
                                  .windowParent = window.root,
                                  .toHideWhenThanks = {question.Object(), row.Object(), rate.button.Object()},
                                  .thanksText = thanks,
                                  .closeBackground = background,
                                  .reviewStars = std::move(stars)});
    panel.Add<meta::ReviewPanelRefSetter>();
    // On an object of its own under the root, not on the panel, so the panel's being switched off
    // does not touch it.
    root.AddChild("Review").Add<meta::ReviewController>();
}

}  // namespace scenes
