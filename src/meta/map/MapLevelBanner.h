#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace meta {

/// The id of the text that names a region of the map, such as "map.region.Texas".
inline std::string RegionTextId(const std::string& region) {
    return "map.region." + region;
}

/// What the map tells of a ranch: how far it is built and what it has earned, with buttons to claim that and to go.
class MapLevelBanner final : public Component {
public:
    struct Setup {
        Handle<Text> levelName;
        Handle<Text> completedPercent;
        Handle<Image> progressBar;
        Handle<Text> incomePerHour;
        Handle<Text> currentMaxIncome;
        Handle<Button> claim;
        Handle<Button> go;
        Handle<Button> close;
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

    Setup _setup;
    int _levelIndex = 0;
    Action _onGoClick;
};

using MapLevelBannerRefSO = BaseRefSO<MapLevelBanner>;

}  // namespace meta
