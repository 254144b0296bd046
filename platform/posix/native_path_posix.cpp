#include "platform/native_path.h"

#include "platform/encoding.h"

std::string NativePath(std::string_view cp932Path) {
    return Cp932ToUtf8(cp932Path);
}

bool IsIncompleteDirectory(std::string_view cp932Path) {
    return cp932Path.empty();
}
