/*
 * Indexes the rewards of live events at construction, one shared source per event id and one entry
 * per item id pointing at that source. SourceFor then only reads the item map. Bind gives the
 * sources the controller weakly and passes its signals on as StateChanged, so the sources handed
 * out earlier follow a later controller without being rebuilt.
 */
#include "events/game_event_reward_sources.h"

#include <utility>
#include <vector>

#include "buildings/building_screens.h"
#include "game/play/game_manager_services.h"
#include "resources/reward_settings.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

// Until Bind has supplied a controller, or once that controller is destroyed, the weak pointer
// locks to null and the source counts as inactive.
class GameEventRewardSources::EventSource final : public IRewardSource {
public:
    EventSource(std::string eventId, std::string nameKey)
        : _eventId(std::move(eventId))
        , _nameKey(std::move(nameKey)) {}

    void SetController(std::weak_ptr<IGameEventsController> controller) {
        _controller = std::move(controller);
    }

    // Worked out anew at each call, so it follows the controller even when no signal was raised.
    // Another running event does not count: with "cup" active, the source of "fair" is inactive.
    bool IsActive() const override {
        const std::shared_ptr<IGameEventsController> events = _controller.lock();
        return events && events->IsEventActive() && events->ActiveEventId() == _eventId;
    }

    std::string SourceLocalizedName() const override {
        return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(_nameKey);
    }

    RewardSourceKind Kind() const override { return RewardSourceKind::Event; }

    // Reports through the callback before returning, with false when the event is not running.
    // True means that the controller was asked to open the screen. The callback may be empty.
    void TryOpenSource(const std::string& itemId,
                       std::function<void(bool opened)> opened) override {
        const std::shared_ptr<IGameEventsController> events = _controller.lock();
        const bool open = events && IsActive();
        if (open) {
            events->OpenEventScreen(false, false, false, itemId);
        }
        if (opened) {
            opened(open);
        }
    }

private:
    std::string _eventId;
    std::string _nameKey;
    std::weak_ptr<IGameEventsController> _controller;
};

GameEventRewardSources::GameEventRewardSources(
    const GameEventsSettings& events, const std::map<std::string, std::string>& lockedPetEvents) {
    for (const GameEventSettings& event : events.Events()) {
        // The first event with an id wins; the rewards of a later event with the same id are not
        // read at all.
        if (event.Id().empty() || _sourcesByEvent.contains(event.Id())) {
            continue;
        }
        // Made even for an event without lockable rewards, because the locked pets below look
        // their event up in this map.
        auto source = std::make_shared<EventSource>(event.Id(), event.EventNameKey());
        _sourcesByEvent.emplace(event.Id(), source);
        const auto add = [this, &source](const std::vector<RewardSettings>& rewards) {
            for (const RewardSettings& reward : rewards) {
                if (IsLockableReward(reward)) {
                    // An existing entry stays: when "fair" and then "cup" both give "gold_tunic",
                    // the item keeps the source of "fair".
                    _sourcesByItem.try_emplace(reward.Id(), source);
                }
            }
        };
        if (const auto& pass = event.PassSettings()) {
            for (const GameEventPassProductsSet& set : pass->_productsSets) {
                for (const GameEventPassProduct& product : set.Products()) {
                    add(product.Rewards());
                }
            }
        }
        for (const GameEventProduct& product : event.EventProducts()) {
            add(product.Rewards());
        }
        for (const GameEventBundleSettings& bundle : event.Bundles()) {
            add(bundle._rewards);
        }
        if (const auto& premium = event.PremiumSettings()) {
            add(premium->ImmidiateRewards());
        }
    }
    // Runs after all events are indexed, so an item already given as a reward keeps that source. A
    // lock that names an unknown event gets no entry.
    for (const auto& [lockId, eventId] : lockedPetEvents) {
        if (const auto found = _sourcesByEvent.find(eventId); found != _sourcesByEvent.end()) {
            _sourcesByItem.try_emplace(lockId, found->second);
        }
    }
}

GameEventRewardSources::~GameEventRewardSources() = default;

bool GameEventRewardSources::IsLockableReward(const RewardSettings& reward) {
    switch (reward.RewardType()) {
    case RewardType::Pet:
    case RewardType::Outfit:
    case RewardType::BuildingSkin:
    case RewardType::Bag:
    case RewardType::Item:
        return !reward.Id().empty();
    default:
        return false;
    }
}

std::shared_ptr<IRewardSource> GameEventRewardSources::SourceFor(const std::string& itemId) const {
    const auto found = _sourcesByItem.find(itemId);
    return found != _sourcesByItem.end() ? found->second : nullptr;
}

void GameEventRewardSources::Bind(const std::shared_ptr<IGameEventsController>& controller) {
    // The address alone is not enough: a new controller may be allocated where a destroyed one
    // stood. The weak pointer then locks to null and the binding is renewed.
    if (controller.get() == _bound && _controller.lock() == controller) {
        return;
    }
    _bound = controller.get();
    _controller = controller;
    for (const auto& [eventId, source] : _sourcesByEvent) {
        source->SetController(controller);
    }
    // Dropped before the null check, so that unbinding also ends the old controller's signals.
    _eventStarted.Reset();
    _eventCompleted.Reset();
    _eventsUpdated.Reset();
    if (!controller) {
        return;
    }
    const auto raise = [this](IGameEventsController&, const std::string& eventId) {
        if (const auto found = _sourcesByEvent.find(eventId); found != _sourcesByEvent.end()) {
            found->second->StateChanged();
        }
    };
    _eventStarted = controller->EventStarted.Subscribe(raise);
    _eventCompleted = controller->EventCompleted.Subscribe(raise);
    // This signal names no event, so each source is told that its state may have changed.
    _eventsUpdated = controller->EventsUpdated.Subscribe([this] {
        for (const auto& [eventId, source] : _sourcesByEvent) {
            source->StateChanged();
        }
    });
}

}  // namespace Game
