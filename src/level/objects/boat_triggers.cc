/*
 * Runs the two zones of a boat: one lets it exit onto sand in reach, the other takes a collector
 * aboard. Each asks for an interstitial first and holds a pending flag, so further requests are
 * dropped until its callback comes. The callbacks hold Refs and check the state again, since the
 * trigger, the boat or the collector may be gone by then.
 */
#include "level/objects/boat_triggers.h"

#include <algorithm>
#include <limits>

#include "buildings/buildings_services.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "world/location.h"

namespace Game {

void BoatExitTrigger::OnDisable() {
    BehaviourTrigger::OnDisable();
    // Sand noted before the zone was switched off must not count as in reach later.
    _awailableSand.clear();
}

void BoatExitTrigger::OnBeginInteraction(Sand& sand) {
    _awailableSand.push_back(Engine::Ref<Sand>::From(&sand));
    Exit();
}

void BoatExitTrigger::OnEndInteraction(Sand& sand) {
    auto found = std::find_if(_awailableSand.begin(), _awailableSand.end(),
                              [&](const Engine::Ref<Sand>& s) { return s.Get() == &sand; });
    // OnDisable() may have emptied the list already, so a sand that is not found is passed over.
    if (found != _awailableSand.end()) {
        _awailableSand.erase(found);
    }
    // The exit under way is stopped even if other sand remains; Exit() then tries again with what
    // is left.
    if (_boat) {
        _boat->StopExit();
    }
    Exit();
}

// Measures to the exit point each sand gives for this position. Of points 3 and 5 units away the
// first wins, and on a tie the earlier entry stays. Destroyed sand is skipped; with none left the
// result is null.
Sand* BoatExitTrigger::GetNearestSand() const {
    const Engine::Vector3 position = Transform().Position();
    Sand* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Sand>& sand : _awailableSand) {
        if (!sand) {
            continue;
        }
        const float distance = Engine::Vector3::Distance(sand->GetExit(position), position);
        if (distance < nearestDistance) {
            nearest = sand.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void BoatExitTrigger::Exit() {
    const Engine::Ref<Location>& location = Location::Instance();
    if (_adPending || !location || location->IntroScene() || !_boat || !_boat->Active()
        || !HasSandToExit()) {
        return;
    }
    // Set before the request, because a callback that ran at once would otherwise clear the flag
    // too early and leave it set.
    _adPending = true;
    BuildingsServices::Current().ShowInterstitial(
        kBoatOutPlacement, [self = Engine::Ref<BoatExitTrigger>::From(this)] {
            if (!self) {
                return;
            }
            self->_adPending = false;
            if (!self->_boat) {
                return;
            }
            // Chosen only now, as sand may have come or gone during the advert.
            if (Sand* sand = self->GetNearestSand()) {
                self->_boat->Exit(*sand);
            }
        });
}

void BoatEnterTrigger::OnDisable() {
    RemoveButton();
    ResourceCollectorTrigger::OnDisable();
}

void BoatEnterTrigger::OnBeginInteraction(ResourceCollector& collector) {
    if (_adPending) {
        return;
    }
    _adPending = true;
    BuildingsServices::Current().ShowInterstitial(
        kBoatInPlacement, [self = Engine::Ref<BoatEnterTrigger>::From(this),
                           entered = Engine::Ref<ResourceCollector>::From(&collector)] {
            if (self) {
                self->OnBoardingAdFinished(entered);
            }
        });
}

void BoatEnterTrigger::OnBoardingAdFinished(const Engine::Ref<ResourceCollector>& collector) {
    // Cleared ahead of the early return, so a collector that left can ask again on its next entry.
    _adPending = false;
    WorldObjectServices::Current().PlayInBoatFeedback();
    // A collector that left during the advert, or a zone switched off, boards nothing.
    const auto& inside = Targets();
    if (!collector || std::find(inside.begin(), inside.end(), collector) == inside.end()) {
        return;
    }
    const Engine::Ref<Location>& location = Location::Instance();
    if (location && location->IntroScene()) {
        GetOnBoat(*collector);
    } else {
        ShowButton(*collector);
    }
}

void BoatEnterTrigger::ShowButton(ResourceCollector& collector) {
    // While a button is up, another collector neither replaces it nor changes who will board.
    if (_getOnBoatButton) {
        return;
    }
    _collector = Engine::Ref<ResourceCollector>::From(&collector);
    _getOnBoatButton = GetOnBoatButton::Create(*this, SceneObject());
}

void BoatEnterTrigger::OnEndInteraction(ResourceCollector&) {
    RemoveButton();
}

void BoatEnterTrigger::RemoveButton() {
    if (_getOnBoatButton) {
        // Killed before HideAndDestroy(), so that a tween started by the hiding is not ended as
        // well.
        Engine::Tweens::Kill(this);
        Engine::Tweens::Kill(_getOnBoatButton.Get());
        _getOnBoatButton->HideAndDestroy();
    }
    _getOnBoatButton = {};
    _collector = {};
}

// Boards the collector kept by ShowButton(); if it is gone, only the button is taken away.
void BoatEnterTrigger::GetOnBoat() {
    if (_collector) {
        GetOnBoat(*_collector);
    } else {
        RemoveButton();
    }
}

void BoatEnterTrigger::GetOnBoat(ResourceCollector& collector) {
    if (!_boat) {
        return;
    }
    _boat->Enter(collector);
    // Sand already in reach raises no new entry, so the exit zone is asked directly after
    // boarding.
    if (_exitTrigger) {
        _exitTrigger->Exit();
    }
}

RUNTIME_RECORD_CONVERSIONS(BoatEnterTrigger)
RUNTIME_RECORD_CONVERSIONS(BoatExitTrigger)

void RegisterBoatTriggersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<BoatEnterTrigger>();
    ComponentTypes::Register<BoatExitTrigger>();
}

}  // namespace Game
