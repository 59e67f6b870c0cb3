/*
 * Parses text into keys whose times strictly rise, an order that At needs for its binary search
 * and its division.
 */
#include "title/Track.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Title {

Track::Track(const std::string& text) {
    // A bare "5" is read as "0:5", a single key that holds at every time.
    std::istringstream stream(text.find(':') == std::string::npos ? "0:" + text : text);
    do {
        Key key;
        char colon = 0;
        if (!(stream >> key.seconds >> colon >> key.value) || colon != ':' ||
            (!keys.empty() && key.seconds <= keys.back().seconds)) {
            throw std::runtime_error("not a track: \"" + text + "\"");
        }
        keys.push_back(key);
    } while (!(stream >> std::ws).eof());
}

double Track::At(double seconds) const {
    // Finds the first key later than seconds, so a time exactly on a key yields that key's value.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Key& last = *std::prev(next);
    const double share = (seconds - last.seconds) / (next->seconds - last.seconds);
    // Smoothstep flattens the slope at both keys: share 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return std::lerp(last.value, next->value, share * share * (3 - 2 * share));
}

}  // namespace Title
