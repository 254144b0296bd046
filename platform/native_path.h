#pragma once

#include <string>
#include <string_view>

// Path rules of the platform the program runs on.

// The separator that JoinPath puts between a directory and a name ('/' on POSIX).
extern const char kPathSeparator;
// True where a path may begin with a drive letter and a colon ("c:"), whose root is the drive
// with a separator after it ("c:\\"); false on POSIX.
extern const bool kDriveLetters;

// The name the operating system is given for a CP932 path (UTF-8 on POSIX).
std::string NativePath(std::string_view cp932Path);

// A native path in a directory: name alone when directory is empty, else directory and name
// with one separator between them.
std::string JoinNativePath(std::string_view nativeDirectory, std::string_view name);

// True when a directory setting names no usable directory and the default is put in its
// place: on POSIX an empty text (the root "/" is a directory like any other).
bool IsIncompleteDirectory(std::string_view cp932Path);

// The folder the program's packages install its files of one kind in (name: "variants", "help"),
// for a program in programFolder (CP932, absolute): name in it on Windows; on POSIX
// "share/zanod/" and name in its parent (a program in /usr/bin has its variant tables in
// /usr/share/zanod/variants).
std::string InstalledDataFolder(std::string_view programFolder, std::string_view name);
