#pragma once

#include "ads/offers/RewardedSettings.h"
#include "ads/service/AdsService.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace core {
class CloseBackground;
}

namespace ads {

/// The window of an offer: what is to be had, and the one button that accepts it.
class OfferWindow final : public Component {
public:
    struct Setup {
        Handle<Text> title;
        Handle<Text> description;
        Handle<Image> mainImage;
        Handle<GameObject> timerParent;
        Handle<Text> duration;
        Handle<GameObject> rewardParent;
        Handle<Image> rewardIcon;
        Handle<Text> rewardAmount;
        Handle<Button> acceptButton;
        Handle<Button> rvTicketsButton;
        Handle<UiRect> fit;                        ///< The window's own rectangle, which the frame fills.
        Vec2 size{0};                              ///< With the timer.
        float timerRow = 0;                        ///< What the window loses in height when the offer has no timer.
        std::vector<Handle<GameObject>> sparkles;  ///< Twinkle while it is open.
    };

    explicit OfferWindow(Setup setup) : _setup(std::move(setup)) {}

    void Show(const RewardedOfferSettings& settings, bool forTicket);
    void Close();
    void SetReward(int reward);
    /// Shown in whole minutes.
    void SetDuration(float seconds);

    Button& AcceptButton() const { return *_setup.acceptButton; }
    /// Show the offer's title and description, looked up by their English wording.
    const Text* TitleLabel() const { return _setup.title.Get(); }
    const Text* DescriptionLabel() const { return _setup.description.Get(); }
    Button& TicketButton() const { return *_setup.rvTicketsButton; }

private:
    void OnCreated() override { Object().SetActive(false); }

    void SetInteractable(bool interactable);
    void Twinkle(bool on);

    Setup _setup;
};

/// A popup that offers a reward. One placement owns it at a time, and a later one takes it over.
class IRewardedOfferView : public Component {
public:
    struct Setup {
        Handle<CloseBackground> closeBackground;
        Handle<OfferWindow> window;  ///< The one for every kind of offer, where there is one.
    };

    explicit IRewardedOfferView(Setup setup) : _setup(std::move(setup)) {}

    /// `owner` is none for an offer that no placement stands behind. Set the reward or the duration afterwards. An
    /// open popup is taken over.
    void Show(Component* owner, const RewardedOfferSettings& settings, RewardedRequest request,
              bool sendRvBannerWorldAnalytics);
    void SetReward(int reward) { Window().SetReward(reward); }
    void SetDuration(float seconds) { Window().SetDuration(seconds); }
    /// Only the owner can close it.
    void TryClose(const Component* owner);

    bool IsOpened() const { return _request.has_value(); }
    bool IsOwner(const Component* owner) const { return _owner == owner; }
    /// The window open now, or else the one that opened last.
    OfferWindow& Window() const { return _active ? *_active : *_setup.window; }

    Event<> Opened;
    Event<> Closed;

protected:
    void OnCreated() override;
    void Listen(OfferWindow& window);

private:
    virtual bool IsHighValue() const = 0;
    /// Throws for a kind that it has no window for.
    virtual OfferWindow& WindowFor(RewardedType /*type*/) const { return *_setup.window; }

    void AcceptVideo();
    void AcceptTicket();
    void Close();
    void ReportOpening(bool isInWorld) const;

    Setup _setup;
    Handle<OfferWindow> _active;
    Handle<Component> _owner;
    std::optional<RewardedRequest> _request;
    Hold _queue;  ///< The popup queue, while it is open.
};

/// Offers the reward for a ticket if the player has one, and otherwise for a video.
class RewardedOfferView final : public IRewardedOfferView {
public:
    using IRewardedOfferView::IRewardedOfferView;

private:
    bool IsHighValue() const override { return false; }
};

/// Offers a larger reward for a high-value video, in a window of its own for each kind of offer, and takes no tickets.
class HvaRewardedOfferView final : public IRewardedOfferView {
public:
    using IRewardedOfferView::IRewardedOfferView;

    /// One for each kind of offer that may use it. Before it is created.
    void AddWindow(RewardedType type, OfferWindow& window) { _windowsByType[type] = window; }
    bool ExistForType(RewardedType type) const { return _windowsByType.Contains(type); }

private:
    void OnCreated() override;

    bool IsHighValue() const override { return true; }
    OfferWindow& WindowFor(RewardedType type) const override { return *_windowsByType.At(type); }

    OrderedMap<RewardedType, Handle<OfferWindow>> _windowsByType;
};

}  // namespace ads
