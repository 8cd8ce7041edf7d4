#pragma once

#include <string>

#include "platform/DateTime.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;                     ///< Local time.
    DateTime::Duration repeatInterval{0};  ///< 0 fires once.
};

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

/// The messages with which the device calls the player back while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterForPush() = 0;

    virtual NotificationPermission Permission() const = 0;
    /// `Permission` reads `Pending` until the player has answered.
    virtual void RequestPermission() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a pending notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    /// Whether a notification of this id is scheduled or was delivered.
    virtual bool Knows(int id) const = 0;
};

}  // namespace platform
