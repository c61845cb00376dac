#pragma once

// What the dungeon selection stands on: the provider that builds each dungeon's preview data
// from the settings and the save, the copies of the dungeons' settings (one per dungeon, handed
// to the page that shows it), the visit counter, the selector that records a visit and enters
// the dungeon, the cooldown that starts when the hero leaves a dungeon, and the selection record
// the raid's analytics read.
//
// A dungeon is locked while its timer's last iteration time plus its interval lies in the future;
// the interval follows the visits in a row (the settings' GetCooldown), written into the timer
// each time the previews are built.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "save/time_container.h"
#include "settings/ai_enemy_type.h"
#include "settings/enemy_level_mode.h"
#include "settings/sprite_reference.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

struct DungeonConstants {
    // The arena name of the random-dungeon entry.
    static constexpr std::string_view RandomDungeonName = "randomDungeon";
};

// The dungeon selection's switch: on in the settings and its unlock mission completed (an empty
// id counts as completed).
[[nodiscard]] bool DungeonSelectionAvailable();

// The selection record: the four values and the hub's current story mission, quest and the
// quest's sequence (each empty when there is none).
void UpdateDungeonSelectionAnalytics(bool isSkipped, float skipTime, float skipPrice,
                                     bool isRandom);

// One more visit of the arena in a row, in the save.
void AddDungeonVisit(const std::string& sceneName);

class DungeonDataProvider final : public Engine::Behaviour {
public:
    // The arena level's preview picture; none for an unknown level or an empty name.
    [[nodiscard]] Engine::Ref<Engine::Sprite> GetPreviewSprite(const std::string& sceneName) const;

    // One entry per enemy of the arena's set, bosses skipped, in the set's order: the picture
    // named after the enemy type, none (logged) when the atlas lacks it. No set: none.
    [[nodiscard]] std::vector<Engine::Ref<Engine::Sprite>>
    GetPreviewsByArenaName(const std::string& arenaName) const;

    // For the same enemies: whether the current quest or story mission asks to kill it.
    [[nodiscard]] std::vector<bool> GetEnemyMissionTargetState(const std::string& arenaName) const;

    // The save's timer of the arena, its interval first set from the arena's visit count; a
    // timer that never started without a save.
    [[nodiscard]] TimeContainer GetTimeContainer(const std::string& arenaName) const;

    // The template named by the arena level's preview name ("randomDungeon" for an unknown level
    // or an empty name); none when no template has that name.
    [[nodiscard]] Engine::Ref<Engine::SceneObject>
    GetTemplateForArena(const std::string& sceneName) const;

    // The current quest asks to kill enemies of `enemyType`.
    [[nodiscard]] static bool GetQuestMissionState(AIEnemyType enemyType);

    // The current story mission asks to kill enemies in `arenaName`.
    [[nodiscard]] static bool GetMissionState(const std::string& arenaName);

    const std::string& RandomDungeonNameKey() const { return _randomDungeonNameKey; }

    Engine::Ref<Engine::Sprite> RandomEnemyPreview() const;

    Engine::Ref<Engine::Sprite> RandomPreviewSprite() const;

    template <class Self = DungeonDataProvider>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_settingTemplates", &Self::_settingTemplates),
                          Field("_settingsPreviewAtlas", &Self::_settingsPreviewAtlas),
                          Field("_enemyPreviewAtlas", &Self::_enemyPreviewAtlas),
                          Field("_randomDungeonNameKey", &Self::_randomDungeonNameKey),
                          Field("_randomEnemyPreview", &Self::_randomEnemyPreview),
                          Field("_randomPreviewSprite", &Self::_randomPreviewSprite)};
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _settingTemplates;
    // Pictures found by the last segment of their names.
    std::vector<SpriteReference> _settingsPreviewAtlas;
    std::vector<SpriteReference> _enemyPreviewAtlas;
    std::string _randomDungeonNameKey;
    SpriteReference _randomEnemyPreview;
    SpriteReference _randomPreviewSprite;
};

// The copies of the dungeons' settings, one per arena name, kept under this object while no page
// shows them.
class SettingHelper final : public Engine::Behaviour {
public:
    // A copy of `setting` under this object at the template's local position, switched off; a
    // second setting for the arena is refused (logged).
    void AddSetting(const std::string& arenaName, const Engine::SceneObject& setting);

    // None, logged, for an arena without one.
    [[nodiscard]] Engine::Ref<Engine::SceneObject>
    GetFromContainer(const std::string& arenaName) const;

    // (0, 0, 0), logged, for an arena without one.
    [[nodiscard]] Engine::Vector3 GetLocalPositionFor(const std::string& arenaName) const;

    // A copy on show comes back under this object at its position, switched off.
    void ReturnToContainer(const std::string& arenaName);

private:
    struct Entry {
        Engine::Ref<Engine::SceneObject> setting;
        Engine::Vector3 localPosition;
    };

    Runtime::OrderedMap<std::string, Entry> _settingCollection;
};

// On the random entry's setting: the question mark that the page's copy follows.
class RandomDungeon final : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::SceneObject>& QuestionMark() const { return _questionMark; }

    template <class Self = RandomDungeon>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_questionMark", &Self::_questionMark)};
    }

private:
    Engine::Ref<Engine::SceneObject> _questionMark;
};

class DungeonSelector final : public Engine::Behaviour {
public:
    // A visit of the arena, then EnterDungeon.
    void LoadDungeonByName(const std::string& arenaName);

    // The arena becomes the current level (travel type HubGate) and restarts in the selector's
    // mode behind the raid splash.
    void EnterDungeon(const std::string& arenaName);

    template <class Self = DungeonSelector>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_enemyLevelMode", &Self::_enemyLevelMode)};
    }

private:
    EnemyLevelMode _enemyLevelMode = EnemyLevelMode::Default;
};

// The cooldown's start: leaving an arena level (the hero's death or the level's end) while the
// selection is on stamps the arena's timer with the game clock's now.
class LocationTime {
public:
    // Takes the scene names of the settings' arena levels.
    LocationTime();

    void OnLocationExit(const std::string& sceneName) const;

private:
    std::vector<std::string> _locationsToTrack;
};

RUNTIME_TYPE_NAME(DungeonDataProvider, "Game.DungeonDataProvider");
RUNTIME_TYPE_NAME(SettingHelper, "Game.SettingHelper");
RUNTIME_TYPE_NAME(RandomDungeon, "Game.RandomDungeon");
RUNTIME_TYPE_NAME(DungeonSelector, "Game.DungeonSelector");

// The conversions of these components' fields compile once, in dungeon_data.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DungeonDataProvider);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DungeonDataProvider);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RandomDungeon);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RandomDungeon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DungeonSelector);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DungeonSelector);

}  // namespace Game
