#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiBatch;
struct UiBrush;

/// Base of every component that takes part in drawing a canvas or in deciding what a touch lands on. A disabled
/// widget takes no part.
class Widget : public Component {
public:
    /// Changes how this object and everything under it is drawn. `area` is the object's rectangle in its own space.
    virtual void Restyle(UiBrush& /*brush*/, const Rect& /*area*/) const {}
    virtual void Draw(UiBatch& /*batch*/, const UiBrush& /*brush*/, const Rect& /*area*/) const {}

    /// Whether a touch inside the object's rectangle stops here.
    virtual bool CatchesTaps() const { return false; }
    /// Whether a touch, inside the object's rectangle or not, may reach this object and those under it.
    virtual bool AdmitsTap(bool /*inside*/) const { return true; }

private:
    int Rank() const override { return rank::kEngine; }
};

}  // namespace engine
