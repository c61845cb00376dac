#pragma once

// The tutorial layer: one controller on its own canvas owns the shade, the click pointer, the
// slide hand and the lock image, and every guided step of the game reaches them through it. The
// pointer is one instance made from a template kept inactive; the last GetClick owns it, and a
// HideClick of an earlier owner hides nothing. A pointer that went with a destroyed screen is
// made again on its next use. Points are converted from the world (through the game camera, the
// main camera while none is set) or from the HUD's canvases into the layer's surface.

#include <optional>
#include <tuple>

#include "hud/tutorial_overlays.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Camera;
}

namespace Game {

class TutorialController final : public Engine::Behaviour {
public:
    // The layer of the running game, or none.
    static const Engine::Ref<TutorialController>& Instance();

    const Engine::Ref<Engine::UI::Canvas>& Canvas() const { return _canvas; }

    const Engine::Ref<TutorialShade>& Shade() const { return _shade; }

    const Engine::Ref<SlideTutorial>& Slide() const { return _slideTutorial; }

    Engine::UI::RectTransform* Surface() const { return _surface.Get(); }

    // The pointer instance, made (and hidden) on first use and again when the held one is gone.
    Engine::Ref<ClickTutorial> CurrentClickTutorial();

    // Makes `id` the pointer's owner and moves the pointer under `parent` (the layer when none),
    // keeping its world position; the caller shows it.
    Engine::Ref<ClickTutorial> GetClick(const void* id, Engine::Transform* parent = nullptr);

    // Only for the current owner: the pointer goes back under the layer with its local values
    // and hides.
    void HideClick(const void* id);

    bool IsClickOwner(const void* id) const { return id != nullptr && id == _currentClickId; }

    // The shade (animated when its parameters ask), the pointer whoever owns it, the slide hand.
    void HideAll();
    void HideAllImmediate();

    bool Visible() const;
    void SetVisible(bool visible);

    bool AnyTutorialActive() const;

    void LockUIByTutorial(bool isLock);

    bool IsUILocked() const;

    // Empty: the main camera.
    void SetGameCamera(Engine::Ref<Engine::Camera> camera) { _gameCamera = std::move(camera); }

    // The camera world points are seen through: the game camera, else the main camera.
    Engine::Ref<Engine::Camera> GameCamera() const;

    // A world point seen by `srcCamera` (none: the point is already in screen pixels, as on an
    // overlay canvas), as a local point of `dstSurface`; none behind the camera or off the plane.
    [[nodiscard]] static std::optional<Engine::Vector2>
    WorldToSurfacePoint(const Engine::Vector3& point, const Engine::Camera* srcCamera,
                        const Engine::UI::RectTransform& dstSurface);
    // Through the game camera into `surface` (the layer's surface when none).
    [[nodiscard]] static std::optional<Engine::Vector2>
    GameCameraToSurfacePoint(const Engine::Vector3& point,
                             const Engine::UI::RectTransform* surface = nullptr);
    // A point of the HUD's overlay canvases into `surface` (the layer's surface when none).
    [[nodiscard]] static std::optional<Engine::Vector2>
    UiToSurfacePoint(const Engine::Vector3& point,
                     const Engine::UI::RectTransform* surface = nullptr);

    struct Parts {
        Engine::Ref<Engine::UI::Canvas> canvas;
        Engine::Ref<TutorialShade> shade;
        Engine::Ref<ClickTutorial> clickTutorial;
        Engine::Ref<SlideTutorial> slideTutorial;
        Engine::Ref<Engine::UI::Image> lockTutorial;
    };

    // Scene configuration, before the controller wakes.
    void SetParts(Parts parts);

    template <class Self = TutorialController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvas", &Self::_canvas), Field("_shade", &Self::_shade),
                          Field("_clickTutorial", &Self::_clickTutorial),
                          Field("_slideTutorial", &Self::_slideTutorial),
                          Field("_lockTutorial", &Self::_lockTutorial)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<TutorialShade> _shade;
    Engine::Ref<ClickTutorial> _clickTutorial;
    Engine::Ref<SlideTutorial> _slideTutorial;
    Engine::Ref<Engine::UI::Image> _lockTutorial;
    Engine::Ref<ClickTutorial> _currentClickTutorial;
    Engine::Ref<Engine::UI::RectTransform> _surface;
    const void* _currentClickId = nullptr;
    Engine::Ref<Engine::Camera> _gameCamera;
};

// The short forms every caller uses: each builds the parameters of its kind and shows them.
class ClickTutorialExtensions {
public:
    ClickTutorialExtensions() = delete;

    static void ShowBindedToObject(ClickTutorial& tutorial,
                                   const Engine::Ref<Engine::SceneObject>& target,
                                   Engine::Vector3 offset = {}, bool tracking = true,
                                   float delay = 0);
    static void ShowBindedToUiObject(ClickTutorial& tutorial,
                                     const Engine::Ref<Engine::SceneObject>& target,
                                     Engine::Vector3 offset = {}, bool tracking = true,
                                     float delay = 0);
    static void ShowBindedToUiPosition(ClickTutorial& tutorial, Engine::Vector3 position,
                                       Engine::Vector3 offset = {}, float delay = 0);
    static void ShowBindedToWorldPosition(ClickTutorial& tutorial, Engine::Vector3 position,
                                          Engine::Vector3 offset = {}, float delay = 0);
};

class TutorialShadeExtensions {
public:
    TutorialShadeExtensions() = delete;

    static void ShowBindedToRectTransform(TutorialShade& shade,
                                          const Engine::Ref<Engine::UI::RectTransform>& target,
                                          bool tracking = true, float delay = 0,
                                          bool hideClicked = false);
    static void ShowBindedToTransform(TutorialShade& shade,
                                      const Engine::Ref<Engine::SceneObject>& target,
                                      Engine::Vector2 size, bool tracking = true, float delay = 0);
};

class SlideTutorialExtensions {
public:
    SlideTutorialExtensions() = delete;

    static void ShowBindedToObject(SlideTutorial& tutorial,
                                   const Engine::Ref<Engine::SceneObject>& target,
                                   Engine::Vector3 fromOffset, Engine::Vector3 toOffset,
                                   float delay = 0);
    static void ShowBindedToObjectPair(SlideTutorial& tutorial,
                                       const Engine::Ref<Engine::SceneObject>& source,
                                       Engine::Vector3 sourceOffset,
                                       const Engine::Ref<Engine::SceneObject>& destination,
                                       Engine::Vector3 destinationOffset, float delay = 0);
    static void ShowBindedToWorldPosition(SlideTutorial& tutorial, Engine::Vector3 from,
                                          Engine::Vector3 to, float delay = 0);
};

RUNTIME_TYPE_NAME(TutorialController, "Game.TutorialController");

// The conversions of the controller's fields compile once, in tutorial_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TutorialController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TutorialController);

}  // namespace Game
