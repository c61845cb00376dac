/*
 * Shows what is still owed on the product that locks XP and leads the player to a mine for it. XP
 * events, changes in the receiver and each enabling end in Refresh, which reads the save anew,
 * caches the price in _price, sets the sign's visibility, icon and count, then raises the shared
 * event. OnClick works from that cached price, so it does nothing until a Refresh has found one.
 */
#include "hud/header/level_progress_lock.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "production/special_resource_mine.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "ui/widgets/loom_button.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// The receiver that collects the lock product's price.
constexpr const char* kPurchaseSuffix = "Purchase";

}  // namespace

Runtime::Event<const LevelProgressLock&>& LevelProgressLock::Refreshed() {
    static Runtime::Event<const LevelProgressLock&> refreshed;
    return refreshed;
}

// Reads the label back instead of computing the count, so once XP is unlocked it still gives the
// last count written.
std::string LevelProgressLock::PriceShown() const {
    return _price && _priceText ? _priceText->Text() : std::string();
}

void LevelProgressLock::DeferredAwake() {
    // Held until destruction, not until disabling: Refresh switches this object off while XP is
    // unlocked, and an XP event must still be able to switch it on again.
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        _xpUpdated = AreaOf<ExperienceArea>(*save).XPUpdated.Subscribe(
            [this](int, int, int, const std::optional<Engine::Vector2>&) { Refresh(); });
    }
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { OnClick(); });
    }
    Refresh();
}

void LevelProgressLock::DeferredOnEnable() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save || !AreaOf<ExperienceArea>(*save).LockXPProduct()) {
        return;
    }
    // Must be set before the Refresh below, which takes 0 as held while the id is empty. A product
    // "Bridge" gives "BridgePurchase".
    _receiverStorageId = *AreaOf<ExperienceArea>(*save).LockXPProduct() + kPurchaseSuffix;
    _receiverUpdates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
        _receiverStorageId, this, &LevelProgressLock::OnResourceUpdated);
    Refresh();
}

void LevelProgressLock::DeferredOnDisable() {
    _receiverUpdates.clear();
}

void LevelProgressLock::DeferredOnDestroy() {
    _xpUpdated.Reset();
    _clicked.Reset();
    _receiverUpdates.clear();
}

void LevelProgressLock::OnResourceUpdated(ResourceType type, int, int, const std::string&) {
    // The counts passed in are ignored, since Refresh reads the receiver itself; a change in
    // another resource cannot alter the sign.
    if (_price && type == _price->Type()) {
        Refresh();
    }
}

void LevelProgressLock::Refresh() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        return;
    }
    if (AreaOf<ExperienceArea>(*save).LockXPProduct()) {
        const std::vector<ResourceSet>* price =
            GameSettings::Get().ProductsSettings().GetProductPrice(
                *AreaOf<ExperienceArea>(*save).LockXPProduct(), true);
        // Of a price with several resources, the first alone is tracked, here and in OnClick.
        if (price != nullptr && !price->empty()) {
            _price = price->front();
        }
    }
    const bool locked = AreaOf<ExperienceArea>(*save).XPLocked();
    SceneObject()->SetActive(locked);
    // Listeners are told on this path too, so they learn that the sign is hidden; icon and count
    // keep their old content.
    if (!locked) {
        Refreshed().Raise(*this);
        return;
    }
    // No price ever found: the sign alone, without an icon or a count to show.
    if (_icon) {
        _icon->SceneObject()->SetActive(_price.has_value());
        if (_price) {
            SetResourceIcon(*_icon, _price->Type());
        }
    }
    if (_priceText) {
        _priceText->SceneObject()->SetActive(_price.has_value());
        if (_price) {
            const int held = _receiverStorageId.empty()
                                 ? 0
                                 : SaveArea<ResourceStorageArea>(save)->GetResource(
                                     _receiverStorageId, _price->Type());
            // A price of 50 with 20 held shows 30; with 60 held the difference of -10 is raised to
            // 0.
            _priceText->SetText(std::to_string(std::max(0, _price->Count() - held)));
        }
    }
    Refreshed().Raise(*this);
}

void LevelProgressLock::OnClick() {
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    // The spawn check has to precede the use of Location::Instance(), which is dereferenced below
    // without a test of its own.
    if (!_price || !camera || !Location::WasPlayerSpawned()) {
        return;
    }
    const auto& hero = Location::Instance()->PlayerCharacter();
    if (!hero) {
        return;
    }
    const Engine::Vector3 from = hero->Transform().Position();
    Engine::Ref<SpecialResourceMine> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& mine : Engine::FindObjectsByType<SpecialResourceMine>()) {
        if (mine->GetResourceType() != _price->Type()) {
            continue;
        }
        // Squared lengths rank the mines as real distances would, without a root: offsets (3, 0,
        // 4) and (6, 0, 0) compare as 25 against 36. Of two equally near mines the first found
        // stays.
        const float distance = (mine->Transform().Position() - from).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = mine;
        }
    }
    if (nearest) {
        static_cast<void>(camera->FocusTarget(nearest->SceneObject(), 0, 1, {}, {}, {}, false));
    }
}

RUNTIME_RECORD_CONVERSIONS(LevelProgressLock)
ENGINE_COMPONENT_TYPE(LevelProgressLock)

}  // namespace Game
