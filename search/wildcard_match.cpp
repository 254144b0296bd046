#include "search/wildcard_match.h"

#include <cstddef>

#include "search/mbcs.h"

bool MatchesWildcards(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    // Where the last "*" stood, and the name position it was last tried up to.
    std::size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        const std::size_t nameChar = CharLength(name, n);
        if (p < pattern.size()) {
            const std::size_t patternChar = CharLength(pattern, p);
            if (patternChar == 1 && pattern[p] == '*') {
                starPattern = ++p;
                starName = n;
                continue;
            }
            if ((patternChar == 1 && pattern[p] == '?') || pattern.substr(p, patternChar) == name.substr(n, nameChar)) {
                p += patternChar;
                n += nameChar;
                continue;
            }
        }
        if (starPattern == std::string_view::npos) return false;
        // Let the last "*" take one more character of the name.
        p = starPattern;
        starName += CharLength(name, starName);
        n = starName;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}
