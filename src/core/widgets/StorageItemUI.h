#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace core {

/// One row of the storage's stock list. It shows itself while there is stock of its kind.
class StorageItemUI final : public Component {
public:
    /// What a full row reads, as a full pile's marker does, the same in every language.
    static constexpr const char* kFullText = "MAX";

    struct Setup {
        Handle<Text> amount;
        Handle<Image> icon;
    };

    explicit StorageItemUI(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Sprite& icon);
    void UpdateMaxStack(int maxStack) { _maxStack = maxStack; }
    void UpdateAmount(int amount);

    /// The emptied row has gone from the list.
    Event<> OnRowDisabled;

private:
    void ShowAmount();
    void Retire();

    Setup _setup;
    int _maxStack = 0;
    int _amount = 0;
    bool _isActive = false;
};

}  // namespace core
