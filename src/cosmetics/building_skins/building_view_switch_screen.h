#pragma once

// The building skin switch screen: the carousel of building previews above, the skins of the
// centred building below. A tap on a skin selects it at once (the world's building follows the
// controller); the OK button, the close button and a tap beside the panel only close the screen,
// the first of them winning. Nothing reacts to touches while the panel opens.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class BuildingViewSelectionController;
class BuildingViewSkinSelectionController;
class BuildingsViewController;

class BuildingViewSwitchScreen final
    : public Loomwork::UI::UIScreen<BuildingViewSwitchScreen, Loomwork::UI::UntypedScreenValue,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "BuildingViewSwitchScreen";
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kTitleSwapSeconds = 0.2f;

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    bool IsInteractionEnabled() const { return _interaction; }

    // The title: the centred building's name.
    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& BuildingName() const {
        return _buildingName;
    }

    template <class Self = BuildingViewSwitchScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_root", &Self::_root),
            Field("_closeButton", &Self::_closeButton),
            Field("_okButton", &Self::_okButton),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_buildingName", &Self::_buildingName),
            Field("_buildingSelectionController", &Self::_buildingSelectionController),
            Field("_buildingSkinSelectionController", &Self::_buildingSkinSelectionController)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void SetInteraction(bool enabled);
    void OnSelectedBuildingChanged(const std::string& buildingId);

    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _okButton;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _buildingName;
    Engine::Ref<BuildingViewSelectionController> _buildingSelectionController;
    Engine::Ref<BuildingViewSkinSelectionController> _buildingSkinSelectionController;

    std::weak_ptr<BuildingsViewController> _buildingsViewController;
    bool _interaction = true;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(BuildingViewSwitchScreen, "Game.BuildingViewSwitchScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingViewSwitchScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingViewSwitchScreen);

}  // namespace Game
