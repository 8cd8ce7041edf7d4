#include "scenes/quests/Guidance.h"

#include "art/guides/Guides.h"
#include "core/Layers.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/tuning/ProgressLists.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "progression/quests/QuestActivator.h"
#include "progression/quests/QuestArrows.h"
#include "progression/quests/QuestBubble.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialViews.h"
#include "scenes/level/Purchases.h"
#include "scenes/quests/GuideContent.h"
#include "scenes/quests/GuidePanels.h"
#include "scenes/quests/Pointers.h"

namespace scenes {
namespace {

using namespace progression;

/// Low over its place: seen from above and behind, a bubble higher up seems to speak of what stands beyond it.
constexpr float kBubbleHeight = 1.5f;
constexpr float kBubbleReach = 3;
/// The arrow where a house or a fence hides it: faint enough to show that it lies behind them, not on them.
constexpr Color kHiddenArrow = art::kSignalYellow.WithAlpha(0.4f);

template <class Arrow>
void AddHeroArrow(GameObject& parent) {
    GameObject& arrow = parent.AddChild("Hero arrow");
    // Unlike the pointers over places, it lies low in front of the hero, and what stands before it hides it as it
    // hides the ground: drawn in front of all, it would seem to lie on the roof of a house that he walks behind.
    arrow.Add<ModelRenderer>({.model = art::CompassArrowModel(), .material = {.unlit = true}, .castsShadow = false});
    // Behind them it still shows, faintly, so that the way stays readable while the hero stands behind a house.
    arrow.Add<Silhouette>({.color = kHiddenArrow});
    // It goes before it would lie on what it points to: 2.7 m out, it is on a plate's edge from 4 m away.
    parent.Add<Arrow>(DirectionalArrow::Setup{.arrow = arrow, .distance = 2.7f, .hideDistance = 4.6f});
}

void AddTutorial(const ContentNode& file, Ranch& ranch) {
    TutorialListSO& list = Shared<TutorialListSO>();
    file.Required("steps", list.Steps);
    file.Optional("xpPerStep", list.XpPerQuest);

    Hud& hud = Hud::Of(ranch.Root());
    GameObject& self = ranch.Root().AddChild("Tutorial");
    self.Add<TutorialController>({.moneyReward = hud.MoneyReward(),
                                  .completeOnRestartGame = file.Or("completeOnRestart", std::vector<std::string>())});
    AddHeroArrow<TutorialDirectionalArrow>(self);
    AddTutorialPanel(hud);
}

void AddPlateArrows(GameObject& root) {
    for (const level::UpgradeModule* module : root.FindAllInChildren<level::UpgradeModule>()) {
        if (!module->Plate()) continue;
        GameObject& arrow = module->Plate()->Object().AddChild("Quest arrow");
        arrow.SetRotation(kNoRotation);  // Unturned, as the sign is, whose name is always along its far edge.
        arrow.Add<QuestUpgradePlateArrow>({.progress = module->Progress(),
                                           .bubble = AddPointer(arrow, kPointerOverPlate),
                                           .minDistanceToHide = 1.6f});
    }
}

void AddBubble(GameObject& parent, const QuestData& step) {
    GameObject& self = parent.AddChild("Bubble " + step.Name);
    self.Add<QuestPlaceFollower>(step);
    self.Add<Collider>({.shape = Shape::Sphere(kBubbleReach), .mask = MaskOf(layer::kPlayer)});
    Image& body = ui::Bubble(ui::Sign(self, kUp * kBubbleHeight), {440, 130});
    Text& text = ui::Label(body, "", ui::kParagraph.Sized(38), UiPlace::Centered({400, 104}));
    self.Add<QuestBubble>({.questName = step.Name, .bubble = body.Object(), .description = text});
}

void ReadSavingUp(const ContentNode& node, QuestData& lead) {
    node.Required("key", lead.MeanwhileCondition);
    if (node.Has("load")) {
        node.Required("load", lead.MeanwhileLoad);
        node.Required("from", lead.MeanwhileFetchCondition);
    }
    node.Required("hint", lead.Hint);
    node.RejectUnreadKeys();
}

void AddQuestLine(const ContentNode& file, Ranch& ranch) {
    QuestListSO& list = Shared<QuestListSO>();
    file.Required("quests", list.Quests);
    file.Optional("horsesSwitchedQuests", list.AbHorsesSwitchQuests);
    file.Optional("xpProgressionQuests", list.AbXpProgressionQuests);
    file.Optional("xpPerStep", list.XpPerQuest);
    if (const std::optional<ContentNode> savingUp = file.Find("savingUp")) ReadSavingUp(*savingUp, list.SavingUp);

    const PriceListSO& prices = ranch.Assets().Get<PriceListSO>();
    GameObject& self = ranch.Root().AddChild("Quests");
    self.Add<QuestsController>({.priceList = &prices,
                                .questCamera = AddShotOf(self).Get<VirtualCamera>(),
                                .cameraDuration = 1.8f,
                                .startQuestsLineOnInit = file.Or("startsAtOnce", false),
                                .startRules = file.Or("startRules", std::vector<StartRules>()),
                                .deliveries = file.Or("deliveries", OrderedMap<std::string, std::string>())});
    self.Add<QuestsControllerRefSetter>();
    if (file.Has("startsAfter")) self.Add<QuestActivator>(file["startsAfter"].As<std::string>());
    AddQuestPanel(Hud::Of(self), prices, file.Or("firstRewardKey", ""));

    AddHeroArrow<QuestDirectionalArrow>(self);
    GameObject& marker = self.AddChild("Quest marker");
    GameObject& tip = marker.AddChild("Tip");
    marker.Add<QuestMarker>({.pointer = AddPointer(tip, kZero, marker), .tip = tip, .tips = kPointerTips});
    AddPlateArrows(ranch.Root());
    for (const auto* quests : {&list.Quests, &list.AbHorsesSwitchQuests, &list.AbXpProgressionQuests}) {
        for (const Quest& quest : *quests) {
            for (const QuestData& step : quest.Steps()) {
                if (!step.BubbleText.empty()) AddBubble(self, step);
            }
        }
    }
}

void AddIfWritten(Ranch& ranch, const std::string& fileName, void (*add)(const ContentNode&, Ranch&)) {
    if (!Shared<Content>().Exists("ranches/" + ranch.Name() + "/" + fileName)) return;
    const ContentNode file = ranch.File(fileName);
    add(file, ranch);
    file.RejectUnreadKeys();
}

}  // namespace

void BuildGuidance(Ranch& ranch) {
    Shared<TutorialListSO>() = {};
    Shared<QuestListSO>() = {};
    AddIfWritten(ranch, "tutorial.yaml", AddTutorial);
    AddIfWritten(ranch, "quests.yaml", AddQuestLine);
    AddHintLine(Hud::Of(ranch.Root()));
}

}  // namespace scenes
