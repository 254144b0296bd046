#pragma once

// How far a run of bytes reads as UTF-8, 16 bytes at a time: what a file read as UTF-8 may pass
// over unconverted is checked here, and so is what "auto" takes for UTF-8.

// The end of the stretch from begin that the vectors found valid and whole: every character in
// [begin, returned) is valid UTF-8 as character_steps::Utf8 has it, and returned begins a
// character (or is end). The vectors stop before the 16 bytes in which a fault lies, and before
// the last few bytes; the caller reads the rest step by step. begin starts a character.
const unsigned char* ValidUtf8Prefix(const unsigned char* begin, const unsigned char* end);

// The end of the longest start of [begin, end) that is whole characters of UTF-8, none of them
// U+001A (which ends a text) and none a half-width katakana (U+FF61 to U+FF9F, a CP932 code of
// one byte of 0x80 or more, which the engines take as the first byte of a two-byte code with
// whatever follows): where the first other character or fault begins, or end. begin starts a
// character.
const unsigned char* PlainUtf8Prefix(const unsigned char* begin, const unsigned char* end);
