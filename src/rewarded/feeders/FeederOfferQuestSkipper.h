#pragma once

#include "ads/offers/RewardedSettings.h"
#include "core/Game.h"

namespace rewarded {

/// Where the remote values ask for it, the offer of the ranch's hired feeder opens by itself a moment after a step of
/// the quests is reached, and hiring him there may finish the quest that he would do for the player, such as feeding
/// the young that were just brought in. The offer waits its turn in the popup queue, behind a camera show or another
/// popup.
class FeederOfferQuestSkipper final : public Component {
public:
    struct Setup {
        ads::ProgressWithLevel activation;  ///< The step, and the count of it, that brings the offer.
        bool skipQuest = false;
        std::string questToSkip;  ///< Finished by the hire while it is the current quest.
        float offerDelay = 1;     ///< Seconds after the step.
    };

    explicit FeederOfferQuestSkipper(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnProgress(const std::string& key);
    Routine OfferAfterDelay();
    void Offer();
    void TrySkipQuest() const;

    Setup _setup;
};

}  // namespace rewarded
