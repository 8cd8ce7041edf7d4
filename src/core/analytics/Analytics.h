#pragma once

#include "core/Game.h"
#include "platform/ZelvoMorsk.h"

namespace core {

using platform::EventParameters;
using platform::ItemFlowReason;
using platform::ProgressionStatus;
using platform::ResourceFlowType;

/// The one door through which gameplay reports what the player does. A call takes its values at once and waits in a
/// queue that the level loader empties, one event a frame, once the publisher's service is ready; of those that wait
/// longer only the latest thousand are kept. Equal flows of money are summed and sent every half minute.
/// Every event carries the save's first version and, unless told not to, its level and minutes of play.
class Analytics {
public:
    /// Goes to the custom service whole, and to the publisher as its first five parameters in alphabetical order.
    static void Design(const std::string& name, EventParameters parameters, bool levelIncluded = true,
                       bool playTimeIncluded = true, bool ignoreZelvo = false);
    static void Design(const std::string& name, const std::string& key, const std::string& value,
                       bool levelIncluded = true, bool playTimeIncluded = true);
    /// Goes to the custom service only.
    static void Custom(const std::string& name, EventParameters parameters, bool levelIncluded = true,
                       bool playTimeIncluded = true);
    static void Progression(ProgressionStatus status, const std::string& stage);
    static void ResourceFlow(ResourceFlowType type, const std::string& itemId, int amount, const std::string& itemType,
                             const std::string& currency, ItemFlowReason reason);

    /// Reports how long the player saved up for this, and starts that clock again.
    static void MoneySpent(const std::string& spentName);
    static void SendGlobalTapClickEvent(const std::string& tapName);
    /// Reports, at once and once a day, how many days ago the game was installed.
    static void TrackRetention();
    /// Gives any other report its turn in the queue.
    static void Enqueue(Action send);
    static int WaitingEvents();
    /// The reports that went unsent to make room for later ones.
    static int DroppedEvents();

    /// A name as reports want it: with an underscore for each blank.
    static std::string Underscored(std::string name);

    // For whoever pumps the queue.

    static void SendNextEvent();
    /// True once in every 30 seconds of game time.
    static bool CanSendResourceFlowEvents();
    /// Sends the pending flows, one a second.
    static Routine SendResourceFlowEventsRoutine();
};

}  // namespace core
