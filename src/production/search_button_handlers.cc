/*
 * Decides when a search button hangs over a receiver's canvas, and creates or removes it. Enabling
 * a handler subscribes it to the events that can change the answer; those events, like a change of
 * view, lead to HandleSearchButton, which works out IsWanted from scratch and hands the result to
 * ShowButton. The base class owns the single button, and disabling a handler removes it along with
 * the subscriptions. The receiver has to be set before enabling, because SetReceiver itself
 * neither subscribes nor re-evaluates.
 */
#include "production/search_button_handlers.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_component_types.h"
#include "production/resource_indicator.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/quest_settings.h"

namespace Game {

namespace {

// A function-local static is built on first use, so subscribers do not depend on the
// initialization order of globals in other source files.
Runtime::Event<>& MissionCompletedEvent() {
    static Runtime::Event<> event;
    return event;
}

// The event lives as long as the process, so a reset has to drop its subscribers explicitly.
RUNTIME_PROCESS_RESET(Game, [] { MissionCompletedEvent().Clear(); });

}  // namespace

Runtime::Event<>& SearchButtonHandlerBase::MissionCompleted() {
    return MissionCompletedEvent();
}

void SearchButtonHandlerBase::ShowButton(bool wanted, SearchButtonType type) {
    if (!wanted) {
        HideButton();
        return;
    }
    // Repeated calls with `wanted` set keep the existing button, even if `type` differs. Without a
    // receiver or canvas nothing is created, and the next evaluation tries again.
    if (_searchButton || !_resourceReceiver || !_resourceReceiver->Canvas()) {
        return;
    }
    _searchButton = ProductionServices::Current().CreateSearchButton(
        type, *_resourceReceiver, _resourceReceiver->Canvas()->Transform(), _offset);
}

void SearchButtonHandlerBase::HideButton() {
    if (_searchButton) {
        // The member is emptied before HideAndDestroy runs, so a call that comes back here finds
        // no button, while the local pointer keeps the object alive until the call returns.
        std::shared_ptr<ISearchButton> button = std::move(_searchButton);
        _searchButton = nullptr;
        button->HideAndDestroy();
    }
}

void SearchResourceButtonHandler::OnEnable() {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    _resourceUpdates =
        save->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                       &SearchResourceButtonHandler::OnResourceUpdated);
    // Nothing is evaluated on enabling: the button waits for the next event or for
    // SetIsPlayerInView.
    if (_resourceReceiver) {
        _blueprintUsed = _resourceReceiver->BlueprintUsed.Subscribe(
            this, &SearchResourceButtonHandler::HandleSearchButton);
    }
}

void SearchResourceButtonHandler::OnDisable() {
    HideButton();
    _resourceUpdates.clear();
    _blueprintUsed.Reset();
    // After re-enabling, the view has to be reported again before a button can appear.
    _isPlayerInView = false;
}

void SearchResourceButtonHandler::OnResourceUpdated(ResourceType type, int, int,
                                                    const std::string&) {
    if (!_resourceReceiver) {
        return;
    }
    // The receiver's price, not its counter views: a receiver shown without counters still
    // waits for its resources.
    const auto& sets = _resourceReceiver->ResourceSets();
    // A resource outside the price cannot change the shortage, so its updates skip the full
    // evaluation.
    if (std::any_of(sets.begin(), sets.end(),
                    [type](const auto& set) { return set.Type() == type; })) {
        HandleSearchButton();
    }
}

bool SearchResourceButtonHandler::IsWanted() const {
    if (!_isPlayerInView || !_resourceReceiver) {
        return false;
    }
    ProductionServices& services = ProductionServices::Current();
    const auto& hints = GameSettings::Get().ResourceHintSettingsData();
    bool missionLock = !_shouldIgnoreMissionLock;
    // An empty island name never lifts the lock, even if the current level's name were empty too.
    if (std::optional<std::string> island = services.ActiveGameEventIsland();
        island && !island->empty() && *island == services.CurrentLevel()) {
        missionLock = false;
    }
    const auto& all = hints.GetSearchButtonSettings();
    const auto settings = std::find_if(all.begin(), all.end(),
                                       [this](const auto& each) { return each.Type() == _type; });
    // A type without a settings entry gets no button. The required mission is asked for only while
    // the lock holds.
    if (settings == all.end() || !settings->IsShowSearchResourcesButtonEnabled()
        || (missionLock
            && !services.IsMissionCompleted(
                settings->RequiredMissionToShowSearchResourcesButton()))) {
        return false;
    }
    if (_resourceReceiver->IsBlueprintRequired() && !_resourceReceiver->WasBlueprintUsed()) {
        return false;
    }
    const std::vector<ResourceType>& ignored = hints.SearchResourceIgnoreList();
    const auto isIgnored = [&ignored](ResourceType type) {
        return std::find(ignored.begin(), ignored.end(), type) != ignored.end();
    };
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    bool short_ = false;
    // Starts true, but an empty price still gives false because `short_` stays false. One type
    // that is not ignored is enough to allow the button, even if it is not the one lacking: with
    // wood ignored, counts of 10 wood and 5 stone and a player holding 3 wood and 8 stone, wood
    // sets `short_`, stone clears `allIgnored`, and the button shows.
    bool allIgnored = true;
    for (const ResourceSet& set : _resourceReceiver->ResourceSets()) {
        const ResourceType type = set.Type();
        allIgnored = allIgnored && isIgnored(type);
        short_ = short_
                 || save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type)
                        < _resourceReceiver->GetCount(type);
    }
    return short_ && !allIgnored;
}

void SearchResourceButtonHandler::HandleSearchButton() {
    ShowButton(IsWanted(), SearchButtonType::Resource);
}

void SearchQuestButtonHandler::OnEnable() {
    // Drops the quest of an earlier enable, since the receiver may have changed or may no longer
    // match one. The lookup happens only here, so a receiver set later counts from the next
    // enable.
    _quest.reset();
    if (_resourceReceiver) {
        GameSettings::QuestMissionDescriptor descriptor;
        const GameSettings::QuestSettings& quests = GameSettings::Get().GetQuestSettings();
        if (quests.TryGetQuestWithBlueprint(_resourceReceiver->ProductId(), descriptor)) {
            const GameSettings::QuestSequenceDescriptor* sequence =
                quests.GetQuestSequenceOfQuest(descriptor.Id());
            // A quest outside any sequence gets an empty mission name, which IsWanted reads as no
            // further condition.
            _quest = Quest{descriptor.Id(),
                           sequence != nullptr ? sequence->StartAfterMission() : std::string()};
        }
        _blueprintUsed = _resourceReceiver->BlueprintUsed.Subscribe(
            this, &SearchQuestButtonHandler::HandleSearchButton);
    }
    // Subscribed even without a receiver; `_quest` is then empty and HandleSearchButton does
    // nothing.
    _missionCompleted =
        MissionCompleted().Subscribe(this, &SearchQuestButtonHandler::HandleSearchButton);
}

void SearchQuestButtonHandler::OnDisable() {
    HideButton();
    _missionCompleted.Reset();
    _blueprintUsed.Reset();
    _isPlayerInView = false;
}

bool SearchQuestButtonHandler::IsWanted() const {
    if (!_quest || !_resourceReceiver || !_isPlayerInView
        || !_resourceReceiver->IsLockedByBlueprint()) {
        return false;
    }
    ProductionServices& services = ProductionServices::Current();
    const GameSettings::QuestSettings& quests = GameSettings::Get().GetQuestSettings();
    // Two mission gates apply: one shared by all quests, and one from the quest's own sequence if
    // it names a mission.
    return services.IsCurrentMissionReceiver(_resourceReceiver->Id())
           && services.IsMissionCompleted(quests.QuestStartAfterMission())
           && (_quest->startAfterMission.empty()
               || services.IsMissionCompleted(_quest->startAfterMission));
}

void SearchQuestButtonHandler::HandleSearchButton() {
    // Without a quest there is no button to hide either: ShowButton is reached only with one, and
    // OnDisable hides the button before OnEnable looks the quest up again.
    if (_quest) {
        ShowButton(IsWanted(), SearchButtonType::Quest);
    }
}

RUNTIME_RECORD_CONVERSIONS(SearchResourceButtonHandler)
RUNTIME_RECORD_CONVERSIONS(SearchQuestButtonHandler)

void RegisterSearchButtonHandlersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SearchResourceButtonHandler>();
    ComponentTypes::Register<SearchQuestButtonHandler>();
}

}  // namespace Game
