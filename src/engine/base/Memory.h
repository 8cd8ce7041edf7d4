#pragma once

namespace engine {

/// Hands the pages of the heap that nothing uses back to the system. Freed memory otherwise stays with the process
/// in pieces between what is still in use, and counts as its own although nothing can use it but later allocations.
void ReturnFreeMemory();

}  // namespace engine
