/*
 * Throws away one item per call from a carrier's stack and remembers its kind; when the last
 * collider leaves the trigger, the lid closes and the kinds gathered since are reported.
 */
#include "economy/trash/TrashCan.h"

#include "core/analytics/Analytics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"

namespace economy {

bool TrashCan::MoveToWarehouse(level::IConsumer& consumer) {
    level::BackpackController& stack = consumer.Backpack();
    // Searched from the end of the stack, so ignored items there are passed over rather than
    // blocking those before them.
    const auto unwanted = std::find_if(stack.Items().rbegin(), stack.Items().rend(), [this](const auto& item) {
        return !Contains(_setup.ignoredTypes, item->Type());
    });
    if (unwanted == stack.Items().rend()) return false;

    level::BackpackItem& item = **unwanted;
    const GameObject& mouth = *_setup.dropTr;
    item.Remove(
        stack,
        {.position = mouth.Position(), .rotation = mouth.Rotation(), .destroyAtFinish = true, .scaleDown = true});
    _list.Add(item.Type());
    item.RemoveData();
    stack.RemoveSpaces();
    OnItemAdded.Invoke();
    return true;
}

void TrashCan::OnTriggerEnter(Collider& other) {
    _in.Add(other);
    _setup.animator->SetBool("Open", true);
}

void TrashCan::OnTriggerExit(Collider& other) {
    // Handles whose collider is gone are dropped too, or they would hold the lid open.
    _in.RemoveIf([&other](const Handle<Collider>& visitor) { return !visitor || visitor == &other; });
    if (!_in.empty()) return;
    _setup.animator->SetBool("Open", false);
    for (const ResourceType type : std::exchange(_list, {}))
        Analytics::Design("Trash", "Type", std::string(NameOf(type)));
}

}  // namespace economy
