#pragma once

// What the themed stores' chest info pop-ups share: their texts of one value, the icons of the
// rewards they picture, the price labels (in the store's colours) and the prices as the player
// reads them, the opening motion and the choice of the purchase's moment.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"

namespace Engine {
class Component;
class SceneObject;

namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Sunmeadow::UI {
class ResourcePriceModule;
}  // namespace Sunmeadow::UI

namespace Game {

class ResourcePrice;
class GameEventScreenColorSchemeData;
class StoreProduct;
struct StorePriceModuleViewSettings;

// The localized pattern of `key` with {0} = `value`; a translation that is no such pattern
// shows as it is, with a warning.
[[nodiscard]] std::string FormatStoreInfoText(const std::string& key, const std::string& value);

// "Money 30, Gold 5": the prices in order, a negative amount as 0.
[[nodiscard]] std::string StorePricesText(const std::vector<ResourcePrice>& prices);

// One copy of the price label `labelTemplate` under `root` per price, named "Price_" and the
// resource, its text the amount (a negative one as 0); the template itself is hidden.
void AddStorePriceLabels(const Engine::Ref<Sunmeadow::UI::ResourcePriceModule>& labelTemplate,
                         Engine::UI::RectTransform& root, const std::vector<ResourcePrice>& prices);

// Gives the price labels under `root` the store's price colours, when the scheme is in use.
void ColorStorePriceLabels(Engine::UI::RectTransform& root,
                           const StorePriceModuleViewSettings& colors);

// The text colour of each shown price label under `root`, in order.
[[nodiscard]] std::vector<Engine::Color>
StorePriceLabelColors(const Engine::UI::RectTransform& root);

// Every colour element under `root`, inactive ones included, takes its colour from the store's
// scheme; without a scheme they keep theirs.
void ApplyStoreScreenColors(const Engine::SceneObject& root,
                            const std::optional<GameEventScreenColorSchemeData>& scheme);

// The colour of each colour element's graphic under `root`, in order.
[[nodiscard]] std::vector<Engine::Color> StoreScreenElementColors(const Engine::SceneObject& root);

// A copy of the store look's decoration under `root`; none when either is missing.
[[nodiscard]] Engine::Ref<Engine::SceneObject>
CopyStoreScreenDecor(const Engine::Ref<Engine::SceneObject>& decor,
                     const Engine::Ref<Engine::SceneObject>& root);

// The name of the copied decoration; empty without one.
[[nodiscard]] std::string StoreScreenDecorName(const Engine::Ref<Engine::SceneObject>& copy);

// The store look's own control in place of the screen's: `own` hidden and a copy of
// `replacement` shown at its world position and rotation, under its parent; the copy's component.
[[nodiscard]] Engine::Ref<Engine::Component> CopyInPlaceOf(const Engine::Component& own,
                                                           const Engine::Component& replacement);

// The pop-up comes in: the shade from nothing to 0.8 and the panel from nothing to its size
// (out-back) over 0.2 s, unscaled and tagged with `screen`; `shown` runs once it stands.
void PresentStoreInfoPopup(const Engine::Ref<Engine::UI::Image>& shade,
                           const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                           const Engine::TweenId& screen, std::function<void()> shown);

// The delay from the purchase press to the purchase: 0.01 s when the player can pay every
// price, with the purchase button's outline shown and the open-chest feedback played; else
// 0.2 s, so that the store's not-enough flow follows the pop-up's close.
[[nodiscard]] float StartStoreInfoPurchase(const StoreProduct& product,
                                           const Engine::Ref<Engine::SceneObject>& outline);

}  // namespace Game
