/*
 * Passes a stream from a worker thread to the reading thread through a queue. The worker runs
 * Unpack, whose job feeds Put; Read lets its caller pull with Next and then has Finish wait for
 * the end. The queue, the flags and the fault are shared under one lock.
 */
#include "rules/content/ContentUnpacker.h"

ContentUnpacker::ContentUnpacker(std::string_view fileBytes)
    : ContentUnpacker([fileBytes](const ContentFile::Pieces& take) { ContentFile::Unpack(fileBytes, take); }) {}

ContentUnpacker::ContentUnpacker(Job job) : worker([this, job = std::move(job)] { Unpack(job); }) {}

// The guard is released before the members are destroyed, so the worker can still take the lock in
// Put, see the flag and end; its own destructor then joins it.
ContentUnpacker::~ContentUnpacker() {
    const std::scoped_lock guard(lock);
    abandoned = true;
}

void ContentUnpacker::Read(const Reader& read) {
    try {
        read([this](std::string& stream) { return Next(stream); });
    } catch (...) {
        // Throws the unpacking fault if there is one; otherwise the reader's own exception goes on
        // below.
        Finish();
        throw;
    }
    Finish();
}

void ContentUnpacker::Unpack(const Job& job) {
    std::exception_ptr failure;
    try {
        job([this](std::string_view piece) { return Put(piece); });
    } catch (...) {
        failure = std::current_exception();
    }
    const std::scoped_lock guard(lock);
    ended = true;
    fault = failure;
    arrived.notify_all();
}

bool ContentUnpacker::Put(std::string_view piece) {
    const std::scoped_lock guard(lock);
    if (!discarding) {
        pieces.emplace_back(piece);
        arrived.notify_one();
    }
    return !abandoned;
}

bool ContentUnpacker::Next(std::string& stream) {
    std::unique_lock guard(lock);
    arrived.wait(guard, [this] { return !pieces.empty() || ended; });
    // Queued pieces go out before the fault or the end is reported.
    if (pieces.empty()) {
        if (fault) {
            std::rethrow_exception(fault);
        }
        return false;
    }
    stream += pieces.front();
    pieces.pop_front();
    return true;
}

void ContentUnpacker::Finish() {
    std::unique_lock guard(lock);
    // From here on Put drops pieces but does not ask the job to stop, so a fault late in the file
    // is still found.
    discarding = true;
    pieces.clear();
    arrived.wait(guard, [this] { return ended; });
    if (fault) {
        std::rethrow_exception(fault);
    }
}
