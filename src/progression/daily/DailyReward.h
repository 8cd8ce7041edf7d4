#pragma once

#include "ads/rewards/IReward.h"
#include "core/references/BaseRefSO.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace level {
class SimpleProgressCaller;
}

namespace meta {
class SkinsHolder;
}

namespace progression {

class DailyRewardUI;

/// One day of the calendar: a bundle of rewards.
class IDailyReward : public virtual ads::IReward {
public:
    virtual std::vector<const ads::IReward*> Rewards() const = 0;
    /// Its name in the save.
    virtual const std::string& Name() const = 0;
};

/// One day's tile: what it pays, whether it is today's, and the stamp once claimed.
class DailyItemUI : public Component {
public:
    struct Setup {
        Handle<Image> preview;  ///< The picture of the skin won, in place of the item's while it shows.
        std::function<Sprite(const std::string& skin)> skinPicture;
        Handle<Image> itemImage;
        Handle<Button> button;
        Handle<GameObject> claimed;  ///< The stamp.
        std::vector<Handle<GameObject>> claimedBackgrounds;
        Handle<Text> dayText;
        Sprite todayItemSprite;
        Sprite defaultItemSprite;
        Handle<GameObject> todayFrame;
        Handle<Text> goldenNuggetsAmount;  ///< Each amount's parent holds it and its icon.
        Handle<Text> moneyAmount;          ///< May be none: only tiles that show several amounts have it.
        Handle<Text> rvTicketsAmount;      ///< The same.
        Handle<GameObject> rays;
        float raysRotateSpeed = 10;  ///< Degrees a second.
    };

    explicit DailyItemUI(Setup setup) : _setup(std::move(setup)) {}

    void Init(DailyRewardUI& owner);
    void SetDay(const std::string& captionId, bool interactable, int dayIndex, bool isToday);
    void SetAsClaimed();
    void ShowPreview(const std::string& skinName);
    void ShowAmounts(const IDailyReward& reward);
    void OnClick();

    bool IsClaimed() const { return _setup.claimed->IsActiveSelf(); }
    bool IsToday() const { return _isToday; }
    /// The skin's picture once it was won, else none.
    const Image* Preview() const;
    Button& GetButton() const { return *_setup.button; }

private:
    void OnCreated() override;
    void ShowCaption();

    Setup _setup;
    Handle<DailyRewardUI> _dailyReward;
    Tween _raysTween;
    std::string _day;
    int _dayIndex = 1;
    bool _isToday = false;
};

/// The calendar page of the shop: one reward a day, claimed in order, the next one at local midnight.
class DailyRewardUI final : public Component {
public:
    struct Setup {
        std::vector<const IDailyReward*> rewards;  ///< In order, day 1 first.
        Handle<GameObject> page;
        std::vector<Handle<DailyItemUI>> items;  ///< One to a reward.
        Handle<Button> claimCurrent;
        Handle<Text> timer;
        std::string timerLocalisationId;  ///< Its text, with {0} for the time left.
        Handle<GameObject> timerBox;
        Handle<ScrollView> scroll;
        std::string dayLocalisationId;
        std::string todayLocalisationId;
    };

    explicit DailyRewardUI(Setup setup) : _setup(std::move(setup)) {}

    void Show(bool fromStart);
    void Hide();
    bool IsRewardAvailable() const;
    bool HasItems() const;
    /// The day of the last claim differs from today's.
    static bool IsNewDay();
    /// Today, as the old saves kept the day: "MM-dd".
    static std::string GetCurrentDayStr();
    void OnClickReward(DailyItemUI& item);
    void OnClickClaimCurrent();

    const std::vector<Handle<DailyItemUI>>& Items() const { return _setup.items; }
    Button& ClaimButton() const { return *_setup.claimCurrent; }
    bool IsShown() const { return _isShown; }
    /// The page came up by itself as the ranch started.
    void SetOpenedFromStart() { _openedFromStart = true; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetUpItems();
    void UpdateAvailability();
    void UpdateTimer();
    void HandleReward(const IDailyReward& reward, DailyItemUI& item);
    /// Empty when nothing could be granted.
    std::string ChooseSkin(const ads::ISkinReward& part);
    void GrantSkin(const std::string& name, DailyItemUI& item);

    Setup _setup;
    std::vector<const meta::SkinsHolder*> _skinsHolders;
    bool _openedFromStart = false;
    bool _isShown = false;
    double _nextTimerUpdate = 0;
};

using DailyRewardUIRefSO = BaseRefSO<DailyRewardUI>;
using DailyRewardUIRefSetter = BaseRefSetter<DailyRewardUI>;

/// The calendar's button on the HUD, which opens the shop on its page. It gives way to painting, the skins house and
/// the map, and wears its mark while today's reward waits. A player new to the game may find it only once a key of the
/// ranch is reached.
class DailyRewardButton final : public Component {
public:
    struct Setup {
        Handle<Button> button;
        Handle<CanvasGroup> canvasGroup;  ///< Its own: out of sight while it gives way or waits for the key.
        Handle<CanvasGroup> mapGroup;     ///< The one that the map fades.
        Handle<GameObject> notify;        ///< The mark.
        std::string progressToShow;       ///< Empty: it stands from the start.
        Handle<level::SimpleProgressCaller> progressOnClick;
    };

    explicit DailyRewardButton(Setup setup) : _setup(std::move(setup)) {}

    void OnClick();
    /// Seen and pressable.
    bool IsShown() const;
    bool IsMarked() const;
    Button& GetButton() const { return *_setup.button; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnProgress(const std::string& key);
    void Refresh();

    Setup _setup;
    bool _waitsForKey = false;
    bool _painting = false;
    bool _inSkinsHouse = false;
    double _nextTimerUpdate = 0;
};

/// Opens the shop on the calendar at a ranch's start when today's reward waits for a player who played before.
class DailyRewardOpener final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace progression
