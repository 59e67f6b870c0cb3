#pragma once

#include <memory>
#include <vector>

#include "framework/core/Guid.h"
#include "framework/core/PlaceMap.h"

namespace Zarn {

template <class Base>
using RecordMap = PlaceMap<Guid, std::shared_ptr<Base>>;

/// The records of a map whose type is `T` or derives from it, as `std::shared_ptr<T>`, in place order. It is a lazy
/// view that shares the map: each walk sees the map as it is then, and fails if the map changes under it.
template <class T, class Base>
class RecordView {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::shared_ptr<T>;

        Iterator() = default;
        explicit Iterator(typename RecordMap<Base>::const_iterator first) : place(first) { SkipOtherTypes(); }

        value_type operator*() const { return std::static_pointer_cast<T>(place->second); }
        bool operator==(const Iterator&) const = default;
        Iterator& operator++() {
            ++place;
            SkipOtherTypes();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

    private:
        void SkipOtherTypes() {
            while (place != decltype(place)() && !dynamic_cast<const T*>(place->second.get())) {
                ++place;
            }
        }

        typename RecordMap<Base>::const_iterator place;
    };

    explicit RecordView(std::shared_ptr<const RecordMap<Base>> map) : Objects(std::move(map)) {}

    Iterator begin() const { return Iterator(Objects->begin()); }
    Iterator end() const { return {}; }
    /// A copy, for sorting or for a walk that changes the map.
    std::vector<std::shared_ptr<T>> ToVector() const { return {begin(), end()}; }

private:
    std::shared_ptr<const RecordMap<Base>> Objects;
};

}  // namespace Zarn
