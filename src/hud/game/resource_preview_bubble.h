#pragma once

// A preview bubble of one resource: its icon, the count held with a slash and the limit in the
// limit colour ("12<color=#FF0000FF> / 50</color>"), an optional hint button running the caller's
// action, and close buttons. Unlike the other bubbles a touch elsewhere leaves it open: it goes
// only by a close button, the hint button or the back button, and holds the back button (once)
// while it shows.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hud/game/preview_bubbles.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class ResourcePreviewBubble final : public PreviewBubbleBase, public Loomwork::IBackButtonHandler {
public:
    void Show(ResourceType resourceType, int currentCount, int limitCount, float tailOffset,
              std::function<void()> onHintButtonPressed);

    // Forgets the hint's action, hides and then deactivates the bubble, and lets the back button
    // go.
    void HideImmediately() override;

    float GetViewWidth() const;

    // Whether the bubble holds the back button.
    bool HoldsBackButton() const { return _holdsBackButton; }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    std::string ToString() const override;

    void SetResourceParts(Engine::Ref<Engine::UI::Image> image,
                          Engine::Ref<Engine::UI::RichTextLabel> text,
                          Engine::Ref<Loomwork::UI::LoomButton> callbackButton,
                          std::vector<Engine::Ref<Loomwork::UI::LoomButton>> closeButtons,
                          Engine::Color limitColor) {
        _resourceBubbleImage = std::move(image);
        _resourceText = std::move(text);
        _callbackButton = std::move(callbackButton);
        _closeButtons = std::move(closeButtons);
        _limitColor = limitColor;
    }

    template <class Self = ResourcePreviewBubble>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(PreviewBubbleBase::Fields<Self>(),
                              std::tuple{Field("_resourceBubbleImage", &Self::_resourceBubbleImage),
                                         Field("_resourceText", &Self::_resourceText),
                                         Field("_callbackButton", &Self::_callbackButton),
                                         Field("_limitColor", &Self::_limitColor),
                                         Field("_closeButtons", &Self::_closeButtons)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool TryGetTailOffset(float& offset) override;

    // A touch elsewhere leaves the bubble open.
    void OnAnyClick() override {}

private:
    void OnHintButton();
    void LetBackButtonGo();

    Engine::Ref<Engine::UI::Image> _resourceBubbleImage;
    Engine::Ref<Engine::UI::RichTextLabel> _resourceText;
    Engine::Ref<Loomwork::UI::LoomButton> _callbackButton;
    Engine::Color _limitColor = Engine::Color::White();
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _closeButtons;
    float _tailOffset = 0;
    std::function<void()> _onHintButtonPressed;
    bool _holdsBackButton = false;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(ResourcePreviewBubble, "Sunmeadow.ResourcePreviewBubble");

// The conversions of the bubble's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcePreviewBubble);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourcePreviewBubble);

}  // namespace Game
