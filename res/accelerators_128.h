#pragma once

#include <span>

// Accelerators 128. Keys are named by role, so that each toolkit maps them to its own codes.
enum class AccelKey { N, O, S, P, Z, X, C, V, Backspace, Delete, Insert, F6 };

struct AcceleratorSpec {
    bool ctrl = false, shift = false, alt = false;
    AccelKey key;
    int command;
};

std::span<const AcceleratorSpec> MainAccelerators();
