#pragma once

// The toolkit takes menu and tool ids below 0x7FFF only, and the commands' numbers lie above
// 0x8000: each command goes by its number less 0x8000 inside the toolkit.
inline constexpr int kWxCommandOffset = 0x8000;

constexpr int WxCommandId(int command) { return command - kWxCommandOffset; }
