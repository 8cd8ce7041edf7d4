#pragma once

#include "core/Game.h"

namespace progression {

class DailyMissionsManager;

struct TimeData {
    int Hour = 0;
    int Minute = 0;
};

struct DailyMissionsNotificationsSettings {
    TimeData ReminderFireTime{19, 0};        ///< Local time of day.
    TimeData MissionsUpdateInterval{24, 0};  ///< Between two notices of new missions.
};

class IDailyMissionsNotifications {
public:
    virtual ~IDailyMissionsNotifications() = default;
    virtual void Init() = 0;
    virtual void CleanUp() = 0;
};

/// Two messages on the device's "DailyMissions" channel: a reminder at a time of day, and a notice of new missions that
/// every start of a ranch moves on by its interval.
class DailyMissionsDeviceNotifications final : public IDailyMissionsNotifications {
public:
    static constexpr const char* Channel = "DailyMissions";
    static constexpr int ReminderId = 1;
    static constexpr int MissionsUpdateId = 2;

    DailyMissionsDeviceNotifications(DailyMissionsManager& manager, Component& routineRunner,
                                     DailyMissionsNotificationsSettings settings);

    void Init() override;
    void CleanUp() override;

private:
    void OnUnlocked();
    void ScheduleReminder() const;
    void ScheduleMissionsUpdate() const;

    Handle<DailyMissionsManager> _dailyMissionsManager;
    Handle<Component> _routineRunner;
    DailyMissionsNotificationsSettings _settings;
};

/// Starts the missions' notifications with the ranch.
class DailyMissionsNotificationsManager final : public Component {
public:
    struct Setup {
        DailyMissionsNotificationsSettings settings;
    };

    explicit DailyMissionsNotificationsManager(Setup setup) : _setup(setup) {}
    ~DailyMissionsNotificationsManager() override;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Setup _setup;
    std::unique_ptr<IDailyMissionsNotifications> _notifications;
};

}  // namespace progression
