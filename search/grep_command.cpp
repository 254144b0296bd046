/*
 * Runs a search over the files named by the search settings. LocateGrepFiles splits the fields
 * into a directory and a name pattern, ListFieldFiles lists the matching files there, and
 * RunGrepCommand searches them in sorted order, itself or through ParallelGrep. The search's
 * events get a start and an end on each path, also when no file name was given.
 */
#include "search/grep_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/native_path.h"
#include "search/file_field.h"
#include "search/mbcs.h"
#include "search/wildcard_match.h"
#include "texts/cp932_texts.h"

namespace {

// The length of the directory part of a path, its last separator included (0 for none).
std::size_t DirectoryPartLength(std::string_view path) {
    // Steps by whole characters, so a second byte equal to the separator does not end the
    // directory part.
    std::size_t length = 0;
    for (std::size_t i = 0; i < path.size(); i += CharLength(path, i)) {
        if (path[i] == kPathSeparator) length = i + 1;
    }
    return length;
}

void ReportUnconvertibleName(const std::string& name, MessageReporter& messages) {
    std::string text(texts::kMsgUnconvertibleFileName);
    text.append(name);
    messages.ShowMessage(text, texts::kCaptionError);
}

}  // namespace

std::optional<GrepFileLocation> LocateGrepFiles(const SearchSettings& settings) {
    FileField field;
    field.SetSearchDirectory(UpToZeroByte(settings.SearchPath));
    // Only the first name of the list is used; the names after a ";" are ignored here.
    if (!field.SplitNamesAFile(settings.FilePattern)) return std::nullopt;
    // A directory part of the name is searched below the search directory, and every found
    // name is joined to it.
    const std::string pathPattern = JoinPath(field.SearchDirectory(), field.FileList().front());
    const std::size_t directoryLength = DirectoryPartLength(pathPattern);
    return GrepFileLocation{pathPattern.substr(0, directoryLength), pathPattern.substr(directoryLength)};
}

// No value means that no file name was given; a pattern that matches nothing gives a value with an
// empty list.
std::optional<FieldFiles> ListFieldFiles(const SearchSettings& settings, MessageReporter& messages) {
    const std::optional<GrepFileLocation> location = LocateGrepFiles(settings);
    if (!location) return std::nullopt;
    const auto& [directory, namePattern] = *location;
    FieldFiles files{directory, {}};
    std::vector<std::string>& names = files.names;
    for (const DirectoryEntry& entry : ListDirectory(directory).entries) {
        if (entry.kind != EntryKind::RegularFile || entry.hidden ||
            !MatchesWildcards(namePattern, entry.name)) {
            continue;
        }
        // Tested after the wildcards, so only files the user asked for are reported.
        if (!entry.hasCp932Name) {
            ReportUnconvertibleName(entry.name, messages);
            continue;
        }
        names.push_back(entry.name);
    }
    // Makes the order of the results independent of the order of the listing.
    std::sort(names.begin(), names.end());
    return files;
}

GrepCommandOutcome RunGrepCommand(const SearchSettings& settings, GrepSearch& search,
                                  MessageReporter& messages, std::size_t workers) {
    SearchEvents& events = search.Events();
    events.OnSearchStart();
    const std::optional<FieldFiles> files = ListFieldFiles(settings, messages);
    if (!files) {
        events.OnSearchEnd();
        return GrepCommandOutcome::NoFileName;
    }
    const auto& [directory, names] = *files;
    // With one worker, or one file, the files are searched here, one after the other.
    std::optional<ParallelGrep> parallel;
    if (workers > 1 && names.size() > 1) parallel.emplace(settings, directory, names, workers, search.KeyMatcher());
    Flow flow = Flow::Go;
    for (std::size_t done = 0; done < names.size() && flow == Flow::Go; ++done) {
        // Reports the files finished before this one: with three files 0, 1 and 2 of 3. An answer
        // other than Go stops before the file is searched.
        flow = events.OnProgress(ProgressUnit::Files, done, names.size());
        if (flow != Flow::Go) break;
        // HandOn is called with rising indexes, so the files are taken in the order of names here
        // too.
        flow = parallel ? parallel->HandOn(done, events, messages) : search.GrepFile(settings, directory + names[done]);
    }
    parallel.reset();  // the workers are called off and gone before the search ends
    ReportSearchEnd(events, flow);
    return flow == Flow::Go ? GrepCommandOutcome::Searched : GrepCommandOutcome::Stopped;
}
