/*
 * Tells web addresses from other text and opens them, completes a link from the page it stands on,
 * and decodes percent escapes. Apart from Open, the functions only work on the text they are
 * given.
 */
#include "engine/services/Address.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

#include "engine/services/Backend.h"
#include "engine/services/Log.h"

namespace Engine::Address {
namespace {

bool BeginsWithScheme(std::string_view address, std::string_view scheme) {
    // The length is checked first so that the comparison stays inside the view; a scheme with
    // nothing after it does not count.
    return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

std::string Before(std::string_view text, std::string_view separators, size_t from = 0) {
    return std::string(text.substr(0, text.find_first_of(separators, from)));
}

}  // namespace

bool IsWeb(std::string_view address) {
    return (BeginsWithScheme(address, "http://") || BeginsWithScheme(address, "https://")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

bool Open(const std::string& address) {
    if (!IsWeb(address)) {
        Log::Warning("Not opening \"{}\": it is not a web address", address);
        return false;
    }
    return Backend::Current().OpenBrowser(address);
}

std::string Resolve(std::string_view base, std::string_view link) {
    const size_t schemeEnd = base.find("://");
    // A colon before any slash, question mark or hash means that the link has a scheme of its own
    // and is complete.
    if (schemeEnd == std::string::npos || link.find(':') < link.find_first_of("/?#")) {
        return std::string(link);
    }
    if (link.starts_with("//")) {
        return Before(base, "/").append(link);
    }
    if (link.empty() || link.starts_with('#')) {
        return Before(base, "#").append(link);
    }
    const std::string site = Before(base, "/?#", schemeEnd + 3);
    const std::string page = Before(base, "?#");
    if (link.starts_with('/')) {
        return site + std::string(link);
    }
    if (link.starts_with('?')) {
        return page + std::string(link);
    }
    // With no path, the last slash would be one of those after the scheme, so the site is used
    // whole. Otherwise link "b" on page /docs/a leads to /docs/b.
    return (page == site ? site : page.substr(0, page.rfind('/'))) + "/" + std::string(link);
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char letter = text[i];
        unsigned char escaped = 0;
        // Both digits must be read, so "%41" becomes A while "%4g" stays as it is.
        if (letter == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 1] + 2, escaped, 16).ptr == &text[i + 1] + 2) {
            letter = escaped;
            i += 2;
        }
        plain.push_back(static_cast<char>(letter));
    }
    return plain;
}

}  // namespace Engine::Address
