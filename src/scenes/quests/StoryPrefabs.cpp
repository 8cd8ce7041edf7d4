/*
 * Builds the people whom the player talks to, from their entries in a ranch. AddCharacter puts
 * together what both prefabs share: the figure, the zone to stand in, the speech bubble and a gift
 * if there is one. It returns these as a setup and leaves the controller to its caller: QuestGiver
 * adds a plain QuestMan, while LostGirl wraps the setup in a follower that can also walk.
 */
#include "scenes/quests/StoryPrefabs.h"

#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "core/inventory/InventoryItem.h"
#include "core/tuning/DialogueContainerSO.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "progression/characters/DialogueController.h"
#include "progression/characters/QuestMan.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Pickups.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace progression;

// The talking spot lies 1.8 to the front, on the side of negative z. A figure turned by 165
// degrees looks that way, 15 degrees short of straight.
constexpr Vec3 kTalkAt{0, 0, -1.8f};
constexpr float kFacingCamera = 165;

// The setup is handed back unused, so that it can become a component of its own or the base of a
// larger one. The animator is for a caller whose character walks.
struct Character {
    Animator& figure;
    QuestMan::Setup setup;
};

void AddSpeech(GameObject& self, const ContentNode& thing, const Ranch& ranch, const std::string& talkedKey) {
    Image& bubble = ui::Bubble(ui::Sign(self, kUp * 2.3f), {420, 130});
    bubble.Object().Add<DialogueController>(
        {.dialogueContainer = &ranch.Assets().Get<DialogueContainerSO>(thing["dialogue"].As<std::string>()),
         .text = ui::Label(bubble, "", ui::kParagraph.Sized(34), UiPlace::Centered({384, 108})),
         .questName = thing["quest"].As<std::string>(),
         .talkedProgress = talkedKey,
         .completedQuestProgress = thing["doneKey"].As<std::string>(),
         .charAppearRateStart = 0.06f,
         .charAppearRate = 0.03f});
}

// Null without a `tool`. Otherwise ToolPickup has to put an InventoryItem on the gift, as that is
// what gets looked up at the end. The gift stays inactive, out of the player's reach, until it is
// handed over.
Handle<InventoryItem> AddGift(GameObject& self, const ContentNode& thing) {
    if (!thing.Has("tool")) return nullptr;
    GameObject& gift = self.AddChild("Gift");
    ToolPickup(gift, thing["tool"].As<InventoryItemsFlags>());
    gift.SetActive(false);
    return gift.Get<InventoryItem>();
}

Character AddCharacter(GameObject& self, const ContentNode& thing, Ranch& ranch, float yaw) {
    const auto person = thing["person"].As<art::Person>();
    GameObject& figure = AddModel(self, art::PersonModel(person), kZero, yaw).Object();
    AddBlobShadow(self);
    ranch.Clear(self, {2.4f, 4}, kTalkAt / 2.f);

    const Sprite portrait = PersonIcon(person);
    // Yaw 0 comes from LostGirl, whose walker is itself turned by 180 degrees. The spot at z = 1.8
    // in the walker's space thus lies at -1.8 in her parent's, the same side as for a QuestGiver.
    GameObject& place = ranch.AddWalkPoint(self, "Talk", yaw == 0 ? -kTalkAt : kTalkAt);
    // Null if the entry has no `progressOnTalk`. The speech then gets an empty key, so the handle
    // must be tested before its key is read.
    const Handle<level::SimpleProgressCaller> onTalk = AddProgressCaller(place, thing, "progressOnTalk");
    AddSpeech(self, thing, ranch, onTalk ? onTalk->Progress() : "");
    return {figure.Add<Animator>({.graph = art::WorkerGraph()}),
            {.triggerFillBar = AddStandStillZone(place, kZero, portrait),
             .onTalkProgress = onTalk,
             .itemToSpawn = AddGift(self, thing),
             .progressToShowMan = thing.Or("after", "")}};
}

void QuestGiver(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    self.Add<QuestMan>(AddCharacter(self, thing, ranch, kFacingCamera).setup);
}

void LostGirl(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // Home hangs on the outer object and not on the walker, as it would otherwise move along with
    // her and she could never reach it.
    GameObject& home = ranch.AddWalkPoint(self, "Home", thing["home"].As<Vec3>(), kFacingCamera);
    // Her agent turns her whole object, which therefore faces the way her figure does.
    GameObject& walker = self.AddChild("Girl", kZero, Yaw(180));
    const Character girl = AddCharacter(walker, thing, ranch, 0);
    // `doneKey` is used twice: the speech takes it as the quest's completion, and the follower as
    // the sign that she is found. Both must read the same key to stay in step.
    walker.Add<QuestGirlFollower>({.base = girl.setup,
                                   .agent = walker.Add<NavAgent>({.speed = 5}),
                                   .animator = girl.figure,
                                   .targetPos = home,
                                   .foundProgress = thing["doneKey"].As<std::string>()});
}

}  // namespace

void AddStoryPrefabs(PrefabCatalogue& prefabs) {
    prefabs["QuestGiver"] = QuestGiver;
    prefabs["LostGirl"] = LostGirl;
}

}  // namespace scenes
