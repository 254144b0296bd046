/*
 * Fills the status bar's CP932 texts into fixed buffers; the formats' conversions must match the
 * arguments passed here.
 */
#include "frame/hit_counts.h"

#include <cstdio>

#include "texts/cp932_texts.h"

std::string HitCountsText(const ResultHits& hits) {
    char text[128];
    if (hits.Kind() == ResultKind::Grep) {
        std::snprintf(text, sizeof text, texts::kGrepHitCounts.data(), hits.Size(), hits.FilesWithHits(),
                      hits.Files().size());
    } else {
        std::snprintf(text, sizeof text, texts::kKwicHitCounts.data(), hits.Size());
    }
    return text;
}

std::string GaijiCountText(std::size_t codes, bool stopped) {
    // A stopped scan with 0 codes still gets the count, since the unread rest may hold some.
    if (codes == 0 && !stopped) return std::string(texts::kNoGaijiFound);
    char text[64];
    std::snprintf(text, sizeof text, texts::kGaijiCounts.data(), codes);
    return text;
}

std::string ResultFullNote(const SearchProgress::State& reached) {
    char text[256];
    // A total of files above 0 picks the count of files, such as 3 of 10; otherwise bytes are
    // told.
    const bool files = reached.filesTotal > 0;
    std::snprintf(text, sizeof text, files ? texts::kResultFullOfFiles.data() : texts::kResultFullOfBytes.data(),
                  static_cast<unsigned long long>(files ? reached.filesDone : reached.bytesDone),
                  static_cast<unsigned long long>(files ? reached.filesTotal : reached.bytesTotal));
    return text;
}
