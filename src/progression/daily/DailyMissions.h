#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "core/events/Channels.h"
#include "core/kinds/AnimalType.h"
#include "core/kinds/ResourceType.h"
#include "core/save/RanchRecords.h"
#include "engine/base/NamedEnum.h"
#include "engine/ui/Sprite.h"
#include "platform/AnalyticsServices.h"

namespace progression {

using platform::EventParameters;

class DailyMissionView;

NAMED_ENUM(DailyMissionDifficulty, Easy, Medium, Hard);

/// What every daily mission says of itself. `Id` is its name in the content and in the save.
class BaseDailyMissionSettings {
public:
    virtual ~BaseDailyMissionSettings() = default;

    std::string Name;
    DailyMissionDifficulty Difficulty = DailyMissionDifficulty::Easy;
    /// English, with "{x}" where the target goes; shown in the player's language.
    std::string Description;
    int TargetCounter = 1;
    int Reward = 1;  ///< Sheriff badges.
    /// A new mission of this kind starts at its target.
    bool AutoComplete = false;
    Sprite Icon;

    const std::string& Id() const { return Name; }
};

/// Counts every report of its channel.
class SimpleDailyMissionSettings final : public BaseDailyMissionSettings {
public:
    IntEvent* CounterChangedEvent = nullptr;
};

/// Counts the reports of its channel whose value is one of `ValuesToCount`.
template <class T>
class DailyMissionSettings : public BaseDailyMissionSettings {
public:
    std::vector<T> ValuesToCount;
    BaseEventSO<T, int>* CounterChangedEvent = nullptr;
};

class ResourceDailyMissionSettings final : public DailyMissionSettings<ResourceType> {};
class AnimalDailyMissionSettings final : public DailyMissionSettings<AnimalType> {};
class ResourcePairMissionSettings final : public DailyMissionSettings<ResourcePair> {};

/// One of the day's missions, counting into its saved record, which it shares with the save.
class IDailyMission : public Tracked {
public:
    virtual const BaseDailyMissionSettings& Settings() const = 0;
    virtual bool Completed() const = 0;
    virtual bool Claimed() const = 0;
    virtual const EventParameters& AnalyticsParameters() const = 0;
    /// Starts counting, unless it was claimed, and shows the record in its slot.
    virtual void Init() = 0;
    /// Stops counting and lets go of its slot's buttons.
    virtual void CleanUp() = 0;
    virtual void MarkAsClaimed() = 0;

    /// The player claimed the reward.
    Event<IDailyMission&> RewardClaimed;
    /// The player asked for another mission: true when he pays with a ticket, false for a video.
    Event<IDailyMission&, bool> ChangeRequested;
};

/// What the typed and the simple missions share: the record, the slot and its buttons.
class DailyMissionBase : public IDailyMission {
public:
    DailyMissionBase(const BaseDailyMissionSettings& settings, DailyMissionView& view,
                     std::shared_ptr<DailyMissionSaveData> saveData);

    const BaseDailyMissionSettings& Settings() const override { return *_settings; }
    bool Completed() const override { return _saveData->Counter >= _settings->TargetCounter; }
    bool Claimed() const override { return _saveData->Claimed; }
    const EventParameters& AnalyticsParameters() const override { return _analyticsParameters; }
    void Init() override;
    void CleanUp() override;
    void MarkAsClaimed() override { _saveData->Claimed = true; }

    const DailyMissionSaveData& Record() const { return *_saveData; }
    DailyMissionView& View() const { return *_view; }

protected:
    virtual void SubscribeCounter() = 0;
    virtual void UnsubscribeCounter() = 0;
    /// Adds the whole amount while the counter is below the target, so that it may end above it.
    void Count(int amount);

private:
    const BaseDailyMissionSettings* _settings;
    Handle<DailyMissionView> _view;
    std::shared_ptr<DailyMissionSaveData> _saveData;
    EventParameters _analyticsParameters;
    bool _listening = false;
};

template <class T>
class DailyMission final : public DailyMissionBase {
public:
    DailyMission(const DailyMissionSettings<T>& settings, DailyMissionView& view,
                 std::shared_ptr<DailyMissionSaveData> saveData)
        : DailyMissionBase(settings, view, std::move(saveData)), _typed(&settings) {}
    ~DailyMission() override { UnsubscribeCounter(); }

private:
    void SubscribeCounter() override {
        if (_typed->CounterChangedEvent) _typed->CounterChangedEvent->Subscribe(this, &DailyMission::OnReport);
    }
    void UnsubscribeCounter() override {
        if (_typed->CounterChangedEvent) _typed->CounterChangedEvent->UnsubscribeAll(this);
    }
    void OnReport(T value, int amount) {
        if (std::ranges::find(_typed->ValuesToCount, value) != _typed->ValuesToCount.end()) Count(amount);
    }

    const DailyMissionSettings<T>* _typed;
};

class SimpleDailyMission final : public DailyMissionBase {
public:
    SimpleDailyMission(const SimpleDailyMissionSettings& settings, DailyMissionView& view,
                       std::shared_ptr<DailyMissionSaveData> saveData)
        : DailyMissionBase(settings, view, std::move(saveData)), _simple(&settings) {}
    ~SimpleDailyMission() override { UnsubscribeCounter(); }

private:
    void SubscribeCounter() override {
        if (_simple->CounterChangedEvent) _simple->CounterChangedEvent->Subscribe(this, &SimpleDailyMission::Count);
    }
    void UnsubscribeCounter() override {
        if (_simple->CounterChangedEvent) _simple->CounterChangedEvent->UnsubscribeAll(this);
    }

    const SimpleDailyMissionSettings* _simple;
};

/// Makes the mission of one kind of settings.
class IDailyMissionFactory {
public:
    virtual ~IDailyMissionFactory() = default;
    virtual std::unique_ptr<IDailyMission> CreateMission(const BaseDailyMissionSettings& settings,
                                                         DailyMissionView& view,
                                                         std::shared_ptr<DailyMissionSaveData> saveData) const = 0;
};

template <class TSettings, class TMission>
class DailyMissionFactory final : public IDailyMissionFactory {
public:
    std::unique_ptr<IDailyMission> CreateMission(const BaseDailyMissionSettings& settings, DailyMissionView& view,
                                                 std::shared_ptr<DailyMissionSaveData> saveData) const override {
        return std::make_unique<TMission>(dynamic_cast<const TSettings&>(settings), view, std::move(saveData));
    }
};

using ResourceDailyMissionFactory = DailyMissionFactory<ResourceDailyMissionSettings, DailyMission<ResourceType>>;
using AnimalDailyMissionFactory = DailyMissionFactory<AnimalDailyMissionSettings, DailyMission<AnimalType>>;
using ResourcePairDailyMissionFactory = DailyMissionFactory<ResourcePairMissionSettings, DailyMission<ResourcePair>>;
using IntDailyMissionFactory = DailyMissionFactory<SimpleDailyMissionSettings, SimpleDailyMission>;

/// Which factory makes the missions of each kind of settings.
class DailyMissionsFactoriesRegistry {
public:
    /// Under that exact type, replacing any before.
    template <class TSettings>
    void Register(std::unique_ptr<IDailyMissionFactory> factory) {
        _factories[typeid(TSettings)] = std::move(factory);
    }
    /// Throws `std::logic_error` for a type that has none.
    const IDailyMissionFactory& GetFactory(std::type_index type) const;

private:
    std::map<std::type_index, std::unique_ptr<IDailyMissionFactory>> _factories;
};

/// What the daily missions of every ranch share, and each ranch's pool.
struct GeneralDailyMissionsSettings {
    static constexpr const char* DateFormat = "yyyy-MM-dd";

    int UnlockLevel = 2;         ///< Started ranches needed.
    std::string UnlockProgress;  ///< The key that unlocks them once enough ranches were started.
    std::vector<std::pair<DailyMissionDifficulty, int>> MissionsAmountByDifficulty;
    std::vector<const BaseDailyMissionSettings*> FirstInclude;  ///< Drawn first in the very first draw.
    std::vector<const BaseDailyMissionSettings*> FirstExclude;  ///< Kept out of the very first draw.
    std::map<int, std::vector<const BaseDailyMissionSettings*>> AllDailyMissions;  ///< By level index.
    /// Owns every definition that the lists above name.
    std::vector<std::unique_ptr<BaseDailyMissionSettings>> Definitions;
};

}  // namespace progression
