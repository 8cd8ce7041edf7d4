/*
 * Turns content nodes into the records that the tutorial and the quests run on, with one Read
 * overload for each kind of record. Small helpers look up icons by name and unpack conditions, so
 * that these are written alike wherever they occur. A quest that lists no steps is read a second
 * time from the same node as its own single step. Some fields are derived from others read just
 * before them, so the order of the lines matters.
 */
#include "scenes/quests/GuideContent.h"

#include "art/buildings/Buildings.h"
#include "art/buildings/Homestead.h"
#include "art/people/People.h"
#include "art/ui/Sprites.h"
#include "scenes/animals/AnimalKit.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/menus/Menus.h"

namespace progression {
namespace {

// The name is tried as a fixed symbol, then as a good, a resource, a person and an animal, and the
// first match wins. A name that occurs in two of these lists therefore gets the icon of the
// earlier one.
Sprite IconNamed(const ContentNode& node) {
    using art::sprites::ModelIcon;
    // Built on the first call and kept for all later ones, so the pictures of the models are set
    // up once. These are the names that belong to no enumeration tried below.
    static const OrderedMap<std::string, Sprite> symbols{
        {"Heart", scenes::HeartIcon()},
        {"Upgrade", art::sprites::UpArrow()},
        {"Market", ModelIcon([] { return art::MarketStall(art::kRed); })},
        {"House", ModelIcon([] { return art::Homestead(); })},
        {"Storage", ModelIcon([] { return art::StorageBarn(); })},
        {"Trolley", ModelIcon([] { return art::RailTrolley(); })},
        {"Brush", scenes::BrushIcon()}};

    const std::string name = node.As<std::string>();
    if (symbols.Contains(name)) return symbols.At(name);
    if (const auto good = ParseEnum<art::Good>(name)) return scenes::GoodIcon(*good);
    if (const auto resource = ParseEnum<ResourceType>(name)) return scenes::ResourceIcon(*resource);
    if (const auto person = ParseEnum<art::Person>(name)) return scenes::PersonIcon(*person);
    const auto animal = ParseEnum<AnimalType>(name);
    // The comparison relies on the order of AnimalType: a value placed after Bear is refused here
    // even though its name parses. Fail has to leave the function, since the next line
    // dereferences the animal.
    if (!animal || *animal > AnimalType::Bear) node.Fail("expected the name of an icon");
    return scenes::AnimalIcon(*animal);
}

// An absent key gives an empty sprite, so only a wrong name is an error. The callers assign the
// result either way, which replaces an icon that the record held before.
Sprite ReadIcon(const ContentNode& node, std::string_view key) {
    return node.Has(key) ? IconNamed(node[key]) : Sprite();
}

/// Answers whether the node has that condition.
bool ReadCondition(const ContentNode& node, std::string_view name, std::string& key, int& count) {
    // Without the condition, `key` and `count` stay untouched and the record keeps its defaults.
    // The callers store the answer as the flag that tells whether those two fields count.
    if (!node.Has(name)) return false;
    const auto condition = node[name].As<level::ConditionLevel>();
    key = condition.Condition;
    count = condition.Level;
    return true;
}

}  // namespace

void Read(const ContentNode& node, TutorialInfo& step) {
    node.Required("name", step.StepName);
    node.Optional("text", step.Description);
    node.Optional("hint", step.Hint);
    step.Icon = ReadIcon(node, "icon");
    node.Optional("count", step.Counter);
    node.Optional("resumesAt", step.ResumesAt);
    node.Optional("letGoResumes", step.LetGoResumes);
    node.Optional("manual", step.Manual);
    node.Optional("raises", step.Progress);
    node.Optional("reward", step.MoneyReward);
    node.Optional("delayAfter", step.DelayAfterComplete);
    node.Optional("camera", step.ShowCam);
    node.Optional("cameraDelay", step.DelayBeforeCam);
    node.Optional("cameraDuration", step.CamDuration);
    node.Optional("arrow", step.ShowHeroArrow);

    // The pair is done marks, then all marks: [2, 5] gives 2 active of 5. Without the key both are
    // 0. The numbers arrive as floats and lose any fraction.
    const Vec2 marks = node.Or("marks", Vec2(0));
    step.CheckpointsActive = int(marks.x);
    step.Checkpoints = int(marks.y);
}

void Read(const ContentNode& node, QuestData& step) {
    // `buy` wins if a step has both keys. With neither, the step is asked for `key`, so that is
    // the one reported as missing.
    step.IsEarn = node.Has("buy");
    node.Required(step.IsEarn ? "buy" : "key", step.Condition);
    node.Optional("level", step.Level);
    // The condition must be read by now, as it stands in for a missing name. The same goes for the
    // level, which is copied into EarnLevel below: read later, it would leave that copy at the
    // default.
    step.Name = node.Or("name", step.Condition);
    step.EarnCondition = step.Condition;
    step.EarnLevel = step.Level;
    node.Optional("counter", step.IsCounter);

    step.ShouldWaitCondition = ReadCondition(node, "waitsFor", step.WaitingCondition, step.WaitingLevel);
    step.ShowQuestUIWhileWaiting = !node.Or("hiddenWhileWaiting", false);

    // A `load` makes `from` compulsory, since a delivery needs a place to fetch from. A `from`
    // without a `load` is ignored. The same pairing holds inside `meanwhile`, whose `key` is
    // always required.
    if (node.Has("load")) {
        node.Required("load", step.Load);
        node.Required("from", step.FetchCondition);
    }
    if (const std::optional<ContentNode> meanwhile = node.Find("meanwhile")) {
        meanwhile->Required("key", step.MeanwhileCondition);
        if (meanwhile->Has("load")) {
            meanwhile->Required("load", step.MeanwhileLoad);
            meanwhile->Required("from", step.MeanwhileFetchCondition);
        }
    }

    step.BubbleText = node.Or("bubble", "");
    node.Optional("hint", step.Hint);
    step.ShowHeroArrow = node.Or("arrow", true);
    // A plate shows itself when it appears.
    step.ShowCam = node.Or("camera", !step.IsEarn);
    node.Optional("cameraDelay", step.BeforeCameraDelay);
}

void Read(const ContentNode& node, Quest& quest) {
    node.Required("name", quest.GroupName);
    node.Required("text", quest.DisplayDescription);
    quest.Icon = ReadIcon(node, "icon");
    quest.AdditionalIcon = ReadIcon(node, "smallIcon");
    node.Optional("reward", quest.MoneyReward);

    quest.HasRequiredCondition = ReadCondition(node, "requires", quest.RequiredCondition, quest.RequiredLevel);
    quest.CheckForSkipCondition = ReadCondition(node, "skipIf", quest.ConditionToSkip, quest.ConditionToSkipLevel);
    node.Optional("autoComplete", quest.AutoComplete);
    node.Optional("autoCompleteIf", quest.AutoCompleteConditionFlagsList);
    node.Optional("remoteFlag", quest.AutoCompleteRuvelCondition);

    node.Optional("steps", quest.SubQuests);
    // An empty list counts like a missing one. The quest's node then has to hold `key` or `buy`,
    // and its `name` serves both the quest and its step. When steps are listed, such keys on the
    // quest itself are not read.
    if (quest.SubQuests.empty()) Read(node, quest.QuestData);
}

void Read(const ContentNode& node, StartRules& rules) {
    node.Required("quest", rules.QuestName);
    node.Required("reverts", rules.ProgressesToRevert);
    node.Optional("unless", rules.ExceptProgresses);
}

}  // namespace progression
