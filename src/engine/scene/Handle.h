#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// A shared note of whether one object still exists. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _note(other._note) {
        if (_note) ++_note->readers;
    }
    Lifetime(Lifetime&& other) noexcept : _note(std::exchange(other._note, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_note, other._note);
        return *this;
    }
    ~Lifetime() {
        if (_note) Release();
    }

    bool IsAlive() const { return _note && _note->alive; }
    /// Unlike "not alive", false for a lifetime that never belonged to an object.
    bool HasEnded() const { return _note && !_note->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct Note {
        int readers = 1;
        bool alive = true;
    };

    void Release();

    Note* _note = nullptr;
};

/// Base of everything that a `Handle` can watch.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const Lifetime& Life() const { return _life; }

protected:
    /// Makes every handle read as none, ahead of the destructor.
    void EndLife();

private:
    Lifetime _life;
};

/// The lifetime of whatever `target` is or is part of; an empty one if that is not tracked.
template <class T>
Lifetime LifeOf(const T* target) {
    const Tracked* tracked = nullptr;
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        tracked = target;
    } else if constexpr (std::is_polymorphic_v<T>) {
        tracked = dynamic_cast<const Tracked*>(target);
    }
    return tracked ? tracked->Life() : Lifetime();
}

[[noreturn]] void ThrowDeadHandle();

/// A weak reference to an object, a component, or an interface that a component implements. It reads as none once
/// its target is destroyed, and throws if used then. `T` may be incomplete wherever the handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(LifeOf(target)) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowDeadHandle();
        return _target;
    }

    /// The same target as another of its types, or none.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& Life() const { return _life; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace engine
