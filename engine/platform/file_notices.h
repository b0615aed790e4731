#pragma once

#include <sys/stat.h>

#include <string_view>
#include <system_error>

namespace engine {

// The words that the notices about the player's files use for what stands at a file's place and for what to
// do about a failure, so that each notice names the real cause and a remedy that mends it.

// What that is, where a plain file of its own was wanted: "a folder", "a link, which is not followed", "a
// pipe", "a device", "a socket", or "a file with another name elsewhere", whose writes would change that
// other file too. Empty for a plain file with no other name.
std::string_view WhatStands(const struct stat& status);

// What stands in a file's place, where that is why an open to write in place failed: "a link, which is not
// followed", "a file with another name elsewhere" or "a folder". Empty for any other failure.
std::string_view InTheWay(const std::error_code& failure);

// What the player can do about a failure to reach a file: "make room on the disk", "make it readable", "check
// the disk", and so on. The file is to be read, or to be written as well.
enum class Access { Read, Write };
std::string_view RemedyFor(const std::error_code& failure, Access access);

}  // namespace engine
