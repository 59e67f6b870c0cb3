#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A fault in a template; its text begins with the file and line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One XML element of a template.
struct TemplateNode {
    /// The root element of `path` + ".xml", parsed once. Throws when it is missing or malformed.
    static const TemplateNode& Load(std::string_view path);
    static void ClearCache();

    /// None when the attribute is absent.
    const std::string* Find(std::string_view attribute) const;
    const std::string& Required(std::string_view attribute) const;
    std::string ValueOr(std::string_view attribute, std::string_view fallback = {}) const;
    /// Fails on any attribute that is not among these.
    void AllowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs code on behalf of this element: what it throws gets this element's place, unless it has one.
    template <class Code>
    void Blame(Code code) const {
        try {
            code();
        } catch (const TemplateError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TemplateNode> children;
    /// "file:line".
    std::string place;
};

}  // namespace Engine
