#pragma once

#include "core/Game.h"
#include "core/kinds/ResourceType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace level {

/// The developer's way to goods: pick a kind and an amount from two lists, and they appear on the player's stack.
class DebugGiveUI final : public Component {
public:
    struct Setup {
        Handle<Image> itemImage;
        Handle<Text> amountText;
        Handle<GameObject> itemsHolder;  ///< Their buttons call `SelectType` and `SelectAmount`.
        Handle<GameObject> amountsHolder;
    };

    explicit DebugGiveUI(Setup setup) : _setup(std::move(setup)) {}

    /// Each opens its list, or closes it again.
    void OnItemClick();
    void OnAmountClick();
    void SelectType(ResourceType type);
    void SelectAmount(int amount);
    void OnGiveClick() const;

private:
    void OnCreated() override;

    void ShowChoice();
    void Open(Handle<GameObject> list);

    Setup _setup;
    Handle<GameObject> _openList;
    ResourceType _type = ResourceType::Milk;
    int _amount = 1;
};

}  // namespace level
