/*
 * Holds the main accelerators as a constant table that pairs a key and its modifiers with a
 * command id.
 */
#include "res/accelerators_128.h"

#include "res/resource_ids.h"

namespace {

// The flags stand in the order ctrl, shift, alt. Undo, cut, copy and paste have two entries each:
// Ctrl+Z and Alt+Backspace both give kEditUndo.
constexpr AcceleratorSpec kAccelerators[] = {
    {true, false, false, AccelKey::N, ids::kFileNew},
    {true, false, false, AccelKey::O, ids::kFileOpen},
    {true, false, false, AccelKey::S, ids::kFileSave},
    {true, false, false, AccelKey::P, ids::kFilePrint},
    {true, false, false, AccelKey::Z, ids::kEditUndo},
    {true, false, false, AccelKey::X, ids::kEditCut},
    {true, false, false, AccelKey::C, ids::kEditCopy},
    {true, false, false, AccelKey::V, ids::kEditPaste},
    {false, false, true, AccelKey::Backspace, ids::kEditUndo},
    {false, true, false, AccelKey::Delete, ids::kEditCut},
    {true, false, false, AccelKey::Insert, ids::kEditCopy},
    {false, true, false, AccelKey::Insert, ids::kEditPaste},
    {false, false, false, AccelKey::F6, ids::kNextPane},
    {false, true, false, AccelKey::F6, ids::kPrevPane},
};

}  // namespace

// The span views static storage, so it stays valid after the call.
std::span<const AcceleratorSpec> MainAccelerators() { return kAccelerators; }
