#pragma once

// The view's indicator that marks the hits of a result (the first of those the control leaves
// to its container). Only the screen shows it: saved text has none, and printing hides it.
inline constexpr int kHitIndicator = 8;
