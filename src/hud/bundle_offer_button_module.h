#pragma once

// The HUD button of the player's timed in-app offer: the offer's 3D icon, or the chest picture
// when the offer is a store bundle or has no icon, and a countdown to the offer's end on the
// device clock. The module sits on the button's root: `Show(true)` switches the root on, and
// each enable reads the saved offer again. Without an offer the root goes off at once; once the
// offer is gone or its time is up the button fades out over 0.2 s and the root goes off one
// second (game time) later. The countdown never shows a negative time.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button_module.h"

namespace Game {

class UI3DScene;
class UI3DSceneOutline;

class BundleOfferButtonModule final : public Loomwork::UI::LoomButtonModule {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kRootOffDelaySeconds = 1;

    BundleOfferButtonModule();

    // Raised as the button shows an offer, as its countdown text changes and as it fades out.
    static Runtime::Event<const BundleOfferButtonModule&>& Changed();

    void Show(bool value);

    // The offer shown; empty while none is.
    const std::string& OfferId() const { return _offerId; }

    // The countdown as shown; empty before an offer shows.
    std::string TimerText() const { return _timerText ? _timerText->Text() : std::string(); }

    bool HasIcon() const { return static_cast<bool>(_icon); }

    // Set from the first frame the offer is gone until the root goes off.
    bool IsFading() const { return _fading; }

    // Scene configuration, before the component wakes.
    void SetParts(Engine::Ref<Engine::UI::RichTextLabel> timerText,
                  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::SceneObject> root, Engine::Ref<UI3DScene> scene,
                  Engine::Ref<UI3DSceneOutline> outline, Engine::Ref<Engine::UI::Image> chestIcon) {
        _timerText = std::move(timerText);
        _canvasGroup = std::move(canvasGroup);
        _root = std::move(root);
        _ui3DScene = std::move(scene);
        _outline = std::move(outline);
        _chestIcon = std::move(chestIcon);
    }

    template <class Self = BundleOfferButtonModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_timerText", &Self::_timerText), Field("_canvasGroup", &Self::_canvasGroup),
            Field("_root", &Self::_root),           Field("_ui3DScene", &Self::_ui3DScene),
            Field("_outline", &Self::_outline),     Field("_chestIcon", &Self::_chestIcon)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Follow();
    void ShowIcon();
    void ReturnIcon();
    void SetRootActive(bool value);

    Engine::Ref<Engine::UI::RichTextLabel> _timerText;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<UI3DScene> _ui3DScene;
    Engine::Ref<UI3DSceneOutline> _outline;
    Engine::Ref<Engine::UI::Image> _chestIcon;
    Engine::Ref<Engine::SceneObject> _icon;
    std::string _offerId;
    bool _fading = false;
};

RUNTIME_TYPE_NAME(BundleOfferButtonModule, "BundleOfferButtonModule");

// The conversions of the module's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BundleOfferButtonModule);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BundleOfferButtonModule);

}  // namespace Game
