#pragma once

#include "scenes/ui/Widgets.h"

namespace ads {
class OfferCardRow;
}
namespace core {
class MiniMoneyReward;
}

namespace scenes {

/// The places on a level's HUD where other features put what is theirs.
class Hud final : public Component {
public:
    struct Setup {
        Handle<Canvas> screen;
        Handle<UiRect> questArea;
        Handle<Layout> buttons;
        Handle<Layout> debugButtons;  ///< None unless the game was started for a developer.
        Handle<MiniMoneyReward> miniMoneyReward;
        Handle<CanvasGroup> group;  ///< The whole HUD, to fade it away under a screen that fills the window.
    };

    explicit Hud(Setup setup) : _setup(std::move(setup)) {}

    /// The HUD of the scene that holds `object`, also while that is being assembled. Throws when there is none.
    static Hud& Of(GameObject& object);

    Canvas& Screen() const { return *_setup.screen; }
    /// Under the XP bar, for the quest and tutorial panels to fill.
    UiRect& QuestArea() const { return *_setup.questArea; }
    MiniMoneyReward& MoneyReward() const { return *_setup.miniMoneyReward; }
    CanvasGroup& Group() const { return *_setup.group; }

    /// The next round button down the right edge. The column closes up over those that are inactive.
    Button& AddRoundButton(Sprite icon);
    /// A piece that the cards of the offers keep clear of, such as a button that comes and goes at the bottom right:
    /// those in their row by the right edge, and the one that stands alone for what the hero carries.
    void KeepOffersClearOf(UiRect& piece);
    /// Where those pieces stand, in pixels, at their full size also while they have popped down, so that an offer's
    /// card keeps its place as they pop up and down.
    std::vector<Rect> OffersKeepClearOf() const;
    /// Where the cards of the offers stand: under the round buttons, and clear of what was named above.
    void PlaceOfferCards(ads::OfferCardRow& cards);
    /// A button of the debug panel; none when there is no panel.
    Button* AddDebugButton(std::string text, Action onClick, Sprite icon = {});

private:
    Setup _setup;
    Handle<ads::OfferCardRow> _offerCards;
    std::vector<Handle<UiRect>> _offersKeepClearOf;
};

/// Adds a level's HUD, together with its popup queue, ticket service and XP rules. Comes before the features that use
/// them.
Hud& BuildHud(GameObject& root, bool withDebugPanel);

}  // namespace scenes
