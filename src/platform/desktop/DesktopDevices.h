#pragma once

#include "engine/base/Containers.h"
#include "platform/Browser.h"
#include "platform/Haptics.h"
#include "platform/Notifications.h"

namespace platform {

/// Hands addresses to a program, as its one argument and without a shell.
class DesktopBrowser final : public Browser {
public:
    using Service = Browser;

    explicit DesktopBrowser(std::string program) : _program(std::move(program)) {}

    void Open(const std::string& address) override;
    const std::string& LastAddress() const { return _lastAddress; }

private:
    std::string _program;
    std::string _lastAddress;
};

/// A desk does not shake, so pulses are only counted.
class DesktopHaptics final : public Haptics {
public:
    using Service = Haptics;

    long PulseCount() const { return _pulses; }

private:
    void Pulse(HapticType) override { ++_pulses; }

    long _pulses = 0;
};

/// Nothing on a desktop wakes a closed game: notifications are always allowed, remembered, and never shown.
class DesktopNotifications final : public Notifications {
public:
    using Service = Notifications;

    void RegisterForPush() override { ++_pushRegistrations; }
    NotificationPermission Permission() const override { return NotificationPermission::Allowed; }
    void RequestPermission() override {}
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification& notification) override { _scheduled[notification.id] = notification; }
    bool Knows(int id) const override { return _scheduled.Contains(id); }

    int PushRegistrations() const { return _pushRegistrations; }
    const engine::OrderedMap<int, Notification>& Scheduled() const { return _scheduled; }

private:
    int _pushRegistrations = 0;
    engine::OrderedMap<int, Notification> _scheduled;
};

}  // namespace platform
