/*
 * Fills the result popup's grid with sphere cells one after another, then lets the player close
 * it. OnLoaded locks the close button and starts the ShowSpheres routine, which asks
 * SphereRebornGreedCell::Create for a cell per entry; each cell plays its own pop-in tween from
 * Initialize. The routine's waits and the cells' tweens run on unscaled time, so a paused or
 * slowed game does not hold them back. OnDestroy stops whatever tweens are still running before
 * the cells are let go.
 */
#include "hero_screens/raid_hub/sphere_reborn_result_screen.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "production/resource_icons.h"

namespace Game {

namespace {

constexpr float kTapLabelDelaySeconds = 0.5f;
constexpr float kTapLabelFadeSeconds = 0.5f;
constexpr float kCellStartScale = 2;

}  // namespace

// --- SphereRebornGreedCell -----------------------------------------------------------------

Engine::Ref<SphereRebornGreedCell> SphereRebornGreedCell::Create(ResourceType type) {
    // Without a factory instance the result is an empty Ref, so callers must test it; ShowSpheres
    // skips such a cell and goes on.
    const Engine::Ref<SphereRebornGreedCellFactory>& factory =
        SphereRebornGreedCellFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<SphereRebornGreedCell> cell = factory->Create();
    if (cell) {
        cell->Initialize(type);
    }
    return cell;
}

const char* SphereRebornGreedCell::ShortNameKey(ResourceType type) {
    switch (type) {
    case ResourceType::OrbRare:
        return "rare_sphere_short_key";
    case ResourceType::OrbEpic:
        return "epic_sphere_short_key";
    case ResourceType::OrbLegend:
        return "legendary_sphere_short_key";
    default:
        return "uncommon_sphere_short_key";
    }
}

void SphereRebornGreedCell::Initialize(ResourceType type) {
    _type = type;
    // The start state is set for every kind: invisible, at double size, with the description
    // shrunk to nothing. The tweens below bring these to 1.
    if (_root) {
        _root->SetAlpha(0);
        _root->Transform().SetLocalScale(Engine::Vector3::One() * kCellStartScale);
    }
    if (_description) {
        _description->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    // An empty cell stops here, after the alpha was set to 0, so it exists in the grid but is
    // never faded in.
    if (type == ResourceType::None) {
        return;
    }
    const auto glow =
        std::find_if(_colorSet.begin(), _colorSet.end(),
                     [type](const GlowColor& entry) { return entry.resourceType == type; });
    // A kind absent from _colorSet gets the clear colour, which goes to the description text as
    // well as the glow.
    const Engine::Color color = glow != _colorSet.end() ? glow->color : Engine::Color::Clear();
    if (_glow) {
        _glow->SetColor(color);
    }
    if (_icon) {
        SetResourceIcon(*_icon, type);
    }
    if (_description) {
        if (const auto text = _description->SceneObject()->GetComponent<Engine::UI::UIText>()) {
            text->SetColor(color);
        }
        _description->SetKey(ShortNameKey(type));
    }
    if (_root) {
        // Fade and scale run together for 0.2 s, then the description grows for 0.1 s, 0.3 s in
        // all. The next cell starts after 0.1 s, so neighbouring pops overlap.
        auto sequence = Engine::Tweens::Sequence();
        sequence.Append(Engine::UI::UiTweens::Fade(*_root, 1, PopSeconds))
            .Join(Engine::TransformTweens::Scale(_root->Transform(), 1, PopSeconds));
        if (_description) {
            sequence.Append(
                Engine::TransformTweens::Scale(_description->Transform(), 1, DescriptionSeconds));
        }
        // The id is the cell itself, which is what OnDestroy of the screen passes to Kill.
        sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
    }
}

// --- SphereRebornResultScreen --------------------------------------------------------------

void SphereRebornResultScreen::OnLoaded(const SphereRebornResultParameters& parameters) {
    PopupScreen::OnLoaded(parameters);
    if (_closeButton) {
        _closeButton->SetInteractable(false);
    }
    if (_tapToContinueText) {
        _tapToContinueText->SetAlpha(0);
    }
    CloseOnPress(_closeButton);
    PopWindowIn();
    StartRoutine(ShowSpheres(parameters.Orbs));
}

// The list is taken by value because the routine runs on after OnLoaded has returned and its
// parameters may be gone.
Engine::Routine SphereRebornResultScreen::ShowSpheres(std::vector<ResourceType> orbs) {
    // The cells start once the window stands.
    co_yield Engine::WaitForSecondsRealtime{OpenSeconds};
    // One sphere becomes five entries, four None and then the sphere. An empty list adds no cells
    // and goes straight on to unlocking the button.
    if (orbs.size() == 1) {
        orbs.insert(orbs.begin(), SingleSphereCell - 1, ResourceType::None);
    }
    for (const ResourceType orb : orbs) {
        if (Engine::Ref<SphereRebornGreedCell> cell = SphereRebornGreedCell::Create(orb)) {
            _cells.push_back(std::move(cell));
        }
        // Empty cells take no time, so a single sphere pops in right after the opening wait. Ten
        // spheres take about 0.3 + 10 * 0.1 = 1.3 s until the button unlocks.
        if (orb != ResourceType::None) {
            co_yield Engine::WaitForSecondsRealtime{CellSeconds};
        }
    }
    if (_closeButton) {
        _closeButton->SetInteractable(true);
    }
    co_yield Engine::WaitForSecondsRealtime{kTapLabelDelaySeconds};
    if (_tapToContinueText) {
        Engine::UI::UiTweens::Fade(*_tapToContinueText, 1, kTapLabelFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
}

void SphereRebornResultScreen::OnDestroy() {
    if (_tapToContinueText) {
        // The label's fade was given no id, so it is stopped by its target, while the cells'
        // sequences are stopped by id.
        Engine::Tweens::KillTarget(_tapToContinueText.Get());
    }
    for (const auto& cell : _cells) {
        if (cell) {
            Engine::Tweens::Kill(cell.Get());
        }
    }
    _cells.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GlowColor)
RUNTIME_RECORD_CONVERSIONS(SphereRebornGreedCell)
ENGINE_COMPONENT_TYPE(SphereRebornGreedCell)
RUNTIME_RECORD_CONVERSIONS(SphereRebornGreedCellFactory)
ENGINE_COMPONENT_TYPE(SphereRebornGreedCellFactory)
RUNTIME_RECORD_CONVERSIONS(SphereRebornResultScreen)
ENGINE_COMPONENT_TYPE(SphereRebornResultScreen)

}  // namespace Game
