/*
 * Drives the platform layer once a frame and clears it as a whole.
 */
#include "framework/platform/Services.h"

#include "framework/platform/ClientApi.h"
#include "framework/platform/ZarnPlatform.h"
#include "framework/platform/ZarnPlatformBehaviour.h"

namespace Zarn {

void PollServices() {
    ZarnPlatformBehaviour::Poll();
}

void ResetServices() {
    // Cancelled first, so no reply arrives for state that is gone.
    ZarnPlatformBehaviour::CancelWebRequests();
    ZarnPlatform::ResetInstance();
    ZarnPlatformApi::SetPlatform(nullptr);
    ClientApi::Reset();
}

}  // namespace Zarn
