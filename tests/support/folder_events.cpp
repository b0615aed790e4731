/*
 * Watches a folder with inotify while an action runs, then drains the events the kernel queued;
 * the non-blocking descriptor makes the read fail, and the loop end, once none are left.
 */
#include "tests/support/folder_events.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string_view>

std::vector<std::string> NamesMetDuring(const std::filesystem::path& folder, std::uint32_t events,
                                        const std::function<void()>& action) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), events), 0);
    action();
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[1 << 14];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Events on the folder itself carry no name.
            if (event->len > 0) names.emplace_back(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return names;
}
