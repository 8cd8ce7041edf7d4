/*
 * Builds reward objects from content entries, choosing the class by the key present and resolving
 * skin names to catalogue data as it reads.
 */
#include "ads/rewards/Rewards.h"

#include "engine/content/Content.h"
#include "meta/skins/SkinData.h"

namespace ads {
namespace {

const meta::BaseSkinData& SkinNamed(const ContentNode& node) {
    const auto name = node.As<std::string>();
    const meta::SkinCatalogues& all = Shared<meta::SkinCatalogues>();
    for (const meta::SkinsHolder* holder :
         {&all.Hero, &all.Horse, &all.Trolley, &all.Workers, &all.House, &all.Packs}) {
        // The first catalogue with the name wins, in the order listed. The reward keeps a pointer
        // to this data, so the catalogues must outlive it.
        if (const meta::BaseSkinData* skin = holder->GetSkinByName(name)) return *skin;
    }
    // There is nothing to return past this point, so the code relies on `Fail` not returning.
    node.Fail("there is no skin \"" + name + "\"");
}

std::unique_ptr<Reward> ReadReward(const ContentNode& entry) {
    std::unique_ptr<Reward> reward;
    if (entry.Has("money")) {
        reward = std::make_unique<MoneyReward>(entry["money"].As<int>());
    } else if (entry.Has("nuggets")) {
        reward = std::make_unique<GoldNuggetsReward>(entry["nuggets"].As<int>());
    } else if (entry.Has("tickets")) {
        reward = std::make_unique<RvTicketsReward>(entry["tickets"].As<int>());
    } else if (entry.Has("skins")) {
        std::vector<const meta::BaseSkinData*> skins;
        for (const ContentNode& name : entry.Items("skins")) skins.push_back(&SkinNamed(name));
        reward = std::make_unique<SkinsReward>(std::move(skins));
    } else if (entry.Or("noAds", false)) {
        // `{noAds: false}` does not count as a reward and ends in the failure below.
        reward = std::make_unique<NoAdsReward>();
    } else {
        entry.Fail("expected money, nuggets, tickets, skins or noAds");
    }
    entry.Optional("consumable", reward->Consumable);
    // Must follow every read, `consumable` included, since a key not yet read would be rejected.
    entry.RejectUnreadKeys();
    return reward;
}

}  // namespace

std::vector<std::unique_ptr<Reward>> ReadRewards(const ContentNode& list) {
    std::vector<std::unique_ptr<Reward>> rewards;
    for (const ContentNode& entry : list.Items()) rewards.push_back(ReadReward(entry));
    return rewards;
}

}  // namespace ads
