/*
 * Drives the form that creates a clan or edits an existing one. LoadClan picks the mode: null
 * leads to LoadNewClan, a clan fills the fields and is remembered in _editedClan. Create and Apply
 * check the input, raise OperationStarted, mark the form busy and send the values to ClansManager,
 * whose callbacks end the busy state and raise the completion events. The flag, an unlisted
 * language and the required level are held in members beside the widgets, because the widgets may
 * be unset or unable to show them.
 */
#include "clans/screens/edit_clan_control.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "clans/clan.h"
#include "clans/clan_data_storage.h"
#include "clans/clans_analytics.h"
#include "clans/clans_manager.h"
#include "clans/screens/chat_input_rules.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/clans_screen_rules.h"
#include "clans/screens/edit_clan_flag_screen.h"
#include "hud/backpack_filter.h"
#include "hud/input_field_validator.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/toggle.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/resource_storage_area.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/small_catalogues.h"
#include "ui/screens/loading_button_state.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_value_switcher.h"

namespace Game::Clans {

namespace {

// Without an experience area the player counts as level 1, which then limits the level options.
int PlayerLevelOfEditor() {
    const auto experience = CurrentSaveArea<ExperienceArea>();
    return experience ? experience->XPLevel() : 1;
}

std::string NoMinLevelLabel() {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
        "no_min_lvl_key");
}

}  // namespace

void EditClanControl::Awake() {
    // Emoji and combining marks cannot be typed into the clan's texts.
    for (const auto& field : {_nameField, _descriptionField}) {
        if (field) {
            // Returning true accepts the character, hence the negation.
            field->OnValidateCharacter = [](char32_t codePoint) {
                return !IsBlockedChatCharacterCategory(codePoint);
            };
        }
    }
    if (_createButton) {
        // The handler captures this; the subscription is held in a member so that OnDestroy can
        // end it.
        _createClicked = _createButton->OnClick.Subscribe([this] { Create(); });
    }
    if (_applyButton) {
        _applyClicked = _applyButton->OnClick.Subscribe([this] { Apply(); });
    }
    if (_revertButton) {
        _revertClicked = _revertButton->OnClick.Subscribe([this] { Revert(); });
    }
    if (_editFlagButton) {
        _editFlagClicked = _editFlagButton->OnClick.Subscribe([this] { OpenFlagEditor(); });
    }
    if (_flagSwitcher) {
        const Engine::Ref<FlagsCollection> flags = FlagsCollection::Instance();
        // Without a flags collection the list is empty, and ShowLanguage then treats each language
        // as unlisted.
        _flagSwitcher->SetValuesList(flags ? flags->GetIconsNames() : std::vector<std::string>{});
        _languageChanged = _flagSwitcher->ValueChanged.Subscribe(
            [this](const std::string&, Loomwork::UI::IconValueSwitcher<FlagsCollection>&) {
                // Once the switcher changes value, its own value is what Language() must return,
                // so the held unlisted one is dropped.
                _unlistedLanguage.reset();
            });
    }
    if (_requiredLevelSwitcher) {
        // Levels below 1 mean no minimum and are shown as a label instead of a number.
        _requiredLevelSwitcher->SetValueFormatter(
            [](int level) { return level < 1 ? NoMinLevelLabel() : std::to_string(level); });
        _requiredLevelChanged = _requiredLevelSwitcher->ValueChanged.Subscribe(
            [this](const int&, RequiredLevelSwitcher& switcher) {
                // The index is what Create turns into a level, and what a new clan's options are
                // positioned by when they are reloaded.
                _requiredLevelIndex = switcher.Index();
                _requiredLevelUnset = false;
            });
    }
    // Comes after the switcher has its languages: ShowLanguage looks the default up in that list
    // and would otherwise hold it as unlisted.
    ResetForm();
}

void EditClanControl::OnDestroy() {
    _createClicked = {};
    _applyClicked = {};
    _revertClicked = {};
    _editFlagClicked = {};
    _requiredLevelChanged = {};
    _languageChanged = {};
    // The subscriptions above are this control's hold on its widgets; these are the listeners
    // others have put on its own events.
    OperationStarted.Clear();
    ClanCreationCompleted.Clear();
    ClanEditCompleted.Clear();
    LocalErrorHandled.Clear();
}

// Create and the price belong to a new clan, apply and revert to an existing one.
void EditClanControl::ShowMode(bool editing) {
    for (const auto& [part, shown] :
         {std::pair{_createButton.Get(), !editing}, std::pair{_applyButton.Get(), editing},
          std::pair{_revertButton.Get(), editing}}) {
        if (part) {
            part->SceneObject()->SetActive(shown);
        }
    }
    if (_priceText) {
        _priceText->SceneObject()->SetActive(!editing);
    }
}

// Loading the same clan object again leaves name, description, flag, language and open state as
// they stand in the form, so edits under way survive. Only the level options are rebuilt, with the
// chosen level kept where possible.
void EditClanControl::LoadClan(const std::shared_ptr<Clan>& clan) {
    if (!clan) {
        LoadNewClan();
        return;
    }
    // Must be worked out before _editedClan is overwritten, as it also decides below whether the
    // level choice is kept.
    const bool sameClan = _editedClan == clan;
    if (!sameClan) {
        _editedClan = clan;
        if (_nameField) {
            _nameField->SetText(clan->Name());
        }
        if (_descriptionField) {
            _descriptionField->SetText(clan->Description());
        }
        ShowFlag(FlagDataContainer(clan->AvatarUrl()));
        if (const std::optional<std::string> language = clan->LangTag();
            language && !language->empty()) {
            ShowLanguage(*language);
        }
        if (_openToggle) {
            _openToggle->SetIsOn(clan->Open());
        }
    }
    LoadRequiredLevelOptions(clan.get(), sameClan);
    ShowMode(true);
}

// Enables the loading look of the one button passed in and turns the other off. With busy false
// both go off, whatever look is. The _busy flag also blocks Create, Apply, Revert and the flag
// editor.
void EditClanControl::ShowBusy(bool busy,
                               const Engine::Ref<Loomwork::UI::LoadingButtonState>& look) {
    _busy = busy;
    for (const auto& each : {_createLoadingButtonState, _applyLoadingButtonState}) {
        if (each) {
            each->SetEnabled(busy && each.Get() == look.Get());
        }
    }
}

// Reloads from the manager's current clan, not from the object the form was filled from, and does
// nothing while an operation is running.
void EditClanControl::Revert() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const std::shared_ptr<Clan> clan = manager ? manager->GetClan() : nullptr;
    if (_busy || !clan) {
        return;
    }
    // Forgetting the edited clan makes the load take every value anew.
    _editedClan = nullptr;
    LoadClan(clan);
}

void EditClanControl::LoadNewClan() {
    // The form is reset only when it last held an existing clan, so a half-typed new clan survives
    // repeated loads.
    if (_editedClan) {
        _editedClan = nullptr;
        ResetForm();
    }
    ShowMode(false);
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    LoadRequiredLevelOptions(nullptr, false);
    if (_priceText) {
        _priceText->SetText(std::to_string(settings.ClanCreationPrice().Count()));
    }
}

// Rebuilds the level choices and selects one. A new clan is limited by the player's own level, an
// edited clan by ClanEditLevelLimit, which also gets the clanmates. keepChoice asks for the level
// on show to be selected again.
void EditClanControl::LoadRequiredLevelOptions(Clan* editedClan, bool keepChoice) {
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const int limit = editedClan ? ClanEditLevelLimit(manager ? manager->Clanmates() : nullptr,
                                                      PlayerLevelOfEditor())
                                 : PlayerLevelOfEditor();
    const std::optional<int> clanLevel = editedClan ? editedClan->RequiredLevel() : std::nullopt;
    std::vector<int> options = ClanRequiredLevelOptions(
        settings.ClanLevels(), limit, settings.AllowClansWithoutRequiredLevel(), clanLevel);
    if (editedClan) {
        // A missing level or one below 1 is stored as -1, so 0 becomes -1 and 12 stays 12. This is
        // set before the return below because ChangedClanRequiredLevel needs it even without a
        // switcher.
        _initialRequiredLevel = clanLevel && *clanLevel >= 1 ? *clanLevel : -1;
    }
    if (!_requiredLevelSwitcher) {
        return;
    }
    RequiredLevelSwitcher& switcher = *_requiredLevelSwitcher;
    // Read before SetValuesList replaces the options. A custom label or an empty list has no level
    // to keep.
    const std::optional<int> kept =
        keepChoice && !_requiredLevelUnset && !switcher.GetValuesList().empty()
            ? std::optional<int>(switcher.Value())
            : std::nullopt;
    _requiredLevelUnset = false;
    const int count = static_cast<int>(options.size());
    switcher.SetValuesList(std::move(options));
    // With nothing to choose from, the switcher shows the label and is locked; taking an element
    // below would be out of range.
    if (count == 0) {
        switcher.SetCustomValue(NoMinLevelLabel());
        switcher.SetInteractable(false);
        return;
    }
    if (editedClan) {
        const auto& values = switcher.GetValuesList();
        const auto listed = [&values](int level) {
            return std::ranges::find(values, level) != values.end();
        };
        // The kept level comes first, then the clan's own. With options 10, 20 and 30, a kept 20
        // wins over an initial 10; a kept 40 is not listed, so 10 is shown.
        if (kept && listed(*kept)) {
            switcher.SetValue(*kept);
        } else if (listed(_initialRequiredLevel)) {
            switcher.SetValue(_initialRequiredLevel);
        } else {
            // A clan without a minimum where every option asks for one keeps none until the
            // player steps to one.
            switcher.SetCustomValue(NoMinLevelLabel());
            // Set after the label is shown, so that a ValueChanged raised by showing it could not
            // clear the flag again.
            _requiredLevelUnset = true;
        }
        switcher.SetInteractable(settings.AllowRequiredLevelChange());
        return;
    }
    switcher.SetInteractable(true);
    // The options may have shrunk since the index was stored: index 5 with 3 options is clamped to
    // 2, the last one.
    switcher.SetValue(switcher.GetValuesList()[static_cast<std::size_t>(
        std::clamp(_requiredLevelIndex, 0, count - 1))]);
}

// A language the switcher does not list is remembered and shown without an icon. Language() then
// returns it as it was, so applying other edits does not change the clan's language.
void EditClanControl::ShowLanguage(const std::string& language) {
    if (!_flagSwitcher
        || std::ranges::find(_flagSwitcher->GetValuesList(), language)
               == _flagSwitcher->GetValuesList().end()) {
        _unlistedLanguage = language;
        if (_flagSwitcher) {
            _flagSwitcher->ShowNoIcon();
        }
        return;
    }
    _flagSwitcher->SetValue(language);
}

std::string EditClanControl::NameText() const {
    return _nameField ? _nameField->Text() : std::string();
}

// The unlisted language goes before the switcher's value; with neither present the result is an
// empty string.
std::string EditClanControl::Language() const {
    // Without a switcher every language is unlisted.
    return _unlistedLanguage || !_flagSwitcher ? _unlistedLanguage.value_or(std::string())
                                               : _flagSwitcher->Value();
}

void EditClanControl::ResetForm() {
    ShowFlag(FlagDataContainer::GenerateRandom(false, HavenloftSettingsDataType::Clan));
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    ShowLanguage(manager ? manager->DefaultLanguage() : std::string("en"));
    if (_nameField) {
        _nameField->SetText({});
    }
    if (_descriptionField) {
        _descriptionField->SetText({});
    }
    if (_openToggle) {
        _openToggle->SetIsOn(true);
    }
    _requiredLevelIndex = 0;
}

// _flagData is what Create and Apply send, so it is updated even when there is no flag widget to
// show it.
void EditClanControl::ShowFlag(FlagDataContainer flag) {
    _flagData = std::move(flag);
    if (_flag) {
        _flag->UpdateFlag(_flagData);
    }
}

void EditClanControl::OpenFlagEditor() {
    if (_busy) {
        return;
    }
    const Engine::Ref<EditClanControl> self = Engine::Ref<EditClanControl>::From(this);
    EditClanFlagScreen::Show(EditClanFlagData{_flagData}, [self](const EditClanFlagData& result) {
        // The editor can answer after this control is gone, hence the test of self. A result
        // without flag data leaves the flag as it is.
        if (self && result.FlagData) {
            self->ShowFlag(*result.FlagData);
        }
    });
}

// Both validators run even if the first finds an error, and their codes are joined bit by bit: 1
// and 2 give 3, which is looked up as a single Error. No value means that the input passed.
std::optional<std::string> EditClanControl::CheckInput() {
    using Error = Sunmeadow::InputFieldValidator::Error;
    int errors = 0;
    for (const auto& validator : {_nameValidator, _descriptionValidator}) {
        if (validator) {
            errors |= static_cast<int>(validator->Validate());
        }
    }
    if (errors == 0) {
        return std::nullopt;
    }
    return Sunmeadow::InputFieldValidator::GetErrorMessageKey(static_cast<Error>(errors));
}

// Checks the price, then the input, and only then starts the operation. The resource is not taken
// here but in the second callback, once the clan exists.
void EditClanControl::Create() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (_busy || !manager) {
        return;
    }
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    const ResourceSet price = settings.ClanCreationPrice();
    const auto storages = CurrentSaveArea<ResourceStorageArea>();
    const int held = storages ? storages->GetResourceForPlayer(price.Type()) : 0;
    if (price.Count() > 0 && held < price.Count()) {
        // Reports the missing part: a price of 100 with 60 held asks for 40. A price of 0 skips
        // this branch.
        NotEnough::Something(price.Type(), price.Count() - held, ClanCreationPlacement, false);
        return;
    }
    if (const std::optional<std::string> key = CheckInput()) {
        LocalErrorHandled.Raise(*key);
        return;
    }
    OperationStarted.Raise();
    ShowBusy(true, _createLoadingButtonState);
    // Derived from the stored index and the settings, so it does not need the switcher widget.
    const std::optional<int> requiredLevel = ClanRequiredLevelAt(
        settings.ClanLevels(), _requiredLevelIndex, settings.AllowClansWithoutRequiredLevel());
    if (IClanDataStorage* storage = manager->DataStorage()) {
        // The failure branch of the callback below ends this with FinishClanCreationProcess.
        storage->InitiateClanCreationProcess();
    }
    const auto trimmed = [](const Engine::Ref<Engine::UI::InputField>& field) {
        return std::string(
            Sunmeadow::InputFieldValidator::Trim(field ? field->Text() : std::string_view()));
    };
    const Engine::Ref<EditClanControl> self = Engine::Ref<EditClanControl>::From(this);
    // The texts are trimmed before they are sent, and a form without an open toggle creates an
    // open clan.
    manager->CreateClan(
        trimmed(_nameField), trimmed(_descriptionField), Language(), _flagData.ToString(),
        !_openToggle || _openToggle->IsOn(), settings.MaxPeopleInClan(), requiredLevel,
        [self](bool success) {
            if (!self) {
                return;
            }
            if (!success) {
                if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
                    if (IClanDataStorage* storage = manager->DataStorage()) {
                        storage->FinishClanCreationProcess();
                    }
                }
            } else {
                // Only success empties the form; after a failure the typed values stay for another
                // try. ClanCreationCompleted is raised in both cases.
                self->ResetForm();
            }
            self->ShowBusy(false);
            self->ClanCreationCompleted.Raise();
        },
        [price] {
            // The clan exists now: it is paid for with what the player holds, even when the
            // balance fell meanwhile.
            const auto storages = CurrentSaveArea<ResourceStorageArea>();
            // This callback captures the price by value and not the control, so the payment does
            // not depend on the form still being there.
            if (!storages || price.Count() <= 0) {
                return;
            }
            // The balance is read again, as the one checked before the request may be out of date.
            // With a price of 100 and 60 held, a warning is logged and 60 is taken, so the amount
            // never exceeds the balance.
            const int held = storages->GetResourceForPlayer(price.Type());
            if (held < price.Count()) {
                Runtime::Console::LogWarning("The clan's price is not held in full: "
                                             + std::to_string(held) + " of "
                                             + std::to_string(price.Count()) + " taken.");
            }
            storages->RemoveResourceFromPlayer(price.Type(), std::min(held, price.Count()),
                                               ClanCreationPlacement);
        });
    AnalyticsHelper::TrackClanCreateAttempt();
}

// Takes the switcher's level only if changes are allowed and a real option is selected, else the
// clan's initial one. An initial -1 becomes no value; a selected 20 is sent as 20.
std::optional<int> EditClanControl::ChangedClanRequiredLevel() const {
    // Without a level the server drops the clan's level filter, so a clan that may not change its
    // level sends the one it has.
    const bool changeable = GameSettings::Get().ClansSettings().AllowRequiredLevelChange();
    const int level = changeable && _requiredLevelSwitcher && !_requiredLevelUnset
                              && !_requiredLevelSwitcher->GetValuesList().empty()
                          ? _requiredLevelSwitcher->Value()
                          : _initialRequiredLevel;
    return level >= 1 ? std::optional<int>(level) : std::nullopt;
}

// Needs a loaded clan, since a missing open toggle falls back to that clan's present state. Unlike
// Create it has no price to check.
void EditClanControl::Apply() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (_busy || !manager || !_editedClan) {
        return;
    }
    if (const std::optional<std::string> key = CheckInput()) {
        LocalErrorHandled.Raise(*key);
        return;
    }
    OperationStarted.Raise();
    ShowBusy(true, _applyLoadingButtonState);
    const std::optional<int> level = ChangedClanRequiredLevel();
    const Engine::Ref<EditClanControl> self = Engine::Ref<EditClanControl>::From(this);
    manager->EditClan(
        std::string(Sunmeadow::InputFieldValidator::Trim(_nameField ? _nameField->Text() : "")),
        std::string(Sunmeadow::InputFieldValidator::Trim(
            _descriptionField ? _descriptionField->Text() : "")),
        Language(), _flagData.ToString(), _openToggle ? _openToggle->IsOn() : _editedClan->Open(),
        level, [self](bool success) {
            if (!self) {
                return;
            }
            self->ShowBusy(false);
            // The next load shows the clan as the server now has it.
            self->_editedClan = nullptr;
            // Raised after the busy state and the edited clan are cleared, so a listener that
            // calls LoadClan at once gets a full reload. Listeners are told of failure too,
            // through the argument.
            self->ClanEditCompleted.Raise(success);
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            if (success && manager && manager->Analytics()) {
                manager->Analytics()->TrackClanStats(ClansAnalytics::StatSendTrigger::OnClanEdit,
                                                     nullptr);
            }
        });
}

RUNTIME_RECORD_CONVERSIONS(EditClanControl)
ENGINE_COMPONENT_TYPE(EditClanControl)

}  // namespace Game::Clans
