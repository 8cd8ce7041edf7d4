/*
 * Turns a yard's entry into a prefab that puts a whole animal together on one object. The entry is
 * first read into a plan, which the prefab keeps and uses again for each animal it makes. An
 * assembly then adds a body with a young and a grown figure, the species component, the states of
 * its life and the sign over its head. The states hang on the same object as the species, and many
 * of them get their tutorial and progress hooks from the plan's reports.
 */
#include "animals/herd/AnimalAnimator.h"
#include "animals/herd/Species.h"
#include "animals/states/AnimalStates.h"
#include "animals/visuals/AnimalEffects.h"
#include "animals/visuals/AnimalStatus.h"
#include "animals/visuals/BlendShape.h"
#include "art/animals/AnimalGraphs.h"
#include "art/animals/Heart.h"
#include "art/sounds/SoundClips.h"
#include "core/Layers.h"
#include "core/save/RanchRecords.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/Bulk.h"
#include "level/player/KeepsClear.h"
#include "level/progress/ProgressReactors.h"
#include "level/ropes/RopeFollower.h"
#include "progression/tutorial/TutorialManualActivator.h"
#include "scenes/animals/AnimalKit.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/quests/Pointers.h"
#include "scenes/rewarded/GoldenPrefabs.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace animals;
using art::Age;

constexpr float kWalkSpeed = 2.6f;
/// Seen from above, a grown animal's body reaches this far, so whoever stops this close looks to be at her side.
constexpr float kReach = 2;
/// The young have models of their own size.
constexpr float kNewbornSize = 0.85f;
// Shared by the fill bar and the status sign, which hang at the same spot.
constexpr float kBubbleHeight = 2.1f;
/// Births happen all over the ranch, heard wherever the player is, so they are softer than his own doings.
constexpr float kBirthVolume = 0.4f;

void Read(const ContentNode& yard, std::string_view key, TakeReport& report) {
    const std::optional<ContentNode> node = yard.Find(key);
    // A missing key leaves the report empty, and Waiting then adds no components for it.
    if (!node) return;
    node->Optional("tutorial", report.tutorial);
    node->Optional("progress", report.progress);
    // Quests point at an animal when it enters the state, not when it is made.
    if (report.progress) report.progress->setTargetTransformOnAwake = false;
}

// The coat is ignored for sheep and buffalo. Sheep come in the short fleece here; AddSheep gives
// the grown figure its longer ones.
ModelRef ModelOf(AnimalType type, int coat, Age age) {
    switch (type) {
        case AnimalType::Horse: return art::HorseModel(coat, age);
        case AnimalType::Sheep: return art::SheepModel(art::Fleece::Short, age);
        case AnimalType::Buffalo: return art::BuffaloModel(age);
        case AnimalType::Pig: return art::PigModel(coat, age);
        case AnimalType::Donkey: return art::DonkeyModel(coat, age);
        case AnimalType::Bear: return art::BearModel(coat, age);
        default: return art::CowModel(coat, age);
    }
}

// A new kind needs a case here, in ModelOf and in AddSpecies, because all three fall back to the
// cow without complaint.
art::Species SpeciesOf(AnimalType type) {
    switch (type) {
        case AnimalType::Horse: return art::Species::Horse;
        case AnimalType::Sheep: return art::Species::Sheep;
        case AnimalType::Buffalo: return art::Species::Buffalo;
        case AnimalType::Pig: return art::Species::Pig;
        case AnimalType::Donkey: return art::Species::Donkey;
        case AnimalType::Bear: return art::Species::Bear;
        default: return art::Species::Cow;
    }
}

/// The kinds that come in more than one coat.
bool HasCoats(AnimalType type) {
    // Has to agree with ModelOf: a kind whose model takes a coat but which is not listed here
    // would show coat 0 on every animal.
    return type == AnimalType::Cow || type == AnimalType::Horse || type == AnimalType::Pig ||
           type == AnimalType::Donkey || type == AnimalType::Bear;
}

/// Picks the coat by the animal's id, so that it is the same after a restart.
class Coat final : public Component {
public:
    explicit Coat(Age age) : _age(age) {}

private:
    // The figures are added before the species, so there is no BaseAnimal to find while the object
    // is being built. Until this runs the figure wears coat 0, and the animal's save data must be
    // in place by then for the right coat to be picked.
    void OnFirstFrame() override {
        const BaseAnimal& animal = *Object().FindInParents<BaseAnimal>();
        Object().Get<ModelRenderer>().SetModel(ModelOf(animal.Type(), animal.SaveData().Id, _age));
    }

    Age _age;
};

/// Her trunk and head as far as they reach below a man's shoulders, seen from above; a sheep in her fullest fleece.
level::Bulk::Outline OutlineOf(AnimalType type, Age age) {
    // Coat 0 speaks for all the coats of a kind, so a coat must not change the shape of the body.
    const ModelRef model = type == AnimalType::Sheep ? art::SheepModel(art::Fleece::Full, age) : ModelOf(type, 0, age);
    const Bounds trunk = model->BoundsBelow("Trunk", kBodyHeight);
    const Bounds head = model->BoundsBelow("Head", kBodyHeight);
    // The wider side counts for both: a trunk from -0.4 to 0.5 gives a half width of 0.5. The rear
    // keeps its negative sign, which BerthOf relies on. A head held wholly above the body height
    // has empty bounds, and then the trunk alone sets the front.
    return {.halfWidth = std::max(-trunk.min.x, trunk.max.x),
            .rear = trunk.min.z,
            .front = head.IsEmpty() ? trunk.max.z : std::max(trunk.max.z, head.max.z)};
}

/// The room that she keeps clear of the hero's body as she walks: her outline, rounded at the ends.
level::Berth BerthOf(const level::Bulk::Outline& outline) {
    // The longer end decides for both. With a half width of 0.5, a front of 1.4 and a rear of -1,
    // the reach is 1.4 - 0.5 = 0.9, and the two together come to 1.4 again. The lower limit of 0
    // covers a body that is wider than it is long.
    return {.keepOff = outline.halfWidth,
            .reach = std::max(0.f, std::max(outline.front, -outline.rear) - outline.halfWidth),
            .ofPeople = true};
}

// Returns the animator, whose object also carries the model, so AddBody can get at the renderer
// through it.
Animator& AddFigure(GameObject& body, AnimalType type, Age age) {
    GameObject& figure = AddModel(body, ModelOf(type, 0, age)).Object();
    if (HasCoats(type)) figure.Add<Coat>(age);
    return figure.Add<Animator>({.graph = art::AnimalGraph(SpeciesOf(type), age), .restsUnseen = true});
}

// Leaves playsOnEnable unset, unlike the two effects below, as it is handed to a
// BirthEffectController and its object is not hidden.
ParticleEffect::Setup RisingHearts() {
    return {.emitters = {{.model = art::HeartModel(),
                          .rate = 3,
                          .lifetime = {1.1f, 1.5f},
                          .area = {0.7f, 0, 0.7f},
                          .cone = {0, 15},
                          .size = {0.5f, 0.9f}}},
            .loops = true};
}

// Meant for a hidden object: it starts when that object is switched on, and loops from then on.
ParticleEffect::Setup NewbornSparkles() {
    return {.emitters = {{.shape = ParticleShape::Sparkle,
                          .colors = {kWhite, Rgb(0xFFD6E4)},
                          .burst = 10,
                          .rate = 4,
                          .area = {0.7f, 0.3f, 0.7f},
                          .speed = {0.4f, 1}}},
            .loops = true,
            .playsOnEnable = true};
}

ParticleEffect::Setup GrowingPuff() {
    return {.emitters = {{.burst = 16, .cone = {30, 100}, .speed = {3, 5}, .drag = 4, .size = {0.8f, 1.2f}}},
            .playsOnEnable = true};
}

ParticleEffect::Setup HoofDust() {
    return {.emitters = {{.colors = {Rgb(0xF4DDB0)}, .rate = 10, .speed = {0.3f, 0.8f}, .growth = 2}}, .loops = true};
}

/// Assembles one animal: its body first, then its species, then the states of its life.
class AnimalAssembly {
public:
    AnimalAssembly(GameObject& self, const AnimalPlan& plan) : _self(self), _plan(plan) {}

    // The order is binding. AddBody fills in the figures and the outliner, and AddSpecies sets
    // _animal. Waiting copies that pointer into its callbacks, so if the states came before the
    // species, they would hold null for good.
    void Build() {
        AddSpecies(AddBody());
        AddYouth();
        AddTasks();
        AddStatus();
        AddGoldenBaby(*_animal, *_youngFigure);
    }

private:
    BaseAnimal::Setup AddBody() {
        _self.SetLayer(layer::kAnimal);
        // Bandits are let in here as well, unlike in the volumes of AddReach, which answer to the
        // player and the workers alone.
        _self.Add<Collider>({.shape = Shape::Sphere(kReach, {0, 0.8f, 0}),
                             .mask = MaskOf(layer::kPlayer, layer::kWorker, layer::kBandit)});
        NavAgent& agent = _self.Add<NavAgent>({.speed = kWalkSpeed, .angularSpeed = 300, .radius = 0.55f});

        GameObject& body = _self.AddChild("Model");
        // Both figures exist from the start, and the bulk, the animator and the status each get
        // the pair.
        Animator& young = AddFigure(body, _plan.type, Age::Young);
        Animator& adult = AddFigure(body, _plan.type, Age::Adult);
        _youngFigure = &young.Object().Get<ModelRenderer>();
        _grownFigure = &adult.Object().Get<ModelRenderer>();
        const level::Bulk::Outline grown = OutlineOf(_plan.type, Age::Adult);
        _self.Add<level::Bulk>(
            {.agent = agent, .forms = {{young.Object(), OutlineOf(_plan.type, Age::Young)}, {adult.Object(), grown}}});
        // The berth is made from the grown outline alone, so a young one keeps as much room clear
        // as an adult does.
        level::KeepsClear& keepsClear = _self.Add<level::KeepsClear>({.agent = agent, .berth = BerthOf(grown)});
        AddBlobShadow(young.Object(), kFourLeggedBlob * 0.6f);
        AddBlobShadow(adult.Object(), kFourLeggedBlob);
        Outliner& outline = body.Add<Outliner>();
        // Off to begin with, or each animal would be outlined as soon as it is made.
        outline.SetEnabled(false);
        _outliner = &body.Add<level::ProgressOutliner>({.outlinables = {outline}});
        // Led, she turns to her leader, so her head is what would reach into him.
        const float keepOff = _grownFigure->Model()->ComputeBounds().max.z + kHeroBodyRadius;

        // The rope's hold and the towing distance come from the grown figure. If its model reaches
        // 1.5 forward and the hero's radius is 0.4, the distance is 1.9.
        return {.type = _plan.type,
                .agent = agent,
                .animator = body.Add<AnimalAnimator>({.young = young, .adult = adult}),
                .fillBarInteractable = AddFillBarInteractable(_self, {0, 1.2f, 0}, GoodIcon(art::Good::Lasso)),
                .ropeFollower = _self.Add<level::RopeFollower>({.agent = agent,
                                                                .stickPoint = _grownFigure->Part("Rope"),
                                                                .figure = adult,
                                                                .towing = {.keepOff = keepOff}}),
                .keepsClear = keepsClear,
                .progressBar = AddFillBar(_self, kUp * kBubbleHeight),
                .bornSize = kNewbornSize,
                .childSize = 1};
    }

    // Exactly one case uses up the setup, so it is moved. Sheep take a detour because their setup
    // wraps the common one and needs a fleece to go with it.
    void AddSpecies(BaseAnimal::Setup setup) {
        switch (_plan.type) {
            case AnimalType::Horse: _animal = &_self.Add<Horse>(std::move(setup)); break;
            case AnimalType::Buffalo: _animal = &_self.Add<Buffalo>(std::move(setup)); break;
            case AnimalType::Donkey: _animal = &_self.Add<Donkey>(std::move(setup)); break;
            case AnimalType::Pig: _animal = &_self.Add<Pig>(std::move(setup)); break;
            case AnimalType::Bear: _animal = &_self.Add<Bear>(std::move(setup)); break;
            case AnimalType::Sheep: _animal = &AddSheep(std::move(setup)); break;
            default: _animal = &_self.Add<Cow>(std::move(setup));
        }
    }

    Sheep& AddSheep(BaseAnimal::Setup setup) {
        using art::Fleece;
        // The forms run from the shortest fleece to the fullest, and that order has to stay. Only
        // the grown figure changes form; a lamb keeps the short fleece from ModelOf. OutlineOf
        // measures the full one, so the outline has room for each stage.
        BlendShape& fleece = _self.Add<BlendShape>(
            {.renderer = _grownFigure,
             .forms = {art::SheepModel(Fleece::Short), art::SheepModel(Fleece::Half), art::SheepModel(Fleece::Full)}});
        return _self.Add<Sheep>({.base = std::move(setup), .blendShape = fleece, .timeToMaxWool = _plan.woolDuration});
    }

    /// From the womb to the first meal.
    void AddYouth() {
        _self.Add<PregnantState>(Waiting<PregnantState, progression::AnimalTutorialStepController>(_plan.pregnant));
        BirthProcessState& birth = _self.Add<BirthProcessState>(
            {.birthEffect = _self.Add<BirthEffectController>(AddEffect(_self, RisingHearts(), kUp)),
             .birthAudio = _self.Add<AudioSource>({.clip = art::sounds::Birth(), .volume = kBirthVolume})});
        // The grown figure's animation sets off the birth through its event "Play", so the name
        // here must match the one in the animal graph. The young figure is not subscribed.
        _grownFigure->Object().Get<Animator>().On("Play").Subscribe(&birth, &BirthProcessState::Play);

        // One puff serves both BornState and EatingState, so whatever one of them does to this
        // object, the other finds it that way.
        GameObject& puff = AddHiddenEffect(GrowingPuff());
        _self.Add<BornState>({.base = Waiting<BornState, progression::ChildTutorialStepController>(_plan.newborn),
                              .resource = YoungOf(_plan.type),
                              .smokeEffect = puff,
                              .birthFoamEffect = AddHiddenEffect(NewbornSparkles()),
                              .bornAmountProgress = _plan.bornAmountProgress});
        // The eating time goes to HungryState; EatingState is given nothing but the puff.
        _self.Add<HungryState>({.eatingDuration = _plan.eatingDuration});
        _self.Add<EatingState>({.smokeEffect = puff});
    }

    // Each kind gets the full set of states, so a pig has LactationState and ShearingState too.
    // Nothing here limits them by species.
    void AddTasks() {
        _self.Add<IdleState>();
        _self.Add<LactationState>(
            Waiting<LactationState, progression::LactationTutorialStepController>(_plan.lactation));
        _self.Add<LactationProcessState>();
        _self.Add<ShearingState>(Waiting<ShearingState, progression::AnimalTutorialStepController>(_plan.shearing));
        _self.Add<ShearingProcessState>();
        _self.Add<OldState>(Waiting<OldState, progression::OldCowTutorialStepController>(_plan.old));
        _self.Add<DeathProcessState>();
        _self.Add<WantsSellState>();
        _self.Add<FollowState>({.followSpeed = 6.5f});
        // Only the horse's dust may follow this return; anything meant for all kinds belongs above
        // it.
        if (_plan.type != AnimalType::Horse) return;
        // The threshold of 5 lies between the walking speed of 2.6 and the following speed of 6.5,
        // so a horse raises dust when it hurries after its leader and not when it strolls.
        _self.Add<HorseMovementSmokeController>(
            {.horse = _animal, .smokeEffect = AddEffect(_self, HoofDust(), {0, 0.2f, -0.8f}), .minSpeedToEnable = 5});
    }

    // Pairs state names with icons. GetStateName ties each entry to its class, so renaming a state
    // needs no change here. States without an entry, such as IdleState and EatingState, have no
    // icon of their own. The icon for OldState follows MeatOf, so a bear shows BearHead and a cow
    // Meat.
    void AddStatus() {
        Canvas& sign = ui::Sign(_self, kUp * kBubbleHeight);
        Image& icon = ui::IconBubble(sign, {});
        _self.Add<AnimalStatus>({.animal = _animal,
                                 .sign = sign.Object(),
                                 .bubble = icon.Object().Parent(),
                                 .icon = icon,
                                 .statuses = {{GetStateName<HungryState>(), ResourceIcon(_plan.food)},
                                              {GetStateName<PregnantState>(), HeartIcon()},
                                              {GetStateName<BornState>(), ResourceIcon(YoungOf(_plan.type))},
                                              {GetStateName<LactationState>(), ResourceIcon(ResourceType::Milk)},
                                              {GetStateName<ShearingState>(), ResourceIcon(ResourceType::Wool)},
                                              {GetStateName<OldState>(), ResourceIcon(MeatOf(_plan.type))},
                                              {GetStateName<WantsSellState>(), ResourceIcon(ResourceType::Money)}},
                                 .figures = {_youngFigure, _grownFigure},
                                 .highest = kBubbleHeight});
    }

    // Builds what a state that waits for the player needs, adding to the animal only the
    // components that the report calls for. An empty report gives a setup with an empty step name
    // and nothing else; one with progress but no tutorial gets the caller and the outliner. Each
    // call adds fresh components, so call it once for each state.
    template <class State, class StepController>
    WaitingState::Setup Waiting(const TakeReport& report) {
        WaitingState::Setup setup{.stepName = report.tutorial};
        if (report.progress) {
            // Each report has a caller of its own, while the outliner is the single one on the
            // body, shared by all the states.
            setup.onTakeProgress = _self.Add<level::SimpleProgressCaller>(*report.progress);
            setup.progressOutliner = _outliner;
        }
        if (report.tutorial.empty()) return setup;

        setup.manualActivator = _self.Add<progression::TutorialManualActivator>({.stepName = report.tutorial});
        // The callback captures the animal's pointer and not this assembly, which is gone by the
        // time a tutorial asks. The check ties the step to the state, so that it can tell an
        // animal that is ready from one that is not.
        setup.stepController =
            _self.Add<StepController>({.base = TutorialPlace(_self, report.tutorial),
                                       .isInState = [animal = _animal] { return animal->IsIn<State>(); }});
        return setup;
    }

    // Returns the object and not the effect, since switching the object on is what starts an
    // effect with playsOnEnable.
    GameObject& AddHiddenEffect(ParticleEffect::Setup effect) {
        GameObject& object = AddEffect(_self, std::move(effect), {0, 0.6f, 0}).Object();
        object.SetActive(false);
        return object;
    }

    GameObject& _self;
    // Borrowed from the prefab that holds it; the assembly lasts no longer than one call of Build.
    const AnimalPlan& _plan;
    ModelRenderer* _youngFigure = nullptr;
    ModelRenderer* _grownFigure = nullptr;
    level::ProgressOutliner* _outliner = nullptr;
    BaseAnimal* _animal = nullptr;
};

}  // namespace

// Keys that are left out keep the plan's defaults, such as 10 for both durations. The food is not
// read here, so it stays Hay unless the caller sets it.
AnimalPlan ReadAnimalPlan(const ContentNode& yard) {
    AnimalPlan plan{.type = ReadAnimalType(yard)};
    yard.Optional("eatingDuration", plan.eatingDuration);
    yard.Optional("woolDuration", plan.woolDuration);
    Read(yard, "takePregnant", plan.pregnant);
    Read(yard, "takeNewborn", plan.newborn);
    Read(yard, "takeToMilk", plan.lactation);
    Read(yard, "takeToShear", plan.shearing);
    Read(yard, "takeOld", plan.old);
    // Births are counted under the same progress as taking a newborn. Without that report's
    // progress the name stays empty.
    if (plan.newborn.progress) plan.bornAmountProgress = plan.newborn.progress->progress;
    return plan;
}

Prefab AnimalTemplate(AnimalPlan plan) {
    // The closure owns the plan, so the prefab can outlive the entry it was read from and make any
    // number of animals. Build only reads the plan, so each of them starts from the same one.
    return [plan = std::move(plan)](GameObject& self) { AnimalAssembly(self, plan).Build(); };
}

}  // namespace scenes
