#pragma once

namespace Zarn {

/// Delivers the platform's answers and the replies to web calls. The frame loop calls it once a frame, after
/// `Engine::Http::Poll`.
void PollServices();

/// Forgets the platform (also one that was set in the desktop's place), the client configuration and the web calls in
/// flight.
void ResetServices();

}  // namespace Zarn
