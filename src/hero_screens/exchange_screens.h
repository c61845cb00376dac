#pragma once

// The screens of the exchange stands: the gem exchange (ExchangeScreen) turns a price in one gem
// into one unit of another at each of the settings' gem rates, one row per rate, and previews
// the four gems the player holds (Crystal, Ruby, Emerald, Sapphire); the shell change
// (ExchangeShellScreen) does the same for the shell kinds its stand lists, each at the shell
// rate of that kind, under the stand's caption. Rows and previews beyond the rates hide. The
// previews follow the player's storage while the screen is enabled, except for the inventory's
// own moves. Every close (the close button, the back button while the panel takes input, the
// touch blocker, the hero leaving the stand) goes through the way-out interstitial once, then
// the popup shrinks away.
//
//     ExchangeScreen::Show(ExchangeScreen::Parameters{});

#include <string>
#include <tuple>
#include <vector>

#include "buildings/exchange_elements.h"
#include "hero_screens/change_preview_element.h"
#include "hero_screens/interstitial_close.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

struct ExchangeScreenParameters {
    // The stand's list and target, kept for the stand's reports; the screen shows every gem rate.
    std::vector<ResourceType> ResourceTypes;
    ResourceType ResourceTypeToConvert = ResourceType::Money;
};

struct ExchangeShellScreenParameters {
    // The shell kinds offered, in the order of the rows.
    std::vector<ResourceType> ResourceTypes;
    ResourceType ResourceTypeToConvert = ResourceType::Money;
    // The caption's localization key.
    std::string CaptionText;
};

// What both exchange screens share; TElement is the row kind.
template <class TScreen, class TParameters, class TElement>
class ExchangeScreenBase : public Loomwork::UI::UIScreen<TScreen, TParameters> {
public:
    using Parameters = TParameters;
    using Element = TElement;

    static constexpr const char* InterstitialPlacement = "ad_interstitial_shop_screen_out";
    static constexpr float ShadeAlpha = 0.6f;
    static constexpr float AnimationSeconds = 0.3f;

    // Raised after the previews were refreshed (at the opening and on each followed change).
    Runtime::Event<> PreviewsUpdated;

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        std::vector<Engine::Ref<ChangePreviewElement>> previewElements;
        std::vector<Engine::Ref<TElement>> exchangeElements;
    };

    void SetViews(Views views);

    const TParameters& GetParameters() const { return _parameters; }

    const std::vector<Engine::Ref<ChangePreviewElement>>& PreviewElements() const {
        return _previewElements;
    }

    const std::vector<Engine::Ref<TElement>>& ExchangeElements() const { return _exchangeElement; }

    // The player's close: once, through the way-out interstitial, then the animated close.
    virtual void Close();

    // The animated close: the popup shrinks away, then the screen closes.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    ExchangeScreenBase() : _close(InterstitialPlacement) {}

    void Awake() override;
    void OnLoaded(const TParameters& parameters) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The rows from the rates; each row without a rate hides.
    virtual void InitializeElements() = 0;

    virtual void RefreshPreview() = 0;

    // A change of `type` refreshes the previews.
    virtual bool FollowsType(ResourceType type) const = 0;

    // The preview `index` shows `type` with the player's amount, or hides without a type.
    void ShowPreview(std::size_t index, ResourceType type);

    template <class Self>
    static constexpr auto BaseFields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_previewElements", &Self::_previewElements),
                          Field("_exchangeElement", &Self::_exchangeElement),
                          Field("_touchBlocker", &Self::_touchBlocker)};
    }

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    std::vector<Engine::Ref<ChangePreviewElement>> _previewElements;
    std::vector<Engine::Ref<TElement>> _exchangeElement;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    TParameters _parameters;

private:
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);

    InterstitialClose _close;
    std::vector<Runtime::ScopedSubscription> _clicks;
    std::vector<Runtime::ScopedSubscription> _storage;
};

class ExchangeScreen final
    : public ExchangeScreenBase<ExchangeScreen, ExchangeScreenParameters, ExchangeElement> {
public:
    // The gems previewed, in order.
    static constexpr ResourceType PreviewGems[] = {ResourceType::Crystal, ResourceType::Ruby,
                                                   ResourceType::Emerald, ResourceType::Sapphire};

    template <class Self = ExchangeScreen>
    static constexpr auto Fields() {
        return BaseFields<Self>();
    }

protected:
    void InitializeElements() override;
    void RefreshPreview() override;
    bool FollowsType(ResourceType type) const override;

    friend class ExchangeScreenBase<ExchangeScreen, ExchangeScreenParameters, ExchangeElement>;
};

class ExchangeShellScreen final
    : public ExchangeScreenBase<ExchangeShellScreen, ExchangeShellScreenParameters,
                                ExchangeShellElement> {
public:
    void SetCaption(Engine::Ref<Loomwork::Localization::LocalizedTextModule> caption) {
        _caption = std::move(caption);
    }

    template <class Self = ExchangeShellScreen>
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields<Self>(),
                              std::tuple{Runtime::Field("_caption", &Self::_caption)});
    }

protected:
    void InitializeElements() override;
    void RefreshPreview() override;
    bool FollowsType(ResourceType type) const override;

    friend class ExchangeScreenBase<ExchangeShellScreen, ExchangeShellScreenParameters,
                                    ExchangeShellElement>;

private:
    // The shell rate of row `index`: the rate paid in the listed kind of that index; none past
    // the list or without such a rate.
    const ShellsExchangeRate* RateOf(std::size_t index) const;

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _caption;
};

extern template class ExchangeScreenBase<ExchangeScreen, ExchangeScreenParameters, ExchangeElement>;
extern template class ExchangeScreenBase<ExchangeShellScreen, ExchangeShellScreenParameters,
                                         ExchangeShellElement>;

RUNTIME_TYPE_NAME(ExchangeScreen, "Game.ExchangeScreen");
RUNTIME_TYPE_NAME(ExchangeShellScreen, "Game.ExchangeShellScreen");

// The conversions of these screens' fields compile once, in exchange_screens.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ExchangeScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ExchangeShellScreen);

}  // namespace Game
