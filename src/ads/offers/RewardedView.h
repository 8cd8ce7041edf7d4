#pragma once

#include "core/Game.h"
#include "core/kinds/RewardedType.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace ads {

/// An offer's place on the HUD. It starts hidden, and pops in and out.
class RewardedView : public Component {
public:
    explicit RewardedView(RewardedType type) : _type(type) {}

    RewardedType Type() const { return _type; }
    bool Visible() const { return _visible; }
    virtual void Show();
    virtual void Hide(float duration);

protected:
    void OnCreated() override { Hide(0); }

private:
    virtual void BeforeShow() {}
    virtual void BeforeHide() {}

    RewardedType _type;
    bool _visible = true;
};

/// Counts down what is left of a reward that lasts a while.
class ActiveRvView final : public RewardedView {
public:
    struct Setup {
        RewardedType rewardedType = RewardedType::None;
        Handle<Text> timerText;
        Handle<Image> icon;
    };

    explicit ActiveRvView(Setup setup) : RewardedView(setup.rewardedType), _setup(std::move(setup)) {}

    void SetTimer(int seconds);
    void ChangeIcon(const Sprite& sprite);

private:
    Setup _setup;
};

}  // namespace ads
