/*
 * Puts a medal's own model under a screen's holder and later hides it again. PlaceMedalModel
 * resets the model's local transform, applies the settings' tilt and activates it;
 * ReleaseMedalModel undoes the tilt and the activation but leaves the parent as it is.
 */
#include "social/screens/medal_model.h"

#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medals_manager.h"

namespace Game {

Engine::Ref<Engine::SceneObject> PlaceMedalModel(Medal& medal, Engine::Transform& holder) {
    Engine::Ref<Engine::SceneObject> model = medal.MedalSceneObject();
    if (!model) {
        return nullptr;
    }
    // Without the collection's settings the model stands untilted.
    Engine::Vector3 tilt{0, 0, 0};
    if (const Engine::Ref<MedalsManager> manager = MedalsManager::Instance();
        manager && manager->Settings() != nullptr) {
        tilt = manager->Settings()->MedalRotation();
    }
    Engine::Transform& transform = model->Transform();
    // Parented without keeping the world placement; the local values set next are then relative to
    // the holder.
    transform.SetParent(&holder, false);
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalRotation(Engine::Quaternion::Euler(tilt));
    // Needed for a model that was released before, since releasing deactivates it.
    model->SetActive(true);
    return model;
}

void ReleaseMedalModel(const Engine::Ref<Engine::SceneObject>& model) {
    if (!model) {
        return;
    }
    model->SetActive(false);
    model->Transform().SetLocalRotation(Engine::Quaternion::Identity());
}

}  // namespace Game
