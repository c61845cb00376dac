#pragma once

// One gift of a letter or of an idle reward list: the gift's icon and its "x{0}" amount. A gift
// without an icon hides the icon, one without an amount above 0 the amount. A letter's gift is
// a reward product: its view's icon and its amount.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game {

class IProduct;

class MailGiftItem final : public Engine::Behaviour {
public:
    void SetProduct(const IProduct& product);

    void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);

    void SetAmount(int amount);

    const Engine::Ref<Engine::UI::UIText>& AmountText() const { return _amountText; }

    template <class Self = MailGiftItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_iconImage", &Self::_iconImage),
                          Field("_amountText", &Self::_amountText)};
    }

private:
    Engine::Ref<Engine::UI::Image> _iconImage;
    Engine::Ref<Engine::UI::UIText> _amountText;
};

RUNTIME_TYPE_NAME(MailGiftItem, "Game.MailGiftItem");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MailGiftItem);

// Registers the meta screens' component types, so that scene files can name them.
void RegisterMetaScreensComponentTypes();

}  // namespace Game
