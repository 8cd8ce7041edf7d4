#pragma once

#include <filesystem>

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

/// Nothing on a desktop wakes a closed game: notifications are kept in a file, as a device keeps them from one start
/// of the game to the next, and never shown. The player is asked for leave once, and his answer (yes, unless a test
/// says otherwise) comes a frame later, as a device's would. A notification on a channel that was never registered is
/// dropped, as a device drops it.
class DesktopNotifications final : public Notifications {
public:
    using Service = Notifications;

    /// An empty path keeps nothing.
    explicit DesktopNotifications(std::filesystem::path file = {});

    void RegisterForPush() override { ++_pushRegistrations; }
    NotificationPermission Permission() const override;
    void RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }
    void Schedule(const Notification& notification) override;
    bool Knows(int id) const override { return _scheduled.Contains(id); }

    int PushRegistrations() const { return _pushRegistrations; }
    const engine::OrderedMap<int, Notification>& Scheduled() const { return _scheduled; }
    const engine::OrderedMap<std::string, NotificationChannel>& Channels() const { return _channels; }
    /// What the player answers when asked.
    void SetAnswer(NotificationPermission answer) { _answer = answer; }

private:
    int _pushRegistrations = 0;
    engine::OrderedMap<int, Notification> _scheduled;
    engine::OrderedMap<std::string, NotificationChannel> _channels;
    NotificationPermission _permission = NotificationPermission::NotRequested;
    NotificationPermission _answer = NotificationPermission::Allowed;
    std::int64_t _askedAtFrame = -1;
    std::filesystem::path _file;

    void Load();
    void Save() const;
};

}  // namespace platform
