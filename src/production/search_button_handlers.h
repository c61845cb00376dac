#pragma once

// The search buttons over a receiver's price canvas while the hero stands near it:
// - SearchResourceButtonHandler: shown while the player lacks some resource of the price (not
//   every price type ignored by the settings), once the blueprint was used and, unless
//   ignored, once the settings' required mission is done (not required on the island of the
//   running live event).
// - SearchQuestButtonHandler: shown while the receiver waits for its blueprint, the current
//   story mission points at it and the quest that gives the blueprint can start.
// Every change of the hero's view, the player's resources, the blueprint or a completed
// mission re-evaluates them; a button exists only while its conditions hold.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/production_services.h"
#include "resources/resource_type.h"
#include "settings/resource_hint_settings.h"

namespace Game {

class LimitedResourceReceiverBase;

class SearchButtonHandlerBase : public Engine::Behaviour {
public:
    // Raised by the missions when a mission completes; the quest buttons re-evaluate.
    static Runtime::Event<>& MissionCompleted();

    void SetIsPlayerInView(bool inView) {
        _isPlayerInView = inView;
        HandleSearchButton();
    }

    void SetReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _resourceReceiver = std::move(receiver);
    }

    bool IsButtonShown() const { return _searchButton != nullptr; }

protected:
    virtual void HandleSearchButton() = 0;

    // Creates the button once when `wanted`, hides and destroys a shown one otherwise.
    void ShowButton(bool wanted, SearchButtonType type);

    void HideButton();

    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
    Engine::Vector3 _offset;
    bool _isPlayerInView = false;

private:
    std::shared_ptr<ISearchButton> _searchButton;
};

class SearchResourceButtonHandler final : public SearchButtonHandlerBase {
public:
    void SetType(SearchResourceButtonType type) { _type = type; }

    void SetShouldIgnoreMissionLock(bool value) { _shouldIgnoreMissionLock = value; }

    template <class Self = SearchResourceButtonHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("offset", &Self::_offset), Field("_type", &Self::_type),
                          Field("_shouldIgnoreMissionLock", &Self::_shouldIgnoreMissionLock)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void HandleSearchButton() override;

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    bool IsWanted() const;

    SearchResourceButtonType _type = SearchResourceButtonType::Building;
    bool _shouldIgnoreMissionLock = false;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    Runtime::ScopedSubscription _blueprintUsed;
};

RUNTIME_TYPE_NAME(SearchButtonHandlerBase, "Game.SearchButtonHandlerBase")
RUNTIME_TYPE_NAME(SearchResourceButtonHandler, "Game.SearchResourceButtonHandler")

class SearchQuestButtonHandler final : public SearchButtonHandlerBase {
public:
    template <class Self = SearchQuestButtonHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("offset", &Self::_offset)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void HandleSearchButton() override;

private:
    bool IsWanted() const;

    // The quest giving the receiver's blueprint and the mission after which it may start.
    struct Quest {
        std::string id;
        std::string startAfterMission;
    };

    std::optional<Quest> _quest;
    Runtime::ScopedSubscription _blueprintUsed;
    Runtime::ScopedSubscription _missionCompleted;
};

RUNTIME_TYPE_NAME(SearchQuestButtonHandler, "Game.SearchQuestButtonHandler")

// The conversions of these components' fields compile once, in search_button_handlers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchResourceButtonHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchQuestButtonHandler);

}  // namespace Game
