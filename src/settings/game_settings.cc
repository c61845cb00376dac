#include "settings/game_settings.h"

#include <string>
#include <type_traits>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_sections.h"

namespace Game {

namespace {

template <class V>
struct OwnedSection : std::false_type {};

template <class S>
struct OwnedSection<std::unique_ptr<S>> : std::true_type {
    using Type = S;
};

template <class V>
struct ExternalSection : std::false_type {};

template <class S>
struct ExternalSection<std::shared_ptr<S>> : std::true_type {
    using Type = S;
};

}  // namespace

GameSettings::GameSettings() {
    Runtime::ForEachField(*this, [](const auto& field, GameSettings& settings) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (OwnedSection<Value>::value) {
            settings.*(field.member) = std::make_unique<typename OwnedSection<Value>::Type>();
        } else if constexpr (ExternalSection<Value>::value) {
            using Section = typename ExternalSection<Value>::Type;
            auto section = Engine::ScriptableObject::CreateInstance<Section>();
            section->SetName(std::string(Runtime::TypeOf<Section>()->Name()));
            settings.*(field.member) = std::move(section);
        }
    });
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
    Runtime::ForEachField(*this, [](const auto& field, const GameSettings& settings) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (OwnedSection<Value>::value || ExternalSection<Value>::value) {
            if (settings.*(field.member) == nullptr) {
                throw Runtime::InvalidDataException(std::string(field.key)
                                                    + ": a section cannot be null");
            }
        }
    });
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
    return problems;
}

void GameSettings::WarnAboutDataProblems() const {
    for (const std::string& problem : CollectDataProblems()) {
        Runtime::Console::LogWarning("GameSettings: " + problem + ".");
    }
}

void GameSettings::ForEachExternalSection(
    const std::function<void(std::string_view field, Engine::Object& asset,
                             Runtime::RecordRef record)>& visit) {
    Runtime::ForEachField(*this, [&visit](const auto& field, GameSettings& settings) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (ExternalSection<Value>::value) {
            auto& section = Section(settings.*(field.member), field.key);
            visit(field.key, section, Runtime::RecordRef(section));
        }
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
