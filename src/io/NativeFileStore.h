// The file store of the system the tool is built for.
#pragma once

#ifdef _WIN32
#include "io/Win32FileStore.h"
#else
#include "io/PosixFileStore.h"
#endif

namespace brine {

#ifdef _WIN32
using NativeFileStore = Win32FileStore;
#else
using NativeFileStore = PosixFileStore;
#endif

}  // namespace brine
