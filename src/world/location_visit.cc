// The level root's duties over one visit: the music, the quest givers offered, the live event's
// tool pickup and the dungeon statistics (location.cc holds the start-up and offline production).

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "extensions/core/array_extensions.h"
#include "extensions/sound/sound_tarnger.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "save/analytics_contexts_area.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/dungeon_selection_analytics_data.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/quest_settings.h"
#include "settings/travel_and_social_settings.h"
#include "world/gameplay_data.h"
#include "world/location.h"
#include "world/location_visit_services.h"

namespace Game {

namespace {

constexpr std::string_view kPrincess = "Princess";
constexpr std::string_view kLevelKeeper = "Level_Keeper";
constexpr float kToolPickupDelay = 2;

// The running event's music when it plays on `level`: its content lists the level (or no level)
// and has tracks.
std::optional<LiveEventMusic> EventMusicFor(const std::string& level) {
    // Every result that is not empty holds at least one track, and callers rely on that when they
    // call front() or begin() + 1 without a check of their own.
    std::optional<LiveEventMusic> music = LocationVisitServices::Current().ActiveEventMusic();
    if (!music || music->music.empty()) {
        return std::nullopt;
    }
    const auto& levels = music->locationsToPlayMusic;
    if (!levels.empty() && std::find(levels.begin(), levels.end(), level) == levels.end()) {
        return std::nullopt;
    }
    return music;
}

// The pointer is borrowed and is null while there is no manager, so callers test it before use.
IGameEventsController* GameEvents() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    return manager ? manager->GameEventsController().get() : nullptr;
}

}  // namespace

// Music.

bool Location::UpdatePlaylist(bool force) {
    // Returns true only when the stored playlist changed. Without force, a playlist that already
    // has tracks is kept, while a missing or empty one is built again.
    if (!force && _actualMusic && !_actualMusic->empty()) {
        return false;
    }
    std::vector<std::string> playlist = _music;
    if (const std::optional<LiveEventMusic> event = EventMusicFor(LevelName())) {
        const std::string& first = event->music.front();
        if (!first.empty()) {
            // The two bits are independent. With level music {a, b} and event music {x, y}, both
            // bits give {x, a, b, x, y}, the playlist bit alone gives {a, b, x, y}, and neither
            // bit gives {a, b, y}.
            if ((event->firstTrackMode & LiveEventMusic::kIntro) != 0) {
                _playlistMode = PlaylistMode::IntroThanRandomized;
                playlist.insert(playlist.begin(), first);
            }
            if ((event->firstTrackMode & LiveEventMusic::kPlaylist) != 0) {
                playlist.push_back(first);
            }
        }
        // The first track was placed above according to its mode, so only the rest are appended
        // here. The + 1 is valid because EventMusicFor never returns an empty track list.
        playlist.insert(playlist.end(), event->music.begin() + 1, event->music.end());
    }
    const Engine::Ref<GameSettings> settings = GameSettings::Instance();
    const std::shared_ptr<MissionsArea> save = CurrentSaveArea<MissionsArea>();
    // This step comes after the event's tracks so that the start-up track ends up ahead of an
    // event intro. It applies only until the first mission is completed.
    if (settings && settings->GetIntroSettings().EnableStartCutscene() && save
        && save->CompletedMissionsCount() == 0) {
        _playlistMode = PlaylistMode::IntroThanRandomized;
        playlist.insert(playlist.begin(), _introMusic);
    }
    // An unset playlist differs even from an empty one, so the first call returns true although
    // there may be no tracks at all.
    if (_actualMusic == playlist) {
        return false;
    }
    _actualMusic = std::move(playlist);
    return true;
}

void Location::StartCombatMusic() {
    PlayTrack(_isArena ? _raidCombatMusic : _combatMusic);
}

void Location::PlayTrack(const std::string& track) {
    using Tarn::SoundTarnger::SoundTarnger;
    if (const Engine::Ref<SoundTarnger> sound = Tarn::MonoSingleton<SoundTarnger>::Instance()) {
        sound->PlayMusic(Engine::Ref<Engine::Behaviour>::From(this), track);
    }
}

// An event that does not cover this level leaves the current music alone. Otherwise its first
// track is either played directly, without touching the stored playlist, or the level music is
// started again.
void Location::OnGameEventStarted() {
    if (_battleZone) {
        return;
    }
    const std::optional<LiveEventMusic> event = EventMusicFor(LevelName());
    if (!event) {
        return;
    }
    if (event->loopFirstTrackOnEventStart && !event->music.front().empty()) {
        PlayTrack(event->music.front());
    } else {
        StartLevelMusic(true, false);
    }
}

// Quest givers.

void Location::RecalculateQuestPriority() {
    // The budget is spent in order: owners that already hold a sequence in the save, then the
    // princess, then the other givers in random order. With a budget of 3 and two saved owners,
    // the princess takes the last place, the shuffled loop stops at once, and the level keeper can
    // still join as a fourth.
    LocationVisitServices& services = LocationVisitServices::Current();
    services.RemoveQuestNPCPointsDuplicates();
    // Starts from an empty set on each run. It must exist before TryAddQuestOwner is called, since
    // that method dereferences it unchecked.
    _npcPriority.emplace();
    const Engine::Ref<GameSettings> settings = GameSettings::Instance();
    const std::shared_ptr<QuestsArea> save = CurrentSaveArea<QuestsArea>();
    int budget = settings ? settings->MaxAwailableQuests() : 0;
    if (save) {
        for (const auto& [sequence, owner] : save->GetOwnersBySequence()) {
            // The level keeper is passed over in both loops so that it never uses up a place meant
            // for another giver; it gets its own attempt at the end.
            if (owner == kLevelKeeper) {
                continue;
            }
            if (budget < 1) {
                break;
            }
            _npcPriority->insert(owner);
            --budget;
        }
    }
    TryAddQuestOwner(std::string(kPrincess), budget);
    if (settings) {
        std::vector<std::string> owners = settings->QuestNpcs();
        // Shuffling lets a different giver win the remaining places each time the set is rebuilt.
        Tarn::Extensions::ArrayExtensions::Shuffle(owners);
        for (const std::string& owner : owners) {
            if (owner == kLevelKeeper) {
                continue;
            }
            if (budget < 1) {
                break;
            }
            TryAddQuestOwner(owner, budget);
        }
    }
    TryAddQuestOwner(std::string(kLevelKeeper), budget);
    // Must come last, because the finished set is what decides the outcome for the quest givers'
    // points.
    services.ClearNPCPoints(*_npcPriority);
}

// Not bounded by the budget: "Princess" and "Level_Keeper" join after it is spent.
bool Location::TryAddQuestOwner(const std::string& owner, int& budget) {
    if (_npcPriority->contains(owner)) {
        return false;
    }
    const Engine::Ref<GameSettings> settings = GameSettings::Instance();
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    const std::shared_ptr<QuestsArea> quests = CurrentSaveArea<QuestsArea>();
    // A giver the settings do not describe has no house to wait for and no quests to give.
    const GameSettings::NPCQuestDescriptor* descriptor =
        settings ? settings->GetQuestQuestNPCDescriptor(owner) : nullptr;
    if (descriptor == nullptr || save == nullptr) {
        return false;
    }
    const std::string& house = descriptor->HouseReceiverId();
    // The house test comes first, so no sequence is requested for a giver whose house is still to
    // be bought. The budget drops only when the owner really joins, and it may go below zero here.
    if ((house.empty() || save->IsProductPurchased(house))
        && quests->TryAssignQuestSequence(owner)) {
        _npcPriority->insert(owner);
        --budget;
        return true;
    }
    return false;
}

// The set is built on the first question and then reused, so answers stay the same until
// RecalculateQuestPriority runs again.
bool Location::IsQuestOwnerInPriority(const std::string& owner) {
    if (!_npcPriority) {
        RecalculateQuestPriority();
    }
    return _npcPriority->contains(owner);
}

// The live event's tool.

Engine::Routine Location::ToolPickupRoutine() {
    co_yield Engine::WaitForSeconds{kToolPickupDelay};
    // Everything is looked up after the wait, so an event that ended or a save that went away
    // during the delay is noticed.
    IGameEventsController* events = GameEvents();
    const std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    if (events == nullptr || save == nullptr || !events->IsEventActive()
        || events->GetActiveEventIslandName() != LevelName()) {
        co_return;
    }
    const std::string eventId = events->ActiveEventId();
    GameplayData* values = GameplayData::Instance().Get();
    // Either tool at zero counts as missing: an axe value of 1 with a pickaxe value of 0 is
    // enough. Without gameplay data nothing counts as missing, and the saved flag alone decides.
    const bool toolMissing =
        values != nullptr && (values->XmasAxe().Value() <= 0 || values->XmasPickaxe().Value() <= 0);
    // The saved flag stops a second drop for the same event, unless a tool is missing.
    if (save->IsEventToolsDropped(eventId) && !toolMissing) {
        co_return;
    }
    if (!_toolsSpawnPoint) {
        Runtime::Console::LogWarning(
            "The level " + LevelName()
            + " has no tools spawn point; the event's tool is not dropped.");
        co_return;
    }
    // The callback may run much later, so it holds the save weakly instead of keeping it alive,
    // and it carries its own copy of the event id. The drop is recorded only when the callback
    // runs, not when the pickup is created.
    const std::weak_ptr<TimersAndOffersArea> weakSave = save;
    LocationVisitServices::Current().CreateEventToolPickup(
        UpgradeType::XmasAxe, _toolsSpawnPoint->Transform().Position(), [weakSave, eventId] {
            if (const auto taken = weakSave.lock()) {
                taken->SetEventToolsDropped(eventId);
            }
        });
}

// Dungeon statistics.

int Location::TotalEnemies() {
    // Counted once and kept, so all reports of the visit give the same total even if the number of
    // spawn points changes later.
    if (!_totalEnemies) {
        _totalEnemies = LocationVisitServices::Current().CaveEnemySpawnPointCount();
    }
    return *_totalEnemies;
}

int Location::SecondsInTheCave() const {
    // The negated test also catches NaN, and the upper bound is checked before the cast because
    // converting an out-of-range double to int is undefined. For example, 59.9 gives 59 and -3
    // gives 0.
    const double seconds = Engine::Time::TimeSinceStart() - _caveStartTime;
    // Whole seconds toward zero, kept in range.
    if (!(seconds > 0)) {
        return 0;
    }
    return seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                      : static_cast<int>(seconds);
}

void Location::ReportDungeon(DungeonReport report, int wave) {
    LocationVisitServices::Current().TrackDungeon(report, {.level = LevelName(),
                                                           .totalEnemies = TotalEnemies(),
                                                           .enemiesKilled = _enemiesKilled,
                                                           .seconds = SecondsInTheCave(),
                                                           .wave = wave});
}

void Location::BeginDungeonStatistics() {
    _dungeonStarted = true;
    // Set before the first report, which reads the elapsed time through SecondsInTheCave.
    _caveStartTime = Engine::Time::TimeSinceStart();
    ReportDungeon(DungeonReport::Started);
    // The area is kept in a field so that it outlives the two subscriptions made on it.
    _dungeonSave = CurrentSaveArea<MissionsArea>();
    if (_dungeonSave) {
        _enemyKilled = _dungeonSave->EnemyKilled.Subscribe(this, &Location::OnEnemyKilled);
        _bossKilled = _dungeonSave->BossKilled.Subscribe(this, &Location::OnBossKilled);
    }
    if (_playerCharacter) {
        const auto self = Engine::Ref<Location>::From(this);
        _playerCharacterLife = LocationVisitServices::Current().FollowPlayerCharacterLife(
            *_playerCharacter,
            [self] {
                if (self) {
                    self->OnPlayerCharacterKilled();
                }
            },
            [self] {
                if (self) {
                    self->OnPlayerCharacterRevived();
                }
            });
    }
}

void Location::StopDungeonStatistics() {
    // Makes repeated calls harmless, and calls before BeginDungeonStatistics too.
    if (!_dungeonStarted) {
        return;
    }
    _dungeonStarted = false;
    DropDungeonSubscriptions();
    // A death has already sent its own report and the exit notice, so neither is sent again here.
    if (_isDungeonEndHandled) {
        return;
    }
    if (_isBossKilled) {
        ReportDungeon(DungeonReport::Completed);
        if (const auto save = CurrentSaveArea<CavesArea>()) {
            save->IncreaseDungeonCompletionRate(LevelName());
        }
    } else {
        ReportDungeon(DungeonReport::Leaved);
    }
    LocationVisitServices::Current().OnLocationExit(LevelName());
    _isDungeonEndHandled = true;
}

// The subscriptions are released before the save area they were made on.
void Location::DropDungeonSubscriptions() {
    if (_dungeonSave) {
        _enemyKilled.Reset();
        _bossKilled.Reset();
        _dungeonSave = nullptr;
    }
    _playerCharacterLife = nullptr;
}

void Location::OnResourceUpdated(ResourceType type, int amount, int previous,
                                 const std::string& /*placement*/) {
    // Only a falling potion count is a use: going from 3 to 5 is ignored, going from 5 to 4 adds
    // one.
    if (type != ResourceType::HealthPotion || amount >= previous) {
        return;
    }
    ++_healthPotionUsed;
    // A use during the raid boss fight is added to both counters, so the raid boss figure is a
    // part of the total.
    if (_isOngoingRaidBossFight) {
        ++_healthPotionUsedForRaidBoss;
    }
}

void Location::OnEnemyKilled(AIEnemyType /*type*/, AIEnemyClass /*enemyClass*/) {
    ++_enemiesKilled;
}

void Location::OnBossKilled() {
    _isBossKilled = true;
}

void Location::OnPlayerCharacterRevived() {
    PlayerCharacterRevived.Raise();
    ++_revivesUsed;
    if (_isOngoingRaidBossFight) {
        ++_revivesUsedForRaidBoss;
    }
    ReportDungeon(DungeonReport::Revive);
}

void Location::OnPlayerCharacterKilled() {
    LocationVisitServices& services = LocationVisitServices::Current();
    // Outside an arena there is no wave number, and the report then carries wave 1.
    ReportDungeon(DungeonReport::Failed, services.ArenaWaveNumber().value_or(1));
    // Tells StopDungeonStatistics that the end has been reported.
    _isDungeonEndHandled = true;
    services.OnLocationExit(LevelName());
}

std::string Location::GetRaidDangeonContext(const std::string& bossName) const {
    const std::shared_ptr<AnalyticsContextsArea> save = CurrentSaveArea<AnalyticsContextsArea>();
    if (!save) {
        return {};
    }
    EnemyLevelMode mode = EnemyLevelMode::Default;
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        mode = session->SessionParameters().EnemyLevelMode;
    }
    // A boss name selects the potions and revives spent in the raid boss fight, and an empty name
    // selects those of the whole visit. Kills and seconds cover the whole visit in both cases.
    const bool boss = !bossName.empty();
    return save->GetRaidDungeonContext(LevelName(), mode, DungeonSelectionAnalytics::Data(),
                                       boss ? _healthPotionUsedForRaidBoss : _healthPotionUsed,
                                       boss ? _revivesUsedForRaidBoss : _revivesUsed,
                                       _enemiesKilled, SecondsInTheCave(), bossName);
}

void Location::OnLostItemsRestored() {
    // Reported at most once. A call before the dungeon has started returns without setting the
    // flag, so a later one can still be reported.
    if (!_dungeonStarted || _restoredItemsTracked) {
        return;
    }
    _restoredItemsTracked = true;
    ReportDungeon(DungeonReport::ItemsRestored);
}

}  // namespace Game
