#pragma once

#include "ads/rewards/IReward.h"
#include "core/references/BaseRefSO.h"
#include "platform/ZelvoMorsk.h"

namespace ads {

using platform::ItemFlowReason;

/// The one place that grants a reward, whatever it comes from: a purchase, a restore, a day of the calendar or a
/// finished diorama. It grants at once and saves only for no-ads; the rest reaches the disk with the next save.
class RewardController final : public Component {
public:
    /// By its kind; a bundle of other rewards is the caller's to unpack.
    void GiveReward(const IReward& reward, ItemFlowReason reason);
    void GiveReward(const std::vector<const IReward*>& rewards, ItemFlowReason reason);
};

using RewardControllerRefSO = BaseRefSO<RewardController>;
using RewardControllerRefSetter = BaseRefSetter<RewardController>;

}  // namespace ads
