#include "buildings/buildings_component_types.h"

#include "buildings/skip_button.h"
#include "buildings/skip_time_widgets.h"
#include "buildings/upgrade_controller.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterBuildingsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SkipTimeScreenResourceSelector>();
    ComponentTypes::Register<SkipTimeScreenResourceSelectorFactory>();
    ComponentTypes::Register<SkipTimeScreenResourceIndicator>();
    ComponentTypes::Register<SkipTimeScreenResourceIndicatorFactory>();
    ComponentTypes::Register<SkipButton>();
    ComponentTypes::Register<SkipButtonFactory>();
    ComponentTypes::Register<SkipButtonHandler>();
    ComponentTypes::Register<UpgradeController>();
}

}  // namespace Game
