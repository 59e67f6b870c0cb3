#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// The wrapping of a content file: the record stream is compressed with BZip2, then enciphered with DES-CBC under the
/// build's `TESSK_CONTENT_KEY`. Both directions throw on failure.
namespace ContentFile {

/// `Unpack` stops here: a file of a hundred bytes can stand for gigabytes.
inline constexpr size_t MaxStreamSize = size_t{64} << 20;

std::string Pack(std::string_view recordStream);
std::string Unpack(std::string_view fileBytes);

/// The unpacked stream comes in pieces of at most this many bytes.
inline constexpr size_t PieceSize = 65536;
/// Takes a piece of the stream; false ends the unpacking early, without error.
using Pieces = std::function<bool(std::string_view piece)>;

/// Hands the stream over piece by piece as it is unpacked, so that the pieces can be read while the rest is still
/// being unpacked. A fault throws after the pieces before it were taken.
void Unpack(std::string_view fileBytes, const Pieces& take);

}  // namespace ContentFile
