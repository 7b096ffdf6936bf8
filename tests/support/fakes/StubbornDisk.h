#pragma once

#include <cerrno>

#include "engine/io/Disk.h"

namespace zelkor {

/// Cannot set aside a folder that stands where a draft is written, as in a folder where only some names may change.
class StubbornDisk final : public Disk {
private:
    int RenameNoReplace(const char*, const char*) override
    {
        errno = EACCES;
        return -1;
    }
};

} // namespace zelkor
