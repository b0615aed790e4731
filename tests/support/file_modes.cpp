#include "tests/support/file_modes.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

// The rights that let root pass over a file's mode.
constexpr unsigned kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

__user_cap_header_struct Header() {
    return {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
}

bool Set(const std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>& rights) {
    __user_cap_header_struct header = Header();
    return syscall(SYS_capset, &header, rights.data()) == 0;
}

}  // namespace

FileModesObeyed::FileModesObeyed() {
    __user_cap_header_struct header = Header();
    if (syscall(SYS_capget, &header, before.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot read the thread's rights");
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> obeying = before;
    obeying[0].effective &= ~kOverrides;
    if (!Set(obeying))
        throw std::system_error(errno, std::generic_category(), "Cannot set the thread's rights");
}

FileModesObeyed::~FileModesObeyed() {
    // Dropping rights always succeeds, and so does taking back those that the thread was permitted.
    Set(before);
}
