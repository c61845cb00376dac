/*
 * Keeps at most one backpack model under a holder and sorts out answers that come back late.
 * Select empties the slot, takes a new request number and passes it along with the view's
 * creation; OnViewArrived compares it with the newest number before it keeps the view. A view that
 * arrives but cannot be kept is given up through Destroy.
 */
#include "player/equipment/character_backpack.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_component_types.h"
#include "world/helpers.h"

namespace Game {

// Without a factory `created` runs before Create returns, so a caller must have its own state
// ready before the call.
void CharacterBackpackView::Create(const std::string& id, Engine::Transform& parent,
                                   Created created) {
    const auto factory = CharacterBackpackViewFactory::Instance();
    if (!factory) {
        created({});
        return;
    }
    factory->Create(id, &parent, [created](Engine::Ref<CharacterBackpackView> view) {
        if (view) {
            Engine::Transform& transform = view->Transform();
            transform.SetLocalPosition({});
            transform.SetLocalRotation(Engine::Quaternion::Identity());
            transform.SetLocalScale(Engine::Vector3::One());
        }
        created(std::move(view));
    });
}

void CharacterBackpack::Select(const std::string& id) {
    ReturnView();
    // The number goes up even for an empty id, so a load still under way stops matching. If
    // "basket" was request 1 and an empty Select makes it 2, the basket arrives with 1 and is
    // given up.
    const std::uint64_t request = ++_lastRequest;
    if (id.empty()) {
        return;
    }
    Engine::Transform& root = _root ? _root->Transform() : Transform();
    // The callback holds a reference it can test, because the holder may be destroyed before the
    // view arrives.
    const auto self = Engine::Ref<CharacterBackpack>::From(this);
    CharacterBackpackView::Create(id, root,
                                  [self, request](Engine::Ref<CharacterBackpackView> view) {
                                      if (self) {
                                          self->OnViewArrived(request, std::move(view));
                                      } else if (view) {
                                          static_cast<IBaseFactoryProduct&>(*view).Destroy();
                                      }
                                  });
}

void CharacterBackpack::OnViewArrived(std::uint64_t request,
                                      Engine::Ref<CharacterBackpackView> view) {
    if (!view) {
        return;
    }
    if (request != _lastRequest || !IsActiveAndEnabled()) {
        static_cast<IBaseFactoryProduct&>(*view).Destroy();
        return;
    }
    // The slot is empty at this point, since Select returned the previous view before asking for
    // this one.
    _view = std::move(view);
    Engine::SceneObject& root = _root ? *_root : *SceneObject();
    Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(_view->SceneObject().Get(),
                                                                   root.Layer());
    if (_removeOutline) {
        Helpers::RemoveRendererStrokesBelow(*SceneObject());
    }
}

void CharacterBackpack::ReturnView() {
    // The slot is cleared before Destroy runs, so code reached from Destroy already sees a holder
    // without a view.
    if (const Engine::Ref<CharacterBackpackView> view = std::exchange(_view, {})) {
        static_cast<IBaseFactoryProduct&>(*view).Destroy();
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterBackpack)
RUNTIME_RECORD_CONVERSIONS(CharacterBackpackView)

void RegisterCharacterBackpackComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterBackpack>();
    ComponentTypes::Register<CharacterBackpackView>();
    ComponentTypes::Register<CharacterBackpackViewFactory>();
}

}  // namespace Game
