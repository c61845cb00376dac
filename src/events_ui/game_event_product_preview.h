#pragma once

// The prize preview of the event screens: one chest, character, building skin, blueprint or pet
// (with its rider or alone) shown on the render layer of the UI's 3D picture, which raises
// PreviewCompleted once its show is over. A chest flies in, and its effect moves onto the UI under
// the effects root. A shown object with an animation event relay ends the preview at the relay's
// next event; otherwise a preview given a duration ends that long after it starts (game time
// ignored); with neither it never ends by itself.
//
// The blueprint is a 2D sub-stage: its icon pops in over turning rays and pops out again after
// 2 s, 2.6 s in all.

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class CharacterPetType : std::int32_t;

class GameEventProductPreview2DScene final : public Engine::Behaviour {
public:
    static constexpr float TransitionTime = 0.15f;
    static constexpr float ShownSeconds = 2;
    static constexpr float RaysTurnSeconds = 2.4f;

    void SetParts(Engine::Ref<Engine::UI::Image> rays, Engine::Ref<Engine::UI::CanvasGroup> group,
                  Engine::Ref<Engine::UI::Image> icon) {
        _rays = std::move(rays);
        _canvasGroup = std::move(group);
        _icon = std::move(icon);
    }

    void Configure(Engine::Ref<Engine::Sprite> icon);

    // Pops the icon in, holds it and pops it out, on unscaled time.
    void Show();

    template <class Self = GameEventProductPreview2DScene>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rays", &Self::_rays), Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_icon", &Self::_icon)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _rays;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _icon;
};

RUNTIME_TYPE_NAME(GameEventProductPreview2DScene, "Game.GameEventProductPreview2DScene");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventProductPreview2DScene);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventProductPreview2DScene);

class GameEventProductPreview final : public Engine::Behaviour {
public:
    Runtime::Event<> PreviewCompleted;

    struct Parts {
        Engine::Ref<Engine::SceneObject> outline;
        Engine::Ref<GameEventProductPreview2DScene> ui2DScene;
        Engine::Ref<Engine::SceneObject> chestRoot;
        Engine::Ref<Engine::SceneObject> characterRoot;
        Engine::Ref<Engine::SceneObject> buildingSkinRoot;
        Engine::Ref<Engine::SceneObject> vfxRoot;
    };

    void SetParts(Parts parts);

    // Each makes the one shown object from its template and gives it back.
    Engine::Ref<Engine::SceneObject> CreateChestPreview(const Engine::SceneObject& chestTemplate);
    Engine::Ref<Engine::SceneObject>
    CreateCharacterPreview(const Engine::SceneObject& characterTemplate);
    Engine::Ref<Engine::SceneObject> CreateBuildingSkinPreview(const Engine::SceneObject& skin,
                                                               float animationDuration);
    void CreateBlueprintPreview(Engine::Ref<Engine::Sprite> icon, float previewDuration);
    // The character of `characterTemplate` riding the first pet of `petType`; gives back the
    // character.
    Engine::Ref<Engine::SceneObject>
    CreateCharacterPetPreview(CharacterPetType petType,
                              const Engine::SceneObject& characterTemplate);
    // The first pet of `petType` alone, placed under the character root (rotation in degrees);
    // gives back the pet, none when the level has no model of it.
    Engine::Ref<Engine::SceneObject> CreateCharacterPetPreview(CharacterPetType petType,
                                                               const Engine::Vector3& localPosition,
                                                               const Engine::Vector3& localRotation,
                                                               const Engine::Vector3& localScale);

    // The staged pet's model, none without one.
    const Engine::Ref<Engine::SceneObject>& ShownPet() const { return _shownPet; }

    // Starts waiting for the end of the shown object's show.
    void StartPreviewAnimation();

    template <class Self = GameEventProductPreview>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_outline", &Self::_outline),
                          Field("_ui2DScene", &Self::_ui2DScene),
                          Field("_chestRoot", &Self::_chestRoot),
                          Field("_characterRoot", &Self::_characterRoot),
                          Field("_buildingSkinRoot", &Self::_buildingSkinRoot),
                          Field("_vfxRoot", &Self::_vfxRoot)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> Show(const Engine::SceneObject& source,
                                          const Engine::Ref<Engine::SceneObject>& root);

    Engine::Ref<Engine::SceneObject> _outline;
    Engine::Ref<GameEventProductPreview2DScene> _ui2DScene;
    Engine::Ref<Engine::SceneObject> _chestRoot;
    Engine::Ref<Engine::SceneObject> _characterRoot;
    Engine::Ref<Engine::SceneObject> _buildingSkinRoot;
    Engine::Ref<Engine::SceneObject> _vfxRoot;

    Engine::Ref<Engine::SceneObject> _shown;
    Engine::Ref<Engine::SceneObject> _shownPet;
    std::optional<float> _previewDuration;
    Runtime::ScopedSubscription _relay;
};

RUNTIME_TYPE_NAME(GameEventProductPreview, "Game.GameEventProductPreview");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventProductPreview);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventProductPreview);

}  // namespace Game
