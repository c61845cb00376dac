/*
 * Fills one gift cell from a product, or from an icon and amount given separately. SetProduct goes
 * through the same two setters, so the rules for hiding a part hold on both paths.
 */
#include "meta_screens/mail_gift_item.h"

#include <string>

#include "meta_screens/popup_menu.h"
#include "meta_screens/scroll_fade_handler.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"

namespace Game {

void MailGiftItem::SetProduct(const IProduct& product) {
    const auto& view = product.View();
    // A missing view and a view without an icon both become an empty reference, which makes
    // SetIcon hide the image.
    SetIcon(view && view->Icon ? Engine::Ref<Engine::Sprite>(view->Icon->Asset())
                               : Engine::Ref<Engine::Sprite>());
    SetAmount(product.Amount());
}

void MailGiftItem::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    if (!_iconImage) {
        return;
    }
    _iconImage->SetSprite(sprite);
    _iconImage->SceneObject()->SetActive(static_cast<bool>(sprite));
}

void MailGiftItem::SetAmount(int amount) {
    if (!_amountText) {
        return;
    }
    _amountText->SetText("x" + std::to_string(amount));
    // The text is written even when it ends up hidden: 5 shows "x5", while 0 writes "x0" and
    // switches the object off.
    _amountText->SceneObject()->SetActive(amount > 0);
}

RUNTIME_RECORD_CONVERSIONS(MailGiftItem)

void RegisterMetaScreensComponentTypes() {
    Engine::ComponentTypes::Register<MailGiftItem>();
    Engine::ComponentTypes::Register<PopupMenu>();
    Engine::ComponentTypes::Register<ScrollFadeHandler>();
}

}  // namespace Game
