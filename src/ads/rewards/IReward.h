#pragma once

#include <vector>

namespace meta {
struct BaseSkinData;
}

namespace ads {

/// Anything that `RewardController` can grant: what a purchase, a day of the calendar or a finished diorama pays. Each
/// kind is one of the interfaces below.
class IReward {
public:
    virtual ~IReward() = default;
};

class IMoneyReward : public virtual IReward {
public:
    virtual int Amount() const = 0;
};

class IGoldNuggetsReward : public virtual IReward {
public:
    virtual int Amount() const = 0;
};

class IRvTicketsReward : public virtual IReward {
public:
    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
};

/// Makes skins the player's; granting one does not put it on.
class ISkinReward : public virtual IReward {
public:
    virtual std::vector<const meta::BaseSkinData*> Skins() const = 0;
};

/// Ends the banner, the interstitials and the app-open adverts for good.
class INoAdsReward : public virtual IReward {};

}  // namespace ads
