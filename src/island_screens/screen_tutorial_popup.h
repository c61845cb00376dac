#pragma once

// The first-visit card of a screen: a title over a bold description and a confirm button, with an
// optional shade. Whether it is still due is a save flag that each concrete popup maps on its own
// (active means not yet shown); only the button clears it. The button is enabled from the end of
// Show until the start of Hide, so it cannot be pressed twice.

#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ScreenTutorialPopupBase : public Engine::Behaviour {
public:
    virtual bool IsTutorialActive() const = 0;
    virtual void SetIsTutorialActive(bool active) = 0;

    // Whether the card stands (or is on its way in).
    bool IsShown() const { return _shown; }

    const std::string& Description() const;

    void Show();
    void ShowIfFirstTime();
    void Hide(std::function<void()> callback);
    void DisableTutorialElements();
    void ButtonClick();

    template <class Self>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_description", &Self::_description),
                          Field("_titleKey", &Self::_titleKey),
                          Field("_descriptionKey", &Self::_descriptionKey),
                          Field("_button", &Self::_button),
                          Field("_shade", &Self::_shade),
                          Field("_autoShowOnStart", &Self::_autoShowOnStart)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetButtonEnabled(bool enabled);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::UIText> _description;
    std::string _titleKey;
    std::string _descriptionKey;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _shade;
    bool _autoShowOnStart = true;
    Engine::Color _shadeColor = Engine::Color::White();
    Runtime::ScopedSubscription _click;
    bool _shown = false;
};

RUNTIME_TYPE_NAME(ScreenTutorialPopupBase, "Game.ScreenTutorialPopupBase");

}  // namespace Game
