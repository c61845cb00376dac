/*
 * Fills in and shows the resource bubble, and funnels its ways of closing into HideImmediately.
 * Awake wires the buttons, Show stores the tail offset and the hint's action before handing over
 * to the base class, and the close buttons, the hint button and the back button then end in the
 * same hide. The flag _holdsBackButton pairs each registration with one removal, whichever path
 * closes the bubble.
 */
#include "hud/game/resource_preview_bubble.h"

#include <cmath>
#include <utility>

#include "extensions/core/color_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/screens/user_input_service.h"

namespace Game {

void ResourcePreviewBubble::Awake() {
    for (const auto& button : _closeButtons) {
        if (button) {
            _clicks.push_back(button->OnClick.Subscribe([this] { HideImmediately(); }));
        }
    }
    if (_callbackButton) {
        _clicks.push_back(_callbackButton->OnClick.Subscribe([this] { OnHintButton(); }));
    }
}

// The click handlers capture this, so their subscriptions end here, before the object is gone.
void ResourcePreviewBubble::OnDestroy() {
    _clicks.clear();
    LetBackButtonGo();
}

void ResourcePreviewBubble::Show(ResourceType resourceType, int currentCount, int limitCount,
                                 float tailOffset, std::function<void()> onHintButtonPressed) {
    // Stored before the base class shows the bubble, since TryGetTailOffset answers from this
    // field.
    _tailOffset = tailOffset;
    SceneObject()->SetActive(true);
    _onHintButtonPressed = std::move(onHintButtonPressed);
    if (_resourceBubbleImage) {
        // A resource without an icon clears the sprite, so the picture of an earlier show does not
        // linger.
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(resourceType);
        _resourceBubbleImage->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                        : nullptr);
    }
    if (_resourceText) {
        _resourceText->SetText(std::to_string(currentCount)
                               + "<color=" + Tarn::Extensions::ColorExtensions::ToHex(_limitColor)
                               + "> / " + std::to_string(limitCount) + "</color>");
    }
    PreviewBubbleBase::Show(nullptr);
    // Shown again while open, the bubble is still one handler of the back button.
    if (!_holdsBackButton) {
        // Without a service the flag stays false, and the next show tries again.
        if (const auto service = Loomwork::UserInputService::Instance()) {
            Loomwork::UserInputServiceExtensions::AddBackButtonHandler(
                *service, std::static_pointer_cast<ResourcePreviewBubble>(shared_from_this()));
            _holdsBackButton = true;
        }
    }
}

bool ResourcePreviewBubble::TryGetTailOffset(float& offset) {
    offset = _tailOffset;
    // An offset of practically zero counts as none: 30 returns true, 0 returns false.
    return std::abs(_tailOffset) > 1e-5f;
}

void ResourcePreviewBubble::HideImmediately() {
    _onHintButtonPressed = {};
    // Deactivation waits for the end of the hide, while the back button is let go at once, so a
    // bubble that is still fading no longer holds it.
    HideAnimated(0, [this] { SceneObject()->SetActive(false); });
    LetBackButtonGo();
}

void ResourcePreviewBubble::LetBackButtonGo() {
    if (!_holdsBackButton) {
        return;
    }
    // Cleared even when the service is already gone, which makes a second call, such as OnDestroy
    // after a hide, do nothing.
    _holdsBackButton = false;
    if (const auto service = Loomwork::UserInputService::Instance()) {
        Loomwork::UserInputServiceExtensions::RemoveBackButtonHandler(
            *service, std::static_pointer_cast<ResourcePreviewBubble>(shared_from_this()));
    }
}

void ResourcePreviewBubble::OnHintButton() {
    // Taken first: the action may show the bubble again with a new one.
    if (const std::function<void()> action = std::exchange(_onHintButtonPressed, {})) {
        action();
    }
    HideImmediately();
}

void ResourcePreviewBubble::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Closing this way drops the hint's action without running it.
    HideImmediately();
    args.SetResult(Loomwork::BackButtonPressedEventResult::Suppress);
}

std::string ResourcePreviewBubble::ToString() const {
    return SceneObject()->Name();
}

float ResourcePreviewBubble::GetViewWidth() const {
    return Size().x;
}

RUNTIME_RECORD_CONVERSIONS(ResourcePreviewBubble)
ENGINE_COMPONENT_TYPE(ResourcePreviewBubble)

}  // namespace Game
