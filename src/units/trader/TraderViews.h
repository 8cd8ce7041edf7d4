#pragma once

#include "core/save/RanchRecords.h"

namespace engine {
class Text;
}

namespace units {

class ResourceInfoView;

/// The bubble over the trader that lists what he still wants. It starts at no size.
class TraderOrderView final : public Component {
public:
    struct Setup {
        Prefab resourceInfoViewTemplate;
        Handle<GameObject> resourceInfoViewParent;
    };

    explicit TraderOrderView(Setup setup) : _setup(std::move(setup)) {}

    void Show(const TradeResourceDataByType& needs);
    /// Throws for goods that the order does not list.
    void UpdateViewAmount(ResourceType resourceType, int amount);
    void Hide();

private:
    void OnCreated() override;

    void RemoveRows();

    Setup _setup;
    std::vector<Handle<ResourceInfoView>> _views;
};

/// The board beside the cart that says what the order pays.
class TraderOrderRewardView final : public Component {
public:
    struct Setup {
        Handle<ResourceInfoView> moneyReward;
        Handle<ResourceInfoView> nuggetsReward;
    };

    explicit TraderOrderRewardView(Setup setup) : _setup(std::move(setup)) {}

    void Init();
    /// A reward of nothing has no row.
    void ShowReward(int money, int nuggets);

private:
    static void RenderResourceInfoView(ResourceInfoView& view, int amount);

    Setup _setup;
};

/// The trader's speech bubble, which types out one of his greetings, faster as it goes.
class TraderDialogue final : public Component {
public:
    struct Setup {
        Handle<Text> text;
        float charAppearRateStart = 0.1f;  ///< Seconds a character.
        float charAppearRateEnd = 0.05f;
        float charAppearSpeed = 1;
    };

    explicit TraderDialogue(Setup setup) : _setup(std::move(setup)) {}
    const Text* Label() const { return _setup.text.Get(); }

    /// In English.
    void Construct(std::vector<std::string> phrases) { _phrases = std::move(phrases); }
    void Show();
    void Hide();
    bool IsShowing() const { return _isShowing; }
    void AppearText(std::string text);
    /// The whole phrase stands.
    Event<> Finished;

private:
    void OnCreated() override;

    Routine Type(std::string phrase);

    Setup _setup;
    std::vector<std::string> _phrases;
    RoutineHandle _appearRoutine;
    bool _isShowing = false;
};

}  // namespace units
