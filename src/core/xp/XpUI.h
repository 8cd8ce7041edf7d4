#pragma once

#include "core/references/BaseRefSO.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {

/// The HUD's corner that says who the player is: portrait, level, title, and the bar towards the next level.
class XpUI final : public Component {
public:
    struct Setup {
        Handle<Image> icon;
        Sprite man;
        Sprite girl;
        Handle<Image> xpFillBar;
        Handle<Text> xpText;
        Handle<Text> xpLevelText;
        Handle<Text> heroName;
        float fillDuration = 0.5f;
        Ease fillEase = Ease::InOutQuad;
    };

    explicit XpUI(Setup setup) : _setup(std::move(setup)) {}
    const Text* HeroNameLabel() const { return _setup.heroName.Get(); }

    /// For whoever dresses the hero.
    void ShowAvatar(bool isGirl);

private:
    void OnCreated() override;

    void OnXpEarned();
    void OnLevelUp();
    void ShowLevel();
    void ShowTitle();
    void ShowXp(float fillDuration);

    Setup _setup;
    std::string _currentHeroName;
    Tween _fillAmountTween;
};

using XpUIRefSO = BaseRefSO<XpUI>;
using XpUIRefSetter = BaseRefSetter<XpUI>;

}  // namespace core
