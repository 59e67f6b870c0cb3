#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

/// Values for a template's parameters.
using TemplateArguments = std::map<std::string, std::string, std::less<>>;

bool TemplateExists(std::string_view path);

/// Makes the objects of the template `path` + ".xml" as the last child of `parent`, or at the top of the scene.
/// A missing or faulty template throws, with its file and line, and leaves nothing behind. See docs/templates.md.
Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {}, const TemplateArguments& arguments = {});

/// Builds a template outside the scene, where no hook runs, and drops it: throws as `Instantiate` would.
void CheckTemplate(std::string_view path);

/// A behaviour's field that names a template.
struct Prefab {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Prefab&) const = default;
};

}  // namespace Engine
