#pragma once

namespace engine {

/// Hands the pages of the heap that nothing uses back to the system. Freed memory otherwise stays with the process
/// in pieces between what is still in use, and counts as its own although nothing can use it but later allocations.
void ReturnFreeMemory();

/// Lets every large block, such as the baked land of a ranch or a list of its vertices as it grows, come straight
/// from the system and go straight back to it once freed. Kept in the heap, such blocks leave holes there that the
/// small pieces of later scenes fill, and a heap so riddled can give little back, which over a campaign of several
/// ranches adds up to more than a ranch needs. Called once, before the game builds anything.
void KeepLargeBlocksApart();

}  // namespace engine
