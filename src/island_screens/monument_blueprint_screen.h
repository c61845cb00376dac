#pragma once

// The screen of a monument standing in the world, opened by its zone and closed when the player
// walks away: the blueprint card with the monument's model, and under it the upgrade button with
// the next level's price or the button that leads to missing fossils; neither at the top level.
// A type without settings or a visual is logged and closes the screen at once. The screen owns
// the model it made and destroys it with itself.

#include <memory>
#include <tuple>
#include <vector>

#include "island_screens/monument_blueprint_card.h"
#include "island_screens/monument_manager.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/monument_settings.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct MonumentBlueprintScreenParameters {
    MonumentType TargetMonumentType = MonumentType::None;
};

class MonumentBlueprintScreen final
    : public Loomwork::UI::UIScreen<MonumentBlueprintScreen, MonumentBlueprintScreenParameters> {
public:
    using Parameters = MonumentBlueprintScreenParameters;

    const MonumentDescriptor* Descriptor() const { return _monumentDescriptor; }

    const Engine::Ref<MonumentBlueprintItem>& Card() const { return _monumentBlueprintItem; }

    const Engine::Ref<Engine::SceneObject>& Model() const { return _monument; }

    const Engine::Ref<MonumentResourcePanel>& ResourcePanel() const { return _resourcePanel; }

    bool ShowsUpgrade() const;
    bool ShowsNotEnoughFossils() const;
    std::string PriceText() const;

    void UpdatePrice();
    void UpdateButtonsState();

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = MonumentBlueprintScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_btnShade", &Self::_btnShade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_monumentBlueprintItem", &Self::_monumentBlueprintItem),
                          Field("_craftPriceIcon", &Self::_craftPriceIcon),
                          Field("_craftPriceValue", &Self::_craftPriceValue),
                          Field("_craftButton", &Self::_craftButton),
                          Field("_notEnoughFossilsButton", &Self::_notEnoughFossilsButton),
                          Field("_resourcePanel", &Self::_resourcePanel)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void Upgrade();
    void FindFossils();
    MonumentHintCallback HintHandler(bool start);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _btnShade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<MonumentBlueprintItem> _monumentBlueprintItem;
    Engine::Ref<Engine::UI::Image> _craftPriceIcon;
    Engine::Ref<Engine::UI::UIText> _craftPriceValue;
    Engine::Ref<Engine::UI::Button> _craftButton;
    Engine::Ref<Engine::UI::Button> _notEnoughFossilsButton;
    Engine::Ref<MonumentResourcePanel> _resourcePanel;
    Engine::Ref<Engine::SceneObject> _monument;
    std::shared_ptr<MonumentManager> _monumentManager;
    const MonumentDescriptor* _monumentDescriptor = nullptr;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MonumentBlueprintScreen, "Game.MonumentBlueprintScreen");

// The conversions of the screen's fields compile once, in monument_blueprint_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentBlueprintScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentBlueprintScreen);

}  // namespace Game
