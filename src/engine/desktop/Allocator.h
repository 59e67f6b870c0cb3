#pragma once

namespace Engine::Desktop {

/// Sets the heap up for the game: pictures come and go on several threads, and their memory goes back to the system
/// when they do; what each frame's drawing takes and gives back stays in the heap for the next frame.
void TuneAllocator();

}  // namespace Engine::Desktop
