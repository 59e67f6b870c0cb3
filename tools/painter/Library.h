#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Painter {

/// Everything in the XML files below one folder: pieces, gradients, kinds of subject and recipes.
class Library {
public:
    /// Throws on a malformed file, an unknown entry or a name used twice.
    explicit Library(const std::filesystem::path& folder);

    /// The entry `<tag name="name">`. Throws if there is none.
    pugi::xml_node Get(const std::string& tag, const std::string& name) const;
    const std::vector<pugi::xml_node>& Recipes() const { return recipes; }

private:
    void Read(const std::filesystem::path& file);

    std::list<pugi::xml_document> documents;
    std::map<std::pair<std::string, std::string>, pugi::xml_node> entries;
    std::vector<pugi::xml_node> recipes;
};

}  // namespace Painter
