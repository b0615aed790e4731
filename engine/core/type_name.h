#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as the source spells it, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
