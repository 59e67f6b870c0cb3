#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

/// A map whose entries occupy places: a new entry takes the place freed last, or else a new one at the end, and a walk
/// goes from the first place to the last. A change during a walk ends that walk with an error at its next step.
template <class Key, class Mapped>
class PlaceMap {
    template <class Map>
    class Walk;

public:
    using Entry = std::pair<Key, Mapped>;
    using iterator = Walk<PlaceMap>;
    using const_iterator = Walk<const PlaceMap>;

    size_t Size() const { return index.size(); }
    bool Empty() const { return index.empty(); }
    bool Contains(const Key& key) const { return index.contains(key); }

    /// Null for a missing key. A value stays at its address until it is removed.
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &places[found->second]->second;
    }

    /// A missing key is an error.
    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }
    const Mapped& At(const Key& key) const {
        const Mapped* value = Find(key);
        if (!value) {
            throw std::out_of_range("the key is not in the table");
        }
        return *value;
    }

    /// Adds a default value under a missing key.
    Mapped& operator[](const Key& key) {
        Mapped* value = Find(key);
        return value ? *value : Add(key, Mapped());
    }

    /// A key already held is an error.
    Mapped& Add(Key key, Mapped value) {
        const size_t place = freed.empty() ? places.size() : freed.back();
        if (!index.emplace(key, place).second) {
            throw std::invalid_argument("the key is already in the table");
        }
        if (freed.empty()) {
            places.emplace_back();
        } else {
            freed.pop_back();
        }
        ++version;
        return places[place].emplace(std::move(key), std::move(value)).second;
    }

    /// Adds, or replaces the value in its place.
    Mapped& Set(Key key, Mapped value) {
        Mapped* held = Find(key);
        if (!held) {
            return Add(std::move(key), std::move(value));
        }
        ++version;
        return *held = std::move(value);
    }

    bool Remove(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        const size_t place = found->second;
        index.erase(found);
        freed.push_back(place);
        ++version;
        // Destroyed last, in case its destructor comes back to this map.
        [[maybe_unused]] const auto removed = std::exchange(places[place], std::nullopt);
        return true;
    }

    void Clear() {
        index.clear();
        freed.clear();
        ++version;
        [[maybe_unused]] const auto removed = std::exchange(places, {});
    }

    iterator begin() { return iterator(this); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(this); }
    const_iterator end() const { return {}; }

private:
    template <class Map>
    class Walk {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Entry;
        using reference = std::conditional_t<std::is_const_v<Map>, const Entry&, Entry&>;

        Walk() = default;
        explicit Walk(Map* walked) : map(walked), version(walked->version) { SkipFreePlaces(); }

        reference operator*() const { return *map->places[place]; }
        auto operator->() const { return &**this; }
        bool operator==(const Walk& other) const { return map == other.map && place == other.place; }

        Walk& operator++() {
            if (version != map->version) {
                throw std::logic_error("the table was changed while it was being walked");
            }
            ++place;
            SkipFreePlaces();
            return *this;
        }
        Walk operator++(int) { return std::exchange(*this, ++Walk(*this)); }

    private:
        void SkipFreePlaces() {
            while (place < map->places.size() && !map->places[place]) {
                ++place;
            }
            if (place == map->places.size()) {
                *this = Walk();
            }
        }

        Map* map = nullptr;
        size_t version = 0;
        size_t place = 0;
    };

    std::deque<std::optional<Entry>> places;
    std::unordered_map<Key, size_t> index;
    std::vector<size_t> freed;
    size_t version = 0;
};

}  // namespace Zarn
