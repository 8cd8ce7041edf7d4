#include "engine/animation/Animator.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/animation/LayerPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// An object that the graph moves.
struct BoundPart {
    Handle<GameObject> object;
    Pose rest;
    bool shownAtRest = true;
    PartMotion written;  ///< So that what a clip lets go of returns to rest, once.
    Quat turned;         ///< The rotation written for `written.degrees`, which parts at rest keep for many frames.
};

void LayOver(PartMotion& below, const PartMotion& layer, float layerWeight) {
    if (layer.shown) below.shown = layer.shown;
    if (layer.weight <= 0) return;
    const float kept = 1 - layer.weight * layerWeight;
    below.position = below.position * kept + layer.position * layerWeight;
    below.degrees = below.degrees * kept + layer.degrees * layerWeight;
    below.growth = below.growth * kept + layer.growth * layerWeight;
    below.moves |= layer.moves;
    below.turns |= layer.turns;
    below.grows |= layer.grows;
}

void Write(BoundPart& part, const PartMotion& motion) {
    GameObject* object = part.object.Get();
    if (!object) return;
    const PartMotion before = std::exchange(part.written, motion);
    if (motion.moves || before.moves) object->SetLocalPosition(part.rest.position + motion.position);
    if (motion.turns || before.turns) {
        if (!before.turns || motion.degrees != before.degrees) part.turned = part.rest.rotation * Euler(motion.degrees);
        object->SetLocalRotation(part.turned);
    }
    if (motion.grows || before.grows) object->SetLocalScale(part.rest.scale * (kOne + motion.growth));
    if (motion.shown != before.shown) object->SetActive(motion.shown.value_or(part.shownAtRest));
}

/// A ball around everything that a figure shows, in the space of the animator's object.
struct Reach {
    Vec3 middle = kZero;
    float radius = 0;
};

float LargestScale(const GameObject& object) {
    const Vec3 scale = glm::abs(object.WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

/// Around the models on and below the object as they stand; none when there are none. Only for an object that has a
/// size.
std::optional<Reach> MeasureReach(const GameObject& object) {
    Bounds around;
    for (const ModelRenderer* model : object.FindAllInChildren<ModelRenderer>()) around.Include(model->WorldBounds());
    if (around.IsEmpty()) return std::nullopt;
    return Reach{object.ToLocal(around.Center()), Length(around.Size()) / 2 / LargestScale(object)};
}

/// How far round a part stands towards the camera, which it changes only at a limited pace.
struct TurnedToCamera {
    /// Turns the part, whose clips have just written it, and takes note of where it stands.
    void Apply(const BuiltGraph::CameraTurn& turn, BoundPart& part, const GameObject& figure, Vec3 eye);

    float degrees = 0;         ///< About the world's upright axis, from the figure's heading.
    float side = 0;            ///< The sign of the shoulder that it looks over; 0 before it first turns.
    float seconds = kForever;  ///< Played since it last turned.

    static constexpr float kForever = 1e9f;
};

float YawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

void TurnedToCamera::Apply(const BuiltGraph::CameraTurn& turn, BoundPart& part, const GameObject& figure, Vec3 eye) {
    GameObject* object = part.object.Get();
    if (!object) return;
    const AnimatorGraph::CameraTurn& settings = turn.settings;
    const GameObject* parent = object->Parent();
    const Quat parentTurn = parent ? parent->Rotation() : kNoRotation;
    const Vec3 pivot = parent ? parent->ToWorld(object->LocalPosition()) : object->LocalPosition();
    const Vec3 heading = Flat(figure.Forward());
    const Vec3 toEye = Flat(eye - pivot);
    if (glm::length(heading) < 1e-4f || glm::length(toEye) < 1e-4f) return;

    float round = DeltaAngle(YawOf(heading), YawOf(toEye));
    // Facing the camera it needs no lean; facing away, all of it.
    const float leaning = settings.leanDegrees * (1 - std::cos(glm::radians(round))) / 2;
    // Past straight behind, it keeps looking over the same shoulder for a while rather than flick to the other.
    if (round * side < 0 && std::abs(round) > 180 - settings.keepsSide) round += 360 * side;
    const float wanted = std::clamp(round * settings.share, -settings.mostDegrees, settings.mostDegrees);
    degrees = MoveTowards(degrees, wanted, settings.degreesPerSecond * std::exchange(seconds, 0.f));
    if (wanted != 0) side = wanted > 0 ? 1.f : -1.f;

    // About this axis its top leans away from the camera.
    const Vec3 across = glm::cross(Normalized(toEye), kUp);
    const Quat lean = glm::angleAxis(glm::radians(leaning), across);
    const Quat written = part.written.turns ? part.turned : part.rest.rotation;
    object->SetLocalRotation(glm::conjugate(parentTurn) * lean * Yaw(degrees) * parentTurn * written);
}

}  // namespace

/// What the main camera may show as it stands, shadows included. Without a camera anything may be seen.
class Animator::Sight {
public:
    Sight() {
        if (const Camera* camera = Camera::FindMain()) {
            _view.emplace(camera->ViewProjection());
            _eye = camera->Position();
        }
    }

    /// Where the camera stands; none without one.
    const std::optional<Vec3>& Eye() const { return _eye; }

    bool MayShow(const GameObject& object, const std::optional<Reach>& reach) const {
        if (!_view || !reach) return true;
        const float radius = reach->radius * LargestScale(object) + kMargin;
        Bounds seen = Bounds::Around(object.ToWorld(reach->middle), Vec3(2 * radius));
        const Vec3 fall = _slant * std::max(seen.max.y, 0.f);
        seen.Include(Bounds{seen.min + fall, seen.max + fall});
        seen.min.y = std::min(seen.min.y, 0.f);
        return _view->Touches(seen);
    }

private:
    /// Room for parts that swing or show beyond where they stood at rest, and for what hangs on them.
    static constexpr float kMargin = 1.5f;

    std::optional<Frustum> _view;
    std::optional<Vec3> _eye;
    Vec3 _slant = Shared<Lighting>().ShadowSlant();
};

struct Animator::Playback {
    explicit Playback(const BuiltGraph& graph)
        : graph(graph),
          names(graph.parameters),
          values(names.size()),
          layers(graph.layers.begin(), graph.layers.end()) {}

    std::size_t FindParameter(std::string_view name) const {
        return std::find(names.begin(), names.end(), name) - names.begin();
    }

    LayerPlayer& Layer(std::string_view name) {
        const int index = graph.FindLayer(name);
        if (index < 0) throw std::invalid_argument("The animator has no layer " + std::string(name));
        return layers[index];
    }

    void PoseParts() { PoseParts(layers, values); }

    /// Keeps what the parts would be posed from, for a later catching up.
    void LeaveUnposed() {
        unposedLayers = layers;
        unposedValues = values;
        isUnposed = true;
    }

    /// Whether it posed the parts.
    bool CatchUp() {
        if (!std::exchange(isUnposed, false)) return false;
        PoseParts(unposedLayers, unposedValues);
        return true;
    }

    void PoseParts(const std::vector<LayerPlayer>& played, std::span<const float> parameters) {
        pose.assign(parts.size(), {});
        layerPose.resize(parts.size());
        bool isFirst = true;
        for (const LayerPlayer& layer : played) {
            if (layer.Weight() <= 0) continue;
            changed.clear();
            // Laid over nothing at full weight, a layer's pose is the pose as it stands: no copy is needed.
            if (std::exchange(isFirst, false) && layer.Weight() == 1) {
                layer.Sample(parameters, pose, changed);
                continue;
            }
            // Only what the layer changed is laid over, since its other entries would change nothing, and then
            // those entries are cleared for the next layer.
            layer.Sample(parameters, layerPose, changed);
            std::sort(changed.begin(), changed.end());
            changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
            for (int i : changed) {
                LayOver(pose[i], layerPose[i], layer.Weight());
                layerPose[i] = {};
            }
        }
        for (std::size_t i = 0; i < parts.size(); ++i) Write(parts[i], pose[i]);
    }

    const BuiltGraph& graph;
    std::vector<std::string> names;  ///< The graph's parameters, then any others that were set.
    std::vector<float> values;
    std::vector<LayerPlayer> layers;
    std::vector<BoundPart> parts{graph.parts.size()};
    std::map<std::string, Event<>, std::less<>> events;
    std::vector<PartMotion> pose;       ///< This and the next two only save allocating anew each frame.
    std::vector<PartMotion> layerPose;  ///< At rest between layers.
    std::vector<int> changed;
    std::optional<Reach> reach;              ///< None: seen wherever it is.
    bool isMeasured = false;                 ///< The reach is measured when first needed and the figure has a size.
    bool isUnposed = false;                  ///< The parts stand as they did in an earlier frame than the last played.
    std::vector<LayerPlayer> unposedLayers;  ///< As the last frame played left them, while unposed.
    std::vector<float> unposedValues;
    TurnedToCamera turn;
};

/// Plays the enabled animators, once a frame, and then poses those resting unseen that the camera has turned to since.
class Animators {
public:
    Animators() {
        Engine::Current().At(Phase::Animators).Subscribe(this, &Animators::Step);
        Engine::Current().At(Phase::Posing).Subscribe(this, &Animators::PoseWhatCameIntoSight);
    }

    void Add(Animator& animator) { _enabled.emplace_back(animator); }
    void Remove(Animator& animator) { std::erase(_enabled, &animator); }

private:
    void Step() {
        std::erase_if(_enabled, [](const Handle<Animator>& animator) { return !animator; });
        const Animator::Sight sight;
        // A copy, because the handlers of events enable and disable animators.
        for (const Handle<Animator>& animator : std::vector(_enabled)) {
            if (!animator || !animator->IsActiveAndEnabled() || animator->Object().IsBeingDestroyed()) continue;
            const float seconds = animator->_setup.unscaled ? Time::UnscaledDelta() : Time::Delta();
            Guarded([&] { animator->Play(seconds * animator->Speed(), &sight); });
        }
    }

    /// After the camera has moved, and before anything is laid out over the world or drawn.
    void PoseWhatCameIntoSight() {
        const Animator::Sight sight;
        for (const Handle<Animator>& animator : _enabled) {
            if (animator && animator->_playback->isUnposed && animator->IsSeenBy(sight)) animator->CatchUp();
        }
    }

    std::vector<Handle<Animator>> _enabled;
};

Animator::Animator(Setup setup) : _setup(std::move(setup)) {
    if (!_setup.graph) throw std::invalid_argument("An animator needs a graph");
    _playback = std::make_unique<Playback>(*_setup.graph);
}

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    const std::size_t index = _playback->FindParameter(name);
    if (index == _playback->names.size()) {
        _playback->names.emplace_back(name);
        _playback->values.emplace_back();
    }
    _playback->values[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const std::size_t index = _playback->FindParameter(name);
    return index < _playback->values.size() ? _playback->values[index] : 0;
}

float Animator::LayerWeight(std::string_view layer) const {
    return _playback->Layer(layer).Weight();
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
    _playback->Layer(layer).SetWeight(weight);
}

void Animator::CrossFade(std::string_view state, float seconds, float startAt) {
    RequireState(state);
    for (std::size_t i = 0; i < _playback->layers.size(); ++i) {
        const int index = _setup.graph->layers[i].FindState(state);
        if (index >= 0) _playback->layers[i].Enter(index, seconds, startAt);
    }
}

bool Animator::IsPlaying(std::string_view state) const {
    RequireState(state);
    for (std::size_t i = 0; i < _playback->layers.size(); ++i) {
        if (_playback->layers[i].CurrentState() == _setup.graph->layers[i].FindState(state)) return true;
    }
    return false;
}

bool Animator::HasState(std::string_view state) const {
    const auto& layers = _setup.graph->layers;
    return std::any_of(layers.begin(), layers.end(), [&](const auto& layer) { return layer.FindState(state) >= 0; });
}

bool Animator::HasLayer(std::string_view layer) const {
    return _setup.graph->FindLayer(layer) >= 0;
}

Event<>& Animator::On(std::string_view event) {
    return _playback->events[std::string(event)];
}

void Animator::Advance(float seconds) {
    Play(seconds, nullptr);
}

void Animator::Rebind() {
    for (std::size_t i = 0; i < _playback->parts.size(); ++i) {
        GameObject* object = Object().FindChild(_setup.graph->parts[i]);
        _playback->parts[i] = object ? BoundPart{object, object->LocalPose(), object->IsActiveSelf()} : BoundPart{};
    }
    _playback->isMeasured = false;
    _playback->isUnposed = false;
}

void Animator::OnCreated() {
    Rebind();
}

void Animator::OnEnabled() {
    Shared<Animators>().Add(*this);
}

void Animator::OnDisabled() {
    Shared<Animators>().Remove(*this);
    CatchUp();  // It stands still from here on as the last frame left it, where the camera may find it.
}

void Animator::Play(float seconds, const Sight* sight) {
    std::vector<const Clip::Cue*> passed;
    for (LayerPlayer& layer : _playback->layers) layer.Advance(seconds, _playback->values, passed);
    _playback->turn.seconds = std::min(_playback->turn.seconds + seconds, TurnedToCamera::kForever);
    const auto heard = [&](const Clip::Cue* cue) { return _playback->events.contains(cue->event); };
    if (!sight || !_setup.restsUnseen || IsSeenBy(*sight) || std::any_of(passed.begin(), passed.end(), heard)) {
        _playback->PoseParts();
        _playback->isUnposed = false;
        TurnTowardsCamera(sight);
    } else {
        _playback->LeaveUnposed();
    }

    // Handlers come last: they see this frame's pose, and may change states freely.
    for (const Clip::Cue* cue : passed) {
        const auto event = _playback->events.find(cue->event);
        if (event != _playback->events.end()) event->second.Invoke();
    }
}

bool Animator::IsSeenBy(const Sight& sight) const {
    // Shrunk to nothing, as it is where it pops up, a figure has no size to measure yet, and counts as seen till then.
    if (!_playback->isMeasured && LargestScale(Object()) > 0) {
        _playback->reach = MeasureReach(Object());
        _playback->isMeasured = true;
    }
    return sight.MayShow(Object(), _playback->reach);
}

void Animator::CatchUp() {
    if (_playback->CatchUp()) TurnTowardsCamera(nullptr);
}

void Animator::TurnTowardsCamera(const Sight* sight) {
    const auto& turn = _setup.graph->cameraTurn;
    if (!turn || turn->part < 0) return;
    std::optional<Vec3> eye;
    if (sight) {
        eye = sight->Eye();
    } else if (const Camera* camera = Camera::FindMain()) {
        eye = camera->Position();
    }
    if (eye) _playback->turn.Apply(*turn, _playback->parts[turn->part], Object(), *eye);
}

void Animator::RequireState(std::string_view state) const {
    if (!HasState(state)) throw std::invalid_argument("The animator has no state " + std::string(state));
}

}  // namespace engine
