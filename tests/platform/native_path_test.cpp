/*
 * Checks that CP932 paths reach the system as UTF-8, and that native paths are joined as plain
 * bytes, with a slash added only where a non-empty directory lacks one.
 */
#include "platform/native_path.h"

#include <gtest/gtest.h>

namespace {

TEST(NativePathTest, GivesTheSystemUtf8) {
    // ソ is 83 5C, and its second byte equals an ASCII backslash, so it must convert as half of a
    // character.
    EXPECT_EQ(NativePath("/tmp/\x93\xFA\x96\x7B/\x83\x5C.txt"), "/tmp/日本/ソ.txt");
}

TEST(NativePathTest, OnlyAnEmptyDirectoryIsIncomplete) {
    EXPECT_TRUE(IsIncompleteDirectory(""));
    EXPECT_FALSE(IsIncompleteDirectory("/"));
    EXPECT_FALSE(IsIncompleteDirectory("a"));
    EXPECT_FALSE(IsIncompleteDirectory(" "));
}

TEST(NativePathTest, JoinsWithOneSeparatorByteForByte) {
    const struct {
        std::string directory, name, path;
    } cases[] = {
        {"/h", ".config", "/h/.config"},
        {"/xdg/", "zanod.ini", "/xdg/zanod.ini"},
        {"/", "zanod.ini", "/zanod.ini"},
        {"", ".config", ".config"},
        // UTF-8 bytes that CP932 would read as a two-byte character before the slash
        {"/home/\xE3\x81\x82/", "zanod.ini", "/home/\xE3\x81\x82/zanod.ini"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinNativePath(c.directory, c.name), c.path) << c.directory;
}

}  // namespace
