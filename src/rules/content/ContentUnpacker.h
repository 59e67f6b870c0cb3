#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "framework/content/ContentManager.h"
#include "rules/content/ContentFile.h"

/// Unpacks a content file on a thread of its own, so that the record stream can be read piece by piece while the rest
/// is still being deciphered and decompressed.
class ContentUnpacker {
public:
    /// Hands the stream's pieces to `take`, as `ContentFile::Unpack` does.
    using Job = std::function<void(const ContentFile::Pieces& take)>;
    using Reader = std::function<void(const Zarn::ContentManager::MorePieces& more)>;

    /// Starts unpacking the file, whose bytes must outlive the unpacker.
    explicit ContentUnpacker(std::string_view fileBytes);
    explicit ContentUnpacker(Job job);
    /// Stops unpacking at the next piece.
    ~ContentUnpacker();
    ContentUnpacker(const ContentUnpacker&) = delete;
    ContentUnpacker& operator=(const ContentUnpacker&) = delete;

    /// Runs `read` on the pieces as they arrive, then waits for the unpacking to end, leaving unread what `read` did
    /// not take. A fault in unpacking explains any in reading, so it is the one thrown, and one that lies beyond what
    /// was read throws all the same.
    void Read(const Reader& read);

private:
    void Unpack(const Job& job);
    bool Put(std::string_view piece);
    bool Next(std::string& stream);
    void Finish();

    std::mutex lock;
    std::condition_variable arrived;
    std::deque<std::string> pieces;
    bool ended = false;
    bool discarding = false;  ///< Only the verdict is still wanted.
    bool abandoned = false;   ///< Nothing is wanted any more.
    std::exception_ptr fault;
    std::jthread worker;
};
