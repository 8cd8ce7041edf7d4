/*
 * Schedules two repeating device notifications: a reminder at a set time of day and a notice that
 * new missions wait. DailyMissionsNotificationsManager builds the scheduler on the first frame if
 * a missions manager exists, calls Init, and calls CleanUp when destroyed. Init registers the
 * shared channel first, then schedules at once if the missions are unlocked; otherwise the
 * Unlocked event does it after asking for permission.
 */
#include "progression/daily/DailyMissionsNotifications.h"

#include "platform/Notifications.h"
#include "platform/WallClock.h"
#include "progression/daily/DailyMissionsManager.h"

namespace progression {
namespace {

using platform::DateTime;
using platform::Notifications;

// Hours and minutes simply add up, so {1, 30} gives 90 minutes; the result serves both as an
// offset from midnight and as an interval.
DateTime::Duration Span(TimeData time) {
    return std::chrono::hours(time.Hour) + std::chrono::minutes(time.Minute);
}

}  // namespace

DailyMissionsDeviceNotifications::DailyMissionsDeviceNotifications(DailyMissionsManager& manager,
                                                                   Component& routineRunner,
                                                                   DailyMissionsNotificationsSettings settings)
    : _dailyMissionsManager(manager), _routineRunner(routineRunner), _settings(settings) {}

void DailyMissionsDeviceNotifications::Init() {
    _dailyMissionsManager->Unlocked.Subscribe(_routineRunner.Get(), [this] { OnUnlocked(); });
    Notifications& notifications = Shared<Notifications>();
    notifications.RegisterChannel(
        {.id = Channel, .name = Channel, .description = "Daily missions notifications", .importance = 3});
    if (!_dailyMissionsManager->IsUnlocked()) return;
    // The reminder repeats daily by itself, so it is set only while the device doesn't know its
    // id. OnUnlocked doesn't set it, which leaves it to the first Init that finds the missions
    // unlocked.
    if (!notifications.Knows(ReminderId)) ScheduleReminder();
    ScheduleMissionsUpdate();
}

void DailyMissionsDeviceNotifications::CleanUp() {
    // The subscription was made under the routine runner, so it has to be removed under the same
    // owner. The manager may already be gone by now.
    if (_dailyMissionsManager) _dailyMissionsManager->Unlocked.UnsubscribeAll(_routineRunner.Get());
}

void DailyMissionsDeviceNotifications::OnUnlocked() {
    Notifications& notifications = Shared<Notifications>();
    if (notifications.Permission() == platform::NotificationPermission::Allowed) return ScheduleMissionsUpdate();
    // The object comes in as a parameter because a coroutine keeps its parameters but not the
    // lambda's captures, which die with the temporary lambda while the routine still waits.
    _routineRunner->StartRoutine([](const DailyMissionsDeviceNotifications* self) -> Routine {
        Notifications& asked = Shared<Notifications>();
        asked.RequestPermission();
        while (asked.Permission() == platform::NotificationPermission::Pending) co_await NextFrame();
        // Whatever the answer, the device decides whether anything shows.
        self->ScheduleMissionsUpdate();
    }(this));
}

void DailyMissionsDeviceNotifications::ScheduleReminder() const {
    const DateTime today = Shared<platform::WallClock>().Today();
    Shared<Notifications>().Schedule({.id = ReminderId,
                                      .channel = Channel,
                                      .title = "Missions Reminder",
                                      .text = "There's not much time left until the end of the day! Enter now to "
                                              "complete missions before it's too late!",
                                      .fireTime = today + Span(_settings.ReminderFireTime),
                                      .repeatInterval = std::chrono::hours(24)});
}

void DailyMissionsDeviceNotifications::ScheduleMissionsUpdate() const {
    // Counted from now, not from midnight: a start at 10:00 with 24 hours gives 10:00 tomorrow.
    const DateTime::Duration interval = Span(_settings.MissionsUpdateInterval);
    Shared<Notifications>().Schedule({.id = MissionsUpdateId,
                                      .channel = Channel,
                                      .title = "Missions Update",
                                      .text = "Hey, cowboy, new daily missions are waiting for you.",
                                      .fireTime = Shared<platform::WallClock>().LocalNow() + interval,
                                      .repeatInterval = interval});
}

DailyMissionsNotificationsManager::~DailyMissionsNotificationsManager() = default;

void DailyMissionsNotificationsManager::OnFirstFrame() {
    const Handle<DailyMissionsManager> manager = Shared<DailyMissionsManagerRefSO>().Instance();
    if (!manager) return;
    _notifications = std::make_unique<DailyMissionsDeviceNotifications>(*manager, *this, _setup.settings);
    _notifications->Init();
}

void DailyMissionsNotificationsManager::OnDestroyed() {
    if (_notifications) _notifications->CleanUp();
}

}  // namespace progression
