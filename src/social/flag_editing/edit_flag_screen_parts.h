#pragma once

// What every flag editor shares apart from its screen type (EditFlagScreenBase holds one): the
// window's parts set on the screen's scene, the tabs and scroll areas found under their roots
// on first use, which areas a tab shows, the choices of a part and the opening animation.

#include <functional>
#include <vector>

#include "platform/engine/ref.h"
#include "settings/havenloft_types.h"
#include "social/flag_editing/havenloft_button_data.h"

namespace Engine {
class SceneObject;
class TweenId;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class FlagDataContainer;
class HavenloftFlagPartButton;
class HavenloftScrollRect;

class EditFlagScreenParts {
public:
    static constexpr float kAnimationSeconds = 0.3f;
    static constexpr float kShadeAlpha = 0.6f;
    static constexpr float kCloseSeconds = 0.2f;

    EditFlagScreenParts();
    ~EditFlagScreenParts();

    // The choices of a part in the catalogue's order: the colours that are not premium for a
    // colour tab, the emblems neither premium nor hidden, every pattern, every border; none for
    // None.
    [[nodiscard]] static std::vector<HavenloftButtonData>
    GetButtonsData(HavenloftFlagPartType flagPartType, HavenloftSettingsDataType dataType);

    // Writes a pick into `flag` when the pick's part is within the tab's: the tab decides which
    // part takes it (a colour tab its colour); a border only `withBorder`.
    static void WritePick(FlagDataContainer& flag, HavenloftFlagPartType tab,
                          const HavenloftButtonData& pick, bool withBorder);

    // Whether a tab shows an area: a colour tab shows the colour areas only; any other tab the
    // areas that hold all of its bits.
    [[nodiscard]] static bool IsAreaShown(HavenloftFlagPartType tab, HavenloftFlagPartType area);

    // The active tabs and areas under their roots, found once.
    const std::vector<Engine::Ref<HavenloftFlagPartButton>>& TabButtons();
    const std::vector<Engine::Ref<HavenloftScrollRect>>& Scrolls();

    void ShowAreasFor(HavenloftFlagPartType tab);

    // The shade clear, the window transparent, not interactable and at scale 0.
    void AnimateInPreparation();
    // Fades the shade and the window in and scales the window up, on unscaled time with `id`;
    // the window is interactable once its scale arrives.
    void AnimateIn(const Engine::TweenId& id);
    // Stops the window's input and tweens with `id`, fades the shade and the window out and
    // scales the window away, on unscaled time; `done` runs when the scale arrives, at once
    // without a window.
    void AnimateOut(const Engine::TweenId& id, std::function<void()> done);

    Engine::Ref<Loomwork::UI::LoomButton> saveButton;
    Engine::Ref<Engine::UI::Image> shade;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> touchBlocker;
    Engine::Ref<Engine::SceneObject> tabButtonsRoot;
    Engine::Ref<Engine::SceneObject> scrollsRoot;

private:
    bool _tabsFound = false;
    bool _scrollsFound = false;
    std::vector<Engine::Ref<HavenloftFlagPartButton>> _tabButtons;
    std::vector<Engine::Ref<HavenloftScrollRect>> _scrolls;
};

}  // namespace Game
