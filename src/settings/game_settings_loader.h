#pragma once

// Reads the settings asset from its folder of JSON files:
//
//     <folder>/GameSettings.json            the project-level members and the inline sections
//     <folder>/<SectionType>.json           one file per external section ("UpgradeSettings.json")
//     <folder>/pages/<PageId>.json          one file per price page the products section names
//
// Only members authored in the asset are read; keys that name nothing are skipped. The built-in
// asset is the folder "settings" of the application data folder (Engine::ApplicationPaths).
//
// A missing GameSettings.json means there is no asset. Anything else that is wrong fails the
// whole load with an invalid-data error that names the file by its full path, the member path
// and the reason ("<folder>/GameSettings.json: _startingMoney: expected int32, got string"):
// text that is not JSON or is nested too deeply, a value of the wrong type, an unknown
// enumeration name, a section set to null, a missing external section or page file. Data that
// loads but breaks what a lookup relies on is logged as warnings
// (GameSettings::CollectDataProblems).

#include <filesystem>
#include <memory>

#include "settings/game_settings.h"

namespace Game {

class GameSettingsLoader {
public:
    static constexpr const char* kFolderName = "settings";
    static constexpr const char* kPagesFolderName = "pages";

    // "<application data folder>/settings".
    static std::filesystem::path BuiltInFolder();

    // The settings of `folder`, or null when it holds no GameSettings.json.
    static std::shared_ptr<GameSettings> Load(const std::filesystem::path& folder);

    // Makes the built-in folder the "GameSettings" resource, which the framework's settings
    // singleton loads on first access.
    static void RegisterBuiltInAsset();
};

}  // namespace Game
