#include "tests/storage/OrdinaryUser.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace Tests {

namespace {

// The file powers all sit in the first 32 capabilities.
constexpr unsigned kFilePowers = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

Capabilities Current() {
    Capabilities caps;
    if (syscall(SYS_capget, &caps.header, caps.data) != 0) {
        throw std::runtime_error("capget failed");
    }
    return caps;
}

void SetEffective(unsigned effective) {
    Capabilities caps = Current();
    caps.data[0].effective = effective;
    if (syscall(SYS_capset, &caps.header, caps.data) != 0) {
        throw std::runtime_error("capset failed");
    }
}

}  // namespace

OrdinaryUser::OrdinaryUser() : _savedEffective(Current().data[0].effective) {
    SetEffective(_savedEffective & ~kFilePowers);
}

OrdinaryUser::~OrdinaryUser() {
    // The powers were only lowered, never dropped from the permitted set, so they come back.
    SetEffective(_savedEffective);
}

}  // namespace Tests
