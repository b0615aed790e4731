#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/inject/container.h"

// A small registry of types, through which the ad service finds its adapter without naming it.
namespace framework {

struct RegisteredType {
    std::type_index type;
    // Every class and interface that it derives from and can be looked up by.
    std::vector<std::type_index> bases;
    engine::Container::Maker<engine::Trackable> make;
};

struct CodeModule {
    std::string name;
    std::vector<RegisteredType> types;
};

using AppDomain = std::vector<CodeModule>;

// The modules that this program is built with.
AppDomain CurrentDomain();

// Both answer in module order.
class ReflectionHelpers {
public:
    static std::vector<RegisteredType> GetAllDerivedTypes(const AppDomain& domain, std::type_index type);
    // Includes the interface itself, if that is registered.
    static std::vector<RegisteredType> GetTypesWithInterface(const AppDomain& domain,
                                                             std::type_index interfaceType);
};

}  // namespace framework
