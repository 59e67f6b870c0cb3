#pragma once

#include <string>
#include <typeinfo>

namespace Zarn {

/// A type's name with its namespaces, as error texts give it.
std::string QualifiedName(const std::type_info& type);
/// A type's name without its namespaces, as files and the wire give it.
std::string ShortName(const std::type_info& type);

}  // namespace Zarn
