#pragma once

#include <optional>

// Where the player stands in the campaign, as the map sees it. Levels go by their index; the grind level's is
// `SaveFile::kGrindLevelIndex`.
namespace meta::campaign {

/// The level that finishing the one before has opened, until it is entered. None when that ranch is not built.
std::optional<int> WaitingLevel();
/// The player has finished the last ranch that is built, short of the campaign's end.
bool NextLevelIsUnbuilt();
/// Built, and either reached before or waiting.
bool IsOpen(int index);

}  // namespace meta::campaign
