/*
 * Keeps a tool button in step with the player's storage and turns pointer input into events. Start
 * shows the stored amount and subscribes to changes; a relevant change passes the type filter into
 * SetCount, which rewrites the counter and bounces the button on a rise. Input flows outward: a
 * press or drag raises Selected but leaves the button's look alone, which changes when OnSelected
 * is called with the chosen type. The mine's current mode decides whether similar types count.
 */
#include "minigames/mine/mine_mini_game_tool_button.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "minigames/mine/mine_mini_game_mode.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "production/widget_helpers.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/button_state_module.h"

namespace Game {
namespace {

// Without a storage area the amount is 0, so the button behaves as if the player had no tools.
int PlayerAmountOf(ResourceType type) {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    return storage ? storage->GetResourceForPlayer(type) : 0;
}

}  // namespace

// Stores the references and refreshes nothing: Start fills the counter and icons, so the parts
// have to be in place before it runs.
void MineMiniGameToolButton::SetParts(Parts parts) {
    _counter = std::move(parts.counter);
    _movableIcon = std::move(parts.movableIcon);
    _icon = std::move(parts.icon);
    _buttonStateModule = std::move(parts.buttonStateModule);
    _innerRect = std::move(parts.innerRect);
    _layoutElement = std::move(parts.layoutElement);
}

void MineMiniGameToolButton::Start() {
    // Taken as the baseline first, so the amount held at the start causes no bounce.
    _prevCount = GetToolCount();
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        _countUpdates = storage->SubscribeResourceUpdates(
            std::string(PlayerStorage::kPlayerStorageId), this,
            &MineMiniGameToolButton::OnMineMiniGameToolCountChanged);
    }
    SetCount(_prevCount, false);
    const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(_type);
    const Engine::Ref<Engine::Sprite> icon =
        sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset()) : nullptr;
    for (const Engine::Ref<Engine::UI::Image>& image : {_icon, _movableIcon}) {
        if (image) {
            image->SetSprite(icon);
        }
    }
    ShowMovableIcon(false);
}

void MineMiniGameToolButton::OnDestroy() {
    _countUpdates.clear();
    // The width tween carries this id and its callbacks hold a raw pointer to the layout element,
    // so it is stopped with the button.
    Engine::Tweens::Kill(Engine::TweenId(this));
}

// With 1 of its own type and 4 of a similar one, the result is 5 in event mode and 1 in normal
// mode.
int MineMiniGameToolButton::GetToolCount() const {
    int count = PlayerAmountOf(_type);
    if (MineMiniGameModeState::Current() == MineMiniGameMode::Event) {
        for (ResourceType similar : _similarTypes) {
            count = Runtime::SafePlus(count, PlayerAmountOf(similar));
        }
    }
    return count;
}

void MineMiniGameToolButton::SetCount(int count, bool animated) {
    // In event mode the button stands for its similar types too, whichever of them changed.
    if (MineMiniGameModeState::Current() == MineMiniGameMode::Event) {
        count = GetToolCount();
    }
    if (_counter) {
        _counter->SetText(std::to_string(count));
    }
    if (animated) {
        // A fall from 3 to 2 just moves the baseline, so the next rise to 3 bounces again.
        const int current = GetToolCount();
        if (current > _prevCount) {
            Bounce(Transform(), 1, 0.3f);
        }
        _prevCount = current;
    }
}

void MineMiniGameToolButton::OnMineMiniGameToolCountChanged(ResourceType type, int count, int,
                                                            const std::string&) {
    // The subscription names a storage and no type, so changes of unrelated resources are dropped
    // here.
    if (ResourceTypeIsValid(type)) {
        SetCount(count, true);
    }
}

bool MineMiniGameToolButton::ResourceTypeIsValid(ResourceType type) const {
    switch (MineMiniGameModeState::Current()) {
    case MineMiniGameMode::Normal:
        return type == _type;
    case MineMiniGameMode::Event:
        return type == _type
               || std::find(_similarTypes.begin(), _similarTypes.end(), type)
                      != _similarTypes.end();
    }
    throw Runtime::ArgumentOutOfRangeException("mode");
}

void MineMiniGameToolButton::OnSelected(ResourceType type) {
    const bool selected = type == _type;
    // Repeating a selection must not start another width tween. Without a state module there is
    // nothing to compare with, and the whole update is skipped.
    if (!_buttonStateModule || _buttonStateModule->IsButtonActive() == selected) {
        return;
    }
    _buttonStateModule->SetIsButtonActive(selected);
    if (_innerRect) {
        _innerRect->SetActive(selected);
    }
    if (_layoutElement) {
        Engine::UI::LayoutElement* element = _layoutElement.Get();
        Engine::Tweens::To(
            Engine::Ref<Engine::Object>(_layoutElement), [element] { return element->MinWidth(); },
            [element](float width) { element->SetMinWidth(width); },
            selected ? SelectedWidth : UnselectedWidth, WidthSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(Engine::TweenId(this));
    }
}

void MineMiniGameToolButton::ShowMovableIcon(bool shown) {
    if (_movableIcon) {
        _movableIcon->SceneObject()->SetActive(shown);
    }
}

void MineMiniGameToolButton::OnPointerDown(const Engine::UI::PointerEventData&) {
    if (GetToolCount() < 1) {
        OnNotEnough.Raise(_type);
    } else {
        Selected.Raise(_type);
    }
    // Raised with or without tools, to pair with the release in OnPointerUp.
    StateChanged.Raise(_type, true);
}

void MineMiniGameToolButton::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    if (GetToolCount() < 1) {
        return;
    }
    if (_movableIcon) {
        // Centred before it is shown, so it does not appear where the last drag left it.
        _movableIcon->Transform().SetLocalPosition({0, 0, 0});
    }
    ShowMovableIcon(true);
    // Listeners hear PointerDown when a drag begins; a plain press in OnPointerDown does not raise
    // it.
    PointerDown.Raise(eventData);
    Selected.Raise(_type);
}

void MineMiniGameToolButton::OnDrag(const Engine::UI::PointerEventData& eventData) {
    // If the last tool goes during a drag, the icon stops following and Drag is no longer raised;
    // OnPointerUp still hides the icon.
    if (GetToolCount() < 1) {
        return;
    }
    const Engine::Ref<Engine::UI::RectTransform> rect =
        SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (_movableIcon && rect) {
        // The point is local to the button's rectangle, which suits an icon parented directly to
        // the button. If the conversion fails, the icon keeps its place and Drag is still raised.
        if (const std::optional<Engine::Vector2> local =
                Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    *rect, eventData.position)) {
            _movableIcon->Transform().SetLocalPosition({local->x, local->y, 0});
        }
    }
    Drag.Raise(eventData);
}

void MineMiniGameToolButton::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    ShowMovableIcon(false);
    PointerUp.Raise(eventData);
    StateChanged.Raise(_type, false);
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameToolButton)
ENGINE_COMPONENT_TYPE(MineMiniGameToolButton)

}  // namespace Game
