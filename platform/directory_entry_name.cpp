/*
 * Sets an entry's name; a clean conversion leaves hasCp932Name untouched and so relies on its
 * default of true.
 */
#include "platform/directory_entry_name.h"

#include <utility>

#include "platform/encoding.h"

void NameEntry(DirectoryEntry& entry, std::string_view nativeName) {
    if (auto converted = Utf8NameToCp932(nativeName)) {
        entry.name = std::move(*converted);
    } else {
        entry.name = Utf8ToCp932WithEscapes(nativeName);
        entry.hasCp932Name = false;
    }
}
