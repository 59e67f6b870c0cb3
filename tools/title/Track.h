#pragma once

#include <string>
#include <vector>

namespace Title {

/// A value that eases from key to key, and rests before the first and after the last.
class Track {
public:
    /// Reads "seconds:value seconds:value …" in order of time, or one constant. Throws on anything else.
    explicit Track(const std::string& text);

    double At(double seconds) const;

private:
    struct Key {
        double seconds = 0;
        double value = 0;
    };

    std::vector<Key> keys;
};

}  // namespace Title
