#pragma once

#include <string>

// Everything the searches, the search bar and the settings dialogs share. Fields carry the
// names of their profile keys. Strings are CP932. Nothing here validates itself.
struct SearchSettings {
    // Kept in the profile, section "Zanod".
    std::string SearchString;
    std::string FilePattern = "*.db";
    std::string SearchPath;
    std::string Delimiter;
    std::string KwicPosStart;
    std::string KwicPosEnd;
    std::string ExceptStart;
    std::string ExceptEnd;
    std::string ItaijiPath;
    int Case = 1;
    int SubDir = 1;

    // Kept in the profile, section "Zanod Options".
    int AozoraNotation = 0;  // read Aozora Bunko's notation as notation (AozoraDecoder)
    int KwicAllFiles = 0;    // KWIC searches every file of the file field (RunKwicFilesCommand)
    int RegularExpression = 0;  // 1: the key is a regular expression (regex_matcher.h)
    std::string InputEncoding = "cp932";  // the setting of the files' encoding (InputEncodingName)

    // Live only while the program runs.
    std::string GrepDelimiter;
    int UseGrepDelimiter = 0;
    int IgnoreBlanks = 0;
};
