#pragma once

// How the process takes memory from the system.
namespace ProcessMemory {

// Gives every block of 4 MiB and up (a decoded photo, an HD frame) a mapping
// of its own that goes back to the system when it is freed. By default glibc
// raises that threshold after the first large free, up to 32 MiB, and then
// keeps photo-sized blocks in its per-thread arenas beside the frames, where
// the holes they leave stay: over a project of hundreds of photos the process
// grew by half again of what a small project needs. DVD frames (1.3 MiB)
// stay below the threshold and are reused from the arenas; a lower one would
// map and unmap every frame (a quarter more time for an album). Called first
// thing in main(), before any thread starts.
void ReturnLargeBlocksToTheSystem();

} // namespace ProcessMemory
