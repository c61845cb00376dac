/*
 * Turns a rewarded product into the text, icon, amount and colours of one preview item. The text
 * and colour functions each read the product's view and cope with its absence. Initialize does not
 * look the colours up itself: it takes them as an argument, so a caller gets them first and passes
 * them on. It can run again on the same item, because icon, outlines and amount are written on
 * each call, even when there is nothing to show.
 */
#include "events_ui/game_event_product_reward_item.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/outline.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "settings/game_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"

namespace Game {
namespace {

// A shine colour with no more alpha than this is no shine.
constexpr float kColorEpsilon = 1e-6f;

}  // namespace

std::string GameEventProductRewardText(const IProduct& product) {
    const std::shared_ptr<const ProductView>& view = product.View();
    // Without a view there is neither kind nor id to print, so the analytics form stands in.
    if (view == nullptr) {
        return product.AnalyticsRepresentation();
    }
    if (view->Kind == RewardType::Resource) {
        return std::string(Runtime::EnumName(view->Resource)) + " "
               + std::to_string(product.Amount());
    }
    return std::string(Runtime::EnumName(view->Kind)) + " " + view->Id;
}

std::optional<GameEventProductRewardColorSchemeData>
GameEventProductRewardColors(const IProduct* product) {
    // A missing product and a product without a view both reach RewardColorKind as null. The
    // answer None skips the table altogether.
    const RewardType kind = RewardColorKind(product == nullptr ? nullptr : product->View().get());
    const GameEventProductRewardColorSchemeData* colors =
        kind == RewardType::None ? nullptr
                                 : GameSettings::Get()
                                       .GameEventsSettings()
                                       .ViewSettings()
                                       .ProductRewardColorDataByScheme(kind);
    // The entry is copied out, so the caller holds no pointer into the settings.
    return colors != nullptr ? std::optional(*colors) : std::nullopt;
}

void GameEventProductRewardItem::Initialize(
    const std::shared_ptr<IProduct>& product,
    const std::optional<GameEventProductRewardColorSchemeData>& colors) {
    _product = product;
    _shown = product ? GameEventProductRewardText(*product) : "";
    // Cleared ahead of the early return below, so that an item given no colours reports none, even
    // when an earlier call had set one.
    _mainColor.reset();
    const ProductView* view = product ? product->View().get() : nullptr;
    if (_icon) {
        // A missing view or icon gives an empty sprite, so an earlier product's icon does not stay
        // behind.
        _icon->SetSprite(view != nullptr && view->Icon
                             ? Engine::Ref<Engine::Sprite>(view->Icon->Asset())
                             : Engine::Ref<Engine::Sprite>{});
        _icon->SetPreserveAspect(true);
        // The icon's outlines, lit from the first: one for equipment, two for an outfit.
        const RewardType kind = view != nullptr ? view->Kind : RewardType::None;
        // With two outlines an item lights index 0 alone, an outfit lights 0 and 1, and a resource
        // lights neither. The loop also switches off the rest, which matters when the item is
        // filled a second time.
        const std::size_t lit = kind == RewardType::Outfit ? 2 : kind == RewardType::Item ? 1 : 0;
        const auto outlines =
            _icon->SceneObject()->GetComponentsInChildren<Engine::UI::Outline>(true);
        for (std::size_t index = 0; index < outlines.size(); ++index) {
            outlines[index]->SetEnabled(index < lit);
        }
    }
    if (_quantity) {
        // A view exists only when the product does, so `counted` also guards the read of
        // product->Amount() below.
        const bool counted = view != nullptr && view->Kind == RewardType::Resource;
        _quantity->SetText(counted ? std::to_string(product->Amount()) : "");
    }
    if (!colors) {
        return;
    }
    _mainColor = colors->mainColor;
    // The pairs hold the addresses of the members, so each graphic is tested in place and a
    // missing one is skipped.
    for (const auto& [graphic, color] :
         {std::pair{&_stroke0, colors->strokeColor0}, std::pair{&_stroke1, colors->strokeColor1},
          std::pair{&_main, colors->mainColor}, std::pair{&_shine, colors->shineColor}}) {
        if (*graphic) {
            (*graphic)->SetColor(color);
        }
    }
    if (_shine) {
        // Set both ways: an alpha of 0 hides the shine's object, an alpha of 0.5 shows it again.
        _shine->SceneObject()->SetActive(std::abs(colors->shineColor.a) > kColorEpsilon);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventProductRewardItem)
ENGINE_COMPONENT_TYPE(GameEventProductRewardItem)

}  // namespace Game
