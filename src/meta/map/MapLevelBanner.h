#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
class VirtualCamera;
}  // namespace engine

namespace meta {

/// The id of the text that names a region of the map, such as "map.region.Texas".
inline std::string RegionTextId(const std::string& region) {
    return "map.region." + region;
}

/// What the map tells of a ranch: how far it is built and what it has earned, with buttons to claim that and to go. A
/// ranch not started yet, or one that has no income, tells only how far it is built.
///
/// It belongs to the plate that opened it. While it is up the camera holds that plate in view, and once the rider has
/// ridden off it, further than `reach` from its middle, the banner closes as its close button closes it. So it is never
/// up far from its plate, and what it has to leave in sight is only what is seen round each plate. It does not stand in
/// the way of riding off: a drag that begins on it, beside its buttons, steers the rider as one beside it does.
class MapLevelBanner final : public Component {
public:
    struct Setup {
        Handle<Text> levelName;
        Handle<Text> completedPercent;
        Handle<GameObject> bar;  ///< The percent and its bar, which the campaign's reset shows a note in place of.
        Handle<Text> note;
        Handle<Image> progressBar;
        Handle<Text> incomePerHour;
        Handle<Text> currentMaxIncome;
        /// The figures of the income, which a ranch that cannot earn yet goes without, and its claim button too.
        Handle<GameObject> earnings;
        Handle<Button> claim;
        Handle<Button> go;
        Handle<Button> close;
        /// Shorter by `earningsHeight` while the earnings are hidden.
        Handle<UiRect> window;
        float earningsHeight = 0;
        Handle<GameObject> mapButtons;  ///< Out of the way while the banner is up.
        std::string completedLocId;
        Handle<GameObject> rider;
        float reach = 0;  ///< Metres on the ground, from the middle of its plate to the rider's.
        /// Follows the rider, and holds his plate in view instead while the banner is up.
        Handle<VirtualCamera> view;
    };

    /// What it tells: a ranch's figures, or the campaign's reset, which is offered or not yet, when it has no Go.
    enum class View { Ranch, Reset, ResetNotReady };

    explicit MapLevelBanner(Setup setup) : _setup(std::move(setup)) {}

    /// `levelName` is the region's name in `content/map.yaml`; the banner shows its translation. `plate` is the one
    /// that the rider stands on.
    void Show(int levelIndex, const std::string& levelName, GameObject& plate, Action onGoClick,
              View view = View::Ranch);

    Button& GoButton() const { return *_setup.go; }
    Button& ClaimButton() const { return *_setup.claim; }
    Button& CloseButton() const { return *_setup.close; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnClickGo();
    void OnClickClaimOfflineIncome();
    /// Pops out and forgets its Go; also once the rider has ridden off its plate.
    void OnCloseClick();
    void ShowStoredIncome();
    void ShowEarnings(bool shown);
    /// Full, or lower by the cards' room.
    void FitHeight(bool isFull);

    Setup _setup;
    float _fullHeight = 0;
    int _levelIndex = 0;
    Action _onGoClick;
    Handle<GameObject> _plate;  ///< While it is up.
};

using MapLevelBannerRefSO = BaseRefSO<MapLevelBanner>;

}  // namespace meta
