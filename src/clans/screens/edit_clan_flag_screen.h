#pragma once

// The clan flag editor the clan form opens: tabs for the border, the colour and the emblem, the
// choices of the clan catalogue in their areas (filled up with placeholders where the scene asks),
// a random flag and a live preview. It edits a copy of the flag it was opened with: the save
// button closes with the edits; a tap beside the window, the close button and the back button
// close with the flag it opened with.

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/flag_data_container.h"
#include "social/flag_editing/edit_flag_screen_base.h"

namespace Game::Clans {

class ClanFlag;
class ClanFlagButton;

// What the editor opens on and gives back: the flag, none for a default one.
struct EditClanFlagData {
    std::optional<FlagDataContainer> FlagData;
};

class EditClanFlagScreen final : public EditFlagScreenBase<EditClanFlagScreen, EditClanFlagData> {
public:
    using Data = EditClanFlagData;

    static constexpr const char* SceneName = "EditClanFlagScreen";
    static constexpr HavenloftSettingsDataType DataType = HavenloftSettingsDataType::Clan;

    EditClanFlagScreen();
    ~EditClanFlagScreen() override;

    // Closes with the edited flag; the first close stands.
    void Close(const Data& result) override;

    // The buttons' clicks.
    void Save() { Close(_result); }

    void RevertAndClose();
    void RandomFlag();

    // The flag being edited.
    const FlagDataContainer& EditedFlag() const { return *_result.FlagData; }

    const Engine::Ref<ClanFlag>& Preview() const { return _clanFlag; }

    // The choices made, in the order of the areas.
    const std::vector<Engine::Ref<ClanFlagButton>>& Choices() const { return _choices; }

    // Placeholders that complete the last row of `count` cells in `columns`; none without a
    // grid.
    [[nodiscard]] static int LastRowPlaceholders(int count, int columns);

    template <class Self = EditClanFlagScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(PartsFields<Self>(),
                              std::tuple{Field("_randomFlagButton", &Self::_randomFlagButton),
                                         Field("_btnClose", &Self::_btnClose),
                                         Field("_clanFlag", &Self::_clanFlag)});
    }

protected:
    void Awake() override;
    void OnLoaded(const Data& data) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    void UpdatePage() override;

private:
    void FillAreas();
    void OnPartSelected(const HavenloftButtonData& data);
    void DrawPreview();
    Engine::Routine InertiaBackInTwoFrames();

    Engine::Ref<Loomwork::UI::LoomButton> _randomFlagButton;
    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;
    Engine::Ref<ClanFlag> _clanFlag;

    std::optional<FlagDataContainer> _inputFlagData;
    Data _result{FlagDataContainer()};
    std::vector<Engine::Ref<ClanFlagButton>> _choices;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(EditClanFlagScreen, "Game.Clans.EditClanFlagScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EditClanFlagScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(EditClanFlagScreen);

}  // namespace Game::Clans
