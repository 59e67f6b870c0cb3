/*
 * Sets an object's own properties from a template element, by way of a table that pairs attribute
 * names with functions. `ApplyObjectAttributes` walks the table and not the element, so the rows
 * decide the order of the steps. `IsObjectAttribute` asks the same table, so a new row is known to
 * both.
 */
#include "engine/templates/ObjectAttributes.h"

#include "engine/templates/Fields.h"

namespace Engine {
namespace {

// Tells a place name from numbers, which don't begin with a small letter.
bool IsWord(std::string_view text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

Vec2 ReadPoint(std::string_view text) {
    if (!IsWord(text)) {
        return ReadValue<Vec2>(text);
    }
    const int place = ReadChoice(
        text, {"bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"});
    // The names run in rows of three from the bottom left: "top" is 7, so column 1 and row 2,
    // which halve to {0.5, 1}.
    const int column = place % 3;
    const int row = place / 3;
    return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

void SetAnchors(Object& object, std::string_view text) {
    if (SplitList(text).size() == 4) {
        const auto [minX, minY, maxX, maxY] = ReadValue<std::array<float, 4>>(text);
        object.anchorMin = {minX, minY};
        object.anchorMax = {maxX, maxY};
    } else {
        // One point for both anchors; only four entries set them apart.
        object.anchorMin = object.anchorMax = ReadPoint(text);
    }
}

void Stretch(Object& object, std::string_view text) {
    const auto margins = ReadValue<Insets>(text);
    object.anchorMin = {0, 0};
    object.anchorMax = {1, 1};
    // Margins count inwards, so the upper corner's are negated: "10" gives offsets of {10, 10} and
    // {-10, -10}.
    object.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

template <auto Member>
void Set(Object& object, std::string_view text) {
    ReadField(object.*Member, text, Binder({}, {}));
}

struct Attribute {
    std::string_view name;
    void (*apply)(Object&, std::string_view);
};

// The order matters: `inset` comes after `anchor`, so its anchors win when an element has both.
constexpr Attribute Attributes[] = {
    {"name", Set<&Object::name>},
    {"active", [](Object& object, std::string_view text) { object.SetActive(ReadValue<bool>(text)); }},
    {"anchor", SetAnchors},
    {"pivot", [](Object& object, std::string_view text) { object.pivot = ReadPoint(text); }},
    {"inset", Stretch},
    {"size", Set<&Object::sizeDelta>},
    {"pos", Set<&Object::anchoredPosition>},
    {"scale", Set<&Object::scale>},
    {"rotation", Set<&Object::rotation>},
    {"depth", Set<&Object::depth>},
    {"alpha", Set<&Object::alpha>},
    {"clip", Set<&Object::clip>},
    {"order", Set<&Object::sortingOrder>},
};

}  // namespace

bool IsObjectAttribute(std::string_view name) {
    return std::ranges::find(Attributes, name, &Attribute::name) != std::end(Attributes);
}

void ApplyObjectAttributes(Object& object, const TemplateNode& element) {
    for (const Attribute& attribute : Attributes) {
        if (const std::string* text = element.Find(attribute.name)) {
            attribute.apply(object, *text);
        }
    }
}

}  // namespace Engine
