#pragma once

// One purchase button of the three-offer resource screen: its sale label, best-price label and
// the alternative colour set of its line, top, side and text. Every part may be absent; each
// operation skips what is. The purchase control itself is the store's, which the offer screen
// sets up on `IapButton`.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rounded_rect_image.h"

namespace Game {

class ColoredOfferButton final : public Engine::Behaviour {
public:
    static constexpr float kShowSeconds = 0.2f;

    const Engine::Ref<Loomwork::UI::LoomButton>& IapButton() const { return _iapButton; }

    // Alpha and scale 0 at once.
    void HideButton();
    void ShowButton(float delay);
    void SetBestPriceLabel(bool isActive);
    // A blank value hides the sale label; any other is written into it and shows it.
    void SetSaleValue(const std::string& saleValue);
    void SetAlternativeColor();

    struct Parts {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup{};
        Engine::Ref<Loomwork::UI::LoomButton> iapButton{};
        Engine::Ref<Engine::UI::UIText> saleText{};
        Engine::Ref<Engine::SceneObject> saleRoot{};
        Engine::Ref<Engine::SceneObject> bestPriceLabel{};
        Engine::Ref<Loomwork::UI::RoundedRectImage> lineImage{};
        Engine::Ref<Loomwork::UI::RoundedRectImage> topImage{};
        Engine::Ref<Loomwork::UI::RoundedRectImage> sideImage{};
        Engine::Ref<Engine::UI::UIText> buttonText{};
    };

    // Scene configuration, before the component wakes.
    void SetParts(Parts parts);

    void SetAlternativeColors(Engine::Color line, Engine::Color top, Engine::Color side,
                              Engine::Color text) {
        _lineColorAlternative = line;
        _topColorAlternative = top;
        _sideColorAlternative = side;
        _textColorAlternative = text;
    }

    template <class Self = ColoredOfferButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_iapButton", &Self::_iapButton),
                          Field("_saleText", &Self::_saleText),
                          Field("_saleRoot", &Self::_saleRoot),
                          Field("_bestPriceLabel", &Self::_bestPriceLabel),
                          Field("_lineImage", &Self::_lineImage),
                          Field("_topImage", &Self::_topImage),
                          Field("_sideImge", &Self::_sideImage),
                          Field("_buttonText", &Self::_buttonText),
                          Field("_lineColorAlternative", &Self::_lineColorAlternative),
                          Field("_topColorAlternative", &Self::_topColorAlternative),
                          Field("_sideColorAlternative", &Self::_sideColorAlternative),
                          Field("_textColorAlternative", &Self::_textColorAlternative)};
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _iapButton;
    Engine::Ref<Engine::UI::UIText> _saleText;
    Engine::Ref<Engine::SceneObject> _saleRoot;
    Engine::Ref<Engine::SceneObject> _bestPriceLabel;
    Engine::Ref<Loomwork::UI::RoundedRectImage> _lineImage;
    Engine::Ref<Loomwork::UI::RoundedRectImage> _topImage;
    Engine::Ref<Loomwork::UI::RoundedRectImage> _sideImage;
    Engine::Ref<Engine::UI::UIText> _buttonText;
    Engine::Color _lineColorAlternative = Engine::Color::White();
    Engine::Color _topColorAlternative = Engine::Color::White();
    Engine::Color _sideColorAlternative = Engine::Color::White();
    Engine::Color _textColorAlternative = Engine::Color::White();
};

RUNTIME_TYPE_NAME(ColoredOfferButton, "ColoredOfferButton");

// The conversions of the button's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ColoredOfferButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ColoredOfferButton);

}  // namespace Game
