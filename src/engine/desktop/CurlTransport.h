#pragma once

#include <memory>

#include "engine/services/Http.h"

namespace Engine::Desktop {

inline constexpr size_t DefaultReplyLimit = size_t{64} << 20;

/// The real network: http and https only, with certificates checked and a reply of more than `replyLimit` refused.
std::unique_ptr<HttpTransport> MakeCurlTransport(size_t replyLimit = DefaultReplyLimit);

}  // namespace Engine::Desktop
