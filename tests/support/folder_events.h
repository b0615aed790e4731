#pragma once

#include <sys/inotify.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The names of the files in the folder that met those inotify events while the action ran, once for each
// event, in the order they happened.
std::vector<std::string> NamesMetDuring(const std::filesystem::path& folder, std::uint32_t events,
                                        const std::function<void()>& action);
