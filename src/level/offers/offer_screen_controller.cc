/*
 * Opens the tool and animal-form offer screens and turns the player's answer into a running boost
 * or an offer left in the world. Both openers go through Show, which keeps the count of open
 * screens and gives each opening a callback that takes effect at most once. The answer handlers
 * look up the controllers and the save anew instead of keeping those found at opening.
 * OnLevelLoaded cuts off the callbacks still outstanding.
 */
#include "level/offers/offer_screen_controller.h"

#include <algorithm>
#include <memory>

#include "level/offers/offer_pickup_services.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/runtime/process_resets.h"
#include "player/player_boost_controller.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

std::unique_ptr<OfferScreenConroller>& Held() {
    static std::unique_ptr<OfferScreenConroller> instance;
    return instance;
}

RUNTIME_PROCESS_RESET(Game, [] { Held().reset(); });

// Cuts off the fraction: 150 seconds give 2 minutes and 59 seconds give 0.
int WholeMinutes(float seconds) {
    return static_cast<int>(seconds / 60);
}

}  // namespace

OfferScreenConroller& OfferScreenConroller::Instance() {
    std::unique_ptr<OfferScreenConroller>& held = Held();
    if (!held) {
        held = std::make_unique<OfferScreenConroller>();
    }
    return *held;
}

template <class Open, class Answered>
void OfferScreenConroller::Show(Open open, Answered answered) {
    ++_activeOfferScreenCount;
    const unsigned level = _level;
    // Shared by all copies of the callback, so a second call through another copy also finds the
    // opening ended.
    auto ended = std::make_shared<bool>(false);
    const bool opened = open([this, level, ended, answered](bool taken) {
        // An opening made at _level 3 that answers after a load finds _level 4 and must not lower
        // the count, which by then belongs to the new level's screens.
        if (*ended || level != _level) {
            return;
        }
        *ended = true;
        _activeOfferScreenCount = std::max(0, _activeOfferScreenCount - 1);
        // Runs after the count has gone down, so the answer handler no longer sees this screen as
        // open.
        answered(taken);
    });
    // A screen may call back and still report failure; the flag keeps that opening from being
    // subtracted twice.
    if (!opened && !*ended) {
        *ended = true;
        _activeOfferScreenCount = std::max(0, _activeOfferScreenCount - 1);
    }
}

void OfferScreenConroller::ShowToolOfferScreen(UpgradeType upgradeType) {
    const int minutes = WholeMinutes(GameSettings::Get().BoostTime());
    Show(
        [&](auto closed) {
            return OfferPickupServices::Current().ShowToolOfferScreen(upgradeType, minutes,
                                                                      std::move(closed));
        },
        [upgradeType](bool taken) {
            const Engine::Ref<PlayerActiveBoostController>& active =
                PlayerActiveBoostController::Instance();
            if (!active) {
                return;
            }
            if (taken) {
                active->ApplyOfferBonus(upgradeType, true, 0);
            } else {
                active->CreateOffer(upgradeType);
            }
        });
}

void OfferScreenConroller::ShowAnimalFormOfferScreen(PlayerAnimalFormType type, float time,
                                                     bool staticOffer) {
    const PlayerAnimalFormSettings& forms = GameSettings::Get().GetPlayerAnimalFormSettings();
    const std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    const std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
    // With a free count of 2, forms are free at 0 and 1 used and no longer at 2; completing the
    // AdOffersAfterMission mission ends them earlier. The value is fixed at opening, so the answer
    // follows what the screen was given.
    const bool free = save != nullptr && save->FreeAnimalFormsUsed() < forms.FreeOfferCount()
                      && !missions->IsMissionCompleted(forms.AdOffersAfterMission());
    OfferPickupServices& services = OfferPickupServices::Current();
    services.TrackAnimalFormOfferPopup(type, staticOffer);
    Show(
        [&](auto closed) {
            const bool shown = services.ShowAnimalFormOfferScreen(type, WholeMinutes(time), free,
                                                                  std::move(closed));
            _animalFormScreenShown = shown;
            return shown;
        },
        [this, type, time, staticOffer, free](bool taken) {
            _animalFormScreenShown = false;
            const Engine::Ref<PlayerActiveAnimalFormOfferController>& active =
                PlayerActiveAnimalFormOfferController::Instance();
            if (taken) {
                if (free) {
                    // Only a taken free form uses one up; declining leaves the number as it was.
                    if (const std::shared_ptr<TimersAndOffersArea> data =
                            CurrentSaveArea<TimersAndOffersArea>()) {
                        data->SetFreeAnimalFormsUsed(data->FreeAnimalFormsUsed() + 1);
                    }
                }
                if (active) {
                    active->ApplyOfferBonus(type, true, time);
                }
                OfferPickupServices::Current().TrackAnimalFormOfferAccepted(type, staticOffer);
            } else if (!staticOffer && active) {
                active->CreateOffer(type);
            }
        });
}

void OfferScreenConroller::HideAnimalFormOfferScreen() {
    // The count is not touched here; it goes down when the screen's callback arrives.
    if (_animalFormScreenShown) {
        _animalFormScreenShown = false;
        OfferPickupServices::Current().HideAnimalFormOfferScreen();
    }
}

void OfferScreenConroller::ShowBonusOfferScreen(const std::function<void(bool taken)>&) {}

void OfferScreenConroller::OnLevelLoaded() {
    ++_level;
    _activeOfferScreenCount = 0;
    _animalFormScreenShown = false;
}

}  // namespace Game
