/*
 * Loads every XML file below a folder into memory and indexes its top-level entries. Named entries
 * are found by tag and name together, while recipes are kept as a list in reading order. The nodes
 * handed out point into the stored documents, so they are usable only while the library lives.
 */
#include "painter/Library.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

namespace Painter {

Library::Library(const std::filesystem::path& folder) {
    // Directory iteration has no set order; the sorted set makes the order of recipes, and which
    // duplicate is reported, repeatable.
    const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".xml") {
            Read(file);
        }
    }
}

pugi::xml_node Library::Get(const std::string& tag, const std::string& name) const {
    const auto found = entries.find({tag, name});
    if (found == entries.end()) {
        throw std::runtime_error(fmt::format("no {} \"{}\"", tag, name));
    }
    return found->second;
}

void Library::Read(const std::filesystem::path& file) {
    static const std::set<std::string> NamedTags = {"piece", "gradient", "palette", "kind"};
    // Nodes are handles into their document. A list leaves earlier documents where they are as it
    // grows, so the nodes already stored stay valid.
    pugi::xml_document& document = documents.emplace_back();
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(fmt::format("{}, byte {}: {}", file.string(), result.offset, result.description()));
    }
    for (const pugi::xml_node entry : document.document_element().children()) {
        const std::string tag = entry.name();
        const std::string name = entry.attribute("name").value();
        if (tag == "recipe") {
            recipes.push_back(entry);
        } else if (!NamedTags.contains(tag)) {
            throw std::runtime_error(fmt::format("{}: unknown entry <{}>", file.string(), tag));
        } else if (!entries.emplace(std::pair(tag, name), entry).second) {
            throw std::runtime_error(fmt::format("{}: a second {} \"{}\"", file.string(), tag, name));
        }
    }
}

}  // namespace Painter
