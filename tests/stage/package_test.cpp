#include "stage/package.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

std::string packed() { return Package::pack({"first", "second"}, {{"one", 0}, {"two", 1}}); }

TEST(Package, EarlyEntriesCanBeUsedWhileTheRestArrive) {
    const std::string bytes = packed();
    Package package;
    for (const char byte : bytes.substr(0, bytes.size() - 1)) {
        package.append({&byte, 1});
    }
    EXPECT_EQ(package.entry("one"), "first");
    EXPECT_FALSE(package.has("two"));
    EXPECT_EQ(package.bytesTotal(), bytes.size());
    package.append("d");
    EXPECT_TRUE(package.complete());
}

TEST(Package, AnyChangedOrMissingByteIsNoticed) {
    const std::string bytes = packed();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x41);
        EXPECT_THROW(Package{damaged}, PackageError) << at;
        EXPECT_THROW(Package{bytes.substr(0, at)}, PackageError) << at;
    }
}

}  // namespace
}  // namespace pellix
