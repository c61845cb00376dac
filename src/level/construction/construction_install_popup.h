#pragma once

// Laying pipe and conveyor pieces where the hero stands.
//
// - PlayerConstructionTrigger: the hero's zone that pieces within reach enter and leave. The
//   first of them (in order of entry) that ends its chain, with nothing in front of its open end,
//   is the active piece and gets the install popup; an obstacle there gets icons instead. In
//   deconstruction mode no piece is active.
// - ConstructionInstallPopup: five shape buttons for what may follow the active piece (the
//   pipe or the conveyor set), each shown when its cell is free or holds a piece it joins, lies
//   1 to 3 cells above the ground and has an icon; a ghost of the selected shape; the count of
//   the player's pieces of the matching painted resource; install (one unit per piece, with the
//   placement "Construction") and remove (laid pieces only, nothing back).
// - ConstructionInstallButton: one shape button, tinted while selected.
// - ConstructionInstallAtlas: the buttons' icons, "<type>_<from>[_<to>]_<colour>" in a folder
//   of the built-in sprites.
// - ConstructionObstacleIcon: a HUD icon kept over a world point.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/base_popup.h"
#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "mechanics/construction/construction.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "world/behaviour_trigger.h"

namespace Engine {
class Sprite;
struct RaycastHit;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Graphic;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class ConstructionInstallPopup;
class ConstructionObstacleIcon;

// A shape and the angle it is installed at.
struct ConstructionInstallDescriptor {
    ConstructionType type = ConstructionType::IPipe;
    float angle = 0;

    static ConstructionInstallDescriptor Create(ConstructionType type, float angle) {
        return {type, angle};
    }

    template <class Self = ConstructionInstallDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::type), Field("_angle", &Self::angle)};
    }
};

class ConstructionInstallButton final : public Engine::Behaviour {
public:
    Runtime::Event<ConstructionType, float> Clicked;

    ConstructionType Type() const { return _descriptor.type; }

    float Angle() const { return _descriptor.angle; }

    bool Active() const;
    void SetActive(bool value);

    void Setup(ConstructionInstallDescriptor descriptor) { _descriptor = descriptor; }

    void SetSprite(Engine::Ref<Engine::Sprite> sprite);
    // The selected tint when the shape is the button's, the unselected one otherwise.
    void SetSelected(ConstructionType type, float angle);

    [[nodiscard]] bool ShowsSelected() const;

    void SetParts(Engine::Ref<Engine::UI::Button> button, Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Engine::UI::Graphic> selected);

    template <class Self = ConstructionInstallButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_descriptor", &Self::_descriptor),
                          Field("_button", &Self::_button),
                          Field("_icon", &Self::_icon),
                          Field("_selected", &Self::_selected),
                          Field("_selectedColor", &Self::_selectedColor),
                          Field("_unselectedColor", &Self::_unselectedColor)};
    }

protected:
    void Awake() override;

private:
    ConstructionInstallDescriptor _descriptor;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Graphic> _selected;
    Engine::Color _selectedColor{0, 1, 1, 1};
    Engine::Color _unselectedColor{0.5f, 0.5f, 0.5f, 1};
    Runtime::ScopedSubscription _clicked;
};

// The button icons: built-in sprites under the folder `_iconAtlas`.
struct ConstructionInstallAtlas {
    std::string iconAtlas;

    static ConstructionInstallAtlas CreateForEditor() { return {}; }

    // "up", "down", "left", "right", "forward" or "back" for a unit axis; empty otherwise.
    [[nodiscard]] static std::string GetDirectionName(const Engine::Vector3& direction);

    // "ipipe_forward_red" for a shape going on as it came, "lpipe_forward_down_red" for one that
    // turns; both directions rounded to whole axes first.
    [[nodiscard]] static std::string ButtonSpriteName(ConstructionType type,
                                                      ConstructionColor color,
                                                      const Engine::Vector3& from,
                                                      const Engine::Vector3& to);

    // The atlas's sprite of that name; none when it has none.
    [[nodiscard]] Engine::Ref<Engine::Sprite> GetButtonSprite(ConstructionType type,
                                                              ConstructionColor color,
                                                              const Engine::Vector3& from,
                                                              const Engine::Vector3& to) const;

    template <class Self = ConstructionInstallAtlas>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_iconAtlas", &Self::iconAtlas)};
    }
};

class PlayerConstructionTrigger final : public BehaviourTrigger<Construction> {
public:
    // The obstacle probe keeps this many hits.
    static constexpr int MaxObstacleHits = 10;

    const Engine::Ref<Construction>& ActiveConstruction() const { return _activeConstruction; }

    // The popup shown for the active piece; none once it closed.
    const Engine::Ref<ConstructionInstallPopup>& Popup() const { return _popup; }

    const std::vector<Engine::Ref<ConstructionObstacleIcon>>& Icons() const { return _icons; }

    bool IsValid(Construction& piece) override;

    // Picks the active piece again: the first open end inside, unless something stands in front
    // of it (icons there) or the level is in deconstruction mode.
    void UpdateActiveConstruction();
    void ClearObstacles();
    [[nodiscard]] bool HasObstacles(const Construction* piece);
    void SetActiveConstruction(Engine::Ref<Construction> piece);
    void ShowPopup();
    void HidePopup();

    template <class Self = PlayerConstructionTrigger>
    static constexpr auto Fields() {
        return std::tuple{};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(Construction& piece) override;
    void OnEndInteraction(Construction& piece) override;

private:
    void Follow();
    void ModeChanged(bool deconstructionMode);

    Engine::Ref<ConstructionInstallPopup> _popup;
    Engine::Ref<Construction> _activeConstruction;
    bool _destructionMode = false;
    bool _constructionAvailable = true;
    bool _following = false;
    std::vector<Engine::Ref<ConstructionObstacleIcon>> _icons;
    Runtime::ScopedSubscription _modeChanged;
    Runtime::ScopedSubscription _popupClosed;
};

class ConstructionInstallPopup final : public BasePopup<ConstructionInstallPopup> {
public:
    static constexpr const char* Placement = "Construction";

    // A popup from the scene's factory, set up for the trigger's active piece; none without a
    // factory.
    static Engine::Ref<ConstructionInstallPopup> Create(PlayerConstructionTrigger& trigger);

    void Initialize(PlayerConstructionTrigger& trigger);
    void SetupButtons();
    void SelectType(ConstructionType type, float angle);
    void SelectTypeAndUpdate(ConstructionType type, float angle);
    void UpdateButtons();
    void UpdatePreview();
    void DestroyPreview();
    // One unit of the painted resource for a piece after the active one, joining a piece in its
    // way; without a unit the not-enough message and no change.
    void Install();
    // The active laid piece goes, and nothing comes back for it.
    void Uninstall();
    [[nodiscard]] std::shared_ptr<ConstructionContainer> CanConnect(const ConstructionRay& ray,
                                                                    const Engine::RaycastHit& hit);

    int ConstructionCount() const { return _constructionCount; }

    void SetConstructionCount(int value);

    ResourceType ConstructionResourceType() const { return _constructionResourceType; }

    void SetConstructionResourceType(ResourceType value);

    ConstructionType InstallType() const { return _installType; }

    float InstallAngle() const { return _installAngle; }

    const Engine::Ref<Construction>& Preview() const { return _preview; }

    const std::vector<Engine::Ref<ConstructionInstallButton>>& SelectTypeButtons() const {
        return _selectTypeButtons;
    }

    // What the counter shows.
    [[nodiscard]] std::string CounterText() const;

    // The install button shows: some shape is offered.
    [[nodiscard]] bool InstallShown() const;
    [[nodiscard]] bool UninstallShown() const;

    void SetParts(std::vector<Engine::Ref<ConstructionInstallButton>> buttons,
                  Engine::Ref<Engine::UI::Image> resourceIcon,
                  Engine::Ref<Engine::UI::UIText> counterText,
                  Engine::Ref<Engine::UI::Button> installButton,
                  Engine::Ref<Engine::UI::Button> uninstallButton, ConstructionInstallAtlas atlas);

    template <class Self = ConstructionInstallPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            WorldPopup::Fields<Self>(),
            std::tuple{Field("_selectTypeButtons", &Self::_selectTypeButtons),
                       Field("_resourceIcon", &Self::_resourceIcon),
                       Field("_counterText", &Self::_counterText),
                       Field("_installButton", &Self::_installButton),
                       Field("_uninstallButton", &Self::_uninstallButton),
                       Field("_constructionInstallAtlas", &Self::_constructionInstallAtlas)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResourceUpdated(ResourceType type, int amount, int previous, const std::string& placement);
    // The trigger's active piece; none once the trigger is gone.
    Engine::Ref<Construction> Active() const;

    std::vector<Engine::Ref<ConstructionInstallButton>> _selectTypeButtons;
    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Ref<Engine::UI::UIText> _counterText;
    Engine::Ref<Engine::UI::Button> _installButton;
    Engine::Ref<Engine::UI::Button> _uninstallButton;
    ConstructionInstallAtlas _constructionInstallAtlas;

    // Held weakly: the trigger holds its popup.
    std::weak_ptr<PlayerConstructionTrigger> _trigger;
    ConstructionType _installType = ConstructionType::IPipe;
    float _installAngle = 0;
    Engine::Ref<Construction> _preview;
    int _constructionCount = -1;
    ResourceType _constructionResourceType = ResourceType::None;
    std::vector<Runtime::ScopedSubscription> _buttonClicks;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

class ConstructionInstallPopupFactory final
    : public Factory<ConstructionInstallPopupFactory, ConstructionInstallPopup> {
public:
    template <class Self = ConstructionInstallPopupFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class ConstructionObstacleIcon final : public FactoryProduct {
public:
    // An icon from the scene's factory over `position`; none without a factory.
    static Engine::Ref<ConstructionObstacleIcon> Create(const Engine::Vector3& position);

    void Initialize(const Engine::Vector3& position) { _position = position; }

    const Engine::Vector3& Position() const { return _position; }

    template <class Self = ConstructionObstacleIcon>
    static constexpr auto Fields() {
        return std::tuple{};
    }

protected:
    void LateUpdate() override;

private:
    Engine::Vector3 _position;
};

class ConstructionObstacleIconFactory final
    : public Factory<ConstructionObstacleIconFactory, ConstructionObstacleIcon> {
public:
    template <class Self = ConstructionObstacleIconFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(ConstructionInstallDescriptor, "Game.ConstructionInstallButton.Descriptor");
RUNTIME_TYPE_NAME(ConstructionInstallButton, "Game.ConstructionInstallButton");
RUNTIME_TYPE_NAME(ConstructionInstallAtlas, "Game.ConstructionInstallAtlas");
RUNTIME_TYPE_NAME(PlayerConstructionTrigger, "Game.PlayerConstructionTrigger");
RUNTIME_TYPE_NAME(ConstructionInstallPopup, "Game.ConstructionInstallPopup");
RUNTIME_TYPE_NAME(ConstructionInstallPopupFactory, "Game.ConstructionInstallPopupFactory");
RUNTIME_TYPE_NAME(ConstructionObstacleIcon, "Game.ConstructionObstacleIcon");
RUNTIME_TYPE_NAME(ConstructionObstacleIconFactory, "Game.ConstructionObstacleIconFactory");

// The conversions of these types' fields compile once, in construction_install_popup.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionInstallDescriptor);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionInstallButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionInstallAtlas);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerConstructionTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionInstallPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionInstallPopupFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionObstacleIcon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionObstacleIconFactory);

}  // namespace Game
