/*
 * Carries HTTP requests over libcurl, which it binds at run time instead of linking. Start loads
 * the library, makes the shared multi handle once and adds a Transfer for the request; Poll then
 * moves every transfer forward and retires those that are finished. Between the two, libcurl calls
 * back into the Transfer with the bytes of the reply, which gather there until Finish hands them
 * to the request. A Transfer holds its request only weakly, so a caller cancels by letting go of
 * it.
 */
#include "engine/desktop/CurlTransport.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>

#include "engine/desktop/Handle.h"
#include "engine/desktop/LateLibrary.h"
#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

// The one list of libcurl functions in use: a name added here gets both its pointer in Curl and
// its lookup in Bind, so the two cannot drift apart.
#define TESSK_CURL_CALLS(CALL)     \
    CALL(curl_global_init)         \
    CALL(curl_free)                \
    CALL(curl_easy_init)           \
    CALL(curl_easy_cleanup)        \
    CALL(curl_easy_escape)         \
    CALL(curl_easy_getinfo)        \
    CALL(curl_easy_setopt)         \
    CALL(curl_easy_strerror)       \
    CALL(curl_multi_init)          \
    CALL(curl_multi_cleanup)       \
    CALL(curl_multi_add_handle)    \
    CALL(curl_multi_remove_handle) \
    CALL(curl_multi_perform)       \
    CALL(curl_multi_poll)          \
    CALL(curl_multi_info_read)

/// libcurl, loaded with the first request: it brings some twenty libraries of its own, which an offline game would
/// otherwise load at every start.
struct Curl {
#define TESSK_CURL_POINTER(name) decltype(&::name) name = nullptr;
    TESSK_CURL_CALLS(TESSK_CURL_POINTER)
#undef TESSK_CURL_POINTER
};

bool Bind(LateFiles& files, Curl& calls) {
    // The list has no separators, so each expansion brings its own operator, and the leading true
    // gives the first one its left operand.
    if (!(true TESSK_CURL_CALLS(TESSK_LATE_FIND))) {
        return false;
    }
    // libcurl wants its global setup done before its other functions are used, so it belongs to
    // the loading.
    calls.curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
}

LateLibrary<Curl>& Library() {
    static LateLibrary<Curl> library("Nothing can be fetched from the network", {"libcurl.so.4"}, Bind);
    return library;
}

/// Null, with a note in the log, if it cannot be loaded.
const Curl* LoadCurl() {
    return Library().Get();
}

/// What made a handle frees it.
const Curl& Loaded() {
    // Relies on an earlier successful LoadCurl. Start makes no Transfer without a multi handle, so
    // whatever reaches this has a loaded library behind it.
    return Library().Latest();
}

// Handle takes its deleter as a template argument, which must be known at compile time; the loaded
// pointers are not, so these functions stand in between.
void FreeText(char* text) {
    Loaded().curl_free(text);
}
void CleanUpEasy(CURL* easy) {
    Loaded().curl_easy_cleanup(easy);
}
void CleanUpMulti(CURLM* multi) {
    Loaded().curl_multi_cleanup(multi);
}

// Given for the address and for redirects alike, so that a redirect cannot lead to another scheme.
constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr long ConnectSeconds = 15;

std::string Escape(const std::string& text) {
    const Handle<char, FreeText> escaped(
        Loaded().curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::string Encode(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // The separator depends on what is already written: q = "a b" and then n = "1" give
        // q=a%20b&n=1. Escaping both sides keeps an & or = inside a value from being read as part
        // of the form.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return body;
}

/// One request in flight.
class Transfer {
public:
    Transfer(CURLM* multi, const std::shared_ptr<HttpRequest>& request, size_t limit)
        : multi(multi), request(request), limit(limit) {
        Set(CURLOPT_URL, request->url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request->limits.deadline.count()));
        // Together with the next option: a transfer that stays below this rate for the whole
        // window is given up, even if its deadline is still far off.
        Set(CURLOPT_LOW_SPEED_LIMIT, request->limits.slowestRate);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request->limits.window.count()));
        // Keeps libcurl from using signals for its timeouts, which would not go well with other
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // A reply that announces more than the limit is refused before any of it is read.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request->form) {
            // The encoded form is a temporary that dies with this statement, so libcurl has to
            // copy it; the plain option would keep only the pointer. Setting it also makes the
            // request a POST.
            Set(CURLOPT_COPYPOSTFIELDS, Encode(*request->form).c_str());
        }
        // This only hands the transfer over; it moves when Poll drives the multi handle.
        Loaded().curl_multi_add_handle(multi, easy.get());
    }
    // Runs before the members are destroyed, so the easy handle leaves the multi handle before it
    // is cleaned up.
    ~Transfer() { Loaded().curl_multi_remove_handle(multi, easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Uses(const CURL* handle) const { return easy.get() == handle; }
    bool Cancelled() const { return request.expired(); }

    void Finish(CURLcode result) {
        // Does nothing if the request is gone. An HTTP error status is still CURLE_OK to libcurl,
        // so such a reply keeps its status and body beside the error text, while a failed transfer
        // reports status 0 and drops what had arrived.
        if (const auto target = request.lock()) {
            target->status = result == CURLE_OK ? Status() : 0;
            target->error = Error(result);
            target->body = result == CURLE_OK ? std::move(body) : std::string();
            target->progress = 1;
            target->done = true;
        }
    }

private:
    // curl_easy_setopt is variadic and converts nothing: each value must already have the type
    // that its option reads, hence the 1L and the casts at the calls.
    template <class Value>
    void Set(CURLoption option, Value value) {
        Loaded().curl_easy_setopt(easy.get(), option, value);
    }

    // The unnamed parameter is the element size, which libcurl always gives as 1. Returning less
    // than count makes it abort with CURLE_WRITE_ERROR.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        return static_cast<Transfer*>(self)->Append({bytes, count}) ? count : 0;
    }

    bool Append(std::string_view bytes) {
        const auto target = request.lock();
        // Catches replies that announced no length or a wrong one. With a limit of 100 and 90
        // bytes held, 10 more still fit and 20 are refused.
        if (!target || body.size() + bytes.size() > limit) {
            return false;
        }
        body.append(bytes);
        curl_off_t total = 0;
        Loaded().curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The length is -1 when the server did not announce it, and progress then stays put until
        // Finish. Otherwise 512 bytes of 2048 make 0.25.
        if (total > 0) {
            target->progress = std::min(1.f, static_cast<float>(body.size()) / static_cast<float>(total));
        }
        return true;
    }

    std::string Error(CURLcode result) const {
        // Append's refusal arrives as the first code, an announced length above the limit as the
        // second. Append also refuses when the request has expired, but then Finish has nobody to
        // tell.
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
            return fmt::format("the reply is larger than {} bytes", limit);
        }
        if (result != CURLE_OK) {
            return Loaded().curl_easy_strerror(result);
        }
        return Status() >= FirstErrorStatus ? fmt::format("HTTP status {}", Status()) : "";
    }

    int Status() const {
        long status = 0;
        Loaded().curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    CURLM* multi;
    Handle<CURL, CleanUpEasy> easy{Loaded().curl_easy_init()};
    std::weak_ptr<HttpRequest> request;
    size_t limit;
    std::string body;
};

class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(size_t replyLimit) : replyLimit(replyLimit) {}

    void Start(const std::shared_ptr<HttpRequest>& request) override {
        // An offline game never pays for loading the library.
        if (!multi && LoadCurl()) {
            multi.reset(LoadCurl()->curl_multi_init());
        }
        // The request is completed on the spot, so its owner sees an ordinary failure. With multi
        // still null, the next Start tries again.
        if (!multi) {
            request->error = "the network library cannot be loaded";
            request->progress = 1;
            request->done = true;
            return;
        }
        transfers.emplace_back(multi.get(), request, replyLimit);
    }

    void Poll(int milliseconds) override {
        // Cancelled transfers leave first; their destructors detach them, so no more work is done
        // for them.
        transfers.remove_if([](const Transfer& transfer) { return transfer.Cancelled(); });
        if (transfers.empty()) {
            return;
        }
        int count = 0;
        const Curl& curl = Loaded();
        // Sleeps until a socket is ready or the time is up. With no transfers the return above
        // skips this wait.
        curl.curl_multi_poll(multi.get(), nullptr, 0, milliseconds, nullptr);
        curl.curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl.curl_multi_info_read(multi.get(), &count)) {
            const auto finished =
                std::ranges::find_if(transfers, [&](const Transfer& each) { return each.Uses(message->easy_handle); });
            // The message may not outlive the removal of its handle, so its result is read before
            // erase destroys the transfer. The search finds a match because each handle joins and
            // leaves the multi handle with its Transfer.
            finished->Finish(message->data.result);
            transfers.erase(finished);
        }
    }

private:
    size_t replyLimit;
    Handle<CURLM, CleanUpMulti> multi;
    // A list, because libcurl holds a pointer to each Transfer, which therefore must not move.
    // Declared after multi so that the transfers are destroyed first, while they can still detach
    // from it.
    std::list<Transfer> transfers;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport(size_t replyLimit) {
    return std::make_unique<CurlTransport>(replyLimit);
}

}  // namespace Engine::Desktop
