// How the process hands memory back to the system.
#pragma once

namespace engine {

// Hands the heap's free pages back to the system. It takes some milliseconds, which suits the end of a
// loading step, after which much of what the loading used lies free.
void release_free_memory();

}  // namespace engine
