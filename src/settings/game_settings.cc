#include "settings/game_settings.h"

#include <string>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "settings/game_settings_fields.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_sections.h"

namespace Game {

GameSettings::GameSettings() {
    ForEachFieldGroup([this]<class Group>() { FieldGroupWalks<Group>::CreateSections(*this); });
}

GameSettings::~GameSettings() = default;

GameSettings& GameSettings::Get() {
    Engine::Ref<GameSettings> settings = Instance();
    if (!settings) {
        throw Runtime::InvalidOperationException(
            "The game settings are not loaded: the \"GameSettings\" asset is missing (looked for "
            "GameSettings.json in '"
            + GameSettingsLoader::BuiltInFolder().string() + "').");
    }
    return *settings;
}

Runtime::RecordRef GameSettings::AsRecord() {
    return Runtime::RecordRef(*this);
}

Runtime::ConstRecordRef GameSettings::AsRecord() const {
    return Runtime::ConstRecordRef(*this);
}

void GameSettings::Validate() const {
    ForEachFieldGroup([this]<class Group>() { FieldGroupWalks<Group>::CheckSections(*this); });
}

std::vector<std::string> GameSettings::CollectDataProblems() const {
    std::vector<std::string> problems;
    XPSettingsInternal().CollectDataProblems(problems);
    ProductsSettings().CollectDataProblems(problems);
    InventorySettingsData().CollectDataProblems(problems);
    GetMonumentSettings().CollectDataProblems(problems);
    GetWildIslandSettings().CollectDataProblems(problems);
    GetTradePortSettings().CollectDataProblems(problems);
    GetResourceFactoryAndMineSettings().CollectDataProblems(problems);
    GetEnemySettings().CollectDataProblems(problems);
    GetArenaSettings().CollectDataProblems(problems);
    Section(_minePassSettings, "_minePassSettings").CollectDataProblems(problems);
    GetPlayerCharacterSettings().CollectDataProblems(problems);
    IAPSettings().CollectDataProblems(problems);
    GetLotterySettings().CollectDataProblems(problems);
    GetMineMiniGameSettings().CollectDataProblems(problems);
    Section(_gameEventsSettings, "_gameEventsSettings").CollectDataProblems(problems);
    return problems;
}

void GameSettings::WarnAboutDataProblems() const {
    for (const std::string& problem : CollectDataProblems()) {
        Runtime::Console::LogWarning("GameSettings: " + problem + ".");
    }
}

void GameSettings::ForEachExternalSection(const ExternalSectionVisit& visit) {
    ForEachFieldGroup([this, &visit]<class Group>() {
        FieldGroupWalks<Group>::VisitExternalSections(*this, visit);
    });
}

void GameSettings::FailMissingSection(std::string_view field) {
    throw Runtime::InvalidOperationException("The game settings section " + std::string(field)
                                             + " is missing: it was set to null.");
}

std::vector<GameSettings::MissionsList>& GameSettings::EditMissionOverrides() {
    return Section(_missionSettings, "_missionSettings").EditMissionOverrides();
}

std::vector<GameSettings::MissionTargetOverride>& GameSettings::EditMissionTargetOverrides() {
    return Section(_missionSettings, "_missionSettings").EditMissionTargetOverrides();
}

IAPStoreSettings& GameSettings::EditIAPStoreSettings() {
    return Section(_iapSettings, "_iapSettings").EditIAPStoreSettings();
}

PlayerCharacterDescriptor& GameSettings::EditPlayerCharacterDescriptor() {
    return Section(_playerCharacterSettings, "_playerCharacterSettings")
        .EditPlayerCharacterDescriptor();
}

}  // namespace Game
