/*
 * Lists debug pages through Refs, so a page that has died is skipped when read and swept out at
 * the next registration.
 */
#include "sdk/debug_page.h"

#include "engine/core/run_state.h"

namespace sdk {
namespace {

struct Registry {
    std::vector<engine::Ref<DebugPage>> pages;
};

}  // namespace

void RegisterDebugPage(DebugPage& page) {
    auto& pages = engine::RunState<Registry>().pages;
    // Registering a page again moves it to the end.
    std::erase_if(pages, [&page](const auto& known) { return !known || known.Get() == &page; });
    pages.emplace_back(page);
}

std::vector<DebugPage*> RegisteredDebugPages() {
    std::vector<DebugPage*> living;
    for (const auto& page : engine::RunState<Registry>().pages) {
        if (page) living.push_back(page.Get());
    }
    return living;
}

}  // namespace sdk
