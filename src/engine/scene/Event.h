#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

using Action = std::function<void()>;

/// What all events share, whatever they carry: the ordered list of who listens.
class EventBase {
public:
    bool HasHandlers() const { return _handlers && !_handlers->empty(); }
    /// Removes every handler of `target`, lambdas included.
    template <class T>
    void UnsubscribeAll(const T* target) {
        RemoveTarget(Identity(target));
    }
    void Clear() { _handlers.reset(); }

protected:
    using Operation = std::array<char, 2 * sizeof(void*)>;
    struct Handler {
        const void* target;
        Lifetime life;
        Operation operation;
        std::shared_ptr<const void> callable;
    };
    using Handlers = std::vector<Handler>;

    template <class T>
    static const void* Identity(const T* target) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(target);
        return target;
    }

    /// The bytes of a member function pointer; all zero for a lambda, which has no identity.
    template <class F>
    static Operation OperationOf(const F& handler) {
        Operation bytes{};
        if constexpr (std::is_member_function_pointer_v<F>) std::memcpy(bytes.data(), &handler, sizeof handler);
        return bytes;
    }

    void Append(Handler handler);
    void RemoveLast(const void* target, const Operation& operation);
    void RemoveTarget(const void* target);

    /// Replaced, never edited, so that a raise under way keeps the list it began with.
    std::shared_ptr<const Handlers> _handlers;
};

/// A notification that others subscribe to. A raise calls the handlers that were there when it began, in order of
/// subscription; handlers may raise, subscribe and unsubscribe. A destroyed target is never called, so a component
/// need not unsubscribe on its way out.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a method of `target`, or a lambda that lives as long as `target`. It takes the event's values,
    /// or none of them.
    template <class T, class F>
    void Subscribe(T* target, F handler) {
        Append({Identity(target), LifeOf(target), OperationOf(handler), std::make_shared<Call>(Bind(target, handler))});
    }

    /// Removes the latest subscription of this method on this target, if there is one.
    template <class T, class F>
    requires std::is_member_function_pointer_v<F>
    void Unsubscribe(T* target, F method) { RemoveLast(Identity(target), OperationOf(method)); }

    /// A handler's exception ends the raise and reaches the caller.
    void Invoke(Args... args) const {
        ForEachHandler([&](const Call& call) { call(args...); });
    }

protected:
    using Call = std::function<void(Args...)>;

    template <class Visitor>
    void ForEachHandler(Visitor visit) const {
        const std::shared_ptr<const Handlers> snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.life.HasEnded()) visit(*static_cast<const Call*>(handler.callable.get()));
        }
    }

private:
    template <class T, class F>
    static Call Bind([[maybe_unused]] T* target, F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, T*, Args...>) {
                return [=](Args... args) { (target->*handler)(args...); };
            } else {
                return [=](Args...) { (target->*handler)(); };
            }
        } else if constexpr (std::is_invocable_v<F, Args...>) {
            return handler;
        } else {
            return [=](Args...) mutable { handler(); };
        }
    }
};

}  // namespace engine
