#pragma once

#include <string>

#include "platform/AnalyticsServices.h"

namespace social {

/// Where the layer reports logins and logouts.
class IAnalyticsProxy {
public:
    virtual ~IAnalyticsProxy() = default;

    virtual void TrackEvent(const std::string& name, const std::string& category,
                            const platform::EventParameters& parameters) = 0;
};

/// Hands events to the publisher's SDK, with their names and keys in underscore case.
class SocialCoreAnalyticsAdapter final : public IAnalyticsProxy {
public:
    void TrackEvent(const std::string& name, const std::string& category,
                    const platform::EventParameters& parameters) override;
};

}  // namespace social
