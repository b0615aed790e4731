/*
 * Searches the registered types by base class. Both lookups share one loop and differ only in
 * their test, and they return copies of the entries.
 */
#include "framework/services/ads/reflection_helpers.h"

#include <algorithm>
#include <iterator>

namespace framework {
namespace {

template <class Predicate>
std::vector<RegisteredType> TypesWhere(const AppDomain& domain, Predicate matches) {
    std::vector<RegisteredType> found;
    // Nothing is sorted or merged: a type registered in two modules appears twice.
    for (const CodeModule& codeModule : domain)
        std::ranges::copy_if(codeModule.types, std::back_inserter(found), matches);
    return found;
}

// Only the listed bases are searched, so an indirect base is found only if the entry names it as
// well.
bool DerivesFrom(const RegisteredType& entry, std::type_index base) {
    return std::ranges::count(entry.bases, base) > 0;
}

}  // namespace

std::vector<RegisteredType> ReflectionHelpers::GetAllDerivedTypes(const AppDomain& domain,
                                                                  std::type_index type) {
    return TypesWhere(domain, [type](const RegisteredType& entry) { return DerivesFrom(entry, type); });
}

std::vector<RegisteredType> ReflectionHelpers::GetTypesWithInterface(const AppDomain& domain,
                                                                     std::type_index interfaceType) {
    return TypesWhere(domain, [interfaceType](const RegisteredType& entry) {
        // The first test adds the interface's own entry, which GetAllDerivedTypes leaves out
        // unless it lists itself as a base.
        return entry.type == interfaceType || DerivesFrom(entry, interfaceType);
    });
}

}  // namespace framework
