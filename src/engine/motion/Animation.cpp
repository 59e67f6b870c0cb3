/*
 * Turns the template elements of an animator into plain data and poses objects from it. Track
 * paths and event calls are tried on the animator's object while reading, then kept as text and
 * resolved again at use. Numbers and colours both travel as a Color, so one key type and one
 * setter signature serve both. A state has to be read before a transition that plays it.
 */
#include "engine/motion/Animation.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Image.h"

namespace Engine {
namespace {

using Ease = AnimationTrack::Ease;

struct Property {
    std::string_view name;
    void (*set)(Object&, Color);
};

// These names are the attributes a track accepts. Only "color" has its keys read as colours; the
// other setters look at the first channel alone.
constexpr Property Properties[] = {
    {"x", [](Object& object, Color value) { object.anchoredPosition.x = value.r; }},
    {"y", [](Object& object, Color value) { object.anchoredPosition.y = value.r; }},
    {"width", [](Object& object, Color value) { object.sizeDelta.x = value.r; }},
    {"height", [](Object& object, Color value) { object.sizeDelta.y = value.r; }},
    {"scale",
     [](Object& object, Color value) {
         object.scale = {value.r, value.r};
     }},
    {"scaleX", [](Object& object, Color value) { object.scale.x = value.r; }},
    {"scaleY", [](Object& object, Color value) { object.scale.y = value.r; }},
    {"rotation", [](Object& object, Color value) { object.rotation = value.r; }},
    {"depth", [](Object& object, Color value) { object.depth = value.r; }},
    {"alpha", [](Object& object, Color value) { object.alpha = Lerp(0, 1, value.r); }},
    {"active", [](Object& object, Color value) { object.SetActive(value.r != 0); }},
    {"color", [](Object& object, Color value) { object.At<Graphic>(".")->color = value; }},
    {"opacity", [](Object& object, Color value) { object.At<Graphic>(".")->color.a = Lerp(0, 1, value.r); }},
    {"fillX", [](Object& object, Color value) { object.At<Image>(".")->fillAmount.x = value.r; }},
    {"fillY", [](Object& object, Color value) { object.At<Image>(".")->fillAmount.y = value.r; }},
};

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::In:
            return t * t * t;
        case Ease::Out:
            return 1 - left * left * left;
        case Ease::Smooth:
            return t * t * (3 - 2 * t);
        case Ease::Back:
            // Passes the target before settling on it: halfway, left is 0.5 and the result is 1 -
            // 0.25 * (1.35 - 1.7) = 1.0875. It still gives 0 at t = 0 and 1 at t = 1.
            return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
        case Ease::Step:
            return 0;
        case Ease::Linear:
            break;
    }
    return t;
}

std::vector<AnimationTrack::Key> ReadKeys(std::string_view text, bool colors) {
    std::vector<AnimationTrack::Key> keys;
    for (const std::string_view entry : SplitList(text)) {
        const size_t colon = entry.find(':');
        // Without a colon, npos + 1 wraps to 0 and the whole entry is the value, at time 0;
        // "0.5:20" is 20 at half a second.
        const std::string_view value = entry.substr(colon + 1);
        keys.push_back({colon == std::string_view::npos ? 0 : ReadValue<float>(entry.substr(0, colon)),
                        colors ? ReadValue<Color>(value) : Color{ReadValue<float>(value)}});
    }
    // Later code takes the first or last key without asking, so an empty list must not get
    // through, and Apply's binary search needs the order. Equal times pass: the later key wins
    // from that time on, which makes a jump.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &AnimationTrack::Key::time)) {
        ThrowBadValue(text, "keys in the order of their times");
    }
    return keys;
}

void ReadTracks(const TemplateNode& element, Object& root, AnimationState& state) {
    const std::string path = element.ValueOr("path", ".");
    // The position in this list becomes the enum value, so the names must stay in the order of
    // Ease.
    const auto ease = static_cast<Ease>(
        ReadChoice(element.ValueOr("ease", "linear"), {"linear", "in", "out", "smooth", "back", "step"}));
    root.At(path);
    for (const auto& [name, text] : element.attributes) {
        if (name == "path" || name == "ease") {
            continue;
        }
        const auto* property = std::ranges::find(Properties, name, &Property::name);
        if (property == std::end(Properties)) {
            ThrowBadValue(name, "a property that can be animated");
        }
        // The setter of "active" counts anything but 0 as on, so a blend from 0 to 1 would switch
        // the object on just after the first key instead of at the second.
        state.tracks.push_back(
            {path, property->set, name == "active" ? Ease::Step : ease, ReadKeys(text, name == "color")});
        state.length = std::max(state.length, state.tracks.back().keys.back().time);
    }
}

void ReadEvent(const TemplateNode& element, Object& root, AnimationState& state) {
    element.AllowOnly({"time", "call"});
    Binder(&root, &root).Bind(element.Required("call"));
    state.events.push_back({ReadValue<float>(element.ValueOr("time", "0")), element.Required("call")});
    state.length = std::max(state.length, state.events.back().time);
}

}  // namespace

void AnimationTrack::Apply(Object& root, float time) const {
    const Ref<Object> object = root.Find(path);
    if (!object) {
        return;
    }
    // Finds the first key later than the time. Keys 0:10 and 2:30 at 0.5 give t = 0.25 and, when
    // linear, 15. Outside the keys the nearest end value holds; between them next->time is
    // strictly greater than previous.time, so the division below is never by 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        set(*object, (next == keys.begin() ? keys.front() : keys.back()).value);
        return;
    }
    const Key& previous = *(next - 1);
    const float t = Eased(ease, (time - previous.time) / (next->time - previous.time));
    Color value = Lerp(previous.value, next->value, t);
    value.r = std::lerp(previous.value.r, next->value.r, t);  // A number may overshoot.
    set(*object, value);
}

void Animation::ReadState(const TemplateNode& element, Object& root) {
    element.AllowOnly({"name", "length", "loop", "next"});
    // A list keeps its elements in place as it grows; Animator relies on this, since it holds a
    // pointer to the current state.
    AnimationState& state = states.emplace_back();
    state.name = element.Required("name");
    state.loop = ReadValue<bool>(element.ValueOr("loop", "false"));
    state.next = element.ValueOr("next");
    for (const TemplateNode& child : element.children) {
        child.Blame([&] {
            (ReadChoice(child.tag, {"Track", "Event"}) == 0 ? ReadTracks : ReadEvent)(child, root, state);
        });
    }
    // Read after the children, so that it replaces the length gathered from keys and events, even
    // with a shorter one.
    if (const std::string* length = element.Find("length")) {
        state.length = ReadValue<float>(*length);
    }
}

void Animation::ReadTransition(const TemplateNode& element) {
    element.AllowOnly({"parameter", "is", "trigger", "from", "play"});
    const bool isTrigger = element.Find("trigger") != nullptr;
    const std::string value = element.ValueOr("is", "1");
    // Words and numbers both end as an int: "true" becomes 1 and "false" 0. Looking up the state
    // to play rejects a name that has not been read yet.
    transitions.push_back({element.Required(isTrigger ? "trigger" : "parameter"),
                           value == "true" || value == "false" ? ReadValue<bool>(value) : ReadValue<int>(value),
                           isTrigger, ReadValue<std::vector<std::string>>(element.ValueOr("from")),
                           State(element.Required("play")).name});
}

const AnimationState& Animation::State(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    if (found == states.end()) {
        ThrowBadValue(name, "a state of the animator");
    }
    return *found;
}

}  // namespace Engine
