#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {
namespace detail {

std::size_t NewSharedSlot();
void* FindShared(std::size_t slot);
void* StoreShared(std::size_t slot, void* instance, void (*destroy)(void*));
[[noreturn]] void ThrowNotProvided(const std::type_info& type);

template <class T>
std::size_t SharedSlot() {
    static const std::size_t slot = NewSharedSlot();
    return slot;
}

}  // namespace detail

/// Hands the running engine its one `T`, usually the chosen form of an interface. An earlier one is replaced but
/// lives on until the engine ends.
template <class T, class Form>
Form& Provide(std::unique_ptr<Form> instance) {
    Form* form = instance.release();
    detail::StoreShared(detail::SharedSlot<T>(), static_cast<T*>(form), [](void* p) { delete static_cast<T*>(p); });
    return *form;
}

/// The running engine's `T` if it has one yet.
template <class T>
T* FindShared() {
    return static_cast<T*>(detail::FindShared(detail::SharedSlot<T>()));
}

/// The running engine's one `T`: a system, a service, a data asset, a channel or a once-per-process flag. It is made
/// on first use if it can be, outlives every scene, and ends with the engine, the latest made first. Nothing else in
/// the game is global, which is what lets a test start the game twice. Main thread only.
template <class T>
T& Shared() {
    if (T* found = FindShared<T>()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide<T>(std::make_unique<T>());
    } else {
        detail::ThrowNotProvided(typeid(T));
    }
}

}  // namespace engine
