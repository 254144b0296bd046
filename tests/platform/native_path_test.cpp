#include "platform/native_path.h"

#include <gtest/gtest.h>

namespace {

TEST(NativePathTest, GivesTheSystemUtf8) {
    EXPECT_EQ(NativePath("/tmp/\x93\xFA\x96\x7B/\x83\x5C.txt"), "/tmp/日本/ソ.txt");
}

TEST(NativePathTest, OnlyAnEmptyDirectoryIsIncomplete) {
    EXPECT_TRUE(IsIncompleteDirectory(""));
    EXPECT_FALSE(IsIncompleteDirectory("/"));
    EXPECT_FALSE(IsIncompleteDirectory("a"));
    EXPECT_FALSE(IsIncompleteDirectory(" "));
}

}  // namespace
