#pragma once

#include <unistd.h>

/// Ends the test program with SIGALRM unless this is gone within the time: a test of something that could wait for
/// ever fails rather than waits.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds = 30) { alarm(seconds); }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};
