/*
 * Opens web addresses in an external program and keeps the schedule of notifications in a JSON
 * file. The browser starts its program without waiting for it. Notifications are read once on
 * construction into a map by id, and each accepted `Schedule` writes the whole map back. The
 * permission prompt is imitated with the engine's frame count: a request stays pending for the
 * rest of its frame and is then answered.
 */
#include "platform/desktop/DesktopDevices.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace platform {

void DesktopBrowser::Open(const std::string& address) {
    // The opener would as gladly run a local file, or take the address for an option.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        engine::Log(engine::LogLevel::Warning, fmt::format("Not a web address: \"{}\"", address));
        return;
    }
    // Kept in a member even when no program is set; it also supplies the writable characters that
    // the argument list needs.
    _lastAddress = address;
    if (_program.empty()) return;

    // The list must end in a null pointer. No shell is involved, so the address arrives as one
    // argument whatever characters it holds.
    char* const arguments[] = {_program.data(), _lastAddress.data(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` returns the error number itself, with 0 for success.
    if (const int error = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments, environ)) {
        engine::Log(engine::LogLevel::Warning, fmt::format("Cannot open {} with {}: {}", address, _program,
                                                           std::generic_category().message(error)));
        return;
    }
    // A finished child stays a zombie until it is waited for; the detached thread does this
    // without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

NotificationPermission DesktopNotifications::Permission() const {
    // Asked in frame 10, it is still pending for the rest of frame 10 and gives the answer from
    // frame 11. The stored value stays `Pending`.
    if (_permission == NotificationPermission::Pending && engine::Time::Frame() > _askedAtFrame) return _answer;
    return _permission;
}

void DesktopNotifications::RequestPermission() {
    // Goes through `Permission()`, so a request that is pending or already answered is not made
    // again.
    if (Permission() != NotificationPermission::NotRequested) return;
    _permission = NotificationPermission::Pending;
    _askedAtFrame = engine::Time::Frame();
}

void DesktopNotifications::Schedule(const Notification& notification) {
    if (!_channels.Contains(notification.channel)) {
        engine::Log(engine::LogLevel::Warning, fmt::format("Notification {} on the unknown channel \"{}\"",
                                                           notification.id, notification.channel));
        return;
    }
    // An id that is already scheduled is replaced, not added a second time.
    _scheduled[notification.id] = notification;
    Save();
}

DesktopNotifications::DesktopNotifications(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

void DesktopNotifications::Load() {
    if (_file.empty() || !std::filesystem::exists(_file)) return;
    try {
        for (const JsonValue& entry : JsonValue::Parse(ReadFile(_file)).Items()) {
            Notification notification;
            // Members may come in any order; unknown ones are skipped, and missing ones keep the
            // default of `Notification`.
            for (const auto& [key, value] : entry.Members()) {
                if (key == "id") notification.id = value.AsInt();
                if (key == "channel") notification.channel = value.AsText();
                if (key == "title") notification.title = value.AsText();
                if (key == "text") notification.text = value.AsText();
                if (key == "fireTime") notification.fireTime = DateTime::Parse(value.AsText()).value_or(DateTime());
                if (key == "repeatSeconds") notification.repeatInterval = std::chrono::seconds(value.AsInt());
            }
            // Stored directly, not through `Schedule`, which would check the channel and rewrite
            // the file for each entry.
            _scheduled[notification.id] = notification;
        }
    } catch (const std::runtime_error& failure) {
        // Entries read before the failure stay scheduled.
        engine::Log(engine::LogLevel::Warning, fmt::format("The notifications could not be read: {}", failure.what()));
    }
}

void DesktopNotifications::Save() const {
    if (_file.empty()) return;
    const std::string text = JsonSlot::Write(JsonLayout::Indented, [&](JsonSlot root) {
        root.MakeList(_scheduled.size());
        for (const auto& [id, notification] : _scheduled) {
            JsonSlot entry = root.AddItem();
            // The count matches the members added below; change both together.
            entry.MakeObject(6);
            entry.AddMember("id").Set(id);
            entry.AddMember("channel").Set(notification.channel);
            entry.AddMember("title").Set(notification.title);
            entry.AddMember("text").Set(notification.text);
            entry.AddMember("fireTime").Set(notification.fireTime.Text());
            // Whole seconds only: an interval of 90.5 seconds is written as 90.
            entry.AddMember("repeatSeconds")
                .Set(int(std::chrono::duration_cast<std::chrono::seconds>(notification.repeatInterval).count()));
        }
    });
    try {
        WriteFileAtomically(_file, text);
    } catch (const PlatformError& failure) {
        // A failed write is only logged, so the schedule in memory remains in use.
        engine::Log(engine::LogLevel::Error, failure.what());
    }
}

}  // namespace platform
