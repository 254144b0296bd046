/*
 * Gives each handle a single owner: moving leaves kNoHandle behind, which Close ignores, so the
 * source's destructor cannot close the descriptor now held elsewhere.
 */
#include "platform/temporary_file.h"

#include <utility>

TemporaryFile::~TemporaryFile() { Close(handle_); }

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)), size_(other.size_), problem_(std::move(other.problem_)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    // Without this test, self-assignment would close the handle being kept.
    if (this != &other) {
        Close(handle_);
        handle_ = std::exchange(other.handle_, kNoHandle);
        size_ = other.size_;
        problem_ = std::move(other.problem_);
    }
    return *this;
}
