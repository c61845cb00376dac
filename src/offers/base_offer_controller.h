#pragma once

// The timed-offer machinery that pets, backpacks, tool boosts and animal forms plug into. Each
// family is a scene singleton over three timers of its ids:
// - BaseOfferController: the running offers (a boost, a pet...) for Time() seconds, each
//   followed, when it expires or is removed, by a cooldown of CooldownTime() seconds (started
//   before OfferExpired is raised); CanCreate() while neither runs (callers ask IsEnabled() and
//   IsCreationLocked() themselves);
// - BaseBoostOfferController: the same, locked while the mission that unlocks the family is in
//   the home island's mission list and not yet completed; at level start it shows a timer icon
//   for every running offer;
// - BaseActiveOfferController: offers waiting in the world for OfferTime() seconds, which
//   ApplyOfferBonus turns into running offers of the offer controller.
//
// Each timer keeps its seconds in the save when the settings ask for it (SaveBoostActivityTime,
// SaveBoostCooldownTime, SaveActiveOfferTime), else in a container kept for the run. Timers lose
// the frame's game time in the controller's Update; nothing runs while the game is closed.

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/singleton.h"
#include "offers/offer_services.h"
#include "offers/offer_timer.h"
#include "offers/timer_icon_type.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"

namespace Engine {
class Sprite;
}

namespace Game {

namespace Detail {

// The container of a timer kept for the run, one per controller type and kind; emptied by the
// process reset.
template <class TController, int Kind, class TId>
OfferTimeContainer<TId>& RunOfferContainer() {
    static OfferTimeContainer<TId> container;
    [[maybe_unused]] static const bool registered = Runtime::ProcessResets::Register(
        Runtime::ResetLayer::Game, [] { container.GetActiveMap().clear(); });
    return container;
}

}  // namespace Detail

template <class TController, class TId>
class BaseOfferController : public Loomwork::Singleton<TController> {
public:
    // (id, seconds)
    Runtime::Event<const TId&, float> OfferCreated;
    Runtime::Event<const TId&> OfferExpired;
    Runtime::Event<const TId&, float> CooldownStarted;
    Runtime::Event<const TId&> CooldownCompleted;

    // The seconds an offer runs, and the cooldown after it.
    virtual float Time() const = 0;
    virtual float CooldownTime() const = 0;
    // The icon of an offer; none for an id without one.
    virtual Engine::Ref<Engine::Sprite> GetIcon(const TId& id) const = 0;

    virtual TimerIconType GetTimerIconType() const { return TimerIconType::None; }

    virtual bool IsEnabled() const { return true; }

    virtual bool IsCreationLocked() const { return false; }

    bool HasActive() const { return _offers.HasActive(); }

    bool HasActive(const TId& id) const { return _offers.HasActive(id); }

    bool HasActiveCooldown() const { return _cooldowns.HasActive(); }

    bool HasActiveCooldown(const TId& id) const { return _cooldowns.HasActive(id); }

    // No offer and no cooldown runs; the switch and the lock are the callers' to ask.
    bool CanCreate() const { return !HasActive() && !HasActiveCooldown(); }

    TId GetFirst() const { return _offers.GetFirst(); }

    std::vector<TId> GetAll() const { return _offers.GetAll(); }

    // The cooldown's seconds left, 0 without one.
    float GetActiveCooldown(const TId& id) const { return _cooldowns.GetTime(id); }

    float GetOfferTime(const TId& id) const { return _offers.GetTime(id); }

    // Whether this controller shows HUD timer icons (authored, on by default).
    bool UseIcon() const { return _useIcon; }

    void SetUseIcon(bool value) { _useIcon = value; }

    // Starts an offer of `customTime` seconds, or of Time() when that is not above 0, with its
    // timer icon when the family uses icons and `createIcon` is set.
    void Create(const TId& id, bool createIcon, float customTime = 0) {
        _offers.Create(id, customTime > 0 ? customTime : Time());
        if (createIcon) {
            CreateTimerIcon(id);
        }
    }

    // The icon spans the family's Time() (also for a custom time) and reads the seconds left
    // from the level's controller, 0 once the offer has ended; none while the controller shows
    // no icons.
    void CreateTimerIcon(const TId& id) {
        if (_useIcon && GetTimerIconType() != TimerIconType::None) {
            OfferServices::Current().CreateTimerIcon(GetTimerIconType(), GetIcon(id), Time(), [id] {
                const Engine::Ref<TController>& controller = TController::Instance();
                return controller ? controller->GetOfferTime(id) : 0.0f;
            });
        }
    }

    // Ends the offer now as if it had run out: its cooldown starts, also for an id that did not
    // run.
    void Remove(const TId& id) { _offers.Remove(id); }

    // Ends the offers the last tick found running (their cooldowns start), then the cooldowns
    // it found running; the cooldowns just started stay.
    void RemoveAllOffers() {
        _offers.Clear();
        _cooldowns.Clear();
    }

protected:
    // The authored fields every family has.
    template <class Self>
    static constexpr auto OfferFields() {
        return std::tuple{Runtime::Field("_useIcon", &Self::_useIcon)};
    }

    bool _useIcon = true;

    // The save's containers of the family.
    virtual OfferTimeContainer<TId>& SavedContainer(GameSaveData& save) = 0;
    virtual OfferTimeContainer<TId>& SavedCooldownContainer(GameSaveData& save) = 0;

    // Whether the running offers and the cooldowns are kept in the save; the offer settings'
    // switches unless the family has its own.
    virtual bool SaveBoostActivityTime() const {
        return GameSettings::Get().SaveBoostActivityTime();
    }

    virtual bool SaveCooldownTime() const { return GameSettings::Get().SaveBoostCooldownTime(); }

    void Awake() override {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        _offers.SetContainer(save != nullptr && SaveBoostActivityTime()
                                 ? SavedContainer(*save)
                                 : Detail::RunOfferContainer<TController, 0, TId>());
        _cooldowns.SetContainer(save != nullptr && SaveCooldownTime()
                                    ? SavedCooldownContainer(*save)
                                    : Detail::RunOfferContainer<TController, 1, TId>());
        _timerHandlers.push_back(_offers.Created.Subscribe(
            [this](const TId& id, float time) { OfferCreated.Raise(id, time); }));
        // The cooldown first, so that a listener of OfferExpired already sees it.
        _timerHandlers.push_back(_offers.Expired.Subscribe([this](const TId& id) {
            _cooldowns.Create(id, CooldownTime());
            OfferExpired.Raise(id);
        }));
        _timerHandlers.push_back(_cooldowns.Created.Subscribe(
            [this](const TId& id, float time) { CooldownStarted.Raise(id, time); }));
        _timerHandlers.push_back(
            _cooldowns.Expired.Subscribe([this](const TId& id) { CooldownCompleted.Raise(id); }));
    }

    // The running offers first: a cooldown started by an offer ending now already loses this
    // frame.
    void Update() override {
        const float deltaTime = Engine::Time::DeltaTime();
        _offers.Update(deltaTime);
        _cooldowns.Update(deltaTime);
    }

private:
    OfferTimer<TId> _offers{Detail::RunOfferContainer<TController, 0, TId>()};
    OfferTimer<TId> _cooldowns{Detail::RunOfferContainer<TController, 1, TId>()};
    std::vector<Runtime::ScopedSubscription> _timerHandlers;
};

template <class TController, class TId>
class BaseBoostOfferController : public BaseOfferController<TController, TId> {
public:
    // The mission whose completion unlocks the family.
    virtual std::string OffersAfterMission() const = 0;

    bool IsCreationLocked() const override { return _locked; }

    // A level has started: a timer icon for every running offer, when the family is enabled.
    void OnLevelLoaded() {
        if (this->IsEnabled()) {
            for (const TId& id : this->GetAll()) {
                this->CreateTimerIcon(id);
            }
        }
    }

protected:
    void Awake() override {
        BaseOfferController<TController, TId>::Awake();
        const std::string mission = OffersAfterMission();
        const GameSettings::MissionsList* home = GameSettings::Get().GetMissionsListFor("Level");
        const bool listed =
            home != nullptr && home->Missions()
            && std::find(home->Missions()->begin(), home->Missions()->end(), mission)
                   != home->Missions()->end();
        const std::shared_ptr<MissionsArea> save = CurrentSaveArea<MissionsArea>();
        if (!listed || save == nullptr || save->IsMissionCompleted(mission)) {
            return;
        }
        _locked = true;
        _missionCompleted =
            save->MissionCompleted.Subscribe([this, mission](const std::string& id) {
                if (id == mission) {
                    _locked = false;
                    _missionCompleted.Reset();
                }
            });
    }

    void OnDestroy() override {
        _missionCompleted.Reset();
        BaseOfferController<TController, TId>::OnDestroy();
    }

private:
    bool _locked = false;
    // The unlocking mission's completion; a replaced save is let go of, not touched.
    Runtime::ScopedSubscription _missionCompleted;
};

template <class TActiveController, class TController, class TId>
class BaseActiveOfferController : public Loomwork::Singleton<TActiveController> {
public:
    Runtime::Event<const TId&, float> OfferCreated;
    Runtime::Event<const TId&> OfferExpired;

    // The seconds an offer waits in the world.
    virtual float OfferTime() const = 0;

    bool HasActive() const { return _offers.HasActive(); }

    bool HasActive(const TId& id) const { return _offers.HasActive(id); }

    void CreateOffer(const TId& id) { _offers.Create(id, OfferTime()); }

    float GetOfferTime(const TId& id) const { return _offers.GetTime(id); }

    // Starts the offer controller's offer of the id (with those values) and removes the waiting
    // one, raising OfferExpired also for an id that did not wait. Without the offer controller
    // nothing starts and the waiting offer stays for the player to take later.
    virtual void ApplyOfferBonus(const TId& id, bool createIcon, float customTime) {
        const Engine::Ref<TController> controller = TController::Instance();
        if (!controller) {
            Runtime::Console::LogError("A timed offer was taken without its offer controller in "
                                       "the level; it keeps waiting.");
            return;
        }
        controller->Create(id, createIcon, customTime);
        _offers.Remove(id);
    }

protected:
    virtual OfferTimeContainer<TId>& SavedContainer(GameSaveData& save) = 0;

    // Whether the waiting offers are kept in the save; the offer settings' switch unless the
    // family has its own.
    virtual bool SaveActiveOfferTime() const { return GameSettings::Get().SaveActiveOfferTime(); }

    void Awake() override {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        _offers.SetContainer(save != nullptr && SaveActiveOfferTime()
                                 ? SavedContainer(*save)
                                 : Detail::RunOfferContainer<TActiveController, 2, TId>());
        _timerHandlers.push_back(_offers.Created.Subscribe(
            [this](const TId& id, float time) { OfferCreated.Raise(id, time); }));
        _timerHandlers.push_back(
            _offers.Expired.Subscribe([this](const TId& id) { OfferExpired.Raise(id); }));
    }

    void Update() override { _offers.Update(Engine::Time::DeltaTime()); }

private:
    OfferTimer<TId> _offers{Detail::RunOfferContainer<TActiveController, 2, TId>()};
    std::vector<Runtime::ScopedSubscription> _timerHandlers;
};

}  // namespace Game
