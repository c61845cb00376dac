#pragma once

// The clans screen's form that creates a clan, or edits the player's: the name and description
// fields with their checks (length and the bad-word filter), the clan flag (a random one for a
// new clan; its button opens the flag editor, whose result the preview then shows), the minimum
// level's switcher, whether anyone may join at once (a closed clan answers requests), and the
// create button with the price, or the apply button and the revert button, which shows the clan
// as it is again. The price is checked when the button is pressed and taken only once the server
// has created the clan. Emoji and combining marks cannot be typed into the name or the
// description.
//
// The language is chosen among the language flags; a new clan starts in the game's language and
// an edited one in its own. A language without a flag shows none and is kept until the player
// steps to a flag.
//
// The minimum levels offered are the configured ones up to the player's level for a new clan, or
// up to the lowest level among the clanmates held (the player's own when none are) for an edit,
// with "no minimum" first when the settings allow clans without one; an edited clan's own level
// is always among them. An edit changes the level only when the settings allow it.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/flag_data_container.h"

namespace Engine::UI {
class InputField;
class Toggle;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class IntValueSwitcher;
class LoadingButtonState;
class LoomButton;
}  // namespace Loomwork::UI

namespace Sunmeadow {
class FlagValueSwitcher;
class InputFieldValidator;
}  // namespace Sunmeadow

namespace Game::Clans {

class Clan;
class ClanFlag;

class EditClanControl final : public Engine::Behaviour {
public:
    using RequiredLevelSwitcher = Loomwork::UI::IntValueSwitcher;
    using LanguageSwitcher = Sunmeadow::FlagValueSwitcher;

    // The price's placement label.
    static constexpr const char* ClanCreationPlacement = "clan_creation";

    Runtime::Event<> OperationStarted;
    Runtime::Event<> ClanCreationCompleted;
    Runtime::Event<bool> ClanEditCompleted;
    Runtime::Event<const std::string&> LocalErrorHandled;

    // Fills the form for a new clan.
    void LoadNewClan();
    // Fills the form with the clan's values, to edit it.
    void LoadClan(const std::shared_ptr<Clan>& clan);

    bool IsBusy() const { return _busy; }

    // The flag the clan gets.
    const FlagDataContainer& Flag() const { return _flagData; }

    const Engine::Ref<RequiredLevelSwitcher>& RequiredLevels() const {
        return _requiredLevelSwitcher;
    }

    const Engine::Ref<LanguageSwitcher>& Languages() const { return _flagSwitcher; }

    // The name field's text, empty without one.
    [[nodiscard]] std::string NameText() const;

    // The language the clan gets.
    [[nodiscard]] std::string Language() const;

    template <class Self = EditClanControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_nameField", &Self::_nameField),
                          Field("_descriptionField", &Self::_descriptionField),
                          Field("_nameValidator", &Self::_nameValidator),
                          Field("_descriptionValidator", &Self::_descriptionValidator),
                          Field("_flag", &Self::_flag),
                          Field("_flagSwitcher", &Self::_flagSwitcher),
                          Field("_editFlagButton", &Self::_editFlagButton),
                          Field("_requiredLevelSwitcher", &Self::_requiredLevelSwitcher),
                          Field("_priceText", &Self::_priceText),
                          Field("_openToggle", &Self::_openToggle),
                          Field("_createButton", &Self::_createButton),
                          Field("_applyButton", &Self::_applyButton),
                          Field("_revertButton", &Self::_revertButton),
                          Field("_createLoadingButtonState", &Self::_createLoadingButtonState),
                          Field("_applyLoadingButtonState", &Self::_applyLoadingButtonState)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Create();
    void Apply();
    // Busy with an operation, whose button shows `look`, or idle with no look.
    void ShowBusy(bool busy, const Engine::Ref<Loomwork::UI::LoadingButtonState>& look = {});
    // Shows the player's clan as the clans manager holds it again.
    void Revert();
    void ShowMode(bool editing);
    // The message key of the fields' checks, none when both pass.
    std::optional<std::string> CheckInput();
    void ResetForm();
    void OpenFlagEditor();
    void ShowFlag(FlagDataContainer flag);
    void ShowLanguage(const std::string& language);
    // Offers the minimum levels for `editedClan`, or for a new clan without one; `keepChoice`
    // keeps the level the player picked for the clan shown again.
    void LoadRequiredLevelOptions(Clan* editedClan, bool keepChoice);
    // The minimum level an edit sends, none for no minimum.
    [[nodiscard]] std::optional<int> ChangedClanRequiredLevel() const;

    Engine::Ref<Engine::UI::InputField> _nameField;
    Engine::Ref<Engine::UI::InputField> _descriptionField;
    Engine::Ref<Sunmeadow::InputFieldValidator> _nameValidator;
    Engine::Ref<Sunmeadow::InputFieldValidator> _descriptionValidator;
    Engine::Ref<ClanFlag> _flag;
    Engine::Ref<Loomwork::UI::LoomButton> _editFlagButton;
    Engine::Ref<LanguageSwitcher> _flagSwitcher;
    Engine::Ref<RequiredLevelSwitcher> _requiredLevelSwitcher;
    Engine::Ref<Engine::UI::UIText> _priceText;
    // On for an open clan; without it a new clan is open and an edited one keeps its openness.
    Engine::Ref<Engine::UI::Toggle> _openToggle;
    Engine::Ref<Loomwork::UI::LoomButton> _createButton;
    Engine::Ref<Loomwork::UI::LoomButton> _applyButton;
    Engine::Ref<Loomwork::UI::LoomButton> _revertButton;
    Engine::Ref<Loomwork::UI::LoadingButtonState> _createLoadingButtonState;
    Engine::Ref<Loomwork::UI::LoadingButtonState> _applyLoadingButtonState;
    std::shared_ptr<Clan> _editedClan;
    FlagDataContainer _flagData;
    // The switcher's last index while creating.
    int _requiredLevelIndex = 0;
    // The edited clan's minimum level, -1 for none.
    int _initialRequiredLevel = -1;
    // The switcher shows no minimum, which is not among its options.
    bool _requiredLevelUnset = false;
    // The language when it has no flag among the switcher's.
    std::optional<std::string> _unlistedLanguage;
    bool _busy = false;
    Runtime::ScopedSubscription _createClicked;
    Runtime::ScopedSubscription _applyClicked;
    Runtime::ScopedSubscription _revertClicked;
    Runtime::ScopedSubscription _editFlagClicked;
    Runtime::ScopedSubscription _requiredLevelChanged;
    Runtime::ScopedSubscription _languageChanged;
};

RUNTIME_TYPE_NAME(EditClanControl, "Game.Clans.EditClanControl");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EditClanControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(EditClanControl);

}  // namespace Game::Clans
