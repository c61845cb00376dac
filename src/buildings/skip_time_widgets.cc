/*
 * Creates and updates the tiles that stand for skip items. Each static Create takes a product from
 * the current factory of its kind and initialises it for one resource type, which sets the icon,
 * minutes and label from the settings. The count is separate and comes through SetCount. A
 * selector also turns button presses into its own event, while an indicator strips its template
 * before it is filled.
 */
#include "buildings/skip_time_widgets.h"

#include <string>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "settings/game_settings.h"
#include "settings/skip_time_settings.h"

namespace Game {

namespace {

// A product of the scene's factory `F`, initialised for `type`.
template <class F>
auto CreateInitialized(ResourceType type) {
    const auto& factory = F::Instance();
    // Inside decltype the call is only typed, not run, so a missing factory is not touched here
    // and the empty product is what gets returned.
    decltype(factory->Create()) product;
    if (factory) {
        product = factory->Create();
        product->Initialize(type);
    }
    return product;
}

}  // namespace

void SkipTimeScreenResourceModule::SetCount(int value) {
    // Stored even when there is no text to show it, since Count and GetData read this value.
    _count = value;
    if (_countText) {
        _countText->SetText(std::to_string(value));
    }
}

void SkipTimeScreenResourceModule::Initialize(Game::ResourceType type) {
    _resourceType = type;
    if (_icon) {
        SetResourceIcon(*_icon, type);
    }
    const auto* descriptor =
        GameSettings::Get().GetSkipTimeSettings().GetSkipTimeResourceDescrioptor(type);
    // A type without a descriptor is worth 0 minutes, and its label is cleared so that a reused
    // tile does not keep the text of its former item.
    _minutesToSkip = descriptor != nullptr ? descriptor->MinutesToSkip() : 0;
    if (_timeText) {
        _timeText->SetText(descriptor != nullptr ? descriptor->GetTimeText() : std::string());
    }
}

Engine::Ref<SkipTimeScreenResourceSelector>
SkipTimeScreenResourceSelector::Create(Game::ResourceType type) {
    return CreateInitialized<SkipTimeScreenResourceSelectorFactory>(type);
}

void SkipTimeScreenResourceSelector::Awake() {
    if (_button) {
        // The handler captures this selector, so the subscription is kept in a member and ends
        // with it.
        _clicked = _button->OnClick.Subscribe([this] { Selected.Raise(*this); });
    }
}

void SkipTimeScreenResourceSelector::SetCount(int value) {
    // The base stores and writes the number before its visibility is decided: 3 shows the text and
    // hides the plus, 0 does the reverse.
    SkipTimeScreenResourceModule::SetCount(value);
    if (CountText()) {
        CountText()->SetEnabled(value > 0);
    }
    if (_plus) {
        _plus->SetActive(value < 1);
    }
}

void SkipTimeScreenResourceSelector::SetSelected(bool selected) {
    if (_selectionFrame) {
        _selectionFrame->SetActive(selected);
    }
}

Engine::Ref<SkipTimeScreenResourceIndicator>
SkipTimeScreenResourceIndicator::Create(Game::ResourceType type) {
    return CreateInitialized<SkipTimeScreenResourceIndicatorFactory>(type);
}

void SkipTimeScreenResourceIndicator::Initialize(Game::ResourceType type) {
    for (const auto& object : _objectsToDisable) {
        if (object) {
            object->SetActive(false);
        }
    }
    for (const auto& component : _componentsToDisable) {
        if (component) {
            component->SetEnabled(false);
        }
    }
    // The base fills the tile last, after the unused parts are off; empty entries in either list
    // are skipped.
    SkipTimeScreenResourceModule::Initialize(type);
}

RUNTIME_RECORD_CONVERSIONS(SkipTimeScreenResourceSelector)
RUNTIME_RECORD_CONVERSIONS(SkipTimeScreenResourceIndicator)

void RegisterSkipTimeWidgetsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SkipTimeScreenResourceSelector>();
    ComponentTypes::Register<SkipTimeScreenResourceSelectorFactory>();
    ComponentTypes::Register<SkipTimeScreenResourceIndicator>();
    ComponentTypes::Register<SkipTimeScreenResourceIndicatorFactory>();
}

}  // namespace Game
