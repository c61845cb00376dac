#pragma once

// The fog plane of islands and caves, cleared where the hero has been. What was explored is a
// single-channel mask (white is fog) stamped at the hero's position on frames where the hero
// moved, copied (blurred) into a smaller view texture that the plane's material shows, and kept
// per level as "<scene name>.png" in the persistent folder, written through a temporary file so
// a crash never leaves a torn picture. Arenas neither read nor write it. A file that cannot be
// decoded, or whose picture is larger than kMaxMaskFileSide on a side, is set aside and the fog
// starts white. The file is deleted when the cave's boss fight begins.

#include <string>
#include <tuple>

#include "host/framework/singleton.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class FogOfWar : public Loomwork::Singleton<FogOfWar> {
public:
    // The stamp's diameter is the radius times this.
    static constexpr float RadiusMultiplier = 2;
    // Larger saved pictures are set aside unread.
    static constexpr int kMaxMaskFileSide = 4096;

    // Once the fog has started, stamps the target's position; before, nothing.
    void DrawPoint(const Engine::Transform& target);

    void SetActive(bool value);

    // False in arenas, before the mask exists, without a file, and for a file set aside.
    bool LoadMaskTexture();
    void SaveMaskTexture();
    void DeleteMaskTexture();
    void DestroyAssets();

    // The mask file's path, computed once.
    const std::string& Filename();

    const Engine::Ref<Engine::RenderTexture>& MaskTexture() const { return _maskTexture; }

    const Engine::Ref<Engine::RenderTexture>& ViewTexture() const { return _viewTexture; }

    bool WasStarted() const { return _wasStarted; }

    // How many times the mask was stamped.
    int StampCount() const { return _stampCount; }

    void SetParts(Engine::Ref<Engine::Renderer> plane, Engine::Ref<Engine::Material> viewMaterial,
                  Engine::Ref<Engine::Material> blurMaterial) {
        _renderer = std::move(plane);
        _viewMaterial = std::move(viewMaterial);
        _blurMaterial = std::move(blurMaterial);
    }

    template <class Self = FogOfWar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_renderer", &Self::_renderer),
                          Field("_viewMaterial", &Self::_viewMaterial),
                          Field("_blurMaterial", &Self::_blurMaterial),
                          Field("_blotTexture", &Self::_blotTexture),
                          Field("_texturesAutosizeEnabled", &Self::_texturesAutosizeEnabled),
                          Field("_maskTextureSize", &Self::_maskTextureSize),
                          Field("_viewTextureSize", &Self::_viewTextureSize),
                          Field("_blurEnabled", &Self::_blurEnabled),
                          Field("_blurSize", &Self::_blurSize)};
    }

protected:
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Engine::Routine FogRoutine();
    void Stamp(const Engine::Vector3& position);

    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Ref<Engine::Material> _viewMaterial;
    Engine::Ref<Engine::Material> _blurMaterial;
    Engine::Ref<Engine::Texture2D> _blotTexture;
    bool _texturesAutosizeEnabled = true;
    int _maskTextureSize = 1024;
    int _viewTextureSize = 256;
    bool _blurEnabled = true;
    float _blurSize = 4;

    std::string _filename;
    Engine::Ref<Engine::RenderTexture> _maskTexture;
    Engine::Ref<Engine::RenderTexture> _tempTexture;
    Engine::Ref<Engine::RenderTexture> _viewTexture;
    Engine::Ref<Engine::Material> _viewMaterialInstance;
    Engine::Ref<Engine::Material> _blurMaterialInstance;
    bool _isArena = false;
    float _radius = 0;
    Engine::Vector3 _planeNormal;
    Engine::Vector3 _planePoint;
    float _projection = 1;
    Engine::Ref<Engine::SceneObject> _cameraObject;
    bool _wasStarted = false;
    int _stampCount = 0;
    // Whether the view holds the blurred mask, so that a stamp need blur only around itself.
    bool _viewShowsMask = false;
};

RUNTIME_TYPE_NAME(FogOfWar, "Game.FogOfWar");

// The conversions of FogOfWar's fields compile once, in fog_of_war.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FogOfWar);

}  // namespace Game
