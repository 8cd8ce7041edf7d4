/*
 * Keeps a tree of objects in which state flows down from parent to child: the pose, whether an
 * object is active and whether it is doomed. World poses are computed lazily: a change only marks
 * the subtree as moved, and the next read rebuilds the matrix, parents first. Destroy and
 * SetActive settle the flags of the whole subtree before they call the World.
 */
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Below this a parent has shrunk to nothing, and no local pose could undo that.
constexpr float kSmallestScale = 1e-6f;

// One flat axis is enough, since dividing by it would blow up. The sign is ignored, so a mirrored
// scale of -1 passes.
bool IsCollapsed(Vec3 scale) {
    return glm::any(glm::lessThan(glm::abs(scale), Vec3(kSmallestScale)));
}

GameObject& Build(const Prefab& prefab, GameObject& object) {
    try {
        Engine::Current().World().Assemble([&] { prefab(object); });
    } catch (...) {
        // Takes the half-built object out of the tree along with whatever the prefab had already
        // put on it.
        object.Destroy();
        throw;
    }
    return object;
}

GameObject& NewInstance(GameObject* parent) {
    return (parent ? *parent : Shared<Scenes>().ActiveRoot()).AddChild("instance");
}

}  // namespace

GameObject& Instantiate(const Prefab& prefab, GameObject* parent, Vec3 position, Quat rotation) {
    GameObject& object = NewInstance(parent);
    // Placed before the build, so that the prefab and its components already find the final pose.
    object.SetPositionAndRotation(position, rotation);
    return Build(prefab, object);
}

GameObject& Instantiate(const Prefab& prefab, GameObject* parent) {
    return Build(prefab, NewInstance(parent));
}

GameObject::GameObject(std::string name, GameObject* parent) : _name(std::move(name)), _parent(parent) {
    if (!parent) return;
    _layer = parent->_layer;
    _active = parent->_active;
    // A child born under a doomed parent is doomed too, but through the parent: its own
    // _doomedSelf stays false.
    _doomed = parent->_doomed;
}

GameObject::~GameObject() {
    // Handles must read as none before the children and components go, since their destructors
    // could still look this object up. The base destructor ends the life again, which changes
    // nothing.
    EndLife();
    for (GameObject* child : _children) delete child;
    for (Component* component : _components) delete component;
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("No such layer");
    _layer = layer;
    for (GameObject* child : _children) child->SetLayer(layer);
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    GameObject& child = *_children.emplace_back(new GameObject(std::move(name), this));
    child._local = {localPosition, localRotation};
    return child;
}

GameObject& GameObject::SceneRoot() {
    return _parent ? _parent->SceneRoot() : *this;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    // Breadth first, which is what makes the match the nearest one. The loop goes by index because
    // the insert may reallocate the queue.
    std::vector<GameObject*> queue = _children;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        GameObject* candidate = queue[next];
        if (candidate->_name == name) return candidate;
        queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
    }
    return nullptr;
}

GameObject& GameObject::Child(std::string_view name) const {
    if (GameObject* found = FindChild(name)) return *found;
    throw std::logic_error(fmt::format("{} has no child named \"{}\"", Path(), name));
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (!parent) parent = &SceneRoot();
    if (parent == _parent) return;
    // A root cannot be moved at all, and going under itself or a descendant would close the tree
    // into a loop.
    if (!_parent || parent->IsUnder(*this)) throw std::logic_error(Path() + " cannot go under " + parent->Path());

    // Read while the old parent is still in place, because all three are derived from it.
    const Pose world{Position(), Rotation(), WorldScale()};
    RemoveFirst(_parent->_children, this);
    _parent = parent;
    parent->_children.push_back(this);
    // The cached pose belongs to the old parent. The local setters below mark nothing when their
    // value happens to stay equal, so it has to be done here.
    MarkMoved();
    if (keepWorldPose) {
        SetPositionAndRotation(world.position, world.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Under a collapsed
        // parent the local scale is left as it was.
        if (const Vec3 above = parent->WorldScale(); !IsCollapsed(above)) SetLocalScale(world.scale / above);
    }
    // Doom is worked out afresh: moving under a doomed parent dooms this object, and moving out
    // clears it unless Destroy was called on the object itself.
    SpreadDoom();
    RefreshActive();
}

int GameObject::SiblingIndex() const {
    return _parent ? IndexOf(_parent->_children, this) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<GameObject*>& siblings = _parent->_children;
    RemoveFirst(siblings, this);
    // The index counts without this object, which is already out: moving A to 2 in A, B, C gives
    // B, C, A, and any larger index ends there too.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void GameObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void GameObject::Destroy() {
    // Queues the object once, however often it is called. An object doomed only through its parent
    // still gets its own entry.
    if (std::exchange(_doomedSelf, true)) return;
    SpreadDoom();
    Engine::Current().World().QueueDestruction(*this);
}

void GameObject::DestroyAfter(float seconds) {
    // The timer has an object of its own, so that killing this one's tweens does not spare it.
    GameObject& timer = AddChild("fuse");
    Tween::DelayedCall(timer, seconds, [this] { Destroy(); });
}

void GameObject::SetLocalPose(const Pose& pose) {
    _local = pose;
    MarkMoved();
}

void GameObject::SetLocalPosition(Vec3 position) {
    // Setting an equal value marks nothing, so PoseVersion stands still for the object and all
    // below it.
    if (std::exchange(_local.position, position) != position) MarkMoved();
}

void GameObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_local.rotation, rotation) != rotation) MarkMoved();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_local.scale, scale) != scale) MarkMoved();
}

Vec3 GameObject::Position() const {
    return Vec3(WorldMatrix()[3]);
}

Quat GameObject::Rotation() const {
    if (_moved) RefreshWorldPose();
    return _worldRotation;
}

Vec3 GameObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _local.scale : _local.scale;
}

Vec3 GameObject::Forward() const {
    return Rotation() * kForward;
}

Vec3 GameObject::Right() const {
    return Rotation() * kRight;
}

Vec3 GameObject::Up() const {
    return Rotation() * kUp;
}

void GameObject::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    // No local position could reach the point under a collapsed parent, so the object stays where
    // it is.
    if (!IsCollapsed(_parent->WorldScale())) SetLocalPosition(_parent->ToLocal(position));
}

void GameObject::SetRotation(Quat rotation) {
    // The world rotation is parent * local, so local is the parent's inverse times the world one;
    // for a unit quaternion the conjugate is that inverse. Normalizing keeps rounding errors from
    // building up over repeated calls.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void GameObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void GameObject::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != kZero) SetRotation(LookRotation(direction));
}

const Mat4& GameObject::WorldMatrix() const {
    if (_moved) RefreshWorldPose();
    return _worldMatrix;
}

Vec3 GameObject::ToWorld(Vec3 localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

Vec3 GameObject::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // The determinant is roughly the product of the three scales. A scale of 1e-6 on each axis,
    // the least that SetPosition accepts, gives 1e-18 and still passes; a truly flat matrix has no
    // inverse and yields zero.
    if (std::abs(glm::determinant(axes)) < 1e-30f) return kZero;
    return glm::inverse(axes) * (worldPoint - Position());
}

std::uint32_t GameObject::PoseVersion() const {
    // A pending move is counted only on refresh, so it must happen before the version is read.
    // Several moves between two reads count as one.
    if (_moved) RefreshWorldPose();
    return _poseVersion;
}

void GameObject::Deliver(Contact contact, Collider& other) {
    // By index: a callback may add components.
    for (std::size_t i = 0; i < _components.size() && _active && !_doomed; ++i) {
        Component& component = *_components[i];
        // Skips components that are still waiting for their assembly to finish. The loop condition
        // rechecks the object itself each round, as a callback may deactivate or destroy it.
        if (!component._created || component._doomed) continue;
        Guarded([&] {
            switch (contact) {
                case Contact::TriggerEnter: return component.OnTriggerEnter(other);
                case Contact::TriggerStay: return component.OnTriggerStay(other);
                case Contact::TriggerExit: return component.OnTriggerExit(other);
                case Contact::CollisionEnter: return component.OnCollisionEnter(other);
            }
        });
    }
}

Component& GameObject::Attach(Component* component) {
    _components.push_back(component);
    component->_object = this;
    // The component needs its object and its place in the list first, because outside an assembly
    // it is created at once.
    Engine::Current().World().Adopt(*component);
    return *component;
}

// The visitor must not add components or children: that could invalidate the iterators of these
// loops.
void GameObject::ForEachComponentBelow(const std::function<void(Component*)>& visit) const {
    for (Component* component : _components) visit(component);
    for (GameObject* child : _children) child->ForEachComponentBelow(visit);
}

void GameObject::RefreshActive() {
    std::vector<Component*> changed;
    // Collects first and notifies afterwards, so that components find the flags of the whole
    // subtree settled. Whatever changed now has the same state as this object.
    SpreadActive(changed);
    if (changed.empty()) return;
    if (!_active) {
        for (Component* component : changed) component->StopAllRoutines();
    }
    Engine::Current().World().Reconcile(std::move(changed));
}

void GameObject::SpreadActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // Objects below depend on this flag and their own, so an unchanged result ends the walk. A
    // child switched off by itself stays off when its parent is switched on, and its subtree is
    // skipped.
    if (std::exchange(_active, active) == active) return;
    changed.insert(changed.end(), _components.begin(), _components.end());
    for (GameObject* child : _children) child->SpreadActive(changed);
}

void GameObject::SpreadDoom() {
    const bool doomed = _doomedSelf || (_parent && _parent->_doomed);
    if (std::exchange(_doomed, doomed) == doomed) return;
    for (GameObject* child : _children) child->SpreadDoom();
}

void GameObject::MarkMoved() {
    // Everything under an object that is already marked is marked too.
    if (std::exchange(_moved, true)) return;
    for (GameObject* child : _children) child->MarkMoved();
}

void GameObject::RefreshWorldPose() const {
    _worldMatrix = _parent ? _parent->WorldMatrix() * _local.Matrix() : _local.Matrix();
    // The parent's rotation can be read directly only because WorldMatrix() above has just
    // refreshed it; swapping the two lines would read a stale one.
    _worldRotation = _parent ? _parent->_worldRotation * _local.rotation : _local.rotation;
    _moved = false;
    ++_poseVersion;
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
