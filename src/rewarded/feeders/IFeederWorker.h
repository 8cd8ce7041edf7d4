#pragma once

namespace engine {
class Collider;
}

namespace level {
class IConsumer;
class IInteractor;
}  // namespace level

namespace rewarded {

struct FeederSettings;

/// A hired hand who fills troughs, as the troughs see him: he brings food in his arms or on his back.
class IFeederWorker {
public:
    virtual ~IFeederWorker() = default;

    /// Food in his arms.
    virtual bool IsHolding() const = 0;
    /// Food on his back.
    virtual bool CanTake() const = 0;
    /// None for one who carries nothing in his arms.
    virtual level::IInteractor* Interactor() = 0;
    /// None for one without a stack.
    virtual level::IConsumer* Consumer() = 0;
    virtual engine::Collider& Collider() const = 0;
    virtual void Construct(const FeederSettings& settings) = 0;
    /// Whether some trough that he serves stands on the ranch now.
    virtual bool AnyFeederIsActive() const = 0;
};

}  // namespace rewarded
