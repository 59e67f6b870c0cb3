#include "rules/content/ContentFile.h"

// Single DES is there only in the library's older interface: its EVP form needs the legacy provider.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <bzlib.h>
#include <openssl/des.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace ContentFile {
namespace {

constexpr std::string_view Key = TESSK_CONTENT_KEY;
constexpr size_t BlockSize = 8;
static_assert(Key.size() == BlockSize, "TESSK_CONTENT_KEY must be 8 characters");

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

[[noreturn]] void Undecipherable() {
    throw std::runtime_error("the content is damaged, or enciphered with another key");
}

std::string Encipher(std::string_view input) {
    // Triple DES with one key three times is single DES, and needs no legacy provider.
    const std::string tripleKey = std::string(Key).append(Key).append(Key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size() + BlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!cipher || !EVP_EncryptInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(Key)) ||
        !EVP_EncryptUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_EncryptFinal_ex(cipher.get(), out + body, &tail)) {
        Undecipherable();
    }
    output.resize(body + tail);
    return output;
}

/// Single DES, a third of the work that triple DES does for the same result: the file is deciphered as the game
/// starts. Its padding is that of `Encipher`: 1 to 8 bytes, each holding their number.
std::string Decipher(std::string_view input) {
    if (input.empty() || input.size() % BlockSize != 0) {
        Undecipherable();
    }
    DES_cblock key;
    std::memcpy(key, Key.data(), BlockSize);
    DES_key_schedule schedule;
    DES_set_key_unchecked(&key, &schedule);
    DES_cblock chain;
    std::memcpy(chain, Key.data(), BlockSize);
    std::string output(input.size(), '\0');
    DES_ncbc_encrypt(Bytes(input), reinterpret_cast<unsigned char*>(output.data()), static_cast<long>(input.size()),
                     &schedule, &chain, DES_DECRYPT);
    const auto padding = static_cast<unsigned char>(output.back());
    const auto padded = [padding](char byte) { return static_cast<unsigned char>(byte) == padding; };
    if (padding == 0 || padding > BlockSize || !std::all_of(output.end() - padding, output.end(), padded)) {
        Undecipherable();
    }
    output.resize(output.size() - padding);
    return output;
}

std::string Compress(std::string_view input) {
    constexpr int LargestBlocks = 9;
    // The library's own bound: one percent more, and 600 bytes.
    auto size = static_cast<unsigned>(input.size() + input.size() / 100 + 600);
    std::string output(size, '\0');
    std::string source(input);
    if (BZ2_bzBuffToBuffCompress(output.data(), &size, source.data(), static_cast<unsigned>(source.size()),
                                 LargestBlocks, 0, 0) != BZ_OK) {
        throw std::runtime_error("the content cannot be compressed");
    }
    output.resize(size);
    return output;
}

/// Hands each piece over as it is unpacked; false from `take` ends the unpacking early.
void Decompress(std::string input, const Pieces& take) {
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) {
        throw std::runtime_error("the content cannot be decompressed");
    }
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> closer(&stream, BZ2_bzDecompressEnd);
    stream.next_in = input.data();
    stream.avail_in = static_cast<unsigned>(input.size());

    size_t unpacked = 0;
    std::array<char, PieceSize> piece;
    while (true) {
        stream.next_out = piece.data();
        stream.avail_out = piece.size();
        const int status = BZ2_bzDecompress(&stream);
        const size_t size = piece.size() - stream.avail_out;
        unpacked += size;
        if (unpacked > MaxStreamSize) {
            throw std::runtime_error("the content unpacks to more than the limit");
        }
        const bool starved = status == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0;
        if ((status != BZ_OK && status != BZ_STREAM_END) || starved) {
            throw std::runtime_error("the content's compressed data is damaged or cut short");
        }
        if (!take(std::string_view(piece.data(), size)) || status == BZ_STREAM_END) {
            return;
        }
    }
}

}  // namespace

std::string Pack(std::string_view recordStream) {
    return Encipher(Compress(recordStream));
}

std::string Unpack(std::string_view fileBytes) {
    std::string stream;
    Unpack(fileBytes, [&stream](std::string_view piece) {
        stream += piece;
        return true;
    });
    return stream;
}

void Unpack(std::string_view fileBytes, const Pieces& take) {
    Decompress(Decipher(fileBytes), take);
}

}  // namespace ContentFile
