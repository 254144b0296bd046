// Preloaded into a program (LD_PRELOAD), makes every allocation through operator new of more
// than $ZANOD_FAIL_NEW_OVER bytes throw std::bad_alloc, as an exhausted memory would.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::size_t Limit() {
    static const std::size_t limit = [] {
        const char* value = std::getenv("ZANOD_FAIL_NEW_OVER");
        return value ? static_cast<std::size_t>(std::strtoull(value, nullptr, 10)) : SIZE_MAX;
    }();
    return limit;
}

}  // namespace

void* operator new(std::size_t size) {
    if (size <= Limit()) {
        if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
