#include "framework/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Zarn {

std::string QualifiedName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortName(const std::type_info& type) {
    const std::string name = QualifiedName(type);
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Zarn
