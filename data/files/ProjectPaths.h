#pragma once
// The fixed names of a project: every project file by its path relative to
// the project folder (backslash separators), the data-file extensions, the
// folders the programs create at start-up, and the colour names of the
// invincibility effect. The same tables serve the editor and the game.

#include <cstdint>

// Entries of ProjectPaths. Every data\ file has its default\ twin at the next
// index.
enum eProjectPath : int32_t {
    kPathData = 0,               // data\ (tested by CreateDefaultData)
    kPathDefault = 1,            // default\ (the factory copy)
    kPathOldVersions = 2,        // data\stg4\old_ver\ (older stage files)
    kPathWork = 3,               // data\work\ (backups while a stage is saved)
    kPathEditConfig = 4,         // e_data\EditConfig.dat
    kPathPrjOption = 5,          // data\PrjOption.dat, default at 6
    kPathCommonPalette = 7,      // data\CommonPalette.cplt4, default at 8
    kPathGValInfo = 9,           // data\GValInfo.dat, default at 10
    kPathTemplateStage = 11,     // data\stg4\Default.stg4_***, default at 12
    kPathWorldMap = 13,          // data\WorldMap.dat, default at 14
    kPathDatabase = 15,          // ten database tables, data and default each: 15..34
    kPathSystem = 35,            // data\System.dat, default at 36
    kPathChallengeStage = 37,    // data\stg4\c (prefix of challenge stages)
    kPathStoryFolder = 38,       // user_data\story\ (story rankings)
    kPathChallengeFolder = 39,   // user_data\challenge\ (challenge rankings)
    kPathFreeFolder = 40,        // user_data\free\ (free-mode rankings)
    kPathStorySave = 41,         // user_data\story\Story (prefix of save slots)
    kPathChallengeSave = 42,     // user_data\challenge\Challenge.dat
    kPathOption = 43,            // user_data\Option.dat
    kPathUserData = 44,          // user_data\ .
    kPathKeyConfig = 45,         // user_data\KeyConfig.dat
    kPathBoot = 46,              // user_data\Boot.dat
    kProjectPathCount = 47,
};

extern const char* const ProjectPaths[kProjectPathCount];

// The data\ path of a project file that has a default\ twin, and the twin.
inline const char* DataPath(eProjectPath entry) { return ProjectPaths[entry]; }
inline const char* DefaultPath(eProjectPath entry) { return ProjectPaths[entry + 1]; }

enum eFileExtension : int32_t { kExtCommonPalette, kExtStage, kExtStagePalette, kExtRanking, kFileExtensionCount };
extern const char* const FileExtensions[kFileExtensionCount];

constexpr int32_t kEditorFolderCount = 2;
constexpr int32_t kProjectFolderCount = 22;
extern const char* const EditorFolders[kEditorFolderCount];
// In creation order: a folder comes after the folder that holds it.
extern const char* const ProjectFolders[kProjectFolderCount];

// "なし", the eight colours, "4色", then an empty entry.
extern const char* const InvincibleColorNames[11];
