/*
 * Runs the flag editor on a working copy of the island's name and flag, held in _result. OnLoaded
 * fills the copy, draws the preview and creates the choice buttons; picks, random flags and
 * finished name edits then write to the copy, and flag changes are redrawn at once. Save, Cancel
 * and the back button all leave through Close and return the same data, edits included. Only
 * wasChangesCancelled tells a cancel from a save, so the receiver must read it before keeping
 * anything.
 */
#include "meta_screens/flags/havenloft_screen.h"

#include <algorithm>
#include <memory>

#include "buildings/upgrade_popup_worker_name.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/game/flag.h"
#include "meta_screens/flags/havenloft_button.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "social/flag_editing/havenloft_scroll_rect.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

using Part = HavenloftFlagPartType;

bool IsControlCharacter(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below 0x20.
    // The cast keeps them, so the bytes of multi-byte UTF-8 letters are not erased.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

HavenloftScreen::HavenloftScreen() = default;

HavenloftScreen::~HavenloftScreen() = default;

std::optional<std::string> HavenloftScreen::CleanIslandName(std::string_view typed) {
    // Line breaks and other control characters would break the one-line labels the name shows in.
    std::string text(typed);
    // Removed characters leave no space behind: "Line\nBreak" becomes "LineBreak". Erasing comes
    // first, so a name made of control characters alone reaches Clean as an empty string.
    std::erase_if(text, IsControlCharacter);
    return WorkerNames::Clean(text);
}

void HavenloftScreen::Awake() {
    SetUnloadUnusedAssetsAfterClose(false);
    // The name field stays locked except between StartNameEditing and the frame after the edit
    // ends.
    if (_islandNameInputField) {
        _islandNameInputField->SetInteractable(false);
    }
    for (const Engine::Ref<HavenloftFlagPartButton>& tab : TabButtons()) {
        _subscriptions.push_back(
            tab->TabWasPressed.Subscribe([this](HavenloftFlagPartType type) { TabButton(type); }));
    }
    const std::pair<Engine::Ref<Loomwork::UI::LoomButton>, void (HavenloftScreen::*)()> clicks[] = {
        {_parts.saveButton, &HavenloftScreen::Save},
        {_changeIslandNameButton, &HavenloftScreen::StartNameEditing},
        {_parts.touchBlocker, &HavenloftScreen::Cancel},
        {_randomFlagButton, &HavenloftScreen::RandomFlag}};
    // Buttons the scene leaves unset are skipped. The handler copies action, since the table is
    // gone once Awake returns.
    for (const auto& [button, action] : clicks) {
        if (button) {
            _subscriptions.push_back(
                button->OnClick.Subscribe([this, action] { (this->*action)(); }));
        }
    }
}

void HavenloftScreen::OnLoaded(const Data& data) {
    // The cancelled mark starts as false whatever the incoming data carries.
    _result = Data{data.islandName, data.flagData, false};
    if (_islandNameInputField) {
        _islandNameInputField->SetText(_result.islandName);
    }
    if (_placeHolderText) {
        _placeHolderText->SetKey(PlaceholderKey, true);
    }
    DrawPreview();
    FillAreas();
    TabButton(Part::Color);
    UIScreen::OnLoaded(data);
    ForceRebuildLayoutImmediate();
    AnimateIn();
}

// Clones each area's template once for every entry GetButtonsData gives for the area's part types.
// An area without a template stays as it is.
void HavenloftScreen::FillAreas() {
    for (const Engine::Ref<HavenloftScrollRect>& area : Scrolls()) {
        const Engine::Ref<FlagConfigurationButtonBase>& original = area->ButtonTemplate();
        if (!original) {
            continue;
        }
        // Clones go under the scroll content, or beside the template when the area has no scroll
        // or no content.
        Engine::Transform* content = area->Scroll() && area->Scroll()->Content()
                                         ? &area->Scroll()->Content()->Transform()
                                         : original->Transform().Parent();
        for (const HavenloftButtonData& data :
             GetButtonsData(area->TypeFlags(), HavenloftButton::DataType)) {
            const Engine::Ref<HavenloftButton> choice =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*original, content)
                    .As<HavenloftButton>();
            // A template that is not a HavenloftButton yields no choice.
            if (!choice) {
                continue;
            }
            choice->SceneObject()->SetActive(true);
            _subscriptions.push_back(choice->FlagPartWasSelected.Subscribe(
                [this](const HavenloftButtonData& picked) { OnPartSelected(picked); }));
            choice->Initialize(data);
            _choices.push_back(choice);
        }
    }
}

void HavenloftScreen::OnPartSelected(const HavenloftButtonData& data) {
    // The selected tab, not the choice alone, decides which field is written: the same red swatch
    // sets the flag colour on the Color tab and the emblem's colour on the EmblemColor tab.
    EditFlagScreenParts::WritePick(_result.flagData, FlagPartType(), data, false);
    DrawPreview();
}

void HavenloftScreen::RandomFlag() {
    // Replaces the whole flag, earlier picks included; the name is untouched.
    _result.flagData = FlagDataContainer::GenerateRandom(false, HavenloftButton::DataType);
    DrawPreview();
}

void HavenloftScreen::DrawPreview() {
    if (_flag) {
        _flag->UpdateFlag(_result.flagData);
    }
}

void HavenloftScreen::StartNameEditing() {
    if (!_islandNameInputField) {
        return;
    }
    _islandNameInputField->SetInteractable(true);
    _islandNameInputField->Focus();
    // Listens for one edit only; OnNameEdited drops the subscription as soon as the edit ends.
    _endEdit = _islandNameInputField->OnEndEdit.Subscribe(this, &HavenloftScreen::OnNameEdited);
}

void HavenloftScreen::OnNameEdited(const std::string& text) {
    _endEdit.Reset();
    if (std::optional<std::string> name = CleanIslandName(text)) {
        _result.islandName = std::move(*name);
    }
    // The field shows the name that will be kept.
    _islandNameInputField->SetText(_result.islandName);
    // This handler runs inside the field's own end-of-edit event, so locking the field waits for
    // the next frame.
    StartRoutine(LockNameFieldNextFrame());
}

Engine::Routine HavenloftScreen::LockNameFieldNextFrame() {
    co_yield nullptr;
    // Checked again because the field may have gone during the wait.
    if (_islandNameInputField) {
        _islandNameInputField->SetInteractable(false);
    }
}

void HavenloftScreen::Cancel() {
    if (_parts.touchBlocker) {
        _parts.touchBlocker->SetInteractable(false);
    }
    _result.wasChangesCancelled = true;
    Close(_result);
}

void HavenloftScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    // While the group is not interactable, as during the opening animation, the press is swallowed
    // and the editor stays open.
    if (_parts.canvasGroup && !_parts.canvasGroup->Interactable()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    _result.wasChangesCancelled = true;
    Close(_result);
}

// The argument is not read: the callback hands over _result as it stands when the animation ends.
void HavenloftScreen::Close(const Data& /*result*/) {
    // False once a close has begun, so the closing animation and the event below run once.
    if (!BeginClosing()) {
        return;
    }
    AnimateOut([self = Engine::Ref<HavenloftScreen>::From(this)] {
        if (!self) {
            return;
        }
        // Raised for saves and cancels alike, before the result is handed back.
        if (const auto islands = CurrentSaveArea<IslandsArea>()) {
            islands->HavenloftScreenWasShownEvent();
        }
        // The qualified call reaches the base directly. A plain Close would come back to this
        // override, stop at BeginClosing and leave the screen open.
        self->UIScreen::Close(self->_result);
    });
}

void HavenloftScreen::OnDestroy() {
    // The handlers capture this, so they are dropped before the base class tears down.
    _subscriptions.clear();
    _endEdit.Reset();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(HavenloftScreen)

}  // namespace Game
