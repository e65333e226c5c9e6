#include "io/InstanceKey.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

TEST(InstanceKey, InstanceKeyIsStableAndTellsFoldersApart) {
    EXPECT_EQ(InstanceKey("/home/player/fights"), InstanceKey("/home/player/fights"));
    EXPECT_NE(InstanceKey("/home/player/fights"), InstanceKey("/home/player/fight"));
    EXPECT_EQ(InstanceKey("").size(), 16u);
    EXPECT_EQ(InstanceKey(""), "cbf29ce484222325");  // FNV-1a's offset basis: no input hashed
}

}  // namespace
}  // namespace brine
