/*
 * Turns the whole game into JSON and back, and checks what comes in. FillFromJson reads over the
 * present values, then takes out a level or item count beyond the limits, whether or not the parse
 * succeeded, and reports either problem as a JsonError.
 */
#include "core/save/SavedState.h"

#include "core/json/JsonBinding.h"
#include "platform/WallClock.h"

namespace core {
namespace {

using platform::JsonLayout;

// Far beyond any honest save. Each of these makes the game build that many things.
constexpr int kMaxLevel = 1000;
constexpr int kMaxCarriedItems = 10'000;
constexpr int kMaxPiledItems = 1'000'000;

std::string ToJson(const SavedState& state, JsonLayout layout) {
    return platform::JsonSlot::Write(layout, [&](platform::JsonSlot root) { json::Write(root, state); });
}

bool DropAbsurdCounts(LevelData& ranch) {
    const auto isAbsurd = [](const auto& item) { return item.second > kMaxCarriedItems; };
    bool carried = ranch.PlayerBackpack.RemoveIf(isAbsurd);
    // `|=` does not short-circuit, so the loads of later workers are still cleaned after something
    // was found.
    for (auto& [worker, load] : ranch.WorkerBackpacks) carried |= load.RemoveIf(isAbsurd);
    const bool piled = ranch.WareHouses.RemoveIf([](const auto& pile) { return pile.second > kMaxPiledItems; });
    return carried || piled;
}

/// Takes out the values that would crash the game or exhaust its memory, and says whether there were any.
bool DropAbsurdValues(SavedState& state) {
    // 1000 passes, while 1001 and -1 become 0. RecordAt throws for a negative index and builds
    // every record up to a large one.
    bool found = state.level < 0 || state.level > kMaxLevel;
    if (found) state.level = 0;
    found |= DropAbsurdCounts(state.grindLevel);
    for (const auto& ranch : state.levelData) found |= DropAbsurdCounts(*ranch);
    return found;
}

}  // namespace

double UnixSecondsNow() {
    return double(Shared<platform::WallClock>().UtcNow().UnixSeconds());
}

std::string YesterdayText() {
    return (Shared<platform::WallClock>().Today() - std::chrono::days(1)).DateText();
}

std::string SavedState::ToCompactJson() const {
    return ToJson(*this, JsonLayout::Compact);
}

std::string SavedState::ToIndentedJson() const {
    return ToJson(*this, JsonLayout::Indented);
}

void SavedState::FillFromJson(std::string_view text) {
    try {
        json::ReadValue(platform::JsonValue::Parse(text), *this);
    } catch (const platform::JsonError&) {
        // Values read before the error stay in the state, and LoadFromBase64 lets the game go on
        // with them, so they need the same check.
        DropAbsurdValues(*this);
        throw;
    }
    if (DropAbsurdValues(*this)) throw platform::JsonError("a level or a count is out of range");
}

}  // namespace core
