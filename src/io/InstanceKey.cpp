/*
 * Hashes the path text exactly as given, without normalising it.
 */
#include "io/InstanceKey.h"

#include "io/Fingerprint.h"

namespace brine {

std::string InstanceKey(std::string_view workDir) {
    return Fingerprint(workDir);
}

}  // namespace brine
