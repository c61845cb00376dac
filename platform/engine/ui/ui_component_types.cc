/*
 * Registers component types with ComponentTypes, one call per type, and binds a button's click
 * event to a name for SceneCalls. Each call names its type as a template argument, so a type added
 * to the list also needs its header included here. No call uses the result of another.
 */
#include "platform/engine/ui/ui_component_types.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_calls.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/rect_mask.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"
#include "platform/engine/ui/ui_particle.h"
#include "platform/engine/ui/ui_text.h"

namespace Engine::UI {

// Keeps no record of having run, so a second call repeats each registration.
void RegisterComponentTypes() {
    ComponentTypes::Register<RectTransform>();
    ComponentTypes::Register<Canvas>();
    ComponentTypes::Register<CanvasGroup>();
    ComponentTypes::Register<Image>();
    ComponentTypes::Register<RawImage>();
    ComponentTypes::Register<UIText>();
    ComponentTypes::Register<RichTextLabel>();
    ComponentTypes::Register<Button>();
    ComponentTypes::Register<SceneCalls>();
    // Pairs the name with a pointer to the event member. The name is a plain string: renaming the
    // member in C++ does not change it, and changing the string changes the name under which the
    // event is registered.
    SceneCalls::RegisterEvent<Button>("OnClick", &Button::OnClick);
    ComponentTypes::Register<Slider>();
    ComponentTypes::Register<InputField>();
    ComponentTypes::Register<Dropdown>();
    ComponentTypes::Register<Toggle>();
    // The base group is registered in its own right, beside the grid, horizontal and vertical
    // groups that follow.
    ComponentTypes::Register<LayoutGroup>();
    ComponentTypes::Register<GridLayoutGroup>();
    ComponentTypes::Register<HorizontalLayoutGroup>();
    ComponentTypes::Register<VerticalLayoutGroup>();
    ComponentTypes::Register<LayoutElement>();
    ComponentTypes::Register<ScrollRect>();
    ComponentTypes::Register<PullToRefresh>();
    ComponentTypes::Register<Outline>();
    ComponentTypes::Register<CanvasScaler>();
    ComponentTypes::Register<UIParticle>();
    ComponentTypes::Register<RectMask>();
}

}  // namespace Engine::UI
