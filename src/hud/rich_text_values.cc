/*
 * Turns resource amounts and count/limit pairs into label text. While enabled, a resource counter
 * listens to the player's bag; its first reading and later changes both pass through
 * UpdateCounter, which stores the count and leaves the wording to a virtual method. The limited
 * counter changes only that wording and what happens when its limit is set. The plain view never
 * reads the save and redraws from its stored pair after each setter.
 */
#include "hud/rich_text_values.h"

#include <algorithm>
#include <memory>

#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Sunmeadow::UI::RichText {

namespace {

const std::string& ValuesBagId() {
    static const std::string id(Game::PlayerStorage::kPlayerStorageId);
    return id;
}

// "--" below 0, else the plain digits.
std::string Side(int value) {
    return value < 0 ? std::string("--") : std::to_string(value);
}

}  // namespace

// The amount is read once here because the subscription reports only later changes. The flag is
// checked only on enabling, so setting it on an enabled counter leaves an existing subscription in
// place.
void ResourceCounter::OnEnable() {
    if (_doNotUpdate) {
        return;
    }
    if (const auto storages = Game::CurrentSaveArea<Game::ResourceStorageArea>()) {
        _updates = storages->SubscribeResourceUpdates(ValuesBagId(), this,
                                                      &ResourceCounter::OnResourceUpdated);
        RefreshIcon();
        UpdateCounter(storages->GetResource(ValuesBagId(), _resourceType));
    }
}

void ResourceCounter::OnDisable() {
    _updates.clear();
}

// Updates for other resource types arrive here too, hence the filter.
void ResourceCounter::OnResourceUpdated(Game::ResourceType type, int amount, int,
                                        const std::string&) {
    if (type == _resourceType) {
        UpdateCounter(amount);
    }
}

// The number shown stays as it was until the next UpdateCounter.
void ResourceCounter::SetResourceType(Game::ResourceType type) {
    _resourceType = type;
    RefreshIcon();
}

void ResourceCounter::RefreshIcon() {
    if (!_icon || !Game::GameSettings::IsReady()) {
        return;
    }
    // A type without an icon clears the sprite, so the former type's icon does not linger.
    const Game::SpriteReference* icon = Game::GameSettings::Get().GetResourceIcon(_resourceType);
    _icon->SetSprite(icon != nullptr && icon->Asset() ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                      : Engine::Ref<Engine::Sprite>());
}

void ResourceCounter::UpdateCounter(int count) {
    if (!_text) {
        return;
    }
    _count = count;
    _text->SetText(GetCounterText(count));
}

std::string ResourceCounter::GetCounterText(int count) const {
    return _useShortFormat ? Loomwork::AANotationNumberFormatter::Default().FormatNumber(count)
                           : std::to_string(count);
}

void LimitedResourceCounter::SetLimit(int limit) {
    _limit = limit;
    if (!DoNotUpdate()) {
        UpdateCounter(Count());
    }
}

// The qualified calls bypass virtual dispatch; a plain call would re-enter this override without
// end.
std::string LimitedResourceCounter::GetCounterText(int count) const {
    return ResourceCounter::GetCounterText(count) + "/" + ResourceCounter::GetCounterText(_limit);
}

void LimitedCounterView::SetLimit(int limit) {
    _limit = limit;
    UpdateCounter();
}

void LimitedCounterView::SetCounter(int count) {
    _count = count;
    UpdateCounter();
}

// Stores both before drawing, so no mixed pair of old and new is shown.
void LimitedCounterView::SetValues(int count, int limit) {
    _count = count;
    _limit = limit;
    UpdateCounter();
}

void LimitedCounterView::ResetView() {
    SetValues(-1, -1);
}

std::string LimitedCounterView::Text() const {
    return _counterText ? _counterText->Text() : std::string();
}

// Without overflow, 7 of 5 shows "5/5", with it "7/5". An unset limit of -1 also caps the count,
// so 3 shows "--/--". The stored count is not capped, so a higher limit later reveals it.
void LimitedCounterView::UpdateCounter() {
    if (!_counterText) {
        return;
    }
    const int shown = _allowOverflow ? _count : std::min(_count, _limit);
    _counterText->SetText(Side(shown) + "/" + Side(_limit));
}

RUNTIME_RECORD_CONVERSIONS(UIIntTextValue)
RUNTIME_RECORD_CONVERSIONS(ResourceCounter)
RUNTIME_RECORD_CONVERSIONS(LimitedResourceCounter)
ENGINE_COMPONENT_TYPE(LimitedResourceCounter)
RUNTIME_RECORD_CONVERSIONS(LimitedCounterView)
ENGINE_COMPONENT_TYPE(LimitedCounterView)

}  // namespace Sunmeadow::UI::RichText
