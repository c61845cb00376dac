#pragma once

// The HUD element that reveals a pass button once the running season is known: when its turn
// comes on the HUD element queue it waits until the season has been synced, hands the season
// (none when no season runs, and the button then stays hidden) to the showing callback, and holds
// the queue for its delay and duration of game time before it completes.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "game/play/elements_action_scheduler.h"
#include "platform/engine/routine.h"

namespace Game {

template <class TSeason, class TSettings>
class SeasonPassButtonShowingAction final : public ElementActionBase {
public:
    using ShowingCallback = std::function<void(const std::shared_ptr<TSeason>&, const TSettings*)>;

    SeasonPassButtonShowingAction(int order, ShowingCallback showingCallback, float duration,
                                  float delay)
        : ElementActionBase(order)
        , _showingCallback(std::move(showingCallback))
        , _duration(duration)
        , _delay(delay) {}

    void Execute() override {
        if (const auto scheduler = ActionScheduler()) {
            scheduler->StartRoutine(
                Show(std::static_pointer_cast<SeasonPassButtonShowingAction>(shared_from_this())));
        }
    }

    // The running season and its settings, as the save answered (none when no season runs).
    void SetPassSeason(std::shared_ptr<TSeason> season, const TSettings* settings) {
        PassSeason = std::move(season);
        PassSeasonSettings.reset();
        if (settings != nullptr) {
            PassSeasonSettings = *settings;
        }
    }

    void SetSeasonSynced() { _isSeasonSynced = true; }

    bool IsSeasonSynced() const { return _isSeasonSynced; }

    std::shared_ptr<TSeason> PassSeason;
    std::optional<TSettings> PassSeasonSettings;

private:
    // Holds the action, so it completes even when its button is gone. The wait is made in a
    // statement of its own: this compiler mishandles a lambda made inside a co_yield expression.
    static Engine::Routine Show(std::shared_ptr<SeasonPassButtonShowingAction> self) {
        Engine::WaitUntil synced{[self] {
            return self->IsSeasonSynced();
        }};
        co_yield std::move(synced);
        if (self->_showingCallback) {
            self->_showingCallback(self->PassSeason,
                                   self->PassSeasonSettings ? &*self->PassSeasonSettings : nullptr);
        }
        co_yield Engine::WaitForSeconds{self->_delay + self->_duration};
        self->SetCompleted();
    }

    ShowingCallback _showingCallback;
    float _duration;
    float _delay;
    bool _isSeasonSynced = false;
};

}  // namespace Game
