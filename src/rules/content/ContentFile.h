#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The wrapping of a content file: the record stream is compressed with BZip2, then enciphered with DES-CBC under the
/// build's `TESSK_CONTENT_KEY`. Both directions throw on failure.
namespace ContentFile {

/// `Unpack` stops here: a file of a hundred bytes can stand for gigabytes.
inline constexpr size_t MaxStreamSize = size_t{64} << 20;

std::string Pack(std::string_view recordStream);
std::string Unpack(std::string_view fileBytes);

}  // namespace ContentFile
