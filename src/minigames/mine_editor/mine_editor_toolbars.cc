/*
 * Turns clicks on tabs and brush buttons into the editor screen's current brush. A tab press
 * reaches SelectToolbar, which shows one layer's toolbar and selects its first button; a brush
 * press reaches UpdateButtonSelection in its own toolbar. Both end in SetSelected(true), whose
 * Selected event becomes the toolbar's BrushSelected and then OnBrushSelected on the screen.
 * Subscriptions have to be in place before the first selection, or that brush is lost.
 */
#include "minigames/mine_editor/mine_editor_toolbars.h"

#include <string>
#include <utility>

#include "minigames/mine_editor/mine_editor_screen.h"
#include "minigames/mine_editor/mine_editor_settings.h"
#include "minigames/mine_editor/mine_editor_views.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

namespace {

using Layer = MineMiniGameEditorLayerType;

Engine::Ref<Engine::Sprite> BrushSprite(const MineMiniGameEditorBrush& brush,
                                        const MineMiniGameEditorSettings* settings) {
    // Handled before the null check because resource icons come from the game settings, so they do
    // not need the editor's asset.
    if (brush.LayerType == Layer::Resource) {
        return EditorResourceIcon(brush.ResourceType);
    }
    if (settings == nullptr) {
        return {};
    }
    switch (brush.LayerType) {
    case Layer::Cell:
        return brush.CellType == MineCellType::Room ? settings->GetRoomSprite(brush.RoomType)
                                                    : settings->GetCellSprite(brush.CellType);
    case Layer::SpecialContent:
        return settings->GetSpecialContentSprite(brush.SpecialContentType);
    case Layer::ResourceGroup:
        return settings->GetResourceGroupSprite(brush.ResourceGroup);
    case Layer::HiddenContent:
        return settings->GetContentVisibilitySprite(brush.HiddenContent);
    default:
        return {};
    }
}

}  // namespace

Engine::Ref<MineMiniGameEditorLayerButton>
MineMiniGameEditorLayerButton::Create(Engine::Transform& content) {
    return TakeEditorProduct<MineMiniGameEditorLayerButtonFactory>(
        &content, "Have no template for the chunk editor's brush buttons.");
}

void MineMiniGameEditorLayerButton::Awake() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { Pressed.Raise(); });
    }
}

void MineMiniGameEditorLayerButton::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

// Selecting an already selected button raises Selected again, which hands the brush over anew when
// its tab is chosen once more. Deselecting raises nothing.
void MineMiniGameEditorLayerButton::SetSelected(bool value) {
    if (_selected) {
        _selected->SceneObject()->SetActive(value);
    }
    if (value) {
        Selected.Raise();
    }
}

// Reads the mark's own flag, so a button in a hidden toolbar still counts as selected.
bool MineMiniGameEditorLayerButton::IsSelected() const {
    return _selected && _selected->SceneObject()->ActiveSelf();
}

void MineMiniGameEditorLayerToolbar::Awake() {
    // The flag is set on the first call whatever follows, so a second wake cannot add the buttons
    // twice.
    if (std::exchange(_created, true) || !_content) {
        return;
    }
    const Engine::Ref<MineMiniGameEditorSettings> settings =
        Engine::Resources::Load<MineMiniGameEditorSettings>(MineMiniGameEditorSettings::AssetPath);
    for (const MineMiniGameEditorBrush& brush :
         EditorToolbarBrushes(_type, GameSettings::Get().GetMineMiniGameSettings())) {
        Engine::Ref<MineMiniGameEditorLayerButton> button =
            MineMiniGameEditorLayerButton::Create(_content->Transform());
        if (!button) {
            return;
        }
        // Gives names such as "Brush Cell Stone", by which the screen test finds the buttons.
        button->SceneObject()->SetName("Brush " + std::string(LayerName(_type)) + " "
                                       + BrushValueName(brush));
        button->SetIcon(BrushSprite(brush, settings.Get()));
        button->SetSelected(false);
        // Refers to the button itself, not to the Ref that is moved into _buttons below, so growth
        // of that vector does not disturb it.
        MineMiniGameEditorLayerButton& pressed = *button;
        _subscriptions.push_back(
            button->Pressed.Subscribe([this, &pressed] { UpdateButtonSelection(pressed); }));
        // The brush is captured by value, so the handler does not depend on the list being walked
        // here.
        _subscriptions.push_back(
            button->Selected.Subscribe([this, brush] { BrushSelected.Raise(brush); }));
        _buttons.push_back(std::move(button));
    }
}

void MineMiniGameEditorLayerToolbar::UpdateButtonSelection(
    const MineMiniGameEditorLayerButton& pressed) {
    // With the second of three buttons pressed, SetSelected gets false, true, false, so one brush
    // is raised.
    for (const Engine::Ref<MineMiniGameEditorLayerButton>& button : _buttons) {
        button->SetSelected(button.Get() == &pressed);
    }
}

void MineMiniGameEditorLayerToolbar::OnSelected(MineMiniGameEditorLayerType layer) {
    // Activating comes first: the buttons are made in Awake, and a toolbar that wakes only now
    // needs them before its first can be selected.
    SceneObject()->SetActive(layer == _type);
    if (layer == _type && !_buttons.empty()) {
        UpdateButtonSelection(*_buttons.front());
    }
}

void MineMiniGameEditorTabButton::Awake() {
    if (_text) {
        _text->SetText(std::string(LayerName(_type)));
    }
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { Pressed.Raise(_type); });
    }
}

void MineMiniGameEditorToolbar::Start() {
    for (const Engine::Ref<MineMiniGameEditorTabButton>& tab : _tabButtons) {
        if (tab) {
            _subscriptions.push_back(
                tab->Pressed.Subscribe([this](Layer layer) { SelectToolbar(layer); }));
        }
    }
    for (const Engine::Ref<MineMiniGameEditorLayerToolbar>& toolbar : _toolbars) {
        if (toolbar) {
            _subscriptions.push_back(
                toolbar->BrushSelected.Subscribe([this](const MineMiniGameEditorBrush& brush) {
                    // Checked at each raise, so without a screen the toolbars still mark their
                    // buttons.
                    if (_editorScreen) {
                        _editorScreen->OnBrushSelected(brush);
                    }
                }));
        }
    }
    SelectToolbar(Layer::Cell);
}

void MineMiniGameEditorToolbar::SelectToolbar(MineMiniGameEditorLayerType layer) {
    // The other toolbars are told too, since each hides itself on hearing a layer that is not its
    // own.
    for (const Engine::Ref<MineMiniGameEditorLayerToolbar>& toolbar : _toolbars) {
        if (toolbar) {
            toolbar->OnSelected(layer);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorLayerButton)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorLayerButtonFactory)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorLayerToolbar)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorTabButton)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorToolbar)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorLayerButton)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorLayerButtonFactory)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorLayerToolbar)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorTabButton)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorToolbar)

}  // namespace Game
