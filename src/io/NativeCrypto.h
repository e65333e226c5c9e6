// The hash and randomness of the system the tool is built for.
#pragma once

#ifdef _WIN32
#include "io/Win32Crypto.h"
#else
#include "io/PosixCrypto.h"
#endif

namespace brine {

#ifdef _WIN32
using NativeCrypto = Win32Crypto;
#else
using NativeCrypto = PosixCrypto;
#endif

}  // namespace brine
