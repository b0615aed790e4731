#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Trackable;

// A slot of the table of living things. The generation tells its successive users apart.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never in use

    friend bool operator==(const Handle&, const Handle&) = default;
};

// The base of everything that a Ref can point at, and of everything that can own a routine, a tween or
// an event handler. Main thread only.
class Trackable {
public:
    Trackable();
    // A copy is a new thing: references to the original do not move to it.
    Trackable(const Trackable& original);
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    Handle GetHandle() const { return handle; }
    // What error lines call this thing.
    virtual std::string Describe() const;

    // The living thing behind a handle, or null.
    static Trackable* Find(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }

protected:
    // Makes every reference read as null ahead of the destructor.
    void Retire();

private:
    friend class CopyScope;

    struct Slot {
        Trackable* target = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };

    static Handle Reserve();
    static void Release(Handle handle);

    // Never freed, so that things with static lifetime can still retire while the program exits.
    static inline Slot* slots = nullptr;
    Handle handle;
};

// While a tree of objects is being copied, references into the tree come out pointing into the copy.
class CopyScope {
public:
    explicit CopyScope(const std::vector<const Trackable*>& originals);
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;
    ~CopyScope();

    static bool IsOpen() { return open != nullptr; }
    static Handle Redirect(Handle handle) { return open ? open->CounterpartOf(handle) : handle; }

private:
    Handle CounterpartOf(Handle handle) const;

    static inline thread_local CopyScope* open = nullptr;
    std::unordered_map<std::uint64_t, Handle> counterparts;
};

// A member that holds run-time state: the copy of its behaviour starts with a fresh one.
template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace engine
