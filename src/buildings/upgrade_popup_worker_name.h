#pragma once

// The editable name of a workers' house on the upgrade screen. The change button opens the
// field; the name typed is stored in the save when the editing ends, and the field closes one
// frame later. Names are cleaned first (WorkerNames::Clean): the save refuses text that is not
// UTF-8, so one bad name would fail every later save.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class WorkerNames {
public:
    // Names are cut to this many characters.
    static constexpr std::size_t MaxLength = 24;

    // The name to store for `typed`: trimmed and cut to MaxLength characters; none (keep the old
    // name) when nothing is left or the text is not UTF-8.
    static std::optional<std::string> Clean(std::string_view typed);
};

class UpgradePopupWorkerName final : public Engine::Behaviour {
public:
    // Keeps the house and, for a house, shows its stored name.
    void Initialize(std::string houseId);

    // The change button's click: the field becomes editable.
    void StartEditing();

    const Engine::Ref<Engine::UI::InputField>& InputField() const { return _workerNameInputField; }

    void SetParts(Engine::Ref<Engine::UI::Button> changeButton,
                  Engine::Ref<Engine::UI::InputField> inputField) {
        _changeWorkerNameButton = std::move(changeButton);
        _workerNameInputField = std::move(inputField);
    }

    template <class Self = UpgradePopupWorkerName>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_changeWorkerNameButton", &Self::_changeWorkerNameButton),
                          Field("_workerNameInputField", &Self::_workerNameInputField)};
    }

protected:
    void Awake() override;

private:
    void OnEndEdit(const std::string& text);
    Engine::Routine CloseFieldNextFrame();

    Engine::Ref<Engine::UI::Button> _changeWorkerNameButton;
    Engine::Ref<Engine::UI::InputField> _workerNameInputField;
    std::string _houseId;
    Runtime::ScopedSubscription _endEdit;
    Runtime::ScopedSubscription _editClicked;
};

RUNTIME_TYPE_NAME(UpgradePopupWorkerName, "Game.UpgradePopupWorkerName");

// The conversions of UpgradePopupWorkerName's fields compile once, in upgrade_popup_worker_name.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradePopupWorkerName);

}  // namespace Game
