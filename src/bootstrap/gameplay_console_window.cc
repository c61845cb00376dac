/*
 * Builds a long window of developer rows whose callbacks act on the running game through its
 * shared instances and on areas of the current save. Controls that later steps read are kept as
 * members, while the others live on in the captures of their callbacks. An opening copies the live
 * values into the fields, and "Apply All and Restart" writes those fields back, names the chosen
 * level and restarts. Steps that restart the level or open another screen finish by calling the
 * close action handed in at construction.
 */
#include "bootstrap/gameplay_console_window.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "buildings/upgrade_controller.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_sliders.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_widget.h"
#include "extensions/core/loomwork_enum_utils.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "game/play/game_session_parameters.h"
#include "hud/island/ability_attack_button.h"
#include "level/objects/island_enemy_set.h"
#include "level/pets/character_pet_controller.h"
#include "meta_screens/result/result_screen.h"
#include "minigames/mine_editor/mine_editor_starter.h"
#include "missions/quests/quest_missions_manager.h"
#include "missions/story/base_mission.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/task.h"
#include "player/character_health.h"
#include "player/character_pet_spawn_point_id.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/player_storage.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/travel_type.h"
#include "settings/backpack_settings.h"
#include "settings/buildings_view_settings.h"
#include "settings/character_outfit_item.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/player_character_settings.h"
#include "settings/player_character_types.h"
#include "settings/quest_settings.h"
#include "settings/wardrobe_settings.h"
#include "social/leaderboards_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

constexpr float kListWidth = 420;
constexpr float kApplyWidth = 200;
constexpr float kLoadWidth = 258;
constexpr float kMinPetSpeed = 1;
constexpr float kMaxPetSpeed = 20;
constexpr float kBottomButtonHeight = 100;

// A section's head: a line across the window and its title.
void AddSectionTitle(Console::IConsoleContainerWidget& window, const std::string& title) {
    Console::SplitterExtensions::AddSplitter(window);
    Console::ConsoleTextExtensions::AddText(window, title);
}

// A row titled `title`: `currentText` forces the mission `current` finds complete (nothing
// without one), "Complete All" runs `all`.
void AddCompletionRow(Console::IConsoleContainerWidget& window, const std::string& title,
                      const std::string& currentText, std::function<BaseMission*()> current,
                      std::function<void()> all) {
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(window);
    Console::ConsoleTextExtensions::AddText(*row, title);
    // `current` runs at the click, not when the row is built, so the mission completed is the one
    // current at that moment. The pointer it gives is used at once and not kept.
    Console::ConsoleButtonExtensions::AddButton(*row, currentText, [current = std::move(current)] {
        if (BaseMission* mission = current()) {
            mission->ForceComplete();
        }
    });
    Console::ConsoleButtonExtensions::AddButton(*row, "Complete All", std::move(all));
}

// A row titled `title` of a level field and "Apply", which hands the save's experience and the
// typed level to `apply`; the field is handed back.
std::shared_ptr<Console::IntInputField>
AddLevelRow(Console::IConsoleContainerWidget& window, const std::string& title,
            std::function<void(ExperienceArea&, int)> apply) {
    auto row = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(window, title);
    auto field = Console::IntInputFieldExtensions::AddIntInputField(*row);
    // The callback holds the field as a raw pointer, so the field must live as long as the button.
    // Both callers keep the returned pointer in a member of the window.
    auto button = Console::ConsoleButtonExtensions::AddButton(
        *row, "Apply", [apply = std::move(apply), field = field.get()] {
            if (const auto experience = CurrentSaveArea<ExperienceArea>()) {
                apply(*experience, field->Value());
            }
        });
    Console::LayoutWidthApiExtensions::SetFixedWidth(button, kApplyWidth);
    return field;
}

// A toggle row showing `value`, whose flips go to `changed`.
void AddSwitch(Console::IConsoleContainerWidget& window, const std::string& title, bool value,
               void (*changed)(bool)) {
    auto toggle = Console::ConsoleToggleExtensions::AddToggleProperty(window, title);
    // The value is set before the handler is added, so showing the present state does not call the
    // setter.
    toggle->SetValue(value);
    toggle->ValueChanged().Add(
        [changed](Console::ConsoleToggle& flipped) { changed(flipped.Value()); });
}

// A dropdown of `ids` with the first selected; an empty list is logged as an error naming the
// list and the cheats it leaves without anything to act on.
std::shared_ptr<Console::StringDropdown> AddIdsDropdown(Console::IConsoleContainerWidget& row,
                                                        const std::vector<std::string>& ids,
                                                        const std::string& list,
                                                        const std::string& cheats) {
    auto dropdown = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::StringDropdownExtensions::AddStringDropdown(row), kListWidth);
    // An empty dropdown stays without a selection, and the buttons made by AddSelectedButton then
    // do nothing when pressed.
    if (ids.empty()) {
        Runtime::Console::LogError("[Dev Console]: " + list + " is empty! " + cheats
                                   + " cheats may not work, try to re-launch the game.");
    } else {
        dropdown->AddItems(ids);
        dropdown->SetSelectedItemIndex(0);
    }
    return dropdown;
}

// Bought and marked new, not put on.
void PurchaseBuildingSkin(const std::string& id) {
    if (const std::shared_ptr<BuildingsViewController> skins =
            BuildingsViewController::FromGameManager()) {
        skins->PurchaseBuildingViewSkin(id, false);
    }
}

using IdAction = std::function<void(const std::string&)>;

// A button handing the dropdown's selected id to `action`; nothing without a selection.
void AddSelectedButton(Console::IConsoleContainerWidget& row, const std::string& text,
                       std::shared_ptr<Console::StringDropdown> ids, IdAction action) {
    // The callback shares ownership of the dropdown, because the section methods hold it in a
    // local variable that ends when they return.
    Console::ConsoleButtonExtensions::AddButton(row, text,
                                                [ids = std::move(ids), action = std::move(action)] {
                                                    if (ids->HasValue()) {
                                                        action(ids->Value());
                                                    }
                                                });
}

// A button handing each id that `ids` lists at the click to `action`.
void AddEachButton(Console::IConsoleContainerWidget& row, const std::string& text,
                   std::vector<std::string> (*ids)(), IdAction action) {
    Console::ConsoleButtonExtensions::AddButton(row, text, [ids, action = std::move(action)] {
        for (const std::string& id : ids()) {
            action(id);
        }
    });
}

// The typed count is handed on as it stands, so any limit on it is the storage's to keep. Without
// a current save nothing happens.
void AddResource(ResourceType type, int count) {
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        storage->AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count,
                             GameplayConsoleWindow::ResourcesPlacement);
    }
}

void RemoveResource(ResourceType type, int count) {
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        storage->RemoveResource(std::string(PlayerStorage::kPlayerStorageId), type, count,
                                GameplayConsoleWindow::ResourcesPlacement);
    }
}

// The global upgrade types, by name.
std::vector<UpgradeType> UpgradeTypesByName() {
    const auto values = Loomwork::EnumUtils::GetValues<UpgradeType>();
    std::vector<UpgradeType> types(values.begin(), values.end());
    // Sorted by name, so an entry's place in the dropdown says nothing about its enum value; users
    // of the list must read the selected value, not the index.
    std::sort(types.begin(), types.end(), [](UpgradeType left, UpgradeType right) {
        return Runtime::EnumName(left) < Runtime::EnumName(right);
    });
    return types;
}

}  // namespace

// The close action is later called without a check, so it must hold something callable: an empty
// std::function would throw when a step closes the console. The sections are added in the order in
// which they show. OnConsoleOpening and the apply steps use the member controls unchecked, so each
// section that makes one has to be added here.
GameplayConsoleWindow::GameplayConsoleWindow(std::function<void()> closeAction)
    : _closeAction(std::move(closeAction)) {
    SetCaption("Gameplay");
    AddHeroRows();
    AddLevelRows();
    auto island =
        Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "Unlock island");
    // Both territory buttons restart the level inside UnlockTerritory, so no restart is needed
    // here.
    Console::ConsoleButtonExtensions::AddButton(*island, "Territory",
                                                [this] { UnlockTerritory(false); });
    Console::ConsoleButtonExtensions::AddButton(*island, "With Zones",
                                                [this] { UnlockTerritory(true); });
    // The restart is added here because UnlockWholeIsland does not restart by itself; "Unlock All
    // Content" uses it too and leaves the level running.
    Console::ConsoleButtonExtensions::AddButton(*island, "All", [this] {
        UnlockWholeIsland();
        RestartLevel();
    });
    AddMissionSections();
    AddLevelSection();
    AddCameraSection();
    AddLeaderboardSection();
    AddInventorySection();
    AddBackpacksSection();
    AddOutfitSection();
    AddUpgradesSection();
    AddResourcesSection("Mine Mini Game",
                        {ResourceType::MineMiniGameToolDrill, ResourceType::MineMiniGameToolPickaxe,
                         ResourceType::MineMiniGameToolDynamite});
    AddMineEditorSection();
    AddResourcesSection("Construction Settings",
                        {ResourceType::PipeOre, ResourceType::PipeGreen, ResourceType::PipeBlue,
                         ResourceType::PipeRed, ResourceType::PipeYellow,
                         ResourceType::PipeUnpainted, ResourceType::ConveyorGreen,
                         ResourceType::ConveyorBlue, ResourceType::ConveyorRed,
                         ResourceType::ConveyorYellow, ResourceType::ConveyorUnpainted});
    AddBuildingSkinsSection();
    AddResultScreenSection();
    Console::ConsoleSpaceExtensions::AddSpace(*this, Console::ConsoleSpace::DefaultSpace);
    Console::SplitterExtensions::AddSplitter(*this);
    auto bottom = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::LayoutHeightApiExtensions::SetFixedHeight(
        Console::ConsoleButtonExtensions::AddButton(*bottom, "Unlock All Content",
                                                    &UnlockAllContent),
        kBottomButtonHeight);
    Console::LayoutHeightApiExtensions::SetFixedHeight(
        Console::ConsoleButtonExtensions::AddButton(*bottom, "Apply All and Restart",
                                                    [this] { ApplyAllAndRestart(); }),
        kBottomButtonHeight);
}

// The switches and the ability show the game's state as it was when the window was built, since
// OnConsoleOpening does not refresh them. The pet, the speeds, the roll values and the walking
// switch get their values at each opening instead.
void GameplayConsoleWindow::AddHeroRows() {
    AddSwitch(*this, "God Mode", CharacterHealth::PlayerGodMode(),
              &CharacterHealth::SetPlayerGodMode);
    AddSwitch(*this, "Enemy God Mode", CharacterHealth::EnemyGodMode(),
              &CharacterHealth::SetEnemyGodMode);
    auto ability = Console::EnumDropdownExtensions::AddEnumDropdownProperty<AbilityAttackType>(
        *this, "Ability Attack");
    ability->AddAllEnumItems().SetValue(AbilityAttackButton::DevelopmentAbilityAttackType());
    // Added after SetValue, so that filling in the present ability does not write it back.
    ability->AddValueChangedHandler([](Console::EnumDropdown<AbilityAttackType>& changed) {
        AbilityAttackButton::SetDevelopmentAbilityAttackType(changed.Value());
    });
    auto pet = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "Pet");
    _petType = Console::EnumDropdownExtensions::AddEnumDropdown<CharacterPetType>(*pet);
    _petType->AddAllEnumItems();
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(*pet, "Apply", [this] { ApplyPet(); }),
        kApplyWidth);
    _petSpeed = Console::FloatSliderExtensions::AddFloatSliderProperty(*this, "Pet Speed");
    // The range is in place before OnConsoleOpening puts the descriptor's speed into the slider.
    _petSpeed->SetMinValue(kMinPetSpeed).SetMaxValue(kMaxPetSpeed);
    // From here on the controls have no handlers: what is typed takes effect when
    // ApplyAllAndRestart reads them.
    _playerSpeed = Console::FloatInputFieldExtensions::AddFloatProperty(*this, "Player Speed");
    _rollSwipeTime = Console::FloatInputFieldExtensions::AddFloatProperty(*this, "Roll Swipe Time");
    _rollSwipeSize = Console::FloatInputFieldExtensions::AddFloatProperty(*this, "Roll Swipe Size");
    _rollTime = Console::FloatInputFieldExtensions::AddFloatProperty(*this, "Roll Time");
    _rollSpeed = Console::FloatInputFieldExtensions::AddFloatProperty(*this, "Roll Speed");
    _walkToggle = Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Allow walking");
}

void GameplayConsoleWindow::ApplyPet() {
    // The controller is the one found at the last opening; a hero without one leaves the pet
    // choice without effect.
    if (_characterPetController) {
        _characterPetController->SetPetType(CharacterPetSpawnPointId::Create(_petType->Value(), 0));
    }
}

// All values are written before the restart, so the level loads again with them in place.
// RestartLevel comes last because it also closes the console. The edits go straight into the
// settings' player descriptor, while the experience goes into the save, so a missing save skips
// the experience alone.
void GameplayConsoleWindow::ApplyAllAndRestart() {
    ApplyPet();
    PlayerCharacterDescriptor& descriptor = GameSettings::Get().EditPlayerCharacterDescriptor();
    if (const Engine::Ref<Location>& location = Location::Instance()) {
        // The speed is filed under the location's battle zone and arena flag. OnConsoleOpening
        // reads it with the same two values, so the figure written replaces the one that was
        // shown.
        descriptor.SetPlayerSpeed(_playerSpeed->Value(), location->BattleZone(),
                                  location->IsArena());
    }
    descriptor.SetRollSwipeTime(_rollSwipeTime->Value());
    descriptor.SetRollSwipeSize(_rollSwipeSize->Value());
    descriptor.SetRollTime(_rollTime->Value());
    descriptor.SetRollSpeed(_rollSpeed->Value());
    descriptor.SetPetSpeed(_petSpeed->Value());
    descriptor.SetAllowWalking(_walkToggle->Value());
    // The island level only: the hero's level goes through its own "Apply".
    if (const auto experience = CurrentSaveArea<ExperienceArea>()) {
        // The same conversion as the "Common Level" row's own "Apply"; the two must stay alike, or
        // one typed level would give different experience by each way.
        experience->SetXP(
            GameSettings::Get().GetXPForIslandLevel(Runtime::SafeMinus(_commonLevel->Value(), 1)));
    }
    // Without a chosen level this changes nothing, and the restart below reloads the current one.
    ApplyLevel();
    RestartLevel();
}

// The two rows convert differently: the island lookup takes the level before the typed one, the
// player lookup the typed level itself. A typed 5 asks for GetXPForIslandLevel(4) in the first row
// and GetXPForPlayerLevel(5) in the second. The subtraction saturates, so the lowest int does not
// overflow.
void GameplayConsoleWindow::AddLevelRows() {
    _commonLevel = AddLevelRow(*this, "Common Level", [](ExperienceArea& experience, int level) {
        experience.SetXP(GameSettings::Get().GetXPForIslandLevel(Runtime::SafeMinus(level, 1)));
    });
    _playerLevel = AddLevelRow(*this, "Player Level", [](ExperienceArea& experience, int level) {
        experience.SetPlayerXP(GameSettings::Get().GetXPForPlayerLevel(level));
    });
}

void GameplayConsoleWindow::AddLevelSection() {
    AddSectionTitle(*this, "Level");
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    _level = Console::StringDropdownExtensions::AddStringDropdown(*row);
    // Nothing is selected here; OnConsoleOpening picks the current level. "Load" without a
    // selection restarts the level being played.
    _level->AddItems(GameSettings::Get().DebugLevels());
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(*row, "Load",
                                                    [this] {
                                                        ApplyLevel();
                                                        RestartLevel();
                                                    }),
        kLoadWidth);
}

void GameplayConsoleWindow::AddCameraSection() {
    AddSectionTitle(*this, "Camera");
    AddSwitch(*this, "Block camera focus completly", GameplayCamera::BlockCameraFocusDebug(),
              &GameplayCamera::SetBlockCameraFocusDebug);
    AddSwitch(*this, "Block camera focus on level start",
              GameplayCamera::BlockCameraFocusOnLevelStartDebug(),
              &GameplayCamera::SetBlockCameraFocusOnLevelStartDebug);
}

// Names the level to play but loads nothing, so callers follow it with RestartLevel. An empty
// entry in the list counts as no choice, just like a missing selection.
void GameplayConsoleWindow::ApplyLevel() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    if (manager && _level->HasValue() && !_level->Value().empty()) {
        manager->SetCurrentLevelName(_level->Value(), TravelType::ForceTravel);
    }
}

// Unloads the scenes that hold a screen, restarts through the game manager and closes the console.
// Without a manager the restart is skipped, but the console still closes.
void GameplayConsoleWindow::RestartLevel() {
    // Not awaited: the reload goes on while the screens' scenes unload.
    Runtime::Task<> unloading = Loomwork::UI::UIScreenLayout::UnloadAllScenesAsync(
        [](const Loomwork::UI::UIScreenPredicateArgs& args) { return args.Screen != nullptr; }, {});
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        manager->RestartLevel(GameSessionParameters{.EnemyLevelMode = EnemyLevelMode::Default,
                                                    .GoToLevelIfNotDownloaded = false});
    }
    _closeAction();
}

void GameplayConsoleWindow::AddMissionSections() {
    // Without a manager the finder gives null, which the row takes as nothing to complete.
    // "Complete Current" acts on the live mission object, whereas "Complete All" writes to the
    // save.
    AddCompletionRow(
        *this, "Mission", "Complete Current",
        []() -> BaseMission* {
            const Engine::Ref<MissionsManager>& missions = MissionsManager::Instance();
            return missions ? missions->CurrentMission() : nullptr;
        },
        &CompleteAllMissions);
    AddCompletionRow(
        *this, "Quest", "Complete quest",
        []() -> BaseMission* {
            const Engine::Ref<QuestMissionsManager>& quests = QuestMissionsManager::Instance();
            return quests ? quests->CurrentQuest() : nullptr;
        },
        &CompleteAllQuests);
}

// The rarity and level fields are shared by "Unlock", "Unlock All" and "Unlock All Of Type", and
// are read at the click. Only "Unlock" looks at the item dropdown, so the other two work whatever
// is selected there.
void GameplayConsoleWindow::AddInventorySection() {
    AddSectionTitle(*this, "Inventory");
    auto choice = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    _items = AddIdsDropdown(*choice, GetInventoryItemIds(), "Inventory", "Equipment");
    _rarity = Console::EnumDropdownExtensions::AddEnumDropdown<ItemRarity>(*choice);
    // Common and level 1 are preset, so "Unlock" has usable values before anything is typed.
    _rarity->AddAllEnumItems().SetValue(ItemRarity::Common);
    _itemLevel = Console::IntInputFieldExtensions::AddIntInputField(*choice);
    _itemLevel->SetValue(1);
    auto actions = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleButtonExtensions::AddButton(*actions, "Unlock", [this] {
        if (_items->HasValue()) {
            AddInventoryItem(_items->Value(), _rarity->Value(), _itemLevel->Value());
        }
    });
    Console::ConsoleButtonExtensions::AddButton(*actions, "Unlock All", [this] {
        UnlockAllInventoryItems(_rarity->Value(), _itemLevel->Value());
    });
    Console::ConsoleButtonExtensions::AddButton(*actions, "Remove Unequiped",
                                                &RemoveAllUnequipedInventoryItems);
    auto ofType = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    _itemType = Console::EnumDropdownExtensions::AddEnumDropdown<EquipmentItemType>(*ofType);
    // A type has to be selected from the start, because the button below reads the value without
    // asking whether there is one.
    _itemType->AddAllEnumItems().SetSelectedItemIndex(0);
    Console::ConsoleButtonExtensions::AddButton(*ofType, "Unlock All Of Type", [this] {
        UnlockAllInventoryItemsOfType(_rarity->Value(), _itemLevel->Value(), _itemType->Value());
    });
}

void GameplayConsoleWindow::AddLeaderboardSection() {
    AddSectionTitle(*this, "Leaderboard");
    auto scores = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleTextExtensions::AddText(*scores, "Score:");
    auto score = Console::IntInputFieldExtensions::AddIntInputField(*scores);
    Console::ConsoleTextExtensions::AddText(*scores, "Sub-Score:");
    auto subScore = Console::IntInputFieldExtensions::AddIntInputField(*scores);
    auto submit = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleTextExtensions::AddText(*submit, "Allow score decreasing:");
    auto forced = Console::ConsoleToggleExtensions::AddToggle(*submit);
    // The callback shares ownership of the two fields and the toggle, which are locals of this
    // method and have no member to keep them.
    auto button = Console::ConsoleButtonExtensions::AddButton(
        *submit, "Set scores", [score, subScore, forced] {
            // A forced score replaces the stored one even when it is lower.
            if (const Engine::Ref<LeaderboardsManager>& boards = LeaderboardsManager::Instance()) {
                boards->SubmitScore(score->Value(), subScore->Value(), {}, forced->Value());
            }
        });
    // The button is captured as a raw pointer on purpose: its own callback already owns the
    // toggle, so a shared pointer here would make the two keep each other alive for good.
    forced->ValueChanged().Add([button = button.get()](Console::ConsoleToggle& toggle) {
        button->SetText(toggle.Value() ? "Set scores (forced)" : "Set scores");
    });
    // The HUD's leaderboard button never shows, so the island's tournament table opens here,
    // through the session as the button would; the console closes so that the table takes taps.
    auto table = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleTextExtensions::AddText(*table, "Tournament table:");
    Console::ConsoleButtonExtensions::AddButton(*table, "Show", [this] {
        const Engine::Ref<GameManager>& manager = GameManager::Instance();
        // There may be a manager without a session, so both are checked. The console closes even
        // when no table could be shown.
        if (manager && manager->CurrentSession()) {
            manager->CurrentSession()->ShowLeaderboard();
        }
        _closeAction();
    });
}

void GameplayConsoleWindow::AddResultScreenSection() {
    AddSectionTitle(*this, "Result screen");
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleTextExtensions::AddText(*row, "Money reward:");
    auto reward = Console::IntInputFieldExtensions::AddIntInputField(*row);
    // The preset reward; the field is read at each press, so a typed amount replaces it.
    reward->SetValue(50);
    // The screen closes a stage of play: a cheer and the reward, or first a gift box whose meter
    // fills to full and opens for a rewarded ad.
    const auto show = [this, reward](bool withGift) {
        // Built anew for each press, so the gift fields set for "Show Gift" do not carry over to a
        // later "Show Reward", which leaves them at their defaults.
        ResultScreenInput input;
        input.Reward = reward->Value();
        if (withGift) {
            input.ShowGiftProgress = true;
            input.GiftViewType = GiftViewType::GiftBox;
            // The two halves add up to 1, the full meter.
            input.GiftProgress = 0.5f;
            input.GiftProgressDiff = 0.5f;
            input.GiftForRewardedVideo = true;
        }
        ResultScreen::Show(input);
        _closeAction();
    };
    // Both buttons hold a copy of `show`, which in turn shares the reward field, so one typed
    // amount serves both.
    Console::ConsoleButtonExtensions::AddButton(*row, "Show Reward", [show] { show(false); });
    Console::ConsoleButtonExtensions::AddButton(*row, "Show Gift", [show] { show(true); });
}

// The mine's chunk editor opens in its own scene over the game; the console closes for it.
void GameplayConsoleWindow::AddMineEditorSection() {
    auto row =
        Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "Mine Chunk Editor");
    // The load is not waited for, so the console closes while the scene may still be loading.
    // Additive mode keeps the game's own scenes loaded.
    Console::ConsoleButtonExtensions::AddButton(*row, "Open", [this] {
        (void)Engine::SceneManager::LoadSceneAsync(MineMiniGameEditorStarter::SceneName,
                                                   Engine::LoadSceneMode::Additive);
        _closeAction();
    });
}

void GameplayConsoleWindow::AddBuildingSkinsSection() {
    AddSectionTitle(*this, "Building skins");
    auto choice = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    auto skins = Console::StringDropdownExtensions::AddStringDropdown(*choice);
    // Filled without AddIdsDropdown, so an empty list logs no error here; the dropdown has no
    // selection and "Unlock" does nothing. The dropdown keeps the ids found when the window was
    // built, while "Unlock All" gathers them again at each press.
    if (const std::vector<std::string> ids = GetBuildingSkinIds(); !ids.empty()) {
        skins->AddItems(ids);
        skins->SetSelectedItemIndex(0);
    }
    AddSelectedButton(*choice, "Unlock", skins, &PurchaseBuildingSkin);
    auto all = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    AddEachButton(*all, "Unlock All", &GetBuildingSkinIds, &PurchaseBuildingSkin);
}

void GameplayConsoleWindow::AddBackpacksSection() {
    AddSectionTitle(*this, "Backpacks");
    auto choice = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    const auto backpacks = AddIdsDropdown(*choice, GetBackpackIds(), "Backpacks", "Backpack");
    // One action serves both the single button and the button for all, so the two cannot drift
    // apart. It looks the save up for each id and skips the id when there is none.
    const IdAction markSeen = [](const std::string& id) {
        if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
            save->MarkBackpackSeen(id, true);
        }
    };
    // Nothing for a backpack that cannot be owned or is owned already.
    const IdAction collect = [](const std::string& id) {
        if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
            // The result is dropped deliberately: a refused backpack is an ordinary outcome for
            // "Unlock All", which goes on to the next id.
            static_cast<void>(save->TryCollectBackpack(id, true));
        }
    };
    AddSelectedButton(*choice, "Mark Seen", backpacks, markSeen);
    AddSelectedButton(*choice, "Unlock", backpacks, collect);
    auto all = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    AddEachButton(*all, "Mark All Seen", &GetBackpackIds, markSeen);
    AddEachButton(*all, "Unlock All", &GetBackpackIds, collect);
}

void GameplayConsoleWindow::AddOutfitSection() {
    AddSectionTitle(*this, "Outfit");
    auto choice = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    const auto outfits = AddIdsDropdown(*choice, GetOutfitItemsIds(), "Outfits", "Outfit");
    // The wardrobe controller is looked up for each id, and without one the purchase is skipped.
    const IdAction purchase = [](const std::string& id) {
        if (const auto wardrobe = WardrobeController::FromGameManager()) {
            wardrobe->PurchaseItem(id);
        }
    };
    AddSelectedButton(*choice, "Unlock", outfits, purchase);
    auto all = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    AddEachButton(*all, "Unlock All", &GetOutfitItemsIds, purchase);
}

void GameplayConsoleWindow::AddUpgradesSection() {
    AddSectionTitle(*this, "Upgrades");
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    _upgrades = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::EnumDropdownExtensions::AddEnumDropdown<UpgradeType>(*row), kListWidth);
    // Names are given with the values, so the dropdown keeps the alphabetical order of
    // UpgradeTypesByName.
    for (const UpgradeType type : UpgradeTypesByName()) {
        _upgrades->AddItem(type, Runtime::EnumName(type));
    }
    _upgrades->SetSelectedItemIndex(0);
    // Added after the first selection because UpdateUpgradesView uses the level field and the
    // button, which are created only below. A selection change reaching the handler before that
    // would use empty pointers.
    _upgrades->AddValueChangedHandler([this](auto&) { UpdateUpgradesView(); });
    _upgradeLevel = Console::IntInputFieldExtensions::AddIntInputField(*row);
    _upgradeButton =
        Console::ConsoleButtonExtensions::AddButton(*row, "", [this] { OnUpgradeButtonClick(); });
    auto all = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "");
    Console::ConsoleButtonExtensions::AddButton(*all, "Unlock All", &UnlockAllUpgrades);
    // Gives the button its first text, as it was created with an empty one, and must therefore
    // follow the creation of all three controls.
    UpdateUpgradesView();
}

// Each call makes its own dropdown and count, held by that section's two buttons, so the mine and
// construction sections do not affect each other. Nothing is kept in the window's members.
void GameplayConsoleWindow::AddResourcesSection(const std::string& title,
                                                const std::vector<ResourceType>& types) {
    AddSectionTitle(*this, title);
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    auto type = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::EnumDropdownExtensions::AddEnumDropdown<ResourceType>(*row), kListWidth);
    for (const ResourceType each : types) {
        type->AddItem(each, Runtime::EnumName(each));
    }
    // The buttons read the selected type without checking that there is one, so `types` must not
    // be empty; both callers pass fixed lists with entries.
    type->SetSelectedItemIndex(0);
    auto count = Console::IntInputFieldExtensions::AddIntInputField(*row);
    count->SetValue(10);
    Console::ConsoleButtonExtensions::AddButton(
        *row, "Add", [type, count] { AddResource(type->Value(), count->Value()); });
    Console::ConsoleButtonExtensions::AddButton(
        *row, "Remove", [type, count] { RemoveResource(type->Value(), count->Value()); });
}

// Without a hero in the level the whole window is disabled and its fields keep what they last
// showed. With one, the fields are filled again from the live values, so edits typed earlier but
// not applied are lost.
void GameplayConsoleWindow::OnConsoleOpening() {
    const Engine::Ref<Location>& location = Location::Instance();
    const bool playing = location && location->PlayerCharacter();
    // Set in both directions, so an opening with a hero enables a window that an earlier opening
    // had disabled.
    SetInteractable(playing);
    if (!playing) {
        return;
    }
    // Fetched at each opening, since a restart may have put another hero in the level; ApplyPet
    // uses what is stored here.
    _characterPetController =
        location->PlayerCharacter()->SceneObject()->GetComponent<CharacterPetController>();
    // A hero without a pet controller shows None, so the row does not keep the pet of an earlier
    // opening.
    _petType->SetValue(_characterPetController ? _characterPetController->PetType().type
                                               : CharacterPetType::None);
    // Read through the same accessor that ApplyAllAndRestart writes through, so a field left alone
    // puts back the value it shows.
    const PlayerCharacterDescriptor& descriptor =
        GameSettings::Get().EditPlayerCharacterDescriptor();
    _petSpeed->SetValue(descriptor.PetSpeed());
    _playerSpeed->SetValue(descriptor.GetPlayerSpeed(location->BattleZone(), location->IsArena()));
    _rollSwipeTime->SetValue(descriptor.RollSwipeTime());
    _rollSwipeSize->SetValue(descriptor.RollSwipeSize());
    _rollTime->SetValue(descriptor.RollTime());
    _rollSpeed->SetValue(descriptor.RollSpeed());
    _walkToggle->SetValue(descriptor.AllowWalking());
    // A location that is no debug level shows no selection.
    _level->SetValue(GameManager::CurrentLevelName());
    if (const auto experience = CurrentSaveArea<ExperienceArea>()) {
        const GameSettings& settings = GameSettings::Get();
        // The field holds a level, not points. Applying it later sets the experience to a figure
        // worked out from the level alone, so points gathered since that level was reached are not
        // kept.
        _commonLevel->SetValue(settings.GetIslandLevelForXP(experience->XP()));
        _playerLevel->SetValue(settings.GetPlayerLevelForXP(experience->PlayerXP()));
    }
    // Upgrades can change during play, so the level shown for the selected one is read again.
    UpdateUpgradesView();
}

std::vector<std::string> GameplayConsoleWindow::GetInventoryItemIds() {
    std::vector<std::string> ids;
    for (const auto& descriptor : GameSettings::Get().EquipmentDescriptors()) {
        ids.push_back(descriptor.Id());
    }
    return ids;
}

std::vector<std::string> GameplayConsoleWindow::GetBackpackIds() {
    std::vector<std::string> ids;
    for (const auto& descriptor : GameSettings::Get().Backpacks().Descriptors()) {
        ids.push_back(descriptor.Id());
    }
    return ids;
}

// Walks every character's sets and keeps each item id at its first place, since one item may stand
// in several sets. For example, sets of hat, boots and then hat, cape give hat, boots, cape. The
// search through the list is linear, which preserves the settings' order.
std::vector<std::string> GameplayConsoleWindow::GetOutfitItemsIds() {
    std::vector<std::string> ids;
    for (const CharacterOutfitSettings& character :
         GameSettings::Get().WardrobeSettings().CharactersOutfitSettings()) {
        for (const CharacterOutfitItemsSet& set : character.ItemsSets()) {
            for (const CharacterOutfitItem& item : set.Items()) {
                if (std::find(ids.begin(), ids.end(), item.ItemId()) == ids.end()) {
                    ids.push_back(item.ItemId());
                }
            }
        }
    }
    return ids;
}

// The same walk as the version without a type, narrowed to one kind of equipment; a type that no
// descriptor has gives an empty list.
std::vector<std::string> GameplayConsoleWindow::GetInventoryItemIds(EquipmentItemType type) {
    std::vector<std::string> ids;
    for (const auto& descriptor : GameSettings::Get().EquipmentDescriptors()) {
        if (descriptor.Type() == type) {
            ids.push_back(descriptor.Id());
        }
    }
    return ids;
}

// Makes a new item object for each call. Nothing here asks whether the id is already owned, so a
// second press hands the save another item of that id.
void GameplayConsoleWindow::AddInventoryItem(const std::string& id, ItemRarity rarity, int level) {
    if (const auto equipment = CurrentSaveArea<EquipmentArea>()) {
        equipment->CollectItem(std::make_shared<EquipmentItem>(id, rarity, level), Placement,
                               false);
    }
}

void GameplayConsoleWindow::UnlockAllInventoryItems(ItemRarity rarity, int level) {
    for (const std::string& id : GetInventoryItemIds()) {
        AddInventoryItem(id, rarity, level);
    }
}

void GameplayConsoleWindow::UnlockAllInventoryItemsOfType(ItemRarity rarity, int level,
                                                          EquipmentItemType type) {
    for (const std::string& id : GetInventoryItemIds(type)) {
        AddInventoryItem(id, rarity, level);
    }
}

// The cast gives null both for a null pointer and for a receiver of another kind, so callers may
// pass whatever the island lists. A resource receiver that has no inner receiver is skipped as
// well.
void GameplayConsoleWindow::UnlockReceiver(IslandReceiver* receiver) {
    const auto* resources = dynamic_cast<IslandResourceReceiver*>(receiver);
    if (resources != nullptr && resources->Receiver()) {
        resources->Receiver()->Unlock();
    }
}

// Collects one item of `id` for each rarity, at a random level. The cap is raised to at least 1,
// which keeps the range's lower bound below its upper one: a cap of 10 gives the bounds 1 and 11,
// a cap of 0 gives 1 and 2. The addition saturates, so the largest int does not overflow.
void GameplayConsoleWindow::AddAllRaritiesOf(const std::string& id) {
    for (const auto& member : Runtime::EnumMembers<ItemRarity>()) {
        const int cap = std::max(GameSettings::Get().GetItemLevelCap(member.value), 1);
        AddInventoryItem(id, member.value, Engine::Random::Range(1, Runtime::SafePlus(cap, 1)));
    }
}

void GameplayConsoleWindow::RemoveAllUnequipedInventoryItems() {
    const auto equipment = CurrentSaveArea<EquipmentArea>();
    if (!equipment) {
        return;
    }
    // Items are compared by their own key and not by item id, so a spare copy of an equipped item
    // still counts as unequipped and is removed.
    std::unordered_set<Runtime::Guid> equipped;
    for (const auto& [kind, key] : equipment->GetEquippedItems()) {
        equipped.insert(key);
    }
    // Collected apart: each removal changes the inventory being read.
    std::vector<EquipmentArea::ItemPtr> unequipped;
    for (const EquipmentArea::ItemPtr& item : equipment->GetInventory()) {
        if (!equipped.contains(item->Key())) {
            unequipped.push_back(item);
        }
    }
    for (const EquipmentArea::ItemPtr& item : unequipped) {
        equipment->RemoveItem(item, Placement);
    }
}

// Both parts are needed: the manager knows which missions are open and the save records their
// completion. If either is missing, nothing is changed.
void GameplayConsoleWindow::CompleteAllMissions() {
    const Engine::Ref<MissionsManager>& manager = MissionsManager::Instance();
    const auto missions = CurrentSaveArea<MissionsArea>();
    if (!manager || !missions) {
        return;
    }
    // The list as it stands at the click: a completion may change the manager's own.
    const std::vector<std::string> incomplete = manager->IncompleteMissions();
    for (const std::string& id : incomplete) {
        missions->SetMissionCompleted(id);
    }
}

// Works from the settings' list of sequences, not from the running quest manager, so it also
// covers sequences the player has not reached. Without a save nothing happens.
void GameplayConsoleWindow::CompleteAllQuests() {
    const auto quests = CurrentSaveArea<QuestsArea>();
    if (!quests) {
        return;
    }
    for (const auto& sequence : GameSettings::Get().QuestSequences()) {
        quests->SetSequenceCompleted(sequence.Id());
        for (const std::string& quest : sequence.QuestsIds()) {
            // The started mark is cleared before the quest is completed, so no quest is left
            // marked as both.
            quests->SetQuestStarted(quest, false);
            quests->SetQuestCompleted(quest);
        }
    }
    // After the loop every listed quest is completed, so the save must not go on pointing to one
    // of them as current.
    quests->ResetCurrentQuest();
}

void GameplayConsoleWindow::UnlockAllUpgrades() {
    if (const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance()) {
        // Goes through every value of the enum without asking which ones are unlocked already,
        // leaving repeats to the controller.
        for (const UpgradeType type : Loomwork::EnumUtils::GetValues<UpgradeType>()) {
            controller->UnlockUpgrade(type);
        }
    }
}

// Unlocks the receivers matched by the two masks and, with `withZones`, the enemy sets too, then
// restarts the level. Without an island the receivers are skipped, but the zones and the restart
// still follow.
void GameplayConsoleWindow::UnlockTerritory(bool withZones) {
    if (const Engine::Ref<IslandMissionsSet>& island = IslandMissionsSet::Instance()) {
        // The receivers present at the click, once per matching mask.
        std::vector<IslandReceiver*> receivers;
        for (const char* mask : {"Cell", "Bridge"}) {
            const std::vector<IslandReceiver*> matching = island->GetResourceReceiversByMask(mask);
            receivers.insert(receivers.end(), matching.begin(), matching.end());
        }
        // Starts only after both lookups are done, so unlocking a cell cannot change which bridges
        // are found. The pointers are borrowed from the island and used within this loop alone.
        for (IslandReceiver* receiver : receivers) {
            UnlockReceiver(receiver);
        }
    }
    if (withZones) {
        for (const Engine::Ref<IslandEnemySet>& enemies :
             Engine::FindObjectsByType<IslandEnemySet>()) {
            // Enemy sets are unlocked here, whereas UnlockWholeIsland completes them.
            enemies->Unlock();
        }
    }
    RestartLevel();
}

// Unlocks every resource receiver of the island, whatever its name, and completes the enemy sets
// found. It does not restart the level, so a caller that wants the island rebuilt must do that
// itself, as the "All" button does.
void GameplayConsoleWindow::UnlockWholeIsland() {
    if (const Engine::Ref<IslandMissionsSet>& island = IslandMissionsSet::Instance()) {
        // The list as it stands at the call: a filled receiver may change the island.
        const IslandMissionsSet::ReceiverList receivers = island->Receivers();
        for (const Engine::Ref<IslandReceiver>& receiver : receivers) {
            UnlockReceiver(receiver.Get());
        }
    }
    for (const Engine::Ref<IslandEnemySet>& enemies : Engine::FindObjectsByType<IslandEnemySet>()) {
        enemies->Complete();
    }
}

void GameplayConsoleWindow::UnlockAllBuildingSkins() {
    for (const std::string& id : GetBuildingSkinIds()) {
        PurchaseBuildingSkin(id);
    }
}

// Lists the skins of all buildings in the settings' order. Unlike the outfit list it drops no
// repeats, so an id given to two buildings would appear twice and be purchased twice by "Unlock
// All".
std::vector<std::string> GameplayConsoleWindow::GetBuildingSkinIds() {
    std::vector<std::string> ids;
    for (const BuildingViewSettings& building :
         GameSettings::Get().BuildingsViewSettings().BuildingsSettings()) {
        for (const BuildingViewSkinSettings& skin : building.SkinsSettings()) {
            ids.push_back(skin.SkinId());
        }
    }
    return ids;
}

// Covers equipment at Common and level 1, upgrades, the island, missions and building skins.
// Quests, backpacks and outfits have their own buttons and are left alone here. The level keeps
// running, as nothing in this method restarts it.
void GameplayConsoleWindow::UnlockAllContent() {
    UnlockAllInventoryItems(ItemRarity::Common, 1);
    UnlockAllUpgrades();
    UnlockWholeIsland();
    CompleteAllMissions();
    UnlockAllBuildingSkins();
    if (const auto equipment = CurrentSaveArea<EquipmentArea>()) {
        // Comes last, after the items have been added to the inventory and the missions completed.
        equipment->EquipDefaultWeapon();
    }
}

// Level 0 stands both for an upgrade that is still locked and for a missing controller or
// selection. It shows a disabled field and "Unlock"; a level of 3 shows an enabled field holding 3
// and "Set level". Any number typed before the call is overwritten.
void GameplayConsoleWindow::UpdateUpgradesView() {
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    const int level = controller && _upgrades->HasValue()
                          ? controller->DBG_GetUpgradeLevel(_upgrades->Value())
                          : 0;
    _upgradeLevel->SetValue(level);
    _upgradeLevel->SetInteractable(level >= 1);
    _upgradeButton->SetText(level < 1 ? "Unlock" : "Set level");
}

// Chooses between unlocking and setting a level by what the controller reports at the click, not
// by the button's text, which dates from the last UpdateUpgradesView.
void GameplayConsoleWindow::OnUpgradeButtonClick() {
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    if (!controller || !_upgrades->HasValue()) {
        return;
    }
    // The view is not refreshed: the field keeps what was typed.
    if (controller->DBG_GetUpgradeLevel(_upgrades->Value()) < 1) {
        controller->UnlockUpgrade(_upgrades->Value());
    } else {
        // The typed level is passed on as it stands, so any upper limit is left to the controller.
        controller->DBG_SetUpgradeLevel(_upgrades->Value(), _upgradeLevel->Value());
    }
}

}  // namespace Game
