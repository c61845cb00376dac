#pragma once

// The building skins' downloadable content: the icon atlas (one sprite per skin, named by the
// skin id), the name of the preview cameras' black-out shader and, per object view id, the
// skins' in-world objects and preview models.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "level/objects/object_view_skin.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BuildingsViewContent final : public Engine::Behaviour {
public:
    const std::string& BuildingSkinsSpriteAtlas() const { return _buildingSkinsSpriteAtlas; }

    const std::string& DefaultPreviewCameraShader() const { return _defaultPreviewCameraShader; }

    // The settings of object view `objectId`, or null when the content has none.
    const ObjectViewSettings* FindObjectView(const std::string& objectId) const;

    // Null (or empty) when the content does not know the object view or its skin.
    const ObjectViewSkinSettings* FindSkinSettings(const std::string& objectId,
                                                   const std::string& skinId) const;
    Engine::Ref<ObjectViewSkin> FindSkinObject(const std::string& objectId,
                                               const std::string& skinId) const;
    Engine::Ref<Engine::SceneObject> FindPreviewSkinObject(const std::string& objectId,
                                                           const std::string& skinId) const;

    void SetParts(std::string spriteAtlas, std::string previewCameraShader,
                  std::vector<ObjectViewSettings> objectViews) {
        _buildingSkinsSpriteAtlas = std::move(spriteAtlas);
        _defaultPreviewCameraShader = std::move(previewCameraShader);
        _objectViewsSettings = std::move(objectViews);
        _objectViewsByType.reset();
    }

    template <class Self = BuildingsViewContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_buildingSkinsSpriteAtlas", &Self::_buildingSkinsSpriteAtlas),
                          Field("_defaultPreviewCameraShader", &Self::_defaultPreviewCameraShader),
                          Field("_objectViewsSettings", &Self::_objectViewsSettings)};
    }

private:
    std::string _buildingSkinsSpriteAtlas;
    std::string _defaultPreviewCameraShader;
    std::vector<ObjectViewSettings> _objectViewsSettings;
    // Object view id to its index in the list (the first entry of an id), built on first use.
    mutable std::optional<std::map<std::string, std::size_t, std::less<>>> _objectViewsByType;
};

RUNTIME_TYPE_NAME(BuildingsViewContent, "Game.BuildingsViewContent")

// The conversions of the content's fields compile once, in buildings_view_content.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingsViewContent);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingsViewContent);

// Registers the building skins' component types with the engine.
void RegisterBuildingSkinsComponentTypes();

}  // namespace Game
