#pragma once

// The island flag editor the island's flag opens: a tab per flag part, the choices of the
// selected part, a random flag drawn from the parts the player has, a live preview and the
// island's name. It edits a copy of the island's name and flag and gives both back; the save
// button keeps them, the touch blocker and the back button cancel. A typed name is kept trimmed,
// without control characters and cut to WorkerNames::MaxLength characters; a name left blank
// keeps the one before.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "buildings/building_screens.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "social/flag_editing/edit_flag_screen_base.h"

namespace Engine::UI {
class InputField;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

class Flag;
class HavenloftButton;

class HavenloftScreen final : public EditFlagScreenBase<HavenloftScreen, FlagNameData> {
public:
    using Data = FlagNameData;

    static constexpr const char* SceneName = "HavenloftScreen";
    static constexpr const char* PlaceholderKey = "island_name_key";

    HavenloftScreen();
    ~HavenloftScreen() override;

    // The name to keep for `typed`; none (the name before stays) when nothing is left.
    [[nodiscard]] static std::optional<std::string> CleanIslandName(std::string_view typed);

    // Closes with the edits; the first close stands.
    void Close(const Data& result) override;

    // The buttons' clicks.
    void Save() { Close(_result); }

    void Cancel();
    void RandomFlag();
    void StartNameEditing();

    const Data& Result() const { return _result; }

    // The choices made, in the order of the areas.
    const std::vector<Engine::Ref<HavenloftButton>>& Choices() const { return _choices; }

    const Engine::Ref<Flag>& Preview() const { return _flag; }

    const Engine::Ref<Engine::UI::InputField>& NameField() const { return _islandNameInputField; }

    template <class Self = HavenloftScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            PartsFields<Self>(),
            std::tuple{Field("_randomFlagButton", &Self::_randomFlagButton),
                       Field("_flag", &Self::_flag),
                       Field("_changeIslandNameButton", &Self::_changeIslandNameButton),
                       Field("_islandNameInputField", &Self::_islandNameInputField),
                       Field("_placeHolderText", &Self::_placeHolderText)});
    }

protected:
    void Awake() override;
    void OnLoaded(const Data& data) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

private:
    void FillAreas();
    void OnPartSelected(const HavenloftButtonData& data);
    void OnNameEdited(const std::string& text);
    void DrawPreview();
    Engine::Routine LockNameFieldNextFrame();

    Engine::Ref<Loomwork::UI::LoomButton> _randomFlagButton;
    Engine::Ref<Flag> _flag;
    Engine::Ref<Loomwork::UI::LoomButton> _changeIslandNameButton;
    Engine::Ref<Engine::UI::InputField> _islandNameInputField;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _placeHolderText;

    Data _result;
    std::vector<Engine::Ref<HavenloftButton>> _choices;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    Runtime::ScopedSubscription _endEdit;
};

RUNTIME_TYPE_NAME(HavenloftScreen, "Game.HavenloftScreen");
// The conversions of the screen's fields compile once, in havenloft_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HavenloftScreen);

}  // namespace Game
