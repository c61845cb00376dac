/*
 * Runs the choice buttons of the flag editor, from the player's tap to the look of the whole
 * group. Enabling and disabling keep each kind's shared list current, and a tap uses that list to
 * leave one enabled button selected. Initialize gives a button its part and picture; UpdateState
 * later compares that part with the edited flag, so it must come second.
 */
#include "clans/screens/clan_flag_buttons.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

constexpr HavenloftSettingsDataType kClanButtonData = HavenloftSettingsDataType::Clan;

}  // namespace

void ClanFlagButton::Start() {
    if (_btnSelect) {
        _click = _btnSelect->OnClick.Subscribe([this] { Click(); });
    }
}

void ClanFlagButton::OnEnable() {
    // The list belongs to the concrete button type, so a colour button is never deselected by a
    // tap on an emblem button.
    Kind().push_back(this);
}

void ClanFlagButton::OnDisable() {
    std::erase(Kind(), this);
}

void ClanFlagButton::OnDestroy() {
    // A button destroyed while enabled leaves its group too.
    std::erase(Kind(), this);
    _click.Reset();
    FlagPartWasSelected.Clear();
}

void ClanFlagButton::SetSelected(bool selected) {
    // The state is stored even when neither look object is assigned.
    _selected = selected;
    if (_defaultState) {
        _defaultState->SetActive(!selected);
    }
    if (_selectedState) {
        _selectedState->SetActive(selected);
    }
}

void ClanFlagButton::Click() {
    // Listeners hear of the part first, and the group is read only afterwards, so buttons they
    // disable in that call are no longer in it.
    NotifyFlagPartWasSelected(_data);
    // A listener may close the editor: the list is walked by copy.
    const std::vector<ClanFlagButton*> group = Kind();
    for (ClanFlagButton* button : group) {
        button->SetSelected(false);
    }
    // Comes after the loop, which also deselects this button if it is enabled.
    SetSelected(true);
}

void ClanColorButton::Initialize(const HavenloftButtonData& data) {
    _data = data;
    const auto* color =
        GameSettings::Get().GetHavenloftColorOrDefault(data.ColorType, kClanButtonData);
    // With no colour found, both images keep their look, but the data is already stored and still
    // serves taps and comparisons.
    if (!color) {
        return;
    }
    for (const auto& image : {_background, _selectionBackground}) {
        if (image) {
            image->SetColor(color->Color());
            image->SetSprite(Engine::Ref<Engine::Sprite>(color->Sprite().Asset()));
        }
    }
}

void ClanColorButton::UpdateState(const FlagDataContainer& flag) {
    SetSelected(_data.ColorType == flag.FlagColorType());
}

void ClanEmblemButton::Initialize(const HavenloftButtonData& data) {
    _data = data;
    const auto* emblem =
        GameSettings::Get().GetFlagEmblemOrDefault(data.EmblemType, kClanButtonData);
    if (emblem && _emblem) {
        _emblem->SetSprite(Engine::Ref<Engine::Sprite>(emblem->View().Asset()));
    }
}

void ClanEmblemButton::UpdateState(const FlagDataContainer& flag) {
    SetSelected(_data.EmblemType == flag.FlagEmblemType());
}

void ClanOutlineButton::Initialize(const HavenloftButtonData& data) {
    _data = data;
    // Starts from an empty container, so that nothing from an earlier Initialize remains in the
    // preview.
    _container = FlagDataContainer();
    _container.SetFlagColorType(data.ColorType);
    _container.SetFlagEmblemType(data.EmblemType);
    _container.SetFlagPatternType(data.PatternType);
    _container.SetFlagBorderType(data.BorderType);
    if (_flag) {
        _flag->UpdateFlag(_container);
    }
}

void ClanOutlineButton::UpdateState(const FlagDataContainer& flag) {
    // The button's own data takes the colour too, so a later tap reports the current colour along
    // with the border.
    _data.ColorType = flag.FlagColorType();
    _container.SetFlagColorType(flag.FlagColorType());
    if (_flag) {
        _flag->UpdateFlag(_container);
    }
    SetSelected(flag.FlagBorderType() == _data.BorderType);
}

RUNTIME_RECORD_CONVERSIONS(ClanColorButton)
ENGINE_COMPONENT_TYPE(ClanColorButton)
RUNTIME_RECORD_CONVERSIONS(ClanEmblemButton)
ENGINE_COMPONENT_TYPE(ClanEmblemButton)
RUNTIME_RECORD_CONVERSIONS(ClanOutlineButton)
ENGINE_COMPONENT_TYPE(ClanOutlineButton)

}  // namespace Game::Clans
