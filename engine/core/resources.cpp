/*
 * Keeps the run's table of assets, keyed by type and name, so two types may share a name.
 * Registering stores only the loader; the first Load runs it and caches the result.
 */
#include "engine/core/resources.h"

#include <map>
#include <utility>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct ResourceTable {
    struct Entry {
        std::function<std::shared_ptr<const void>()> load;
        std::shared_ptr<const void> loaded;
    };

    std::map<std::pair<std::type_index, std::string>, Entry> entries;
    Event<> onReleaseUnused;
};

}  // namespace

void Resources::Register(std::type_index type, std::string name, Loader load) {
    // Registering again replaces the loader and drops the cached asset, though its holders keep
    // theirs.
    RunState<ResourceTable>().entries[{type, std::move(name)}] = {.load = std::move(load)};
}

std::shared_ptr<const void> Resources::Load(std::type_index type, std::string_view name) {
    auto& entries = RunState<ResourceTable>().entries;
    const auto found = entries.find({type, std::string(name)});
    if (found == entries.end()) return nullptr;
    ResourceTable::Entry& entry = found->second;
    // If the loader throws, nothing is cached and the next Load tries again.
    if (!entry.loaded) entry.loaded = entry.load();
    return entry.loaded;
}

void Resources::ReleaseUnused() {
    for (auto& [key, entry] : RunState<ResourceTable>().entries) {
        // A count of 1 is the table's own share.
        if (entry.loaded.use_count() == 1) entry.loaded.reset();
    }
    OnReleaseUnused().Raise();
}

Event<>& Resources::OnReleaseUnused() {
    return RunState<ResourceTable>().onReleaseUnused;
}

}  // namespace engine
