#pragma once

#include <cstdint>

#include "level/carrying/IConsumer.h"

namespace core {
enum class ResourceType : int;
enum class SoundType : std::uint64_t;
}  // namespace core

namespace level {

/// A marked patch of ground where goods change hands one at a time, slowly at first and then faster. The player is
/// served first, and only while standing still, so he can walk through without trading. Its object has the trigger.
class BaseInteractionZone : public Component {
public:
    struct Setup {
        bool playerTakeOnMouseUp = true;
        Curve moveCurve = Curve::Linear(0, 0.16f, 10, 0.06f);  ///< Seconds before the next item, by those moved so far.
    };
    /// One carrier's stay.
    struct ConsumerData {
        Handle<Collider> collider;
        Handle<IConsumer> consumer;
        bool inZone = true;
        float timer = 0;
        int moved = 0;
    };

    explicit BaseInteractionZone(Setup setup) : _setup(std::move(setup)) {}

    /// Carriers that the zone ignores.
    void AddException(IConsumer& consumer) { _exceptions.Add(consumer); }
    void RemoveException(IConsumer& consumer) { _exceptions.Remove(&consumer); }
    void ManualConsumerExit(Collider& collider);

protected:
    void OnFrame() override;
    void OnDisabled() override { _consumers.clear(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { ManualConsumerExit(other); }

    /// Tries to move one item.
    virtual void Move(ConsumerData& data) = 0;
    /// Lets this frame's time count towards the next item, and says whether its moment has come.
    bool CanMoveByTimer(ConsumerData& data) const;
    static bool IsPlayer(const IConsumer& consumer);
    /// Counts one more item of the carrier's stay. For the player it sounds, a little higher with each.
    static void CountMove(ConsumerData& data, SoundType sound);
    /// For a zone that uses goods up, such as a trough: flies the topmost item of `type` from the carrier's stack into
    /// `place`, where it is gone, and counts the move. False when the stack holds none.
    static bool UseUpTopmost(ConsumerData& data, ResourceType type, const GameObject& place);

private:
    int PlayerIndex() const;

    Setup _setup;
    OrderedSet<Handle<IConsumer>> _exceptions;
    std::vector<ConsumerData> _consumers;
};

}  // namespace level
