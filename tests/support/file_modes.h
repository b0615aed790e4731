#pragma once

#include <linux/capability.h>

#include <array>

// While this exists, the calling thread obeys the modes of files and folders, root as much as any other user:
// a file whose mode forbids reading cannot be read, and a folder whose mode forbids writing takes no new
// file.
class FileModesObeyed {
public:
    FileModesObeyed();
    FileModesObeyed(const FileModesObeyed&) = delete;
    FileModesObeyed& operator=(const FileModesObeyed&) = delete;
    ~FileModesObeyed();

private:
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
};
