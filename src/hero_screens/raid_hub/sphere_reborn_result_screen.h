#pragma once

// What a sphere rebirth drew: one grid cell per sphere, in draw order, popping in a tenth of a
// second apart; a single sphere stands in the fifth cell behind four empty ones. The close
// button takes a tap once every cell is in.
//
//     SphereRebornResultScreen::Show({.Orbs = drawn});

#include <tuple>
#include <vector>

#include "content/factories/factory.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

struct SphereRebornResultParameters {
    std::vector<ResourceType> Orbs;
};

// The glow colour of a sphere kind.
struct GlowColor {
    ResourceType resourceType = ResourceType::None;
    Engine::Color color;

    template <class Self = GlowColor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("resourceType", &Self::resourceType), Field("color", &Self::color)};
    }
};

// One cell of the result grid; an empty cell (None) stays invisible.
class SphereRebornGreedCell final : public FactoryProduct {
public:
    static constexpr float PopSeconds = 0.2f;
    static constexpr float DescriptionSeconds = 0.1f;

    // A cell from the factory singleton, under the factory, set up for `type`.
    static Engine::Ref<SphereRebornGreedCell> Create(ResourceType type);

    // The short name's key of a sphere kind.
    [[nodiscard]] static const char* ShortNameKey(ResourceType type);

    [[nodiscard]] ResourceType Type() const { return _type; }

    void Initialize(ResourceType type);

    template <class Self = SphereRebornGreedCell>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root), Field("_glow", &Self::_glow),
                          Field("_icon", &Self::_icon), Field("_description", &Self::_description),
                          Field("_colorSet", &Self::_colorSet)};
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Engine::UI::Image> _glow;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    std::vector<GlowColor> _colorSet;
    ResourceType _type = ResourceType::None;
};

class SphereRebornGreedCellFactory final
    : public Factory<SphereRebornGreedCellFactory, SphereRebornGreedCell> {
public:
    template <class Self = SphereRebornGreedCellFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("_template", &Self::Template, &Self::SetTemplate)};
    }
};

class SphereRebornResultScreen final
    : public PopupScreen<SphereRebornResultScreen, SphereRebornResultParameters,
                         Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ShadeAlpha = 0.9f;
    // A single sphere's cell.
    static constexpr int SingleSphereCell = 5;
    static constexpr float CellSeconds = 0.1f;

    using PopupScreen::Close;

    // The cells shown, in order.
    const std::vector<Engine::Ref<SphereRebornGreedCell>>& Cells() const { return _cells; }

    [[nodiscard]] bool CanClose() const { return _closeButton && _closeButton->Interactable(); }

    template <class Self = SphereRebornResultScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_shade", &Self::_shade),
                          Field("_tapToContinueText", &Self::_tapToContinueText),
                          Field("_window", &Self::_window)};
    }

protected:
    void OnLoaded(const SphereRebornResultParameters& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _window; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    Engine::Routine ShowSpheres(std::vector<ResourceType> orbs);

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _tapToContinueText;
    Engine::Ref<Engine::UI::CanvasGroup> _window;
    std::vector<Engine::Ref<SphereRebornGreedCell>> _cells;
};

RUNTIME_TYPE_NAME(GlowColor, "Game.GlowColor");
RUNTIME_TYPE_NAME(SphereRebornGreedCell, "Game.SphereRebornGreedCell");
RUNTIME_TYPE_NAME(SphereRebornGreedCellFactory, "Game.SphereRebornGreedCellFactory");
RUNTIME_TYPE_NAME(SphereRebornResultScreen, "Game.SphereRebornResultScreen");

// The conversions of these components' fields compile once, in sphere_reborn_result_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlowColor);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SphereRebornGreedCell);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SphereRebornGreedCell);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SphereRebornGreedCellFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SphereRebornGreedCellFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SphereRebornResultScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SphereRebornResultScreen);

}  // namespace Game
