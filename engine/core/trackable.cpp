/*
 * Keeps the table of slots through which handles find living things, and translates handles while
 * a tree is copied. Construction reserves a slot, and retiring releases it under a new generation,
 * so old handles stop matching. Free slots form a list linked by index. CopyScope reserves the
 * copies' handles beforehand, so references within the tree translate whichever part is copied
 * first.
 */
#include "engine/core/trackable.h"

#include <algorithm>

#include "engine/core/type_name.h"

namespace engine {
namespace {

constexpr std::uint32_t kFirstCapacity = 4096;

std::uint32_t capacity = 0;
std::uint32_t firstFree = 0;  // equal to the capacity when every slot is taken

std::uint64_t KeyOf(Handle handle) {
    return std::uint64_t{handle.index} << 32 | handle.generation;
}

}  // namespace

Trackable::Trackable() : handle(Reserve()) {
    slots[handle.index].target = this;
}

Trackable::Trackable(const Trackable& original) : handle(CopyScope::Redirect(original.handle)) {
    // An unchanged handle means that no scope is open or that the original lies outside the copied
    // tree, so a fresh slot is needed.
    if (handle == original.handle) handle = Reserve();
    slots[handle.index].target = this;
}

Trackable::~Trackable() {
    Retire();
}

std::string Trackable::Describe() const {
    return TypeName(typeid(*this));
}

void Trackable::Retire() {
    // After an early Retire the handle no longer finds this object, so the destructor does not
    // release the slot a second time.
    if (Find(handle) == this) Release(handle);
}

Handle Trackable::Reserve() {
    if (firstFree == capacity) {
        const std::uint32_t grownCapacity = std::max(kFirstCapacity, capacity * 2);
        auto* grown = new Slot[grownCapacity];
        std::copy_n(slots, capacity, grown);
        // Growth happens only when the list is empty, so firstFree already indexes the first new
        // slot. The last one links to the new capacity, the mark of a full table.
        for (std::uint32_t index = capacity; index < grownCapacity; ++index)
            grown[index].nextFree = index + 1;
        delete[] slots;
        slots = grown;
        capacity = grownCapacity;
    }
    const std::uint32_t index = firstFree;
    firstFree = slots[index].nextFree;
    return {index, slots[index].generation};
}

void Trackable::Release(Handle handle) {
    Slot& slot = slots[handle.index];
    slot.target = nullptr;
    // Wrapping past the largest value would give 0, which Find reads as no handle, so 1 follows
    // instead.
    slot.generation = std::max(1u, slot.generation + 1);
    slot.nextFree = firstFree;
    firstFree = handle.index;
}

CopyScope::CopyScope(const std::vector<const Trackable*>& originals) {
    for (const Trackable* original : originals) counterparts[KeyOf(original->handle)] = Trackable::Reserve();
    open = this;
}

CopyScope::~CopyScope() {
    open = nullptr;
    for (const auto& [key, handle] : counterparts) {
        const Trackable::Slot& slot = Trackable::slots[handle.index];
        // True for a copy that was never constructed, for instance because copying threw. One that
        // was made and destroyed has already moved the generation on.
        const bool isUnclaimed = slot.generation == handle.generation && slot.target == nullptr;
        if (isUnclaimed) Trackable::Release(handle);
    }
}

Handle CopyScope::CounterpartOf(Handle handle) const {
    const auto found = counterparts.find(KeyOf(handle));
    return found == counterparts.end() ? handle : found->second;
}

}  // namespace engine
