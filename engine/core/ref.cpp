/*
 * Throws the error for using a null Ref, naming the type that the Ref was declared with.
 */
#include "engine/core/ref.h"

#include "engine/core/type_name.h"

namespace engine {

void ThrowNullRef(const std::type_info& type) {
    throw NullRefError("A reference to " + TypeName(type) +
                       " is null: fill it in the scene, or test it before use if its target can go.");
}

}  // namespace engine
