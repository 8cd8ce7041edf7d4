/*
 * Each time the plate reports an upgrade, later ones included, the optional tutorial activator is
 * set off first and the hire then reported to analytics.
 */
#include "units/workers/Hiring.h"

#include "core/analytics/Analytics.h"
#include "level/plates/UpgradePlate.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace units {

void Hiring::OnCreated() {
    _setup.upgradePlate->OnUpgraded.Subscribe(this, &Hiring::OnUpgraded);
}

void Hiring::OnUpgraded() {
    if (_setup.onBuyManualActivator) _setup.onBuyManualActivator->Activate();
    Analytics::Design("Worker_hired", "Type", _setup.reportedType);
}

}  // namespace units
