#pragma once

#include <memory>

#include "ads/rewards/IReward.h"
#include "core/Game.h"

namespace engine {
class ContentNode;
}

namespace ads {

/// A reward as content describes it. A consumable one, such as money, is not granted again by a restore.
class Reward : public virtual IReward {
public:
    bool Consumable = true;
};

/// So much of one currency.
template <class Kind>
class AmountReward final : public Reward, public Kind {
public:
    explicit AmountReward(int amount) : _amount(amount) {}
    int Amount() const override { return _amount; }
    void SetAmount(int amount) { _amount = amount; }

private:
    int _amount;
};

using MoneyReward = AmountReward<IMoneyReward>;
using GoldNuggetsReward = AmountReward<IGoldNuggetsReward>;

class RvTicketsReward final : public Reward, public IRvTicketsReward {
public:
    explicit RvTicketsReward(int amount) : _amount(amount) {}
    int Amount() const override { return _amount; }
    void SetAmount(int amount) override { _amount = amount; }

private:
    int _amount;
};

class SkinsReward final : public Reward, public ISkinReward {
public:
    explicit SkinsReward(std::vector<const meta::BaseSkinData*> skins) : _skins(std::move(skins)) {}
    std::vector<const meta::BaseSkinData*> Skins() const override { return _skins; }

private:
    std::vector<const meta::BaseSkinData*> _skins;
};

class NoAdsReward final : public Reward, public INoAdsReward {};

/// Reads a list of rewards, each one of `{money: N}`, `{nuggets: N}`, `{tickets: N}`, `{skins: [names]}` and
/// `{noAds: true}`, with `consumable: false` for one that a restore grants again. Skins are found by name in every
/// catalogue.
std::vector<std::unique_ptr<Reward>> ReadRewards(const engine::ContentNode& list);

}  // namespace ads
