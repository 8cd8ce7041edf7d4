#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Handle.h"
#include "engine/tweens/Tween.h"

namespace engine {

class Collider;
class Component;
class GameObject;

/// One bit for each of the 32 layers that objects can be on.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask(1) << int(layers)) | ... | 0);
}

enum class Contact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

/// Assembles one thing on the empty object it is given: children, components and their wiring.
using Prefab = std::function<void(GameObject&)>;

/// Builds a prefab at a world pose and then creates its components, all before returning. Without a parent it joins
/// the active scene.
GameObject& Instantiate(const Prefab& prefab, GameObject* parent, Vec3 position, Quat rotation = kNoRotation);
/// The same, at the parent's own origin.
GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

/// A place in the scene's tree. It has a pose, carries components and owns its children.
class GameObject final : public Tracked {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene's root down, for error messages.
    std::string Path() const;

    int Layer() const { return _layer; }
    bool IsIn(LayerMask mask) const { return (mask >> _layer & 1) != 0; }
    /// Also moves everything under it; later children start on their parent's layer.
    void SetLayer(int layer);

    // Components

    /// Adds a component. Inside a prefab or a scene it is created when the whole assembly is done; otherwise at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    /// Lets a prefab write the component's settings in place: `Add<Well>({.winch = winch})`.
    template <class T>
    T& Add(typename T::Setup setup) {
        return static_cast<T&>(Attach(new T(std::move(setup))));
    }

    /// The first component of that class or interface, or none.
    template <class T>
    T* Find() const {
        for (Component* component : _components) {
            if (T* found = As<T>(component)) return found;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    /// Searches this object, then upwards.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }
    /// Searches this object, then depth first, hidden objects too.
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (GameObject* child : _children) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        ForEachComponentBelow([&](Component* component) {
            if (T* found = As<T>(component)) all.push_back(found);
        });
        return all;
    }
    const std::vector<Component*>& Components() const { return _components; }

    // The tree

    GameObject& AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = kNoRotation);
    /// None only for a scene's root.
    GameObject* Parent() const { return _parent; }
    GameObject& SceneRoot();
    const std::vector<GameObject*>& Children() const { return _children; }
    /// The nearest object of that name anywhere below, or none.
    GameObject* FindChild(std::string_view name) const;
    /// Throws when there is none.
    GameObject& Child(std::string_view name) const;
    /// True for the object itself too.
    bool IsUnder(const GameObject& ancestor) const;

    /// Keeps the world pose unless told otherwise. No parent means the root of the object's scene.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped to the siblings there are. The UI draws later siblings on top.
    void SetSiblingIndex(int index);

    // Being there

    /// Active itself and in every parent.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    /// Ends frame calls now, and destroys the object with all under it at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsBeingDestroyed() const { return _doomed; }

    // Pose

    const Pose& LocalPose() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const;
    Quat Rotation() const;
    /// The product of the local scales above; exact unless a rotated child is stretched.
    Vec3 WorldScale() const;
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have, so that systems can skip what stands still.
    std::uint32_t PoseVersion() const;

    // Tweens. Each starts from wherever the object is when the tween begins, and ends with the object.

    Tween MoveTo(Vec3 position, float duration);
    Tween LocalMoveTo(Vec3 position, float duration);
    Tween RotateTo(Quat rotation, float duration);
    Tween LocalRotateTo(Quat rotation, float duration);
    /// Turns about the object's own axes, as far round as asked.
    Tween RotateBy(Vec3 degrees, float duration);
    Tween ScaleTo(Vec3 scale, float duration);
    Tween ScaleTo(float scale, float duration) { return ScaleTo(Vec3(scale), duration); }
    /// Travels in `jumps` arcs that rise `height` above the straight line.
    Tween JumpTo(Vec3 position, float height, int jumps, float duration);
    Tween LocalJumpTo(Vec3 position, float height, int jumps, float duration);
    /// Wobbles about the present pose, `vibrato` times a second and ever less, and ends where it began.
    Tween ShakePosition(Vec3 strength, float duration, int vibrato = 10);
    Tween ShakeRotation(Vec3 degrees, float duration, int vibrato = 10);
    Tween PunchScale(Vec3 amount, float duration, int vibrato = 10);
    void KillTweens() { Tween::KillAll(*this); }

    /// For the physics: tells the components of an active object, disabled ones too, of a contact.
    void Deliver(Contact contact, Collider& other);

private:
    friend class World;
    friend class Component;

    GameObject(std::string name, GameObject* parent);

    /// The component as a `T`, or none. A final class is told by its exact type, which costs a small share of a
    /// search of the class tree; the UI, for one, looks up canvases and groups many times a frame.
    template <class T, class C>
    static T* As(C* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    Component& Attach(Component* component);
    void ForEachComponentBelow(const std::function<void(Component*)>& visit) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void SpreadDoom();
    void MarkMoved();
    void RefreshWorldPose() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    GameObject* _parent;
    std::vector<GameObject*> _children;   ///< Owned.
    std::vector<Component*> _components;  ///< Owned.
    Pose _local;
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = kNoRotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _moved = true;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = true;
    bool _doomedSelf = false;
    bool _doomed = false;
};

}  // namespace engine
