#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace meta {

/// The id of the text that names a region of the map, such as "map.region.Texas".
inline std::string RegionTextId(const std::string& region) {
    return "map.region." + region;
}

/// What the map tells of a ranch: how far it is built and what it has earned, with buttons to claim that and to go. A
/// ranch not started yet, or one that has no income, tells only how far it is built.
class MapLevelBanner final : public Component {
public:
    struct Setup {
        Handle<Text> levelName;
        Handle<Text> completedPercent;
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
    };

    explicit MapLevelBanner(Setup setup) : _setup(std::move(setup)) {}

    /// `levelName` is the region's name in `content/map.yaml`; the banner shows its translation.
    void Show(int levelIndex, const std::string& levelName, Action onGoClick);

    Button& GoButton() const { return *_setup.go; }
    Button& ClaimButton() const { return *_setup.claim; }
    Button& CloseButton() const { return *_setup.close; }

private:
    void OnCreated() override;

    void OnClickGo();
    void OnClickClaimOfflineIncome();
    void OnCloseClick();
    void ShowStoredIncome();
    void ShowEarnings(bool shown);

    Setup _setup;
    float _fullHeight = 0;
    int _levelIndex = 0;
    Action _onGoClick;
};

using MapLevelBannerRefSO = BaseRefSO<MapLevelBanner>;

}  // namespace meta
