#pragma once

// How the process takes memory from the system.
namespace ProcessMemory {

// Gives every block of a picture's size (1 MiB and up: a video frame, a
// decoded photo) a mapping of its own that goes back to the system when it is
// freed. By default glibc raises that threshold after the first large free,
// up to 32 MiB, and then keeps such blocks in its per-thread arenas, where
// they stay after they are freed: over a project of hundreds of photos the
// process grew by half again of what a small project needs. Called first
// thing in main(), before any thread starts.
void ReturnLargeBlocksToTheSystem();

} // namespace ProcessMemory
