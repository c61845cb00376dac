#pragma once

// The quest giver on an NPC: registered by its owner id (the NPC's entity id, the key of the
// save's sequence owners, quest points and timeouts) while enabled, so that hints, maps and the
// quest mission find the NPC that owns a quest. While the level gives it quests it stands on the
// island's nearest quest point that is free or already its own. It follows the save's quests: its
// icon offers the owner's next quest, waits while the owner's quest runs and shows the reward once
// it is earned; a tap on the icon (QuestMissionIcon) opens the quest screen and the dialogs;
// completing credits the whole reward in the save at once (the pickups only show it) and starts the
// owner's next quest 2 s later.
//
// A bring-resources quest gets a container under the NPC whose storage is the NPC's entity id:
// what the player delivers stays there until the quest completes (then it was the quest's price
// and is cleared); a cancelled quest gives it back to the player; while the NPC is out of
// priority with its quest still current the container is only hidden.

#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_npc_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"

namespace Game {

class QuestMissionIcon;
class QuestResourceContainer;

enum class QuestMissionIconState : std::int32_t {
    None = 0,
    AvailableQuest = 1,
    Reward = 2,
    Waiting = 3,
};
RUNTIME_TYPE_NAME(QuestMissionIconState, "Game.QuestMissionIcon.State")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(QuestMissionIconState);

class QuestMissionTrigger : public Engine::Behaviour {
public:
    using Registry = Runtime::OrderedMap<std::string, Engine::Ref<QuestMissionTrigger>>;
    using Descriptor = SettingsRecords::QuestMissionDescriptor;

    static constexpr float NextQuestDelaySeconds = 2.0F;

    // The enabled triggers by owner id, in the order they registered.
    static const Registry& Instances();

    // The live trigger of `owner`; none for an empty id.
    static QuestMissionTrigger* TryGetInstance(const std::string& owner);

    // The first registered trigger available for the player (of the NPC kind, when given).
    static QuestMissionTrigger* FirstAvailableForPlayer(std::optional<AINPCType> npcType);

    const std::string& Owner() const { return _owner; }

    void SetOwner(std::string owner) { _owner = std::move(owner); }

    // The NPC kind of the owner's quest descriptor (the princess without one).
    AINPCType NpcType() const;

    // The level gives this owner quests now.
    bool InPriority() const;
    // No quest is current, or the current quest is this owner's.
    bool Available() const;
    // In priority, available and not waiting out the owner's timeout.
    bool AvailableForPlayer() const;

    // None while the icon is hidden.
    QuestMissionIconState IconState() const { return _iconState; }

    // What the icon shows, or would show: the reward once earned, waiting while the owner's
    // quest runs, else the owner's next quest.
    [[nodiscard]] QuestMissionIconState CurrentIconState() const;

    // The icon over the NPC while it shows (none without an icon factory in the scene); a tap
    // on it is ShowScreen.
    const Engine::Ref<QuestMissionIcon>& Icon() const { return _icon; }

    QuestResourceContainer* Container() const;

    // The NPC came on or went off screen.
    void OnVisibilityChanged(bool visible);

    // The container, then the icon, after a change of the save's quests.
    void UpdateQuestState();

    // The icon was tapped: the reward handed over, or the owner's quest offered.
    void ShowScreen();

    template <class Self = QuestMissionTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_owner", &Self::_owner),
                          Field("_activeQuestTrigger", &Self::_activeQuestTrigger)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Only the entry that is this trigger: a second trigger of the owner keeps its own.
    void Unregister();
    void UpdateContainer();
    void ShowIcon();
    void HideIcon();
    // Stands the giver on its nearest free or own quest point, which the save then gives it.
    void TakeQuestPoint();
    void Accept(const Descriptor& quest);
    void CompleteCurrentQuest(const Descriptor& quest);
    Engine::Routine ActivateNextQuestAfterDelay();
    void TryActivateNextQuest();

    std::string _owner;
    bool _activeQuestTrigger = true;
    bool _registered = false;
    bool _visible = true;
    bool _nextQuestPending = false;
    QuestMissionIconState _iconState = QuestMissionIconState::None;
    Engine::Ref<QuestResourceContainer> _container;
    Engine::Ref<QuestMissionIcon> _icon;
    Runtime::ScopedSubscription _iconClicked;
    Runtime::ScopedSubscription _questChanged;
    Runtime::ScopedSubscription _rewardAdded;
    Runtime::ScopedSubscription _tutorialCompleted;
};

RUNTIME_TYPE_NAME(QuestMissionTrigger, "Game.QuestMissionTrigger")

// The conversions of QuestMissionTrigger's fields compile once, in quest_mission_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuestMissionTrigger);

}  // namespace Game
