#pragma once

#include <string>

#include "engine/base/Containers.h"
#include "engine/base/NamedEnum.h"

namespace platform {

using EventParameters = engine::OrderedMap<std::string, std::string>;

/// The analytics service that takes events with any parameters.
class CustomAnalytics {
public:
    virtual ~CustomAnalytics() = default;

    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void CustomEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

NAMED_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail);

/// The analytics service that follows the player through stages.
class ProgressionAnalytics {
public:
    virtual ~ProgressionAnalytics() = default;

    virtual void ProgressionEvent(ProgressionStatus status, const std::string& stage) = 0;
    virtual void DesignEvent(const std::string& name) = 0;
};

}  // namespace platform
