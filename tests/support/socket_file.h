#pragma once

#include <filesystem>

// Makes a socket at that path, where a file is wanted.
void MakeSocket(const std::filesystem::path& path);
