/*
 * Drives the look of a purchase button by writing straight into its parts: canvas group, sale
 * label, best-price label and tinted graphics. The class keeps no flag for whether it is shown or
 * on sale, so that state lives in the parts alone. Parts and alternative colours have to be in
 * place before the calls that use them, because a skipped call is not replayed later.
 */
#include "hud/colored_offer_button.h"

#include <algorithm>
#include <cctype>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

bool IsBlankLabel(const std::string& text) {
    // The unsigned char parameter matters, since std::isspace is undefined for negative values
    // other than EOF. An empty string counts as blank because all_of is true for an empty range.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

template <class TGraphic>
void Tint(const Engine::Ref<TGraphic>& graphic, const Engine::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

}  // namespace

void ColoredOfferButton::SetParts(Parts parts) {
    _canvasGroup = std::move(parts.canvasGroup);
    _iapButton = std::move(parts.iapButton);
    _saleText = std::move(parts.saleText);
    _saleRoot = std::move(parts.saleRoot);
    _bestPriceLabel = std::move(parts.bestPriceLabel);
    _lineImage = std::move(parts.lineImage);
    _topImage = std::move(parts.topImage);
    _sideImage = std::move(parts.sideImage);
    _buttonText = std::move(parts.buttonText);
}

void ColoredOfferButton::HideButton() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->Transform().SetLocalScale({0, 0, 0});
    }
}

void ColoredOfferButton::ShowButton(float delay) {
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, delay, kShowSeconds, true);
    }
}

void ColoredOfferButton::SetBestPriceLabel(bool isActive) {
    if (_bestPriceLabel) {
        _bestPriceLabel->SetActive(isActive);
    }
}

void ColoredOfferButton::SetSaleValue(const std::string& saleValue) {
    const bool blank = IsBlankLabel(saleValue);
    // A value after a blank one shows the label again, which a hidden root would not.
    if (_saleRoot) {
        _saleRoot->SetActive(!blank);
    }
    // A blank value leaves the old text in the hidden label.
    if (!blank && _saleText) {
        _saleText->SetText(saleValue);
    }
}

void ColoredOfferButton::SetAlternativeColor() {
    // The four colours start as white, so calling this before they are configured paints the parts
    // white.
    Tint(_lineImage, _lineColorAlternative);
    Tint(_topImage, _topColorAlternative);
    Tint(_sideImage, _sideColorAlternative);
    Tint(_buttonText, _textColorAlternative);
}

RUNTIME_RECORD_CONVERSIONS(ColoredOfferButton)
ENGINE_COMPONENT_TYPE(ColoredOfferButton)

}  // namespace Game
