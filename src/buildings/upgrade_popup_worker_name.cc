/*
 * Carries a worker's name from the input field to the save and back. Initialize supplies the house
 * id under which the name is kept; with an empty id an edit is not stored. Each click on the
 * change button arms one OnEndEdit, which stores the name and starts the routine that closes the
 * field.
 */
#include "buildings/upgrade_popup_worker_name.h"

#include <memory>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/utf8_validation.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"

namespace Game {

namespace {

// ASCII white space only; a non-breaking space is kept.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsContinuationByte(char c) {
    // In UTF-8, bytes of the form 10xxxxxx continue a character: "é" is C3 A9, and only A9
    // matches.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::string> WorkerNames::Clean(std::string_view typed) {
    // Checked first, because the cut below relies on well-formed characters.
    if (!Runtime::IsValidUtf8(typed)) {
        return std::nullopt;
    }
    while (!typed.empty() && IsSpace(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsSpace(typed.back())) {
        typed.remove_suffix(1);
    }
    if (typed.empty()) {
        return std::nullopt;
    }
    // Cut after MaxLength characters, at a character's first byte.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // Compares the count before adding one: the 24th character sees 23 and stays, the 25th
        // sees 24 and the text ends before it.
        if (!IsContinuationByte(typed[i]) && characters++ == MaxLength) {
            typed = typed.substr(0, i);
            break;
        }
    }
    return std::string(typed);
}

void UpgradePopupWorkerName::Awake() {
    if (_changeWorkerNameButton) {
        _editClicked = _changeWorkerNameButton->OnClick.Subscribe([this] { StartEditing(); });
    }
}

void UpgradePopupWorkerName::Initialize(std::string houseId) {
    _houseId = std::move(houseId);
    if (_houseId.empty() || !_workerNameInputField) {
        return;
    }
    if (const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>()) {
        _workerNameInputField->SetText(save->GetWorkerName(_houseId));
    }
}

void UpgradePopupWorkerName::StartEditing() {
    if (!_workerNameInputField) {
        return;
    }
    _workerNameInputField->SetInteractable(true);
    // Assigning replaces the earlier subscription, so a second click doesn't make one edit count
    // twice.
    _endEdit = _workerNameInputField->OnEndEdit.Subscribe(this, &UpgradePopupWorkerName::OnEndEdit);
}

void UpgradePopupWorkerName::OnEndEdit(const std::string& text) {
    // Dropped first, so nothing below can be handled as another end of editing.
    _endEdit.Reset();
    const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    if (!_houseId.empty() && save) {
        if (std::optional<std::string> name = WorkerNames::Clean(text)) {
            save->SetWorkerName(_houseId, *name);
        }
        // The field shows what is stored: the cleaned name, or the old one when refused.
        _workerNameInputField->SetText(save->GetWorkerName(_houseId));
    }
    StartRoutine(CloseFieldNextFrame());
}

Engine::Routine UpgradePopupWorkerName::CloseFieldNextFrame() {
    co_yield nullptr;
    // Checked again, as the field may have gone during the frame waited.
    if (_workerNameInputField) {
        _workerNameInputField->SetInteractable(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(UpgradePopupWorkerName)

void RegisterUpgradePopupWorkerNameComponentTypes() {
    Engine::ComponentTypes::Register<UpgradePopupWorkerName>();
}

}  // namespace Game
