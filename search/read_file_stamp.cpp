/*
 * Decides after a read whether the file's opening stamp may vouch for its bytes in Holds.
 */
#include "search/read_file_stamp.h"

void ReadFileStamp::Remember(const std::string& path, const TextModeReader& reader,
                             std::chrono::system_clock::time_point readStart) {
    // Cleared first, so a refusal below leaves Holds nothing to match.
    Forget();
    const auto settledBy = std::chrono::duration_cast<std::chrono::nanoseconds>(
        (readStart - kSettledAfter).time_since_epoch());
    // With a read begun at 10 s, a change at 8 s is refused, one at 7.9 s accepted.
    if (!reader.ReadAsOpened() || reader.OpenedStamp().statusChanged >= settledBy.count()) return;
    path_ = path;
    stamp_ = reader.OpenedStamp();
}
