#pragma once

// The numbers of the program's commands, controls and resources. The framework's commands keep
// the numbers they have always had, so a profile, a test or a Windows build can name them alike.
namespace ids {

// Commands of the framework
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMruFirst = 57616;  // the recent files follow on from here
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditFind = 57636;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// Commands of the program
inline constexpr int kSearchDrive = 32771;
inline constexpr int kSearchEnv = 32772;
inline constexpr int kSearchKwic = 32773;
inline constexpr int kGaijiScan = 32774;
inline constexpr int kVariantConvert = 32775;
inline constexpr int kKeyFromClipboard = 32779;
inline constexpr int kJumpTop = 32780;
inline constexpr int kJumpEnd = 32781;
inline constexpr int kJumpBack = 32782;
inline constexpr int kJumpTo = 32783;
inline constexpr int kEmptyEntry = 32784;
inline constexpr int kFindResult = 32785;
inline constexpr int kSearchGrep = 32787;
// Beyond the original commands: the toolbar's stop button (and Esc) for a running search.
inline constexpr int kSearchStop = 32790;
inline constexpr int kHitTables = 32800;
inline constexpr int kDispersionPlot = 32801;
// The sort menu and the export of the current result
inline constexpr int kSortByKey = 32810;
inline constexpr int kSortByLeft = 32811;
inline constexpr int kSortByLocation = 32812;
inline constexpr int kSortByFile = 32813;
inline constexpr int kExportHits = 32814;
inline constexpr int kHelpGuide = 32820;  // F1: the user's guide
inline constexpr int kFindKeyNext = 32830;      // F3: the next occurrence of the key in the view
inline constexpr int kFindKeyPrevious = 32831;  // Shift+F3: the one before

// The buttons every dialog closes with
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// Controls of the search bar, dialog 134
inline constexpr int kSearchBar = 134;
inline constexpr int kKeyEdit = 1000;
inline constexpr int kFileCombo = 1001;
inline constexpr int kDirectoryLabel = 1011;
inline constexpr int kDirectoryCombo = 1012;
inline constexpr int kBrowseDirectoryButton = 1013;

// Controls of the search drive dialog, 136
inline constexpr int kDriveCombo = 104;
inline constexpr int kSubDirCheck = 1003;
inline constexpr int kCaseCheck = 1004;

// Controls of the search environment dialog, 138
inline constexpr int kKwicDelimiterBox = 1006;
inline constexpr int kKwicPosStartBox = 1007;
inline constexpr int kItaijiPathBox = 1008;
inline constexpr int kExceptEndBox = 1009;
inline constexpr int kExceptStartBox = 1010;
inline constexpr int kKwicPosEndBox = 1011;
inline constexpr int kNewlineDelimiterCheck = 1019;
inline constexpr int kGrepDelimiterBox = 1020;
inline constexpr int kOwnDelimiterCheck = 1021;
inline constexpr int kIgnoreBlanksCheck = 1022;
inline constexpr int kBrowseVariantFileButton = 1023;  // "参照...": a file chooser for box 1008
inline constexpr int kRegularExpressionCheck = 1024;
inline constexpr int kInputEncodingBox = 1025;
inline constexpr int kAozoraNotationCheck = 1026;
inline constexpr int kKwicAllFilesCheck = 1027;

// Controls of the jump dialog, 146
inline constexpr int kLineRadio = 1013;
inline constexpr int kCharacterRadio = 1014;
inline constexpr int kNumberEdit = 1015;

}  // namespace ids
