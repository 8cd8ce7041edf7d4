#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Every `T` that is now active and enabled, for the renderer to read. Reached as `Shared<DrawList<T>>()`.
template <class T>
struct DrawList {
    std::vector<T*> members;
};

/// Base of a component that is drawn while it is active and enabled. It costs nothing per frame without a window.
template <class T>
class Drawable : public Component {
protected:
    void OnEnabled() override {
        std::vector<T*>& members = Shared<DrawList<T>>().members;
        _place = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void OnDisabled() override {
        std::vector<T*>& members = Shared<DrawList<T>>().members;
        static_cast<Drawable*>(members.back())->_place = _place;
        members[_place] = members.back();
        members.pop_back();
    }

private:
    friend T;  // Only `T` itself derives from `Drawable<T>`.
    Drawable() = default;

    int Rank() const override { return rank::kEngine; }

    std::size_t _place = 0;
};

}  // namespace engine
