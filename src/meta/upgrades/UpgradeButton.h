#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace meta {

/// The right-hand side of an upgrade's row: a padlock, then the ways to pay, and at last the word "max". A ticket, if
/// the player has one, takes the video's place.
class UpgradeButton final : public Component {
public:
    struct Setup {
        Handle<Button> buyButton;
        Handle<Text> price;
        Handle<Button> adButton;
        Handle<Button> ticketButton;
        Handle<GameObject> lockedParent;
        Handle<GameObject> upgradeableParent;  ///< Holds the three buttons.
        Handle<GameObject> maxParent;
    };

    explicit UpgradeButton(Setup setup) : _setup(std::move(setup)) {}

    /// A negative price is not for sale, in any way.
    void ShowOffer(int price, bool canBuy, bool hasTicket);
    void ShowMaxedOut() { ShowLook(_setup.maxParent); }
    /// While the player is being taught to buy something else.
    void SetDisabledForTutorial(bool disabled) { _disabledForTutorial = disabled; }
    bool IsDisabledForTutorial() const { return _disabledForTutorial; }

    Button& BuyButton() const { return *_setup.buyButton; }
    Button& AdButton() const { return *_setup.adButton; }
    Button& TicketButton() const { return *_setup.ticketButton; }

private:
    void OnCreated() override { ShowLook(_setup.lockedParent); }

    void ShowLook(const Handle<GameObject>& shown);

    Setup _setup;
    bool _disabledForTutorial = false;
};

}  // namespace meta
