/*
 * Holds the steps the chest info pop-ups share, as free functions that keep no state of their own.
 * Filling a pop-up goes through the text, price label, colour and decoration functions; labels
 * have to be added before they can be coloured or read back. PresentStoreInfoPopup then starts the
 * opening, and StartStoreInfoPurchase answers a purchase press with the delay to wait. The
 * functions returning colours, names and price texts let the pop-ups report what is on screen.
 */
#include "offers/themed_store_screens/store_info_popup_parts.h"

#include <algorithm>
#include <utility>

#include "buildings/popup_animation.h"
#include "events/game_event_screen_colors.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/effects/feedbacks_library.h"
#include "hud/resource_set_price.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "settings/store_descriptor.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

constexpr float kPaidPurchaseDelaySeconds = 0.01f;
// The same length as the pop-up's kShowSeconds; the two are separate constants, so changing one
// shifts the not-enough flow against the closing motion.
constexpr float kShortPurchaseDelaySeconds = 0.2f;

}  // namespace

// With the pattern "{0} left" and the value "3" the result is "3 left". A pattern that cannot be
// formatted is returned unfilled, so a bad translation does not stop the pop-up.
std::string FormatStoreInfoText(const std::string& key, const std::string& value) {
    const std::string pattern =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
    try {
        return Runtime::Format(pattern, value);
    } catch (const Runtime::FormatException&) {
        Runtime::Console::LogWarning("The chest info text of '" + key
                                     + "' is not a pattern of one value: " + pattern);
        return pattern;
    }
}

std::string StorePricesText(const std::vector<ResourcePrice>& prices) {
    std::string text;
    for (const ResourcePrice& price : prices) {
        // The separator depends on the text so far, so it is left out before the first price:
        // Money 60 and Wood -4 give "Money 60, Wood 0".
        text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(price.Type())) + " "
                + std::to_string(std::max(price.Amount(), 0));
    }
    return text;
}

void AddStorePriceLabels(const Engine::Ref<Sunmeadow::UI::ResourcePriceModule>& labelTemplate,
                         Engine::UI::RectTransform& root,
                         const std::vector<ResourcePrice>& prices) {
    if (!labelTemplate) {
        return;
    }
    // Hidden before the copying, so the copies start hidden too and are activated one by one
    // below.
    labelTemplate->SceneObject()->SetActive(false);
    for (const ResourcePrice& price : prices) {
        const Engine::Ref<Engine::SceneObject> label =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*labelTemplate->SceneObject(),
                                                                   &root.Transform());
        // Two prices in the same resource would get the same name, so a lookup by name cannot tell
        // them apart.
        label->SetName("Price_" + std::string(Runtime::EnumName(price.Type())));
        label->SetActive(true);
        // Raised to 0 once and used for both the text and the module, so that the two agree.
        const int amount = std::max(price.Amount(), 0);
        for (const auto& text : label->GetComponentsInChildren<Engine::UI::RichTextLabel>(true)) {
            text->SetText(std::to_string(amount));
        }
        label->GetComponent<Sunmeadow::UI::ResourcePriceModule>()->Initialize(price.Type(), amount);
    }
}

void ColorStorePriceLabels(Engine::UI::RectTransform& root,
                           const StorePriceModuleViewSettings& colors) {
    if (!colors.useColorScheme) {
        return;
    }
    // Inactive labels are included, so a hidden template under the root is coloured as well.
    for (const auto& label :
         root.SceneObject()->GetComponentsInChildren<Sunmeadow::UI::ResourcePriceModule>(true)) {
        label->SetColors(colors.normalColor, colors.notEnoughColor, colors.normalOutlineColor,
                         colors.notEnoughOutlineColor);
        // Comes after SetColors so that the refresh works with the new colours.
        label->UpdateView();
    }
}

std::vector<Engine::Color> StorePriceLabelColors(const Engine::UI::RectTransform& root) {
    std::vector<Engine::Color> colors;
    // Inactive labels are left out, which keeps the hidden template from adding a colour: two
    // prices give two colours.
    for (const auto& label :
         root.SceneObject()->GetComponentsInChildren<Sunmeadow::UI::ResourcePriceModule>(false)) {
        const auto texts =
            label->SceneObject()->GetComponentsInChildren<Engine::UI::RichTextLabel>();
        // A label without a text adds nothing, so the list can be shorter than the prices and its
        // indices then shift.
        if (!texts.empty()) {
            colors.push_back(texts.front()->Color());
        }
    }
    return colors;
}

void ApplyStoreScreenColors(const Engine::SceneObject& root,
                            const std::optional<GameEventScreenColorSchemeData>& scheme) {
    if (!scheme) {
        return;
    }
    // Goes by the base type, so it reaches more kinds of element than StoreScreenElementColors,
    // which lists GameEventScreenColorElement alone.
    for (const auto& element :
         root.GetComponentsInChildren<GameEventScreenColorElementBase>(true)) {
        element->TryApplyColorScheme(*scheme);
    }
}

std::vector<Engine::Color> StoreScreenElementColors(const Engine::SceneObject& root) {
    std::vector<Engine::Color> colors;
    for (const auto& element : root.GetComponentsInChildren<GameEventScreenColorElement>(true)) {
        // An element without a graphic has no colour to report and is skipped.
        if (element->ElementGraphic()) {
            colors.push_back(element->ElementGraphic()->Color());
        }
    }
    return colors;
}

Engine::Ref<Engine::SceneObject>
CopyStoreScreenDecor(const Engine::Ref<Engine::SceneObject>& decor,
                     const Engine::Ref<Engine::SceneObject>& root) {
    if (!decor || !root) {
        return {};
    }
    return Tarn::Extensions::EngineClassesExtensions::Instantiate(*decor, &root->Transform());
}

std::string StoreScreenDecorName(const Engine::Ref<Engine::SceneObject>& copy) {
    return copy ? copy->Name() : std::string();
}

Engine::Ref<Engine::Component> CopyInPlaceOf(const Engine::Component& own,
                                             const Engine::Component& replacement) {
    // The reference stays good through the function because `own` is hidden, not destroyed.
    Engine::Transform& place = own.Transform();
    own.SceneObject()->SetActive(false);
    Engine::Ref<Engine::Component> copy =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(replacement, place.Parent());
    // The replacement may be an inactive template, and its copy would then be inactive too.
    copy->SceneObject()->SetActive(true);
    // Position and rotation are taken over; scale is not set here.
    copy->Transform().SetPositionAndRotation(place.Position(), place.Rotation());
    return copy;
}

void PresentStoreInfoPopup(const Engine::Ref<Engine::UI::Image>& shade,
                           const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                           const Engine::TweenId& screen, std::function<void()> shown) {
    if (panel) {
        // The starting values are set before the motion is created, so the panel does not appear
        // at full size first. Taps stay off until the caller's `shown` turns them on.
        panel->Transform().SetLocalScale({0, 0, 1});
        panel->SetInteractable(false);
    }
    if (shade) {
        // Just the alpha goes to 0; the shade keeps its own tint.
        shade->SetColor(shade->Color().WithAlpha(0));
    }
    AnimatePopup(shade, panel, screen, 0.8f, 1, 0.2f, Engine::Ease::Unset, Engine::Ease::OutBack,
                 std::move(shown));
}

float StartStoreInfoPurchase(const StoreProduct& product,
                             const Engine::Ref<Engine::SceneObject>& outline) {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    // A missing service counts as being unable to pay: the longer delay is returned, with no
    // outline and no feedback.
    if (!service || !service->IsEnoughResourcesForPurchaseProduct(product)) {
        return kShortPurchaseDelaySeconds;
    }
    if (outline) {
        outline->SetActive(true);
    }
    // The feedback is optional: without a library the purchase still goes ahead at the short
    // delay.
    if (const Engine::Ref<FeedbacksLibrary>& library = FeedbacksLibrary::Instance()) {
        library->Play(library->ChestOpened(), nullptr, true);
    }
    return kPaidPurchaseDelaySeconds;
}

}  // namespace Game
