#pragma once

#include "core/references/BaseRefSO.h"

namespace level {

/// The HUD's way out of the saddle. It pops in a moment after mounting.
class DismountButton final : public Component {
public:
    struct Setup {
        float delayToShowButton = 1;
    };

    explicit DismountButton(Setup setup) : _setup(setup) {}

    /// Pops it in or down; gates do so as the rider passes them.
    void SetActive(bool shown);
    void OnClick();

private:
    void OnCreated() override;
    void OnMountChanged(bool mounted);

    Setup _setup;
};

using DismountButtonRefSO = BaseRefSO<DismountButton>;
using DismountButtonRefSetter = BaseRefSetter<DismountButton>;

}  // namespace level
