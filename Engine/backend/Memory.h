// How the process hands memory back to the system.
#pragma once

namespace engine {

// Gives each large block, such as a decoded picture or a texture of the software renderer, pages of its own,
// which go back to the system as soon as it is freed. Otherwise the allocator adapts to the first large
// blocks freed and takes later ones from the heap, where what they leave free stays with the process.
void give_large_blocks_their_own_pages();

}  // namespace engine
