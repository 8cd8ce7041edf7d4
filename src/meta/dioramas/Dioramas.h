#pragma once

#include "core/Game.h"
#include "core/references/BaseRefSO.h"
#include "engine/render/ModelRenderer.h"
#include "meta/skins/SkinData.h"

namespace core {
struct DioramaSaveData;
}

namespace meta {

using core::DioramaSaveData;

/// What all dioramas share: when they open and how the badges fly.
struct GeneralDioramasSettings {
    int UnlockLevel = 2;         ///< Ranches that must have been started.
    std::string UnlockProgress;  ///< The key whose report then opens them.
    float BadgesSpawnDelay = 0.2f;
    Vec2 BadgesFlyDuration{0.45f, 0.6f};
    Vec2 BadgesMidPointOffset{-140, 140};
    float TransitionBetweenDioramasDuration = 1;
    float PricesBubblesShowDelay = 0.1f;  ///< Between two prices coming up as the screen opens.
};

/// One diorama: the pack it grants and the price of each part in the order they are built.
struct DioramaSettings {
    const DioramaSkinData* SkinData = nullptr;
    std::vector<int> PartsSettings;
};

/// A piece of a diorama that fills in, from the ground up, as badges land on it.
class DioramaPart final : public Component {
public:
    struct Setup {
        std::vector<Handle<ModelRenderer>> renderers;
        Handle<GameObject> finishedEffect;  ///< Shown while the part is built; may be none.
    };

    explicit DioramaPart(Setup setup) : _setup(std::move(setup)) {}

    void Init(int price) { _price = price; }
    /// Not started: drawn as a sketch.
    void Close();
    void SetBadgesUsed(int count);
    void Finish();
    /// Lands that many; finishing raises `Finished` once.
    void AddBadges(int amount);

    int Price() const { return _price; }
    int BadgesUsed() const { return _badgesUsed; }
    int ActualPrice() const { return _price - _badgesUsed; }
    float Progress() const { return _price > 0 ? float(_badgesUsed) / float(_price) : 1.f; }
    /// Where badges fly to.
    Vec3 SheriffBadgesInputPoint() const;

    Event<> Finished;

private:
    void Fill(bool tweened);
    void ApplyHeight(float share);
    void Measure();

    Setup _setup;
    int _price = 1;
    int _badgesUsed = 0;
    float _shown = 0;  ///< The share drawn, which follows the count.
    Vec2 _heights{0, 1};
    bool _measured = false;
    Tween _fill;
};

/// One diorama of the house, with its camera and its parts in building order.
class Diorama final : public Component {
public:
    struct Setup {
        DioramaSettings settings;
        Handle<GameObject> cameraPoint;
        std::vector<Handle<DioramaPart>> parts;
        std::vector<Handle<GameObject>> bubblePoints;  ///< Over each part, where its price shows.
    };

    explicit Diorama(Setup setup) : _setup(std::move(setup)) {}

    void Construct(DioramaSaveData& saveData, int index);
    void InitInProgress();
    void InitClosed();
    void InitFinished();
    /// The mean share built of its parts.
    float GetProgress() const;

    const std::vector<Handle<DioramaPart>>& Parts() const { return _setup.parts; }
    const std::vector<Handle<GameObject>>& BubblePoints() const { return _setup.bubblePoints; }
    GameObject& CameraPoint() const { return *_setup.cameraPoint; }
    /// The part being built, or none once all are.
    DioramaPart* CurrentPart() const;
    const std::string& Name() const { return _setup.settings.SkinData->Name; }
    const DioramaSkinData& Reward() const { return *_setup.settings.SkinData; }
    int Index() const { return _index; }

    Event<int> Finished;

private:
    void OnPartFinished();

    Setup _setup;
    DioramaSaveData* _saveData = nullptr;
    int _index = 0;
};

/// The dioramas in their order, and which is shown.
class DioramasHolder final : public Component {
public:
    struct Setup {
        std::vector<Handle<Diorama>> dioramas;
    };

    explicit DioramasHolder(Setup setup) : _setup(std::move(setup)) {}

    void Construct(DioramaSaveData& saveData);
    void Init();

    bool IsCurrentDioramaActive() const;
    bool IsCurrentDioramaFinished() const;
    bool HasPreviousDiorama() const { return _currentIndex > 0; }
    bool HasNextDiorama() const { return _currentIndex + 1 < Count(_setup.dioramas); }
    void SelectPreviousDiorama();
    void SelectNextDiorama();

    int CurrentIndex() const { return _currentIndex; }
    Diorama& CurrentDiorama() const { return *_setup.dioramas.at(_currentIndex); }
    const std::vector<Handle<Diorama>>& Dioramas() const { return _setup.dioramas; }

private:
    void OnDioramaFinished(int index);

    Setup _setup;
    DioramaSaveData* _saveData = nullptr;
    int _currentIndex = 0;
};

/// Hides the diorama house until dioramas open: once enough ranches were started and the key is reported, or at once
/// when that happened in an earlier session.
class DioramaOpener final : public Component {
public:
    struct Setup {
        GeneralDioramasSettings settings;
        Handle<GameObject> house;
    };

    explicit DioramaOpener(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnProgress(const std::string& key);
    bool MayOpen() const;

    Setup _setup;
};

/// Pops the house in.
void ShowDioramaHouse(GameObject& house);

}  // namespace meta
