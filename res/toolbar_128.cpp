/*
 * Holds the main toolbar's buttons and separators as a constant table, which MainToolbar hands out
 * as a view valid for the whole run.
 */
#include "res/toolbar_128.h"

#include "res/resource_ids.h"

namespace {

constexpr ToolSpec kSeparator{0, ToolImage::None};

// The Find button sends kFindResult, while the menu bar's FIND entry sends kEditFind.
constexpr ToolSpec kTools[] = {
    {ids::kFileNew, ToolImage::New},   {ids::kFileOpen, ToolImage::Open},
    {ids::kFileSave, ToolImage::Save}, kSeparator,
    {ids::kEditCut, ToolImage::Cut},   {ids::kEditCopy, ToolImage::Copy},
    {ids::kEditPaste, ToolImage::Paste}, kSeparator,
    {ids::kFilePrint, ToolImage::Print}, {ids::kAppAbout, ToolImage::About}, kSeparator,
    {ids::kSearchKwic, ToolImage::Kwic}, {ids::kFindResult, ToolImage::Find},
    {ids::kSearchGrep, ToolImage::Grep}, kSeparator,
    {ids::kSearchStop, ToolImage::Stop},
};

}  // namespace

std::span<const ToolSpec> MainToolbar() { return kTools; }
