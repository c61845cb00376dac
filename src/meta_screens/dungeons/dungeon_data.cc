/*
 * Supplies the dungeon selection with its data and carries out the choice. Pictures, enemies and
 * templates are looked up in the settings by scene or arena name, while visit counts and timers
 * live in the save's hub area. Entering through LoadDungeonByName raises the visit count, the
 * count decides the interval that GetTimeContainer writes into the timer, and LocationTime stamps
 * that timer when the hero leaves. SettingHelper separately lends out one copy of each dungeon's
 * setting and takes it back.
 */
#include "meta_screens/dungeons/dungeon_data.h"

#include <algorithm>
#include <memory>

#include "buildings/building_screens.h"
#include "extensions/core/engine_classes_extensions.h"
#include "missions/conditions/event_counter_mission_conditions.h"
#include "missions/quests/quest_missions_manager.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/dungeon_selection_analytics_data.h"
#include "save/game_save_services.h"
#include "settings/arena_settings.h"
#include "settings/cave_enemy_records.h"
#include "settings/game_settings.h"
#include "settings/quest_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

const GameSettings::ArenaSettings& Arena() {
    return GameSettings::Get().GetArenaSettings();
}

// Compares the whole scene name and gives a pointer into the settings' own list, so the result is
// valid only while that list is unchanged. Null means the scene is no arena level.
const GameSettings::ArenaLevel* FindArenaLevel(const std::string& sceneName) {
    const auto& levels = Arena().ArenaLevelList();
    const auto found = std::ranges::find(levels, sceneName, &GameSettings::ArenaLevel::SceneName);
    return found != levels.end() ? &*found : nullptr;
}

// The last segment of a picture's path is its name in an atlas.
std::string_view SpriteName(const std::string& path) {
    // "Caves/Enemies/Spider" gives "Spider", and a name without a slash is used whole. The view
    // points into `path`, which must outlive it.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path)
                                      : std::string_view(path).substr(slash + 1);
}

// An asset referenced directly wins; otherwise the picture is loaded by its resource name, and a
// reference with neither gives none.
Engine::Ref<Engine::Sprite> Load(const SpriteReference& reference) {
    if (reference.Asset()) {
        return Engine::Ref<Engine::Sprite>(reference.Asset());
    }
    return reference.Name().empty() ? nullptr
                                    : Engine::Resources::Load<Engine::Sprite>(reference.Name());
}

Engine::Ref<Engine::Sprite> FindSprite(const std::vector<SpriteReference>& atlas,
                                       std::string_view name) {
    // Without this test an empty name would match an atlas entry whose own name is empty or ends
    // in a slash.
    if (name.empty()) {
        return nullptr;
    }
    // The first match wins when two entries share a last segment, and only that entry is loaded.
    const auto found = std::ranges::find_if(
        atlas, [name](const SpriteReference& sprite) { return SpriteName(sprite.Name()) == name; });
    return found != atlas.end() ? Load(*found) : nullptr;
}

// The enemies a dungeon's page shows: its set's, bosses left out.
std::vector<CaveEnemyDescriptor> ShownEnemies(const std::string& arenaName) {
    // Keeps the set's order and its repeats. The pictures and the target flags are both built from
    // this list, so the same index means the same enemy in both.
    std::vector<CaveEnemyDescriptor> enemies;
    if (const GameSettings::ArenaEmemySet* set = Arena().GetArenaEmemySet(arenaName)) {
        std::ranges::copy_if(
            set->EnemyClasses(), std::back_inserter(enemies),
            [](const CaveEnemyDescriptor& enemy) { return enemy.Class != AIEnemyClass::Boss; });
    }
    return enemies;
}

// The condition of a mission that is live and not completed yet, or none.
template <class TCondition>
const TCondition* OpenCondition(BaseMission* mission) {
    if (mission == nullptr || mission->WasCompleted()) {
        return nullptr;
    }
    // The cast gives null when the mission waits for something else, so callers test one pointer
    // for "no mission", "completed" and "another kind of condition".
    return dynamic_cast<const TCondition*>(mission->Condition());
}

BaseMission* CurrentQuest() {
    const Engine::Ref<QuestMissionsManager> quests = QuestMissionsManager::Instance();
    return quests ? quests->CurrentQuest() : nullptr;
}

BaseMission* CurrentStoryMission() {
    const Engine::Ref<MissionsManager> missions = MissionsManager::Instance();
    return missions ? missions->CurrentMission() : nullptr;
}

}  // namespace

// Both parts are needed: the settings' switch alone does not open the selection before the unlock
// mission is done.
bool DungeonSelectionAvailable() {
    return Arena().IsDungeonSelectionAvailable()
           && MissionsManager::IsMissionCompleted(Arena().DungeonSelectionUnlockMission(), true);
}

void UpdateDungeonSelectionAnalytics(bool isSkipped, float skipTime, float skipPrice,
                                     bool isRandom) {
    // The shared record is overwritten in place, each field on each call, so nothing of an earlier
    // selection remains.
    DungeonSelectionAnalyticsData& data = DungeonSelectionAnalytics::Data();
    data.Skip = isSkipped ? 1 : 0;
    data.SkipTime = skipTime;
    data.SkipPrice = skipPrice;
    data.IsRandom = isRandom ? 1 : 0;
    const BaseMission* mission = CurrentStoryMission();
    data.ActiveHubMission = mission != nullptr ? mission->Id() : std::string();
    const BaseMission* quest = CurrentQuest();
    data.ActiveHubQuest = quest != nullptr ? quest->Id() : std::string();
    // The sequence is looked up only for a real quest id; without a quest its field becomes empty
    // too.
    const GameSettings::QuestSequenceDescriptor* sequence =
        data.ActiveHubQuest.empty()
            ? nullptr
            : GameSettings::Get().GetQuestSequenceOfQuest(data.ActiveHubQuest);
    data.ActiveHubQuestSequence = sequence != nullptr ? sequence->Id() : std::string();
}

void AddDungeonVisit(const std::string& sceneName) {
    // Without a hub area in the current save the visit is not counted.
    if (const std::shared_ptr<ArenaHubArea> hub = CurrentSaveArea<ArenaHubArea>()) {
        hub->AddArenaVisitCount(sceneName);
    }
}

Engine::Ref<Engine::Sprite>
DungeonDataProvider::GetPreviewSprite(const std::string& sceneName) const {
    const GameSettings::ArenaLevel* level = FindArenaLevel(sceneName);
    return level != nullptr ? FindSprite(_settingsPreviewAtlas, level->SettingPreview()) : nullptr;
}

std::vector<Engine::Ref<Engine::Sprite>>
DungeonDataProvider::GetPreviewsByArenaName(const std::string& arenaName) const {
    std::vector<Engine::Ref<Engine::Sprite>> previews;
    for (const CaveEnemyDescriptor& enemy : ShownEnemies(arenaName)) {
        const std::string type(Runtime::EnumName(enemy.Type));
        Engine::Ref<Engine::Sprite> sprite = FindSprite(_enemyPreviewAtlas, type);
        if (!sprite) {
            Runtime::Console::Log("Not found sprite for " + type);
        }
        // A missing picture is still added as an empty entry; leaving it out would shift later
        // pictures against the flags of GetEnemyMissionTargetState.
        previews.push_back(std::move(sprite));
    }
    return previews;
}

std::vector<bool>
DungeonDataProvider::GetEnemyMissionTargetState(const std::string& arenaName) const {
    std::vector<bool> targets;
    for (const CaveEnemyDescriptor& enemy : ShownEnemies(arenaName)) {
        // The quest test marks single enemy types, while the story test depends only on the arena.
        // For a set of two types where the quest wants the second, the flags are false, true; a
        // story mission for this arena makes both true.
        targets.push_back(GetQuestMissionState(enemy.Type) || GetMissionState(arenaName));
    }
    return targets;
}

TimeContainer DungeonDataProvider::GetTimeContainer(const std::string& arenaName) const {
    const std::shared_ptr<ArenaHubArea> hub = CurrentSaveArea<ArenaHubArea>();
    if (!hub) {
        return {};
    }
    // A reference into the hub area, so the new interval is kept there. The caller gets a copy
    // made after that, and changes to the copy do not reach the save.
    TimeContainer& timer = hub->GetArenaTimeContainer(arenaName);
    timer.SetInterval(static_cast<float>(
        Arena().ArenaSkipTimeSettings().GetCooldown(hub->GetArenaVisitCount(arenaName))));
    return timer;
}

Engine::Ref<Engine::SceneObject>
DungeonDataProvider::GetTemplateForArena(const std::string& sceneName) const {
    const GameSettings::ArenaLevel* level = FindArenaLevel(sceneName);
    // An unknown level and a level without a preview name both fall back to the random dungeon's
    // template.
    const std::string name = level != nullptr && !level->SettingPreview().empty()
                                 ? level->SettingPreview()
                                 : std::string(DungeonConstants::RandomDungeonName);
    const auto found =
        std::ranges::find_if(_settingTemplates, [&name](const Engine::Ref<Engine::SceneObject>& t) {
            // Empty slots in the template list are skipped before the name is read.
            return t && t->Name() == name;
        });
    return found != _settingTemplates.end() ? *found : nullptr;
}

bool DungeonDataProvider::GetQuestMissionState(AIEnemyType enemyType) {
    // Only the current quest counts, and only while it is open: once completed, its enemy type is
    // no longer marked.
    const auto* condition = OpenCondition<KillEnemyTypeMissionCondition>(CurrentQuest());
    return condition != nullptr && condition->EnemyType() == enemyType;
}

bool DungeonDataProvider::GetMissionState(const std::string& arenaName) {
    // The same test for the story mission, matched by arena name instead of enemy type.
    const auto* condition =
        OpenCondition<KillArenaTypeEnemiesMissionCondition>(CurrentStoryMission());
    return condition != nullptr && condition->ArenaType() == arenaName;
}

Engine::Ref<Engine::Sprite> DungeonDataProvider::RandomEnemyPreview() const {
    return Load(_randomEnemyPreview);
}

Engine::Ref<Engine::Sprite> DungeonDataProvider::RandomPreviewSprite() const {
    return Load(_randomPreviewSprite);
}

void SettingHelper::AddSetting(const std::string& arenaName, const Engine::SceneObject& setting) {
    // The first setting stays. Replacing it would drop the entry of a copy that a page may be
    // showing.
    if (_settingCollection.contains(arenaName)) {
        Runtime::Console::LogError("Container already contains setting for this arena");
        return;
    }
    Engine::Ref<Engine::SceneObject> copy =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(setting, &Transform());
    // Read from the template, not the copy, and stored in the entry as the place the copy returns
    // to.
    const Engine::Vector3 position = setting.Transform().LocalPosition();
    copy->Transform().SetLocalPosition(position);
    copy->SetActive(false);
    _settingCollection.insert_or_assign(arenaName, Entry{std::move(copy), position});
}

Engine::Ref<Engine::SceneObject>
SettingHelper::GetFromContainer(const std::string& arenaName) const {
    const auto found = _settingCollection.find(arenaName);
    if (found == _settingCollection.end()) {
        Runtime::Console::LogError("Container does not contains setting for " + arenaName);
        return nullptr;
    }
    // Hands out the stored object itself, not a further copy. The entry stays in the collection
    // while a page shows it, which is how ReturnToContainer finds it again.
    return found->second.setting;
}

Engine::Vector3 SettingHelper::GetLocalPositionFor(const std::string& arenaName) const {
    const auto found = _settingCollection.find(arenaName);
    if (found == _settingCollection.end()) {
        Runtime::Console::LogError("Container does not contains setting for " + arenaName);
        // The zero position is also a possible real one, so the caller cannot tell a missing entry
        // from the result alone.
        return {};
    }
    return found->second.localPosition;
}

void SettingHelper::ReturnToContainer(const std::string& arenaName) {
    const auto found = _settingCollection.find(arenaName);
    if (found == _settingCollection.end() || !found->second.setting) {
        Runtime::Console::LogError("Container does not contains setting for " + arenaName);
        return;
    }
    Engine::SceneObject& setting = *found->second.setting;
    // A copy that is not active in the hierarchy is left as it is, so returning it twice does
    // nothing more.
    if (setting.ActiveInHierarchy()) {
        // The parent changes first, because the stored position is relative to this object; set
        // earlier, it would be measured against the page's parent.
        setting.Transform().SetParent(&Transform(), false);
        setting.Transform().SetLocalPosition(found->second.localPosition);
        setting.SetActive(false);
    }
}

void DungeonSelector::LoadDungeonByName(const std::string& arenaName) {
    // The visit is recorded before travel starts, so the count already includes this entry when
    // the cooldown is next worked out.
    AddDungeonVisit(arenaName);
    EnterDungeon(arenaName);
}

// Travels without counting a visit; a caller that wants the visit recorded uses LoadDungeonByName.
void DungeonSelector::EnterDungeon(const std::string& arenaName) {
    BuildingScreens::Current().TravelToArena(arenaName, _enemyLevelMode);
}

LocationTime::LocationTime() {
    // The names are copied once, at construction; levels added to the settings later are not
    // tracked by this object.
    for (const GameSettings::ArenaLevel& level : Arena().ArenaLevelList()) {
        _locationsToTrack.push_back(level.SceneName());
    }
}

void LocationTime::OnLocationExit(const std::string& sceneName) const {
    // Leaving a scene that is no arena level, or leaving while the settings switch is off, starts
    // no cooldown. The unlock mission is not checked here.
    if (!Arena().IsDungeonSelectionAvailable()
        || std::ranges::find(_locationsToTrack, sceneName) == _locationsToTrack.end()) {
        return;
    }
    if (const std::shared_ptr<ArenaHubArea> hub = CurrentSaveArea<ArenaHubArea>()) {
        TimeContainer& timer = hub->GetArenaTimeContainer(sceneName);
        // Assigned through the reference, so the hub's own timer changes. The interval is carried
        // over and only the start moves: with an interval of 600 and an exit at time T, the
        // dungeon stays locked until T + 600.
        timer = TimeContainer(timer.Interval(), GameSaveServices::Current().UtcNow());
    }
}

// These definitions back the header's ELSEWHERE declarations, so each component declared that way
// needs its pair here.
RUNTIME_RECORD_CONVERSIONS(DungeonDataProvider)
ENGINE_COMPONENT_TYPE(DungeonDataProvider)
RUNTIME_RECORD_CONVERSIONS(RandomDungeon)
ENGINE_COMPONENT_TYPE(RandomDungeon)
RUNTIME_RECORD_CONVERSIONS(DungeonSelector)
ENGINE_COMPONENT_TYPE(DungeonSelector)

}  // namespace Game
