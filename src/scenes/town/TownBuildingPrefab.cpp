/*
 * Builds the site of one town building from a content node. The node's name picks the receipt that
 * says what each stage costs, and its model picks the art whose pieces are dealt out as building
 * parts. The list of stages is made in receipt order, filled one material at a time, given extra
 * work for its first stage and then moved into the Building component. Content that does not fit
 * the receipt or the art ends in Fail while the site is being built.
 */
#include <fmt/core.h>

#include "art/buildings/Homestead.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "art/town/TownBuildings.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "economy/town/Building.h"
#include "economy/town/BuildingPart.h"
#include "economy/town/ExitTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/zones/PartDrop.h"
#include "scenes/level/Emblems.h"
#include "scenes/level/Piles.h"
#include "scenes/town/TownKit.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace economy;

constexpr Vec2 kFootprint{art::kTownBuildingSize.x + 0.3f, art::kTownBuildingSize.y + art::kBoardwalkDepth};
// The boardwalk lies on the negative z side. Moving the centre by half its depth lets the
// footprint grow only that way: for a building 6 deep with a boardwalk of 2, it runs from -5 to 3.
constexpr Vec3 kFootprintCenter{0, 0, -art::kBoardwalkDepth / 2};
constexpr Vec3 kZoneAt{0, 0, -5.2f};
constexpr Vec3 kExtraPileAt{3.8f, 0, -5.2f};
constexpr Vec3 kResidentAt{1.1f, 0, -3};
/// From anywhere in the zone to the furthest part.
constexpr float kBuildReach = 12;

// Returns the asset's own entry, not a copy: the Building keeps a pointer to it, and the town's
// prefab compares receipts by address.
const BuildingReceiptData& ReceiptOf(const ContentNode& name, const Ranch& ranch) {
    for (const BuildingReceiptData& receipt : ranch.Assets().Get<BuildingReceiptsSO>().Items) {
        if (receipt.BuildingName == name.As<std::string>()) return receipt;
    }
    // No return follows, so this relies on Fail not coming back.
    name.Fail("expected a building of the tuning's town");
}

/// Shares the pieces of one material out evenly among the parts of all the stages that ask for it.
void AddParts(GameObject& site, std::vector<StageData>& stages, const BuildingReceiptData& receipt, ResourceType type,
              std::span<const ModelRef> pieces, const ContentNode& thing) {
    int total = 0;
    for (const ReceiptItems& stage : receipt.Stages) total += stage.Type == type ? stage.Amount : 0;
    // More parts than pieces would leave some part with nothing to show. As this runs for both
    // Plank2 and Brick, a receipt has to ask for at least one of each.
    if (total < 1 || total > Count(pieces)) {
        thing.Fail(fmt::format("its stages must ask for 1 to {} {} in all", Count(pieces), NameOf(type)));
    }
    int made = 0;
    for (int i = 0; i < receipt.StagesCount(); ++i) {
        if (receipt.Stages[i].Type != type) continue;
        for (int n = 0; n < receipt.Stages[i].Amount; ++n) {
            // Multiplying before dividing spreads the remainder and leaves no piece out or used
            // twice. With 10 pieces and 4 parts the bounds are 0, 2, 5, 7 and 10, so the parts get
            // 2, 3, 2 and 3 pieces. The count runs on from stage to stage, and it goes up in the
            // next line, so the start must be worked out first.
            const int first = Count(pieces) * made / total;
            const int end = Count(pieces) * ++made / total;
            const art::JoinedPieces joined = art::JoinPieces(pieces.subspan(first, end - first));
            ModelRenderer& model = AddModel(site, joined.model, joined.center);
            // The index is that of the receipt's stage, so the list must already hold one entry
            // for each of them.
            stages[i].Parts.emplace_back(model.Object().Add<BuildingPart>(model));
        }
    }
}

std::vector<StageData> AddStages(GameObject& site, const art::TownDesign& design, const BuildingReceiptData& receipt,
                                 const ContentNode& thing) {
    GameObject& inside = site.AddChild("Inside", kFootprintCenter);
    inside.Add<Collider>({.shape = Shape::Box({kFootprint.x, 2, kFootprint.y}, kUp), .mask = MaskOf(layer::kPlayer)});
    // One trigger over the whole footprint, answering to the player's layer only, is shared by all
    // the stages.
    auto& exit = inside.Add<ExitTrigger>({.waitEnter = false});

    std::vector<StageData> stages;
    for (const ReceiptItems& stage : receipt.Stages) stages.push_back({.Type = stage.Type, .ExitTrigger = exit});
    AddParts(site, stages, receipt, ResourceType::Plank2, design.timber, thing);
    AddParts(site, stages, receipt, ResourceType::Brick, design.masonry, thing);
    // A stage is still empty here if it asks for another material, or for an amount of 0.
    for (const StageData& stage : stages) {
        if (stage.Parts.empty()) thing.Fail("a town is built of Plank2 and Brick only");
    }
    return stages;
}

/// Hidden until the building is finished.
GameObject& AddTrimmings(GameObject& site, art::TownBuilding kind, const ContentNode& thing) {
    const art::TownDesign& design = art::DesignOf(kind);
    GameObject& trimmings = site.AddChild("Finish");
    // What is added below hangs from this object, so the sign and the resident are hidden and
    // shown together with it.
    trimmings.SetActive(false);
    KeepEmblemInSight(AddStaticModel(trimmings, design.trimmings));
    Text& name = ui::Label(ui::Poster(trimmings, design.signAt, {250, 70}), "", ui::kTitle.Sized(58));
    // Each kind of building needs a text under its own key, "town.name" followed by the kind's
    // name.
    Localize(name, fmt::format("town.name{}", NameOf(kind)));
    if (const std::optional<ContentNode> resident = thing.Find("resident")) {
        GameObject& figure =
            AddModel(trimmings, art::PersonModel(resident->As<art::Person>()), kResidentAt, 190).Object();
        figure.Add<Animator>({.graph = art::WorkerGraph(), .restsUnseen = true});
    }
    return trimmings;
}

}  // namespace

void TownBuildingPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const BuildingReceiptData& receipt = ReceiptOf(thing["name"], ranch);
    const auto kind = thing["model"].As<art::TownBuilding>();
    const art::TownDesign& design = art::DesignOf(kind);
    ranch.ClaimSaveId(thing, "town building", receipt.BuildingName);
    ranch.Clear(self, {7.5f, 9.5f}, {0, 0, -1.8f});

    GameObject& site = self.AddChild("Site");
    auto& obstacle = site.Add<NavObstacle>({.size = kFootprint, .center = {0, kFootprintCenter.z}});
    GameObject& stakes = AddModel(site, art::HomesteadStakes()).Object();
    // The stakes are modelled for the homestead's width, so they are scaled by the ratio of the
    // two widths: a building 1.5 times as wide gets stakes 1.5 times the size.
    stakes.SetLocalScale(art::kTownBuildingSize.x / art::kHomesteadSize.x);

    std::vector<StageData> stages = AddStages(site, design, receipt, thing);
    // There is a first stage for certain, as AddParts fails a receipt that has none. Only this
    // stage removes the stakes and hands over the obstacle; it waits for the exit because the
    // player may be standing on the footprint when it completes.
    stages.front().DisableOnComplete = {stakes};
    stages.front().NavmeshUpdate = NavmeshUpdateType::WaitForExit;
    stages.front().SetToNavmeshOnComplete = {obstacle};

    // The kind is captured by value, so the function stays good after this call has returned.
    const Sprite icon = art::sprites::ModelIcon([kind] { return art::FinishedBuilding(kind); });
    GameObject& zone = AddZone(site, kZoneAt, icon);
    GameObject& extraPile = site.AddChild("Extra pile", kExtraPileAt);
    // Comes after the zone, which it switches off at the end, and before the PartDrop, which needs
    // the building. Both materials share the one extra pile.
    auto& building = site.Add<Building>(
        {.receipt = &receipt,
         .icon = icon,
         .stages = std::move(stages),
         .partFindRadius = kBuildReach,
         .enableOnEnd = {AddTrimmings(site, kind, thing)},
         .disableOnEnd = {zone},
         .obstacle = obstacle,
         .pilesTransformsByResource = {{ResourceType::Plank2, extraPile}, {ResourceType::Brick, extraPile}},
         .simplifiedVersion = AddStaticModel(site, design.shell).Object(),
         .questTarget = ranch.AddWalkPoint(self, "Building spot", kZoneAt),
         .partBuiltStep = thing.Or("tutorialOnPart", ""),
         .progressOnDrop = thing.Or("progressOnDrop", ""),
         .progressOnBuilt = thing.Or("progressOnBuilt", "")});
    zone.Add<level::PartDrop<Building>>(building);
}

}  // namespace scenes
