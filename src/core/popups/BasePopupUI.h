#pragma once

#include "core/Game.h"

namespace engine {
class CanvasGroup;
}

namespace core {

/// What every `BasePopupUI` does, whatever its items are.
class PopupWindow : public Component {
public:
    struct Setup {
        Handle<CanvasGroup> canvas;
        float delayToTween = 0.1f;  ///< Before the first item pops.
        float rate = 0.05f;         ///< From one item to the next.
    };

    explicit PopupWindow(Setup setup) : _setup(std::move(setup)) {}

    virtual void Show();
    virtual void Hide();
    bool Hidden() const { return _hidden; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    virtual void OnHidden() {}

private:
    virtual std::vector<GameObject*> ItemObjects() const = 0;

    Tween FadeTo(float alpha);

    Setup _setup;
    Tween _fade;
    Hold _queueHold;
    bool _hidden = true;
};

/// A window that fades in, pops its items one after another, and holds the popup queue while it is open. A subclass
/// keeps `_items`, its widgets of type `T`, in the order they are to pop.
template <class T>
class BasePopupUI : public PopupWindow {
public:
    using PopupWindow::PopupWindow;

protected:
    std::vector<Handle<T>> _items;

private:
    std::vector<GameObject*> ItemObjects() const override {
        std::vector<GameObject*> objects;
        for (const Handle<T>& item : _items) objects.push_back(&item->Object());
        return objects;
    }
};

}  // namespace core
