/*
 * Lets the player put together a clan flag and hands the result back on closing. Loading stores
 * the incoming flag twice, once as the working result and once untouched for reverting, then
 * clones a button for every choice in each scroll area. A pick or a random flag changes the
 * working result and redraws the preview. Closing by any way other than saving first puts the
 * incoming flag back, and the result is delivered only after the closing animation.
 */
#include "clans/screens/edit_clan_flag_screen.h"

#include <algorithm>
#include <string>

#include "clans/screens/clan_flag.h"
#include "clans/screens/clan_flag_buttons.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/enum_traits.h"
#include "social/flag_editing/havenloft_scroll_rect.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

using Part = HavenloftFlagPartType;

// The choice's own value, which names its button in the scene.
std::string ChoiceNameOfClanFlag(const HavenloftButtonData& data) {
    // Colour is tested first, so a type that carries the colour bit together with a part's bit is
    // named by its colour. Border is the fallback when none of the three bits is set.
    if (Runtime::HasFlag(data.FlagPartType, Part::Color)) {
        return std::string(Runtime::EnumName(data.ColorType));
    }
    if (Runtime::HasFlag(data.FlagPartType, Part::Emblem)) {
        return std::string(Runtime::EnumName(data.EmblemType));
    }
    if (Runtime::HasFlag(data.FlagPartType, Part::Pattern)) {
        return std::string(Runtime::EnumName(data.PatternType));
    }
    return std::string(Runtime::EnumName(data.BorderType));
}

}  // namespace

EditClanFlagScreen::EditClanFlagScreen() = default;

EditClanFlagScreen::~EditClanFlagScreen() = default;

int EditClanFlagScreen::LastRowPlaceholders(int count, int columns) {
    // Seven buttons in three columns leave one in the last row, so two placeholders fill it; six
    // leave none. The check keeps the modulo from dividing by zero, as FillAreas passes 0 columns
    // when there is no grid.
    if (columns <= 0) {
        return 0;
    }
    const int remainder = count % columns;
    return remainder == 0 ? 0 : columns - remainder;
}

void EditClanFlagScreen::Awake() {
    SetUnloadUnusedAssetsAfterClose(false);
    for (const Engine::Ref<HavenloftFlagPartButton>& tab : TabButtons()) {
        _subscriptions.push_back(
            tab->TabWasPressed.Subscribe([this](HavenloftFlagPartType type) { TabButton(type); }));
    }
    // Pairs each button with the method it runs, so that one loop can skip those the scene leaves
    // unset.
    const std::pair<Engine::Ref<Loomwork::UI::LoomButton>, void (EditClanFlagScreen::*)()>
        clicks[] = {{_parts.saveButton, &EditClanFlagScreen::Save},
                    {_parts.touchBlocker, &EditClanFlagScreen::RevertAndClose},
                    {_btnClose, &EditClanFlagScreen::RevertAndClose},
                    {_randomFlagButton, &EditClanFlagScreen::RandomFlag}};
    for (const auto& [button, action] : clicks) {
        if (button) {
            // The method pointer is captured by value because the table is gone once Awake
            // returns.
            _subscriptions.push_back(
                button->OnClick.Subscribe([this, action] { (this->*action)(); }));
        }
    }
}

void EditClanFlagScreen::OnLoaded(const Data& data) {
    // The working flag always gets a value here, which OnPartSelected relies on when it
    // dereferences it. The input keeps its empty state, so RevertAndClose can tell that no flag
    // came in.
    _result.FlagData = data.FlagData.value_or(FlagDataContainer());
    _inputFlagData = data.FlagData;
    DrawPreview();
    // Comes before the tab is chosen because UpdatePage marks the buttons in _choices, which this
    // call creates.
    FillAreas();
    TabButton(Part::Border);
    UIScreen::OnLoaded(data);
    ForceRebuildLayoutImmediate();
    AnimateIn();
    StartRoutine(InertiaBackInTwoFrames());
}

void EditClanFlagScreen::FillAreas() {
    for (const Engine::Ref<HavenloftScrollRect>& area : Scrolls()) {
        const Engine::Ref<Engine::UI::ScrollRect>& scroll = area->Scroll();
        if (scroll) {
            // Off while the area is filled and laid out; InertiaBackInTwoFrames turns it on again.
            scroll->SetInertia(false);
        }
        const Engine::Ref<FlagConfigurationButtonBase>& original = area->ButtonTemplate();
        if (!original) {
            continue;
        }
        // Without a scroll or its content, the clones go next to the template. This is null when
        // the template has no parent, and then no placeholders are made.
        Engine::Transform* content = scroll && scroll->Content() ? &scroll->Content()->Transform()
                                                                 : original->Transform().Parent();
        int count = 0;
        for (const HavenloftButtonData& data : GetButtonsData(area->TypeFlags(), DataType)) {
            const Engine::Ref<ClanFlagButton> choice =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*original, content)
                    .As<ClanFlagButton>();
            if (!choice) {
                continue;
            }
            choice->SceneObject()->SetName(original->SceneObject()->Name() + " "
                                           + ChoiceNameOfClanFlag(data));
            // The template may be inactive in the scene, so each clone is switched on explicitly.
            choice->SceneObject()->SetActive(true);
            _subscriptions.push_back(choice->FlagPartWasSelected.Subscribe(
                [this](const HavenloftButtonData& picked) { OnPartSelected(picked); }));
            choice->Initialize(data);
            _choices.push_back(choice);
            ++count;
        }
        const Engine::Ref<Engine::SceneObject>& placeholder = area->PlaceholderTemplate();
        if (!placeholder || content == nullptr) {
            continue;
        }
        // With a minimum of 12 and 7 choices, 5 placeholders are added. If the last row is to be
        // filled in a grid of 5 columns, those 12 cells leave 2 over, so 3 more bring the total to
        // 15.
        int placeholders = std::max(0, area->MinButtonsCount() - count);
        if (area->FillLastRowWithPlaceholders()) {
            const auto grid = content->SceneObject()->GetComponent<Engine::UI::GridLayoutGroup>();
            placeholders +=
                LastRowPlaceholders(count + placeholders, grid ? grid->ConstraintCount() : 0);
        }
        for (int i = 0; i < placeholders; ++i) {
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*placeholder, content)
                ->SetActive(true);
        }
    }
}

// Each co_yield lets one frame pass. StartRoutine runs this last in OnLoaded, after FillAreas has
// switched inertia off.
Engine::Routine EditClanFlagScreen::InertiaBackInTwoFrames() {
    co_yield nullptr;
    co_yield nullptr;
    for (const Engine::Ref<HavenloftScrollRect>& area : Scrolls()) {
        if (area->Scroll()) {
            area->Scroll()->SetInertia(true);
        }
    }
}

void EditClanFlagScreen::UpdatePage() {
    EditFlagScreenBase::UpdatePage();
    for (const Engine::Ref<ClanFlagButton>& choice : _choices) {
        if (choice) {
            choice->UpdateState(EditedFlag());
        }
    }
}

void EditClanFlagScreen::OnPartSelected(const HavenloftButtonData& data) {
    // Writes into the working flag only; the incoming one stays as it was for a revert.
    EditFlagScreenParts::WritePick(*_result.FlagData, FlagPartType(), data, true);
    DrawPreview();
}

void EditClanFlagScreen::RandomFlag() {
    _result.FlagData = FlagDataContainer::GenerateRandom(false, HavenloftSettingsDataType::Clan);
    DrawPreview();
    // A random flag can change every part at once, so the choice buttons are brought up to date as
    // well as the preview.
    UpdatePage();
}

void EditClanFlagScreen::DrawPreview() {
    if (_clanFlag) {
        _clanFlag->UpdateFlag(EditedFlag());
    }
}

void EditClanFlagScreen::RevertAndClose() {
    // When no flag came in, the caller gets a random one instead of an empty result. value_or
    // evaluates its argument in either case, so a random flag is generated even when it is not
    // used.
    _result.FlagData = _inputFlagData.value_or(
        FlagDataContainer::GenerateRandom(false, HavenloftSettingsDataType::Clan));
    Close(_result);
}

void EditClanFlagScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    // While the canvas group is not interactable the press is suppressed and the screen is left as
    // it is.
    if (_parts.canvasGroup && !_parts.canvasGroup->Interactable()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    RevertAndClose();
}

// The argument is ignored: what goes back is _result, so callers must set it before closing.
// BeginClosing lets the closing start only when it returns true.
void EditClanFlagScreen::Close(const Data& /*result*/) {
    if (!BeginClosing()) {
        return;
    }
    // The callback holds an engine reference and does nothing if the screen is gone by then. It
    // reads _result when the animation ends, not when Close is called. The qualified call reaches
    // the base class; a plain one would come back into this override.
    AnimateOut([self = Engine::Ref<EditClanFlagScreen>::From(this)] {
        if (self) {
            self->UIScreen::Close(self->_result);
        }
    });
}

void EditClanFlagScreen::OnDestroy() {
    // The handlers capture this directly, so they are dropped before the base class tears the
    // screen down.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(EditClanFlagScreen)
ENGINE_COMPONENT_TYPE(EditClanFlagScreen)

}  // namespace Game::Clans
