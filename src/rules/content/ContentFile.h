#pragma once

#include <string>
#include <string_view>

/// The wrapping of a content file: the record stream is compressed with BZip2, then enciphered with DES-CBC under the
/// build's `TESSK_CONTENT_KEY`. Both directions throw on failure.
namespace ContentFile {

std::string Pack(std::string_view recordStream);
std::string Unpack(std::string_view fileBytes);

}  // namespace ContentFile
