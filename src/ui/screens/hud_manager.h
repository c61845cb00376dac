#pragma once

// The base of the HUD: the component that owns the HUD's canvas, the roots for HUD content and
// overlays, the counters of the framework's currencies (definition and control of one index
// belong together) and the transit shadow. The game's HUD derives from it; everything else
// reaches it through Instance(), which fails when the loaded scenes hold none.

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/currency_definition.h"
#include "host/framework/polymorphic_component_singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_shadow.h"
#include "ui/widgets/currency_control.h"

namespace Loomwork::UI {

class HudManager : public PolymorphicComponentSingleton<HudManager> {
public:
    static Engine::Ref<HudManager> Instance() { return GetInstanceOnScene(); }

    const Engine::Ref<Engine::UI::Canvas>& Canvas() const { return _canvas; }

    const Engine::Ref<Engine::UI::CanvasScaler>& CanvasScaler() const { return _canvasScaler; }

    const Engine::Ref<Engine::UI::RectTransform>& RootTransform() const { return _rootTransform; }

    const Engine::Ref<Engine::UI::RectTransform>& OverlayRootTransform() const {
        return _overlayRootTransform;
    }

    // The x of the canvas transform's local scale; 0 without a canvas transform.
    float GlobalUIScale() const;

    void ShowTransitShadow(std::function<void()> callback, float delay) {
        _shadow->Show(std::move(callback), delay, 0.2f);
    }

    void HideTransitShadow(std::function<void()> callback, float delay) {
        _shadow->Hide(std::move(callback), delay, 0);
    }

    void EnableTransitShadow(bool enable) { _shadow->Enable(enable); }

    // The canvas and its scaler together; the HUD's objects stay active.
    void SetCanvasVisible(bool visible);

    // Null outside the list.
    const CurrencyDefinition* GetCurrencyDefinition(int index) const {
        return CurrencyDefinitionAt(index).get();
    }

    // The same, shared with a holder that may outlive the HUD.
    std::shared_ptr<const CurrencyDefinition> CurrencyDefinitionAt(int index) const;
    Engine::Ref<CurrencyControl> GetCurrencyControl(int index) const;

    struct Parts {
        Engine::Ref<Engine::UI::Canvas> canvas;
        Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;
        Engine::Ref<Engine::UI::RectTransform> canvasTransform;
        Engine::Ref<Engine::UI::RectTransform> rootTransform;
        Engine::Ref<Engine::UI::RectTransform> overlayRootTransform;
        std::vector<std::shared_ptr<const CurrencyDefinition>> currencyDefinitions;
        std::vector<Engine::Ref<CurrencyControl>> currencyControls;
        Engine::Ref<UIShadow> shadow;
    };

    // What the scene sets, before the HUD wakes.
    void SetParts(Parts parts);

    // The scene's references; the currencies' definitions come from code.
    template <class Self = HudManager>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvas", &Self::_canvas),
                          Field("_canvasScaler", &Self::_canvasScaler),
                          Field("_canvasTransform", &Self::_canvasTransform),
                          Field("_rootTransform", &Self::_rootTransform),
                          Field("_overlayRootTransform", &Self::_overlayRootTransform),
                          Field("_currencyControls", &Self::_currencyControls),
                          Field("_shadow", &Self::_shadow)};
    }

protected:
    // A derived HUD whose currencies are its game's own gives their definitions before Awake,
    // when the scene set controls and nothing gave definitions.
    [[nodiscard]] bool NeedsCurrencyDefinitions() const {
        return _currencyDefinitions.empty() && !_currencyControls.empty();
    }

    void
    SetCurrencyDefinitions(std::vector<std::shared_ptr<const CurrencyDefinition>> definitions) {
        _currencyDefinitions = std::move(definitions);
    }

    // Pairs each currency control with its definition, showing 0; lists of different lengths
    // are reported and leave every control as it is. A derived HUD calls this first.
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::CanvasScaler> _canvasScaler;
    Engine::Ref<Engine::UI::RectTransform> _canvasTransform;
    Engine::Ref<Engine::UI::RectTransform> _rootTransform;
    Engine::Ref<Engine::UI::RectTransform> _overlayRootTransform;
    std::vector<std::shared_ptr<const CurrencyDefinition>> _currencyDefinitions;
    std::vector<Engine::Ref<CurrencyControl>> _currencyControls;
    Engine::Ref<UIShadow> _shadow;
};

RUNTIME_TYPE_NAME(HudManager, "Loomwork.UI.HudManager")

}  // namespace Loomwork::UI
