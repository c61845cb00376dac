#pragma once

// The choice buttons of the clan flag editor. Every kind keeps the list of its enabled buttons,
// shared by all editors open at once: a tap reports the button's part, deselects every enabled
// button of its kind and selects the tapped one; a disabled button keeps its look.
// A colour button shows its colour, an emblem button its emblem, and an outline button a whole
// flag with its border, always in the edited flag's colour.

#include <tuple>
#include <vector>

#include "clans/screens/clan_flag.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/type_info.h"
#include "save/flag_data_container.h"
#include "social/flag_editing/flag_configuration_button_base.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Image;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

// What the three kinds share: the tap, the selected look and the state against a flag.
class ClanFlagButton : public FlagConfigurationButtonBase {
public:
    bool IsSelected() const { return _selected; }

    // Shows the selected look or the default one.
    void SetSelected(bool selected);

    // Selected exactly when the flag holds the button's part.
    virtual void UpdateState(const FlagDataContainer& flag) = 0;

    // The tap: reports the part, then this button alone of its kind is selected.
    void Click();

    template <class Self>
    static constexpr auto BaseFields() {
        using Runtime::Field;
        return std::tuple{Field("_btnSelect", &Self::_btnSelect),
                          Field("_defaultState", &Self::_defaultState),
                          Field("_selectedState", &Self::_selectedState)};
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The enabled buttons of this one's kind.
    virtual std::vector<ClanFlagButton*>& Kind() = 0;

    Engine::Ref<Loomwork::UI::LoomButton> _btnSelect;
    Engine::Ref<Engine::SceneObject> _defaultState;
    Engine::Ref<Engine::SceneObject> _selectedState;

private:
    bool _selected = false;
    Runtime::ScopedSubscription _click;
};

// A kind of button with its own list of enabled buttons.
template <class TButton>
class ClanFlagConfigurationButtonBase : public ClanFlagButton {
protected:
    std::vector<ClanFlagButton*>& Kind() final {
        static std::vector<ClanFlagButton*> live;
        [[maybe_unused]] static const bool registered =
            Runtime::ProcessResets::Register(Runtime::ResetLayer::Game, [] { live.clear(); });
        return live;
    }
};

class ClanColorButton final : public ClanFlagConfigurationButtonBase<ClanColorButton> {
public:
    void Initialize(const HavenloftButtonData& data) override;
    void UpdateState(const FlagDataContainer& flag) override;

    template <class Self = ClanColorButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            BaseFields<Self>(),
            std::tuple{Field("_background", &Self::_background),
                       Field("_selectionBackground", &Self::_selectionBackground)});
    }

private:
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _selectionBackground;
};

class ClanEmblemButton final : public ClanFlagConfigurationButtonBase<ClanEmblemButton> {
public:
    void Initialize(const HavenloftButtonData& data) override;
    void UpdateState(const FlagDataContainer& flag) override;

    template <class Self = ClanEmblemButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BaseFields<Self>(), std::tuple{Field("_emblem", &Self::_emblem)});
    }

private:
    Engine::Ref<Engine::UI::Image> _emblem;
};

class ClanOutlineButton final : public ClanFlagConfigurationButtonBase<ClanOutlineButton> {
public:
    void Initialize(const HavenloftButtonData& data) override;
    // Takes the flag's colour first, so that every border shows in the current colour.
    void UpdateState(const FlagDataContainer& flag) override;

    const FlagDataContainer& Container() const { return _container; }

    template <class Self = ClanOutlineButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BaseFields<Self>(), std::tuple{Field("_flag", &Self::_flag)});
    }

private:
    Engine::Ref<ClanFlag> _flag;
    FlagDataContainer _container;
};

RUNTIME_TYPE_NAME(ClanColorButton, "Game.Clans.ClanColorButton");
RUNTIME_TYPE_NAME(ClanEmblemButton, "Game.Clans.ClanEmblemButton");
RUNTIME_TYPE_NAME(ClanOutlineButton, "Game.Clans.ClanOutlineButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanColorButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanColorButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanEmblemButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanEmblemButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanOutlineButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanOutlineButton);

}  // namespace Game::Clans
