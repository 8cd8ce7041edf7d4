/*
 * Collects analytics reports and sends them later, a few at a time. Design, custom and progression
 * events become closures in the shared `Outbox`, from which each call of `SendNextEvent` sends
 * one. Resource flows wait in a list of their own, where equal kinds are added up;
 * `CanSendResourceFlowEvents` sets the pace for the routine that empties it. Retention goes
 * straight to the service without queuing. Several reports also advance counters or timers in the
 * `SaveFile`, so making a report changes the save.
 */
#include "core/analytics/Analytics.h"

#include <fmt/format.h>

#include <cctype>
#include <deque>

#include "core/save/SaveFile.h"
#include "engine/base/Log.h"
#include "platform/WallClock.h"

namespace core {
namespace {

using platform::CustomAnalytics;
using platform::ZelvoMorsk;

constexpr double kSecondsBetweenFlushes = 30;
constexpr float kSecondsBetweenFlows = 1;
/// Reports wait only while the publisher's service is not ready, which on a device without a network may last a whole
/// session: past so many the oldest go, so that a long session does not pile them up without end. A thousand hold
/// some hours of play, and once the service is ready they are sent within a few seconds.
constexpr std::size_t kMostWaitingEvents = 1000;

struct ResourceFlowItem {
    // All five fields take part in the comparison, so flows that differ in the reason alone stay
    // separate.
    struct Kind {
        ResourceFlowType FlowType;
        std::string ItemId;
        std::string ItemType;
        std::string Currency;
        ItemFlowReason ResourceFlowReason;

        bool operator==(const Kind&) const = default;
    };

    Kind kind;
    int Amount;
};

/// What has yet to be sent. It outlives scenes and is never saved.
struct Outbox {
    std::deque<Action> EventsQueue;
    std::deque<ResourceFlowItem> ResourceFlowEvents;
    double lastFlushTime = 0;
    int droppedEvents = 0;
};

/// As in a dictionary: "index" comes before "Level".
bool IsAlphabeticallyBefore(const std::string& a, const std::string& b) {
    // `unsigned char` matters: `std::tolower` is undefined for negative values, which a plain
    // `char` can hold in non-ASCII text.
    const auto isBefore = [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), isBefore);
}

// Turns Name=Barn, Index=4 into "Index_4", "Name_Barn". It sorts its own copy, so the caller's
// order stays; keys that differ only in case keep their relative order.
std::vector<std::string> Dimensions(EventParameters parameters) {
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](const auto& a, const auto& b) { return IsAlphabeticallyBefore(a.first, b.first); });
    std::vector<std::string> dimensions;
    for (const auto& [key, value] : parameters) dimensions.emplace_back(key).append("_").append(value);
    return dimensions;
}

void AddLevel(EventParameters& parameters) {
    parameters["Level"] = SaveFile::Instance().GetLevelIndexAnalytics();
}

void AddPlayTimeAndVersion(EventParameters& parameters, bool playTimeIncluded) {
    const SaveFile& save = SaveFile::Instance();
    if (playTimeIncluded) parameters["Playtime"] = std::to_string(save.playMinutes);
    parameters["Version"] = save.initialVersion;
}

}  // namespace

void Analytics::Design(const std::string& name, EventParameters parameters, bool levelIncluded, bool playTimeIncluded,
                       bool ignoreZelvo) {
    if (levelIncluded) AddLevel(parameters);
    // Taken after the level but before play time and version, so `ZelvoMorsk` gets neither of
    // those as a dimension, while `CustomAnalytics` gets them all. The closure copies everything:
    // it reports the values of this moment, however late it is sent.
    const std::vector<std::string> dimensions = Dimensions(parameters);
    AddPlayTimeAndVersion(parameters, playTimeIncluded);
    Enqueue([=] {
        Shared<CustomAnalytics>().CustomEvent(name, parameters);
        if (!ignoreZelvo) Shared<ZelvoMorsk>().DesignEvent(name, dimensions);
    });
}

void Analytics::Design(const std::string& name, const std::string& key, const std::string& value, bool levelIncluded,
                       bool playTimeIncluded) {
    EventParameters parameters;
    if (levelIncluded) AddLevel(parameters);
    parameters[key] = value;
    // The level is already in, hence `false`: adding it again would overwrite a value passed under
    // the key "Level".
    Design(name, std::move(parameters), false, playTimeIncluded);
}

void Analytics::Custom(const std::string& name, EventParameters parameters, bool levelIncluded, bool playTimeIncluded) {
    Design(name, std::move(parameters), levelIncluded, playTimeIncluded, true);
}

void Analytics::Progression(ProgressionStatus status, const std::string& stage) {
    // The three calls share one queue entry, so they are sent or dropped together.
    Enqueue([=] {
        const std::string name = NameOf(status) + "_" + stage;
        Shared<platform::ProgressionAnalytics>().ProgressionEvent(status, stage);
        Shared<platform::ProgressionAnalytics>().DesignEvent(name);
        Shared<CustomAnalytics>().CustomEvent(name);
    });
}

void Analytics::ResourceFlow(ResourceFlowType type, const std::string& itemId, int amount, const std::string& itemType,
                             const std::string& currency, ItemFlowReason reason) {
    const ResourceFlowItem::Kind kind{type, itemId, itemType, currency, reason};
    std::deque<ResourceFlowItem>& pending = Shared<Outbox>().ResourceFlowEvents;
    // Amounts of 5 and 3 of the same kind leave as one flow of 8, in the place of the first.
    for (ResourceFlowItem& flow : pending) {
        if (flow.kind != kind) continue;
        flow.Amount += amount;
        return;
    }
    pending.push_back({kind, amount});
}

void Analytics::MoneySpent(const std::string& spentName) {
    SaveFile& save = SaveFile::Instance();
    // Reading the timer also restarts it, so each report covers the time since the previous one.
    // Fractions are cut off: 12.9 is sent as "12".
    const float secondsSavingUp = std::exchange(save.collectingMoneyTimer, 0.f);
    Design("MoneySpentTime", {{"Time", std::to_string(int(secondsSavingUp))},
                              {"Name", spentName},
                              {"Index", std::to_string(++save.spentMoneyIndex)}});
}

void Analytics::SendGlobalTapClickEvent(const std::string& tapName) {
    SaveFile& save = SaveFile::Instance();
    Design("Global_UI_taps", {{"Quest_name", save.quest()},
                              {"Quest_index", std::to_string(save.questIndex())},
                              {tapName, save.UpdateAnalyticsCounterAndReturnValue(tapName)}});
}

void Analytics::TrackRetention() {
    SaveFile& save = SaveFile::Instance();
    RetentionSaveData& retention = save.retentionSaveData;
    const platform::DateTime today = Shared<platform::WallClock>().Today();
    const std::optional<platform::DateTime> installed = platform::DateTime::Parse(retention.InstallDate.text);
    if (!installed) {
        retention.InstallDate.text = today.DateText();
        save.SaveToDefaultPath();
    }

    // A missing or unreadable install date gives day 0. Days without a call are not made up for:
    // after day 1, a call on day 4 sends "Retention_D4" alone. A clock set back gives a smaller
    // number, which the next line turns away.
    const int days = today.DaysSince(installed.value_or(today));
    if (retention.LastSentRetention >= days) return;
    Shared<ZelvoMorsk>().TrackAttributionEvent("Retention_D" + std::to_string(days));
    retention.LastSentRetention = days;
}

void Analytics::Enqueue(Action send) {
    Outbox& outbox = Shared<Outbox>();
    if (outbox.EventsQueue.size() >= kMostWaitingEvents) {
        // Making room before adding holds the queue at its limit. The first drop alone is logged;
        // later ones are just counted.
        outbox.EventsQueue.pop_front();
        if (outbox.droppedEvents++ == 0) {
            Log(LogLevel::Warning,
                fmt::format("Analytics: more than {} reports waiting, the oldest are dropped", kMostWaitingEvents));
        }
    }
    outbox.EventsQueue.push_back(std::move(send));
}

int Analytics::WaitingEvents() {
    return Count(Shared<Outbox>().EventsQueue);
}

int Analytics::DroppedEvents() {
    return Shared<Outbox>().droppedEvents;
}

std::string Analytics::Underscored(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void Analytics::SendNextEvent() {
    std::deque<Action>& queue = Shared<Outbox>().EventsQueue;
    if (queue.empty()) return;
    // Moved out and removed before the call, so the queue is in order even if sending adds a new
    // report.
    const Action send = std::move(queue.front());
    queue.pop_front();
    send();
}

bool Analytics::CanSendResourceFlowEvents() {
    double& lastFlushTime = Shared<Outbox>().lastFlushTime;
    // A `true` also starts the next interval, so ask only when ready to flush. As the last flush
    // starts at 0, the first `true` comes once `Time::Now()` reaches 30.
    if (Time::Now() - lastFlushTime < kSecondsBetweenFlushes) return false;
    lastFlushTime = Time::Now();
    return true;
}

Routine Analytics::SendResourceFlowEventsRoutine() {
    std::deque<ResourceFlowItem>& pending = Shared<Outbox>().ResourceFlowEvents;
    while (!pending.empty()) {
        // Taken off the list before the pause, during which `ResourceFlow` may add to it. More of
        // the same kind then starts a new item, which this loop still picks up.
        const ResourceFlowItem flow = std::move(pending.front());
        pending.pop_front();
        Shared<ZelvoMorsk>().ResourceFlowEvent(flow.kind.FlowType, flow.kind.Currency, flow.Amount, flow.Amount,
                                               flow.kind.ItemType, flow.kind.ItemId, flow.kind.ResourceFlowReason);
        co_await Seconds(kSecondsBetweenFlows);
    }
}

}  // namespace core
