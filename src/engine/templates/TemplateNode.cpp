/*
 * Reads XML templates into trees of nodes and caches the root of each file by its path. Load
 * parses a file on first use, and the conversion stamps each node with its file and line, which
 * Fail puts before its message. A file that fails to parse is not cached, so the next Load reads
 * it again.
 */
#include "engine/templates/TemplateNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/services/Assets.h"
#include "engine/services/Files.h"

namespace Engine {
namespace {

// Inserting into a std::map does not move its elements, so references from Load survive further
// loads. ClearCache ends them, along with pointers to their attributes.
std::map<std::string, TemplateNode, std::less<>> cache;

/// One file's text, which knows the line of each offset.
class Source {
public:
    Source(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {
        // The parameter of the same name hides the member and has been moved from, hence `this->`.
        // The ends are found in ascending order, as the binary search in Place needs.
        for (size_t at = this->text.find('\n'); at != std::string::npos; at = this->text.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    TemplateNode Parse() const {
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
            throw TemplateError(fmt::format("{}: {}", Place(result.offset), result.description()));
        }
        return Convert(document.document_element());
    }

private:
    std::string Place(ptrdiff_t offset) const {
        return fmt::format("{}:{}", name, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    }

    TemplateNode Convert(const pugi::xml_node& element) const {
        TemplateNode node{.tag = element.name(), .place = Place(element.offset_debug())};
        // By default pugixml drops comments but keeps text between elements as nodes of their own,
        // which a template has no use for.
        if (element.type() != pugi::node_element) {
            node.Fail("stray text");
        }
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // pugixml accepts repeated attributes, so they have to be caught here.
            if (node.Find(attribute.name())) {
                node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            }
            node.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node& child : element.children()) {
            node.children.push_back(Convert(child));
        }
        return node;
    }

    std::string name;
    std::string text;
    std::vector<ptrdiff_t> lineEnds;
};

}  // namespace

const TemplateNode& TemplateNode::Load(std::string_view path) {
    if (const auto found = cache.find(path); found != cache.end()) {
        return found->second;
    }
    const auto file = Assets::Find(path, {".xml"});
    if (!file) {
        throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    }
    const Source source(fmt::format("{}.xml", path), Files::ReadFile(*file));
    return cache.emplace(path, source.Parse()).first->second;
}

void TemplateNode::ClearCache() {
    cache.clear();
}

const std::string* TemplateNode::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) {
            return &value;
        }
    }
    return nullptr;
}

const std::string& TemplateNode::Required(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) {
        Fail(fmt::format("<{}> needs \"{}\"", tag, attribute));
    }
    return *value;
}

std::string TemplateNode::ValueOr(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : std::string(fallback);
}

void TemplateNode::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [name, value] : attributes) {
        if (std::ranges::find(known, name) == known.end()) {
            Fail(fmt::format("<{}> has no attribute \"{}\"", tag, name));
        }
    }
}

void TemplateNode::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}: {}", place, problem));
}

}  // namespace Engine
