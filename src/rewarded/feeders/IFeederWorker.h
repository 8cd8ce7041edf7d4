#pragma once

namespace level {
class IConsumer;
class IInteractor;
}  // namespace level

namespace rewarded {

/// A hired hand who fills troughs, as the troughs see him: he brings food in his arms or on his back.
class IFeederWorker {
public:
    virtual ~IFeederWorker() = default;

    /// None for one who carries nothing in his arms.
    virtual level::IInteractor* Interactor() = 0;
    /// None for one without a stack.
    virtual level::IConsumer* Consumer() = 0;
};

}  // namespace rewarded
