#include "rewarded/feeders/FeederOfferQuestSkipper.h"

#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "progression/quests/QuestsController.h"
#include "rewarded/feeders/FoodManager.h"

namespace rewarded {

void FeederOfferQuestSkipper::OnCreated() {
    if (!core::Ruvel::HayFeederPopupFeedFoals()) return Object().Destroy();
    Shared<ProgressEvent>().Subscribe(this, &FeederOfferQuestSkipper::OnProgress);
}

void FeederOfferQuestSkipper::OnProgress(const std::string& key) {
    if (key != _setup.activation.ProgressStep) return;
    if (SaveFile::Instance().GetProgress(key) == _setup.activation.Level) StartRoutine(OfferAfterDelay());
}

Routine FeederOfferQuestSkipper::OfferAfterDelay() {
    co_await Seconds(_setup.offerDelay);
    // It waits its turn among the camera shows and the other popups; once open, the offer holds the queue itself.
    UpgradeWatcher::Enqueue(*this, [this](Hold /*moment*/) { Offer(); });
}

void FeederOfferQuestSkipper::Offer() {
    const Handle<FoodManager> food = Shared<FoodManagerRefSO>().Instance();
    ads::IRvWorkerOffer* spot = food ? food->FeederSpot() : nullptr;
    // A hand already at work is not offered again.
    if (!spot || spot->IsActive()) return;
    const Handle<FeederOfferQuestSkipper> self = this;
    spot->ShowOffer(
        [self] {
            if (self) self->TrySkipQuest();
        },
        {});
}

void FeederOfferQuestSkipper::TrySkipQuest() const {
    if (!_setup.skipQuest || SaveFile::Instance().quest() != _setup.questToSkip) return;
    if (const Handle<progression::QuestsController> quests = Shared<progression::QuestsControllerRefSO>().Instance()) {
        quests->AutoCompleteQuest();
    }
}

}  // namespace rewarded
