/*
 * Looks up colour and style entries in one template and merges the attributes of styles into an
 * element. The pointers it returns lead into the cache of TemplateNode, so they hold only until
 * ClearCache. When the template does not exist, lookups find nothing.
 */
#include "engine/templates/Styles.h"

#include <ranges>

#include "engine/templates/Fields.h"

namespace Engine::Styles {
namespace {

constexpr std::string_view Path = "Parts/Styles";

const TemplateNode* FindEntry(std::string_view tag, std::string_view name) {
    if (!TemplateExists(Path)) {
        return nullptr;
    }
    for (const TemplateNode& entry : TemplateNode::Load(Path).children) {
        if (entry.tag == tag && entry.Required("name") == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const std::string* FindColour(std::string_view name) {
    const TemplateNode* entry = FindEntry("Colour", name);
    return entry ? &entry->Required("value") : nullptr;
}

TemplateNode Apply(TemplateNode element) {
    const std::string styles = element.ValueOr("style");
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.first == "style"; });
    const std::vector<std::string_view> names = SplitList(styles);
    // An attribute already present is kept, so going backwards lets the last named style win over
    // the ones before it.
    for (const std::string_view name : std::views::reverse(names)) {
        const TemplateNode* entry = FindEntry("Style", name);
        if (!entry) {
            element.Fail("there is no style \"" + std::string(name) + "\"");
        }
        // A style may name further styles; the recursion merges those first, and the style's own
        // attributes win over them.
        for (const auto& attribute : Apply(*entry).attributes) {
            if (attribute.first != "name" && !element.Find(attribute.first)) {
                element.attributes.push_back(attribute);
            }
        }
    }
    return element;
}

}  // namespace Engine::Styles
