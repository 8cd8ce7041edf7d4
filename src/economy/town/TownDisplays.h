#pragma once

#include "core/tuning/TownSettings.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace economy {

class BuildingsManager;
class Train;

/// The corner of the HUD that shows how far the current stage has come, and when the train is due.
class BuildingStatusOverlay final : public Component {
public:
    /// The corner's words, its own and the same in every language; the sign over the station is translated.
    static constexpr const char* kArriveInText = "Arrive in:\n{0}";
    static constexpr const char* kBlockedText = "Arriving is blocked";
    static constexpr const char* kArrivingText = "Arriving!";

    struct Setup {
        Handle<BuildingsManager> buildingsManager;
        Handle<Train> train;
        Handle<GameObject> receiptInfoParent;  ///< Holds the next three.
        Handle<Text> itemsAmount;
        Handle<Image> itemIcon;
        Handle<Image> buildingIcon;
        Handle<GameObject> textBg;  ///< These three show while the train is away...
        Handle<Text> timerText;
        Handle<GameObject> timerIcon;
        Handle<GameObject> trainArrivedBg;  ///< ...and these once it has come.
        Handle<GameObject> readyIcon;
        Handle<GameObject> arrivedNotify;
        Handle<GameObject> trainIcon;
        float trainIconX = -106.3f;  ///< Its local x while the train is at the station.
    };

    explicit BuildingStatusOverlay(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void ShowStage();
    void SetStageHidden(bool hidden);
    void ShowCountdown(float secondsLeft);
    void ShowArrived();
    void ShowAway();
    Tween MoveTrainIcon(Vec3 position);

    /// Which of the train's two panels is up.
    enum class TrainShown { Nothing, Away, Arrived };

    Setup _setup;
    TrainShown _shown = TrainShown::Nothing;
    Vec3 _initialTrainIconPos = kZero;
    Tween _trainIconTween;
    bool _hidden = true;
};

/// The count of the people who live in the finished buildings.
class PopulationUI final : public Component {
public:
    struct Setup {
        Handle<Text> text;
        Handle<BuildingsManager> buildingsManager;
        const BuildingReceiptsSO* buildingReceipts = nullptr;
    };

    explicit PopulationUI(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFirstFrame() override { Refresh(); }

    void Refresh();

    Setup _setup;
};

/// A label that floats up, fades and is gone.
class PopulationIncreasingPopUp final : public Component {
public:
    struct Setup {
        Handle<CanvasGroup> canvasGroup;
        Handle<Text> text;
    };

    explicit PopulationIncreasingPopUp(Setup setup) : _setup(std::move(setup)) {}

    void Init(Vec3 localEndPosition, float duration, std::string text, float fullAlphaTimePercent);

private:
    Setup _setup;
};

/// Lets the number of newcomers float up to the counter whenever a building is finished.
class PopulationIncreasingPopUpManager final : public Component {
public:
    struct Setup {
        Prefab popUpTemplate;
        Handle<BuildingsManager> buildingsManager;
        const BuildingReceiptsSO* buildingReceipts = nullptr;
        float popUpLocalYOffset = 150;  ///< Canvas units below the counter: where it starts and where it ends.
        float popUpLocalYEndOffset = 45;
        float popUpDuration = 2;
        float fullAlphaTimePercent = 0.6f;  ///< A share of the duration.
    };

    explicit PopulationIncreasingPopUpManager(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFirstFrame() override;

    void ShowNewcomers();

    Setup _setup;
    int _previousPopulation = 0;
};

}  // namespace economy
