#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine::Desktop {

/// Libraries that the game opens when it first needs them rather than at start, because they bring many of their own
/// and most runs never use them. Files that are got stay open for good; files that are held close once nothing holds
/// them.
class LateFiles {
public:
    /// `loss` says what the game cannot do without them; it begins the one warning given when they cannot be loaded.
    LateFiles(std::string loss, std::vector<std::string> files);

    /// Opens the files in order; false, with the warning, if one of them cannot be opened.
    bool Open();
    /// Closes them in the opposite order, so that what they brought with them can leave memory.
    void Close();
    /// Points `call` at the function of that name in the first file that has it; false, with the warning, if none
    /// has it. After `Open` only.
    template <class Call>
    bool Find(Call& call, const char* name) {
        call = reinterpret_cast<Call>(Symbol(name));
        return call != nullptr;
    }

    /// For tests: while on, no library opens, as on a machine that has none of them. Every loader tries again after a
    /// change.
    static void Refuse(bool refused);

protected:
    /// Counts the changes of `Refuse`.
    static int Trial();

private:
    void* Symbol(const char* name);

    std::string loss;
    std::vector<std::string> files;
    std::vector<void*> libraries;
};

/// One term of a binding function's chain of finds: `true CALLS(TESSK_LATE_FIND)`, with `files` and `calls` in scope.
#define TESSK_LATE_FIND(name) &&files.Find(calls.name, #name)

/// The calls of late libraries, found by a function that fills a set of them with `LateFiles::Find` and readies the
/// library. Safe on any thread.
template <class Calls>
class LateLibrary : public LateFiles {
public:
    using Bind = bool (*)(LateFiles& files, Calls& calls);

    LateLibrary(std::string loss, std::vector<std::string> files, Bind bind)
        : LateFiles(std::move(loss), std::move(files)), bind(bind) {}

    /// The calls, loaded on first use and again after `Refuse` has changed; null if a file or a call is missing.
    const Calls* Get() {
        const std::scoped_lock lock(guard);
        return Current();
    }

    /// The calls, kept loaded for as long as the pointer or a copy of it lives. Once the last goes, the files are
    /// closed and what they brought leaves memory; the next hold loads them again. Null if a file or a call is
    /// missing. For a library that is only held, never got.
    std::shared_ptr<const Calls> Hold() {
        const std::scoped_lock lock(guard);
        const Calls* calls = Current();
        if (!calls) {
            return nullptr;
        }
        ++holders;
        return std::shared_ptr<const Calls>(calls, [this](const Calls*) { LetGo(); });
    }

    /// The calls last loaded, whatever `Get` now answers: what a library made is freed by the calls that made it.
    const Calls& Latest() {
        const std::scoped_lock lock(guard);
        return *latest;
    }

private:
    const Calls* Current() {
        if (loadedAt != Trial()) {
            loadedAt = Trial();
            loaded = Load();
        }
        return loaded;
    }

    void LetGo() {
        const std::scoped_lock lock(guard);
        if (--holders == 0 && loaded) {
            Close();
            loaded = nullptr;
            loadedAt = -1;
        }
    }

    const Calls* Load() {
        Calls calls;
        if (!Open() || !bind(*this, calls)) {
            return nullptr;
        }
        return latest = &sets.emplace_back(calls);
    }

    Bind bind;
    std::mutex guard;
    int loadedAt = -1;
    const Calls* loaded = nullptr;
    const Calls* latest = nullptr;
    int holders = 0;
    /// Sets that a test has made stale stay valid for whoever still holds them.
    std::deque<Calls> sets;
};

}  // namespace Engine::Desktop
