/*
 * Builds and fills the chunk editor's views out of factory products. A cell's Create takes a
 * product and hands it to SetData, which picks three pictures from the cell's data and the
 * settings; a depth line is placed by its depth instead. Presses travel the other way: the
 * button's click is raised again as Pressed with the cell itself, so a listener can read X and Y
 * from it. The statistics popup is a plain component that is switched on and off. Image, text and
 * button slots may be empty, and the code then skips that part.
 */
#include "minigames/mine_editor/mine_editor_views.h"

#include "minigames/mine_editor/mine_editor_settings.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"

namespace Game {

namespace {

// An empty slot is passed over, but an empty sprite is still handed to the image, so a reused cell
// does not keep its former picture by being skipped here.
void ShowSprite(const Engine::Ref<Engine::UI::Image>& image, Engine::Ref<Engine::Sprite> sprite) {
    if (image) {
        image->SetSprite(std::move(sprite));
    }
}

// Three content types need a second key from the cell (its group, its special type or its
// resource); the content type alone picks the picture for the others.
Engine::Ref<Engine::Sprite> ContentSprite(const MineMiniGame::Cell& cell,
                                          const MineMiniGameEditorSettings& settings) {
    using MineMiniGame::CellContentType;
    switch (cell.ContentType) {
    case CellContentType::ResourceGroup:
        return settings.GetResourceGroupSprite(cell.ResourceGroup);
    case CellContentType::Special:
        return settings.GetSpecialContentSprite(cell.SpecialContentType);
    case CellContentType::Resource:
        return EditorResourceIcon(cell.ResourceType);
    default:
        return settings.GetCellContentSprite(cell.ContentType);
    }
}

}  // namespace

Engine::Ref<MineMiniGameEditorCell>
MineMiniGameEditorCell::Create(int x, int y, const MineMiniGame::Cell& cell,
                               const MineMiniGameEditorSettings* settings) {
    Engine::Ref<MineMiniGameEditorCell> view = TakeEditorProduct<MineMiniGameEditorCellFactory>(
        nullptr, "Have no template for the chunk editor's cells.");
    // Without a template there is nothing to fill, and the caller gets the empty reference.
    if (view) {
        view->SetData(x, y, cell, settings);
    }
    return view;
}

void MineMiniGameEditorCell::Awake() {
    if (_button) {
        // The handler captures this, so the subscription is kept in a member of the same
        // component.
        _click = _button->OnClick.Subscribe([this] { Pressed.Raise(*this); });
    }
}

void MineMiniGameEditorCell::SetData(int x, int y, const MineMiniGame::Cell& cell,
                                     const MineMiniGameEditorSettings* settings) {
    _x = x;
    _y = y;
    SceneObject()->SetName(Runtime::Format("EditorCell ({0}, {1})", x, y));
    // Position and name are already set here, so a cell without settings still reports its
    // coordinates when pressed.
    if (settings == nullptr) {
        return;
    }
    ShowSprite(_cell, cell.Type == MineCellType::Room ? settings->GetRoomSprite(cell.RoomType)
                                                      : settings->GetCellSprite(cell.Type));
    ShowSprite(_content, ContentSprite(cell, *settings));
    ShowSprite(_visibility, settings->GetContentVisibilitySprite(cell.HiddenContent));
}

Engine::Ref<MineMiniGameEditorDepthLine> MineMiniGameEditorDepthLine::Create(int depth) {
    Engine::Ref<MineMiniGameEditorDepthLine> line =
        TakeEditorProduct<MineMiniGameEditorDepthLineFactory>(
            nullptr, "Have no template for the chunk editor's depth marks.");
    if (!line) {
        return line;
    }
    if (line->_text) {
        line->_text->SetText(Runtime::Format("{0} m", depth));
    }
    if (const auto rect = line->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        // Depth grows downwards while y grows upwards, hence the minus: with the default step of
        // 150, depth 10 sits at y = -1500.
        rect->SetAnchoredPosition({0, -line->_step * static_cast<float>(depth)});
    }
    return line;
}

void MineMiniGameEditorStatisticsPopup::Awake() {
    if (_closeButton) {
        _close = _closeButton->OnClick.Subscribe([this] { Hide(); });
    }
}

void MineMiniGameEditorStatisticsPopup::Show(const std::string& statistics) {
    SceneObject()->SetActive(true);
    if (_text) {
        _text->SetText(statistics);
    }
}

void MineMiniGameEditorStatisticsPopup::Hide() {
    SceneObject()->SetActive(false);
}

// These lists pair with the ELSEWHERE declarations at the end of the header; a new component needs
// its line in both.
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorCell)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorCellFactory)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorDepthLine)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorDepthLineFactory)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorStatisticsPopup)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorCell)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorCellFactory)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorDepthLine)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorDepthLineFactory)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorStatisticsPopup)

}  // namespace Game
