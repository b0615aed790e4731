/*
 * Turns file statuses and error codes into phrases that fit inside a notice's sentence. WhatStands
 * judges a status already taken, InTheWay the error of a failed open, and both answer empty when
 * they have nothing to name. RemedyFor always has advice, if only a general one. The views point
 * at string literals, so they stay valid.
 */
#include "engine/platform/file_notices.h"

#include <sys/stat.h>

#include <cerrno>

namespace engine {

std::string_view WhatStands(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return "a folder";
    // Seen only in a status taken without following links, as with AT_SYMLINK_NOFOLLOW.
    if (S_ISLNK(status.st_mode)) return "a link, which is not followed";
    if (S_ISFIFO(status.st_mode)) return "a pipe";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    // Comes after the folder test, because a folder often has several links itself.
    if (status.st_nlink > 1) return "a file with another name elsewhere";
    return {};
}

std::string_view InTheWay(const std::error_code& failure) {
    // An open with O_NOFOLLOW reports a link as ELOOP.
    if (failure == std::errc::too_many_symbolic_link_levels) return "a link, which is not followed";
    // As an open to write in place refuses a file with another name.
    if (failure == std::errc::too_many_links) return "a file with another name elsewhere";
    if (failure == std::errc::is_a_directory) return "a folder";
    return {};
}

std::string_view RemedyFor(const std::error_code& failure, Access access) {
    // Only in these two categories is the value an errno number; elsewhere 13 need not mean
    // EACCES.
    if (failure.category() != std::generic_category() && failure.category() != std::system_category())
        return "check the disk and its rights";
    switch (failure.value()) {
        case EACCES:
        // The one remedy that depends on access: replacing a file also needs rights on its folder.
        case EPERM: return access == Access::Read ? "make it readable" : "make it and its folder writable";
        case ENOSPC:
        case EDQUOT: return "make room on the disk";
        case EROFS: return "give the game a folder on a disk that can be written";
        case ELOOP:
        case EMLINK: return "remove the link";
        case EISDIR: return "remove the folder";
        case ENOTDIR: return "remove the file that stands where a folder belongs";
        case EIO: return "check the disk: it may be failing";
        case EMFILE:
        case ENFILE: return "close some programs: too many files are open";
        case ENOENT: return "make the folder again";
        case EFBIG: return "make what it holds smaller";
        default: return "check the disk and its rights";
    }
}

}  // namespace engine
