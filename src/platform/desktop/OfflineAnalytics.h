#pragma once

#include <deque>

#include "platform/AnalyticsServices.h"
#include "platform/ZelvoMorsk.h"

// The publisher's SDK and the two other analytics services on a desktop: ready at once, and never on the network.

namespace platform {

struct SentReport {
    std::string kind;  ///< The operation that sent it: "DesignEvent", "CustomEvent", "LevelStarted".
    std::string name;
    EventParameters parameters;
};

/// The latest reports that a service was given, oldest first.
class SentReports {
public:
    void Add(SentReport report);
    void Clear() { _reports.clear(); }

    const std::deque<SentReport>& All() const { return _reports; }
    std::vector<SentReport> Named(std::string_view name) const;
    std::vector<SentReport> OfKind(std::string_view kind) const;

private:
    std::deque<SentReport> _reports;
};

class OfflinePublisher final : public ZelvoMorsk {
public:
    using Service = ZelvoMorsk;

    /// Plays a slow start; becoming ready raises `OnInitialized`.
    void SetInitialized(bool initialized);
    void SetManifestValue(std::string_view section, std::string_view key, std::string value);

    bool IsInitialized() const override { return _initialized; }
    bool IsGdprProtectedRegion() const override { return inProtectedRegion; }
    void OpenPrivacySettings() override { Deliver("OpenPrivacySettings", {}, {}); }
    std::optional<std::string> ManifestValue(std::string_view section, std::string_view key) const override;
    std::string PlayerId() const override { return _playerId; }
    void SetPlayerId(std::string id) override { _playerId = std::move(id); }

    bool inProtectedRegion = false;
    SentReports sent;

private:
    void Deliver(std::string kind, std::string name, EventParameters parameters) override;

    engine::OrderedMap<std::pair<std::string, std::string>, std::string> _manifest;
    std::string _playerId;
    bool _initialized = true;
};

class OfflineCustomAnalytics final : public CustomAnalytics {
public:
    using Service = CustomAnalytics;

    void Start() override { _started = true; }
    bool IsInitialized() const override { return _started && !isSlow; }
    void CustomEvent(const std::string& name, const EventParameters& parameters) override;

    bool isSlow = false;  ///< Keeps the service from becoming ready.
    SentReports sent;

private:
    bool _started = false;
};

class OfflineProgressionAnalytics final : public ProgressionAnalytics {
public:
    using Service = ProgressionAnalytics;

    void ProgressionEvent(ProgressionStatus status, const std::string& stage) override;
    void DesignEvent(const std::string& name) override;

    SentReports sent;
};

}  // namespace platform
