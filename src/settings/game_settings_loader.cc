/*
 * Builds a GameSettings in stages: the main file fills the object, validation runs, each external
 * section is filled from its own file, and the price pages are read and attached. Data warnings
 * come last, when sections and pages are in place. Parsing, validation and missing-file errors all
 * leave through Fail, so each names the file it belongs to.
 */
#include "settings/game_settings_loader.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/application_paths.h"
#include "platform/engine/resources.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/game_settings_sections.h"
#include "settings/plain_asset_name.h"

namespace Game {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
    throw Runtime::InvalidDataException(file.string() + ": " + reason);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Fail(file, "the file cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Fills `record` with the members authored in `file`.
void ReadDocument(const std::filesystem::path& file, Runtime::RecordRef record) {
    std::string text = ReadText(file);
    try {
        // The parser knows only the member path and the reason, so its error is caught and thrown
        // again with the file in front.
        Runtime::PopulateFromJson(Runtime::ParseJson(text), record, Runtime::kStoredInAsset);
    } catch (const Runtime::InvalidDataException& error) {
        Fail(file, error.Message());
    }
}

// Reads each distinct page name once and shares the result: for ["Shared", "Shared"] the second
// entry finds the first one's page in the map, and both references resolve to the same object.
void LoadPages(const std::filesystem::path& folder, const std::filesystem::path& mainFile,
               std::vector<AssetReference<PriceDescriptorsPage>>& pages) {
    std::map<std::string, std::shared_ptr<PriceDescriptorsPage>, std::less<>> loaded;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const std::string& name = pages[index].Name();
        // The name becomes part of a path, so it is checked before the path is built. "../x" as
        // the first entry fails with index [0] under the main file, where the name is written.
        if (!IsPlainAssetName(name)) {
            Fail(mainFile, "_productsSettings._productPriceDescriptorsPages["
                               + std::to_string(index) + "]: \"" + name + "\" is not a page name");
        }
        auto found = loaded.find(name);
        if (found == loaded.end()) {
            std::filesystem::path file =
                folder / GameSettingsLoader::kPagesFolderName / (name + ".json");
            if (!std::filesystem::is_regular_file(file)) {
                Fail(file, "the price page file is missing");
            }
            auto page = Engine::ScriptableObject::CreateInstance<PriceDescriptorsPage>();
            page->SetName(name);
            ReadDocument(file, *page);
            found = loaded.emplace(name, std::move(page)).first;
        }
        pages[index].Resolve(found->second);
    }
}

}  // namespace

std::filesystem::path GameSettingsLoader::BuiltInFolder() {
    return std::filesystem::path(Engine::ApplicationPaths::DataPath()) / kFolderName;
}

std::shared_ptr<GameSettings> GameSettingsLoader::Load(const std::filesystem::path& folder) {
    std::filesystem::path mainFile =
        folder / (std::string(Loomwork::LoomGameSettings<>::AssetName) + ".json");
    if (!std::filesystem::is_regular_file(mainFile)) {
        return nullptr;
    }
    auto settings = std::make_shared<GameSettings>();
    settings->SetName(Loomwork::LoomGameSettings<>::AssetName);
    ReadDocument(mainFile, settings->AsRecord());
    try {
        // Runs before a section file is opened, so what it rejects is reported under the main
        // file.
        settings->Validate();
    } catch (const Runtime::InvalidDataException& error) {
        Fail(mainFile, error.Message());
    }
    settings->ForEachExternalSection(
        [&folder](std::string_view field, Engine::Object& asset, Runtime::RecordRef record) {
            std::filesystem::path file = folder / (asset.Name() + ".json");
            if (!std::filesystem::is_regular_file(file)) {
                Fail(file, "the section file of " + std::string(field) + " is missing");
            }
            ReadDocument(file, record);
        });
    LoadPages(folder, mainFile, settings->_productsSettings->EditProductPriceDescriptorsPages());
    settings->WarnAboutDataProblems();
    return settings;
}

void GameSettingsLoader::RegisterBuiltInAsset() {
    // The lambda reads the folder when the resource is requested, not now. Registering therefore
    // succeeds even with broken files, and the error reaches the code that first asks for the
    // settings.
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                [] { return Load(BuiltInFolder()); });
}

}  // namespace Game
