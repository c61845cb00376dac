/*
 * Makes the blueprint visuals through their factories' shared instances and prepares them before
 * handing them out. Both Create methods take the same path: find the factory, ask it for a
 * product, and initialise the product only if one came back. A caller must therefore be ready for
 * an empty Ref. The lock indicator gets its look from a settings row, while the flying view gets
 * its look from the template key it is created with.
 */
#include "production/blueprint_views.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "settings/game_settings.h"

namespace Game {

Engine::Ref<BlueprintLockIndicator> BlueprintLockIndicator::Create(Engine::Transform* parent,
                                                                   IconType iconType) {
    const Engine::Ref<BlueprintLockIndicatorFactory>& factory =
        BlueprintLockIndicatorFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<BlueprintLockIndicator> indicator = factory->Create(parent);
    if (indicator) {
        indicator->Initialize(iconType);
    }
    return indicator;
}

// Without a settings row the indicator keeps the look it already has. Each part is checked on its
// own, so an indicator with no icon or outline still gets its other parts set.
void BlueprintLockIndicator::Initialize(IconType iconType) {
    const GameSettings::BlueprintIcon* row = GameSettings::Get().GetBlueprintIcon(iconType);
    if (row == nullptr) {
        return;
    }
    // A row without a loaded sprite leaves the current picture in place; the colours below are
    // still applied.
    if (_icon && row->Sprite().Asset()) {
        _icon->SetSprite(Engine::Ref<Engine::Sprite>(row->Sprite().Asset()));
    }
    const Engine::Color background = row->Background();
    if (_background) {
        _background->SetColor(background);
    }
    if (_outline) {
        // Only the alpha is taken over: an outline of alpha 1 over a background of alpha 0.5 keeps
        // its red, green and blue and ends at 0.5.
        Engine::Color outline = _outline->Color();
        outline.a = background.a;
        _outline->SetColor(outline);
    }
}

Engine::Ref<BlueprintResourceView> BlueprintResourceView::Create(const std::string& id,
                                                                 IResourceHolder& sender,
                                                                 IResourceHolder& receiver,
                                                                 IconType iconType) {
    const Engine::Ref<BlueprintResourceViewFactory>& factory =
        BlueprintResourceViewFactory::Instance();
    if (!factory) {
        return {};
    }
    // The quest check comes first, so a quest blueprint flies as "Quest" even when the factory has
    // a template for its id. Otherwise the id is probed before use, and an id without a template
    // becomes "Default".
    std::string key = iconType == IconType::QuestBlueprint ? QuestTemplate
                      : factory->GetTemplate(id)           ? id
                                                           : DefaultTemplate;
    Engine::Ref<BlueprintResourceView> view = factory->Create(key);
    if (view) {
        // Starts the flight, so the caller gets a view that is already under way and destroys
        // itself when the flight ends.
        view->Initialize(sender, receiver);
    }
    return view;
}

RUNTIME_RECORD_CONVERSIONS(BlueprintLockIndicator)
RUNTIME_RECORD_CONVERSIONS(BlueprintResourceView)
RUNTIME_RECORD_CONVERSIONS(BlueprintResourceViewFactory)

void RegisterBlueprintViewsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<BlueprintLockIndicator>();
    ComponentTypes::Register<BlueprintLockIndicatorFactory>();
    ComponentTypes::Register<BlueprintResourceView>();
    ComponentTypes::Register<BlueprintResourceViewFactory>();
}

}  // namespace Game
