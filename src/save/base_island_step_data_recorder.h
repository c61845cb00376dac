#pragma once

// A scene component that fills an island step record of the current save while it lives:
// currency gained and spent, caves completed, enemies killed, paid purchases and ads watched,
// and one run of the game per record type.
//
// Derived recorders name themselves as `Recorder` and return the record to fill; the count of
// runs goes up once per run for each recorder class, however many of it start. Two recorder
// classes may fill records of one type and still count their runs each.

#include <concepts>
#include <memory>
#include <string>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/saturating_math.h"
#include "save/currency.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/island_step_data.h"
#include "save/island_step_notifications.h"
#include "save/missions_area.h"

namespace Game {

template <class Recorder, std::derived_from<BaseIslandStepData> T>
class BaseIslandStepDataRecorder : public Engine::Behaviour {
protected:
    // The record that notifications change, asked anew for each one.
    virtual T& GetIslandStepData() = 0;

    void Start() override {
        if (std::shared_ptr<GameSaveData> save = CurrentSave()) {
            _currencyChanged =
                SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
                    [this](int currency, int, int difference, const std::string&) {
                        OnCurrencyChanged(currency, difference);
                    });
            _caveCompleted = SaveArea<ExperienceArea>(save)->CaveCompleted.Subscribe(
                [this] { Count(GetIslandStepData().completedCaveCount); });
            _enemyKilled = SaveArea<MissionsArea>(save)->EnemyKilled.Subscribe(
                [this](AIEnemyType, AIEnemyClass) {
                    Count(GetIslandStepData().enemyKillCountCount);
                });
        }
        _purchaseCompleted = IslandStepNotifications::PurchaseCompleted().Subscribe(
            [this](const std::string& productId, bool paid) {
                if (paid) {
                    GetIslandStepData().iapProductIds.push_back(productId);
                }
            });
        _rewardedVideo =
            IslandStepNotifications::RewardedVideoFinished().Subscribe([this](bool watched) {
                if (watched) {
                    Count(GetIslandStepData().rewardedVideoCount);
                }
            });
        _interstitial =
            IslandStepNotifications::InterstitialFinished().Subscribe([this](bool watched) {
                if (watched) {
                    Count(GetIslandStepData().interstitialCount);
                }
            });
        if (NewSession()) {
            Count(GetIslandStepData().sessionCount);
            NewSession() = false;
        }
    }

    void OnDestroy() override {
        _currencyChanged.Reset();
        _caveCompleted.Reset();
        _enemyKilled.Reset();
        _purchaseCompleted.Reset();
        _rewardedVideo.Reset();
        _interstitial.Reset();
    }

private:
    static void Count(std::int32_t& counter) { counter = Runtime::SafePlus(counter, 1); }

    // A gain counts as incoming currency of its resource, a loss as outgoing; 0 counts nothing.
    void OnCurrencyChanged(int currency, int difference) {
        if (difference == 0) {
            return;
        }
        T& record = GetIslandStepData();
        auto& counts = difference > 0 ? record.incommingCurrency : record.outcommingCurrency;
        std::int32_t& amount = counts.try_emplace(ToResource(currency)).first->second;
        amount = Runtime::SafePlus(amount,
                                   difference > 0 ? difference : Runtime::SafeMinus(0, difference));
    }

    // True until the first recorder of its class starts in this run.
    static bool& NewSession() {
        static bool newSession = true;
        [[maybe_unused]] static const bool registered =
            Runtime::ProcessResets::Register(Runtime::ResetLayer::Game, [] { newSession = true; });
        return newSession;
    }

    Runtime::ScopedSubscription _currencyChanged;
    Runtime::ScopedSubscription _caveCompleted;
    Runtime::ScopedSubscription _enemyKilled;
    Runtime::ScopedSubscription _purchaseCompleted;
    Runtime::ScopedSubscription _rewardedVideo;
    Runtime::ScopedSubscription _interstitial;
};

}  // namespace Game
