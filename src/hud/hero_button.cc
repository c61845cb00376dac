/*
 * Decides whether the hero button shows its badge, from the save's count of new items and the
 * backpacks hooks. Enabling subscribes to both sources and starts a delayed first check; each
 * piece of news, like that check, ends in UpdateState. The hooks and the badge event are static,
 * shared by every button.
 */
#include "hud/hero_button.h"

#include <memory>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/equipment_area.h"

namespace Game {

Runtime::Event<const HeroButton&>& HeroButton::BadgeChanged() {
    static Runtime::Event<const HeroButton&> event;
    return event;
}

namespace {

HeroButton::Backpacks& InstalledBackpacks() {
    static HeroButton::Backpacks backpacks;
    return backpacks;
}

}  // namespace

// `haveInterest` is asked anew at each check, but `subscribe` is used only in OnEnable, so an
// enabled button keeps its old subscription until it is enabled again.
void HeroButton::SetBackpacks(Backpacks backpacks) {
    InstalledBackpacks() = std::move(backpacks);
}

int HeroButton::NewEquipmentItemsCount() const {
    const std::shared_ptr<EquipmentArea> save = CurrentSaveArea<EquipmentArea>();
    return save ? save->NewCollectedItemsCount() : 0;
}

bool HeroButton::HaveNewBackpacks() const {
    const Backpacks& backpacks = InstalledBackpacks();
    return backpacks.haveInterest && backpacks.haveInterest();
}

void HeroButton::UpdateState(int newEquipmentItemsCount, bool haveNewBackpacks) {
    SetShowBadge(newEquipmentItemsCount > 0 || haveNewBackpacks || HasUnseenMajorMedals());
}

void HeroButton::SetShowBadge(bool value) {
    // Compared before the base class stores the new value, and raised after, so handlers run only
    // on a real change and read the new badge.
    const bool changed = value != ShowBadge();
    ButtonWithBadge::SetShowBadge(value);
    if (changed) {
        BadgeChanged().Raise(*this);
    }
}

Engine::Routine HeroButton::FirstCheck() {
    co_yield Engine::WaitForSeconds{kFirstCheckSeconds};
    UpdateState(NewEquipmentItemsCount(), HaveNewBackpacks());
}

void HeroButton::OnEnable() {
    if (const std::shared_ptr<EquipmentArea> save = CurrentSaveArea<EquipmentArea>()) {
        _itemsChanged = save->NewInventoryItemsCountChanged.Subscribe(
            [this](int count) { UpdateState(count, HaveNewBackpacks()); });
    }
    if (const Backpacks& backpacks = InstalledBackpacks(); backpacks.subscribe) {
        // The state passed with the news is used as it comes, without asking `haveInterest` again.
        _backpacksChanged = backpacks.subscribe(
            [this](bool state) { UpdateState(NewEquipmentItemsCount(), state); });
    }
    // Picks up what was already waiting before the subscriptions began.
    _initRoutine = StartRoutine(FirstCheck());
}

void HeroButton::OnDisable() {
    StopRoutine(_initRoutine);
    _itemsChanged.Reset();
    _backpacksChanged.Reset();
}

RUNTIME_RECORD_CONVERSIONS(HeroButton)
ENGINE_COMPONENT_TYPE(HeroButton)

}  // namespace Game
