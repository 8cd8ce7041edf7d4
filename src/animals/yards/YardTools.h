#pragma once

#include "core/Game.h"

// Small steps that yards, troughs and houses share.
namespace animals {

void PopInIfHidden(GameObject& object);
bool IsPlayerMounted();

/// Counts one action for a tutorial step. An empty name stands for none.
void ReportTutorialStep(const std::string& step);

/// The saved record with that `Index`, or none.
template <class Record>
std::shared_ptr<Record> FindByIndex(const std::vector<std::shared_ptr<Record>>& records, int index) {
    for (const auto& record : records) {
        if (record->Index == index) return record;
    }
    return nullptr;
}

}  // namespace animals
