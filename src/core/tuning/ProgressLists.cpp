/*
 * Answers what a progress key costs and whether its next purchase is unlocked, from lists that
 * flags in the save can swap. Lookups and the balance table's overwrite both go through
 * `Selected`, so they meet in the same variant as long as the flags stay the same. Reading fills
 * every variant that the content has, whichever is in use.
 */
#include "core/tuning/ProgressLists.h"

#include "core/save/SaveFile.h"
#include "core/tuning/AssetTools.h"

namespace core {

namespace {

// Chooses anew at each call. With both flags set and both alternatives filled, `AbHorsesSwitched`
// wins. The result refers into `list` and is const only if `list` is, so the price loader can
// write through it.
template <class List>
auto& Selected(List& list) {
    const SaveFile& save = SaveFile::Instance();
    if (save.abHorsesSwitched && !list.AbHorsesSwitched.empty()) return list.AbHorsesSwitched;
    if (save.abXpProgression && !list.AbXpProgression.empty()) return list.AbXpProgression;
    return list.Main;
}

template <class Item>
void ReadAbList(const ContentNode& node, AbList<Item>& list) {
    list.Main = ReadKeyed(node["main"], &Item::Progress);
    if (const auto other = node.Find("abHorsesSwitched")) list.AbHorsesSwitched = ReadKeyed(*other, &Item::Progress);
    if (const auto other = node.Find("abXpProgression")) list.AbXpProgression = ReadKeyed(*other, &Item::Progress);
}

}  // namespace

const PriceItem* PriceListSO::GetItem(std::string_view progress) const {
    return FindKeyed(Selected(Items), &PriceItem::Progress, progress);
}

bool PriceListSO::LoadPricesFromBalanceTable(const OrderedMap<std::string, std::vector<int>>& prices, bool isTest) {
    Overwriter overwriter(isTest);
    for (const auto& [progress, costs] : prices) {
        // Table keys that the selected list lacks are skipped, so no price is added here.
        PriceItem* item = FindKeyed(Selected(Items), &PriceItem::Progress, progress);
        if (item) overwriter.Set(item->Costs, costs);
    }
    return overwriter.Changed();
}

bool UnlockInfo::HasCondition() const {
    if (Conditions.empty()) return true;
    SaveFile& save = SaveFile::Instance();
    // The key's own count picks the condition: with two of them, count 0 takes the first, and 1 or
    // more the second.
    const UpgradeData& condition = AtClamped(Conditions, save.GetProgress(Progress));
    if (condition.Progress.empty()) return true;
    const int* count = save._progress().Find(condition.Progress);
    // A key that the save does not hold fails the condition, even at level 0.
    return count && *count >= condition.Level;
}

const UnlockInfo* UnlockListSO::GetInfo(std::string_view progress) const {
    return FindKeyed(Selected(List), &UnlockInfo::Progress, progress);
}

bool UnlockListSO::HasCondition(std::string_view progress, bool trueIfNotFound) const {
    const UnlockInfo* info = GetInfo(progress);
    // The fallback decides only for keys without an entry; an entry with no conditions is true
    // regardless.
    return info ? info->HasCondition() : trueIfNotFound;
}

static void Read(const ContentNode& node, PriceItem& item) {
    Read(node, item.Costs);
    // Emptiness is tested first because `min_element` of an empty list gives its end, which must
    // not be dereferenced.
    if (item.Costs.empty() || *std::min_element(item.Costs.begin(), item.Costs.end()) < 0) {
        node.Fail("expected one or more costs of 0 or more");
    }
}

/// A key alone, or {progress: key, level: count}.
static void Read(const ContentNode& node, UpgradeData& condition) {
    // A bare key leaves `Level` at 1: raised at least once.
    if (node.IsScalar()) return Read(node, condition.Progress);
    node.Optional("progress", condition.Progress);
    node.Optional("level", condition.Level);
}

static void Read(const ContentNode& node, UnlockInfo& info) {
    Read(node, info.Conditions);
}

void Read(const ContentNode& node, PriceListSO& prices) {
    ReadAbList(node, prices.Items);
}

void Read(const ContentNode& node, UnlockListSO& unlocks) {
    ReadAbList(node, unlocks.List);
}

void Read(const ContentNode& node, UpgradePlateNamesListSO& names) {
    Read(node, names.Items);
}

}  // namespace core
