/*
 * Hands out spare two-byte codes in the order characters are first met, and maps them back. A code
 * is an index into a grid of lead by second bytes: CodeOf takes the next index, and IndexOf undoes
 * CodeAt. Lookups by character hold giving_, while CharacterOf reads atomics without it.
 */
#include "platform/outside_codes.h"

namespace {

constexpr std::array<unsigned char, 5> kLeadBytes = {0x85, 0x86, 0xEB, 0xEC, 0xEF};
constexpr std::size_t kTrailBytes = 188;
constexpr std::size_t kLowTrails = 0x7F - 0x40;  // 0x40 to 0x7E, then 0x80 to 0xFC

}  // namespace

OutsideCodes& OutsideCodes::Get() {
    static OutsideCodes codes;
    return codes;
}

std::size_t OutsideCodes::IndexOf(unsigned char first, unsigned char second) {
    std::size_t lead = 0;
    while (lead < kLeadBytes.size() && kLeadBytes[lead] != first) ++lead;
    if (lead == kLeadBytes.size() || second < 0x40 || second == 0x7F || second > 0xFC) return kCapacity;
    // 0x86 0x80 gives 1 * 188 + 0 + 63 = 251, which CodeAt turns back into 0x8680.
    return lead * kTrailBytes + (second < 0x7F ? second - 0x40u : second - 0x80u + kLowTrails);
}

std::uint16_t OutsideCodes::CodeAt(std::size_t index) {
    const std::size_t trail = index % kTrailBytes;
    const std::size_t second = trail < kLowTrails ? 0x40 + trail : 0x80 + (trail - kLowTrails);
    return static_cast<std::uint16_t>(kLeadBytes[index / kTrailBytes] << 8 | second);
}

std::size_t OutsideCodes::SlotOf(char32_t character) const {
    // At most 940 of the 2048 slots are ever filled, so the probe always reaches a free one and
    // ends.
    std::size_t slot = (character * std::size_t{2654435761u}) & (kSlots - 1);
    while (slotCharacters_[slot] != 0 && slotCharacters_[slot] != character) slot = (slot + 1) & (kSlots - 1);
    return slot;
}

std::uint16_t OutsideCodes::CodeGiven(char32_t character) const {
    const std::lock_guard lock(giving_);
    const std::size_t slot = SlotOf(character);
    return slotCharacters_[slot] == character ? slotCodes_[slot] : kNone;
}

std::uint16_t OutsideCodes::CodeOf(char32_t character) {
    const std::lock_guard lock(giving_);
    const std::size_t slot = SlotOf(character);
    if (slotCharacters_[slot] == character) return slotCodes_[slot];
    const std::size_t index = given_.load(std::memory_order_relaxed);
    if (index == kCapacity) {
        ranOut_.store(true, std::memory_order_release);
        return kNone;
    }
    slotCharacters_[slot] = character;
    slotCodes_[slot] = CodeAt(index);
    // Stored before given_ grows, so that a thread seeing the new count without the lock also
    // finds the character.
    characters_[index].store(character, std::memory_order_release);
    given_.store(index + 1, std::memory_order_release);
    return slotCodes_[slot];
}
