#pragma once

#include <string>
#include <typeindex>

namespace engine {

// A type's name as the source spells it, with its namespaces.
std::string TypeName(std::type_index type);

}  // namespace engine
