// The answers of the areas' tutorial and bubble hooks: the HUD's tutorial layer and its
// bubbles over the world. One info bubble stands over an anchor at a time.

#include <map>
#include <string>

#include "bootstrap/island_animal_services.h"
#include "bootstrap/island_buildings_services.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_pass_screen_services.h"
#include "bootstrap/island_session_level_services.h"
#include "bootstrap/island_world_object_services.h"
#include "hud/message_bubbles.h"
#include "hud/tutorial_controller.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "ui/widgets/loom_button.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// The key is the anchor's address, used for comparison and not followed, so looking up an anchor
// does not touch the object. An entry stays until HideBubble removes it or the process reset
// clears the map.
std::map<const Engine::Transform*, Engine::Ref<MessageInfo>>& Bubbles() {
    static std::map<const Engine::Transform*, Engine::Ref<MessageInfo>> bubbles;
    return bubbles;
}

// The press of the button a shade and pointer show, which ends them.
Runtime::ScopedSubscription& PointedButtonPress() {
    // There is one slot, so pointing at a second button replaces the subscription to the first.
    static Runtime::ScopedSubscription press;
    return press;
}

// Both statics outlive a single run of the game within the process. Clearing them keeps a new run
// from finding bubbles or a button press that belong to the last one.
RUNTIME_PROCESS_RESET(Game, [] {
    Bubbles().clear();
    PointedButtonPress().Reset();
});

// Null without a location or a player character. ShowBubble and HideBubble both accept that null,
// so the animal hooks can pass the result on untested.
Engine::Transform* HeroAnchor() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->PlayerCharacter() ? &location->PlayerCharacter()->Transform()
                                                   : nullptr;
}

void HideBubble(const Engine::Transform* anchor) {
    const auto found = Bubbles().find(anchor);
    if (found == Bubbles().end()) {
        return;
    }
    // The reference is copied out because erasing the entry destroys the map's own. The entry goes
    // before the bubble is destroyed, so the map no longer lists it if that call leads back here.
    // An anchor without a bubble, null included, has already returned above.
    const Engine::Ref<MessageInfo> bubble = found->second;
    Bubbles().erase(found);
    if (bubble) {
        bubble->HideAndDestroy();
    }
}

// A bubble over the anchor replaces the one shown there.
void ShowBubble(Engine::Transform* anchor, MessageInfoData data) {
    // Returning here keeps null from becoming a key, which is why HideBubble finds nothing for a
    // null anchor.
    if (anchor == nullptr) {
        return;
    }
    HideBubble(anchor);
    // The type must be chosen before the next line, which moves data, and the icon with it, into
    // Create.
    const MessageInfoType type = data.Icon ? MessageInfoType::Icon : MessageInfoType::Base;
    // If no bubble can be created the map gets no entry. The anchor is then left bare, because the
    // former bubble was hidden before this attempt.
    if (Engine::Ref<MessageInfo> bubble = MessageInfo::Create(type, anchor, std::move(data))) {
        Bubbles()[anchor] = std::move(bubble);
    }
}

// The reference may be empty when the HUD has no tutorial controller. Callers test it and then
// skip the tutorial, so game flow does not depend on the HUD being there.
const Engine::Ref<TutorialController>& Tutorials() {
    return TutorialController::Instance();
}

// The pointer over a HUD element, owned by the element.
void PointAt(const Engine::SceneObject& target, Engine::Transform* parent,
             const Engine::Vector3& offset, float delay) {
    const Engine::Ref<TutorialController>& tutorials = Tutorials();
    if (!tutorials) {
        return;
    }
    // The target's address is the key of the pointer: ShowHeroButtonTutorial later hands the same
    // address to IsClickOwner and HideClick. The cast below is needed because the binding takes a
    // reference to a non-const object.
    if (const Engine::Ref<ClickTutorial> click = tutorials->GetClick(&target, parent)) {
        ClickTutorialExtensions::ShowBindedToUiObject(
            *click,
            Engine::Ref<Engine::SceneObject>::From(const_cast<Engine::SceneObject*>(&target)),
            offset, true, delay);
    }
}

void ShadeAndPoint(Engine::UI::RectTransform& target) {
    const Engine::Ref<TutorialController>& tutorials = Tutorials();
    if (!tutorials) {
        return;
    }
    // The shade is optional: without one the pointer below is still shown.
    if (const Engine::Ref<TutorialShade>& shade = tutorials->Shade()) {
        TutorialShadeExtensions::ShowBindedToRectTransform(
            *shade, Engine::Ref<Engine::UI::RectTransform>::From(&target), true, 0, true);
    }
    PointAt(*target.SceneObject(), nullptr, {}, 0);
}

// The shown part of an open screen with that name, or none.
Engine::Ref<Engine::UI::RectTransform> ScreenPart(const std::string& name) {
    // This walks the rect transforms found in the scene and compares full names, so it costs more
    // as the UI grows and suits a one-off tutorial step, not a per-frame call. If two parts share
    // a name, the first one found wins.
    for (const auto& rect : Engine::FindObjectsByType<Engine::UI::RectTransform>()) {
        if (rect->SceneObject()->Name() == name) {
            return rect;
        }
    }
    return {};
}

}  // namespace

// ---- PassScreenServices

void IslandPassScreenServices::ShowTutorialShade(const std::string& target) {
    const Engine::Ref<TutorialController>& tutorials = Tutorials();
    const Engine::Ref<Engine::UI::RectTransform> part = ScreenPart(target);
    // The controller, its shade and the named part must all be there; otherwise the step is
    // skipped and nothing else is shaded in its place.
    if (tutorials && tutorials->Shade() && part) {
        TutorialShadeExtensions::ShowBindedToRectTransform(*tutorials->Shade(), part);
    }
}

void IslandPassScreenServices::ShowTutorialHand(const std::string& target) {
    // The hand does not need the shade, so a pass tutorial can show either one alone or both, in
    // any order.
    if (const Engine::Ref<Engine::UI::RectTransform> part = ScreenPart(target)) {
        PointAt(*part->SceneObject(), nullptr, {}, 0);
    }
}

void IslandPassScreenServices::HideAllTutorials() {
    if (const Engine::Ref<TutorialController>& tutorials = Tutorials()) {
        // The controller is shared by the hooks in these services, so this also ends tutorials
        // that another service started. Message bubbles are tracked apart in Bubbles() and have
        // their own hide calls.
        tutorials->HideAll();
    }
}

// ---- BuildingsServices

void IslandBuildingsServices::ShowClickPointer(Engine::UI::RectTransform& target,
                                               Engine::Transform* parent,
                                               const Engine::Vector3& offset, float delay) {
    PointAt(*target.SceneObject(), parent, offset, delay);
}

void IslandBuildingsServices::HideTutorial() {
    if (const Engine::Ref<TutorialController>& tutorials = Tutorials()) {
        tutorials->HideAll();
    }
}

void IslandBuildingsServices::ShowClickTutorial(Engine::UI::RectTransform& target) {
    ShadeAndPoint(target);
}

void IslandBuildingsServices::ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                                                const Engine::Ref<Engine::Sprite>& icon) {
    // With an empty icon ShowBubble picks the base type and the bubble shows text alone. A second
    // call for the same anchor replaces the first bubble, even if the key is the same.
    MessageInfoData data;
    data.DescriptionKey = key;
    data.Icon = icon;
    ShowBubble(&anchor, std::move(data));
}

void IslandBuildingsServices::HideMessageBubble(Engine::Transform& anchor) {
    HideBubble(&anchor);
}

// ---- GameManagerServices

void IslandGameManagerServices::SetTutorialsCamera() {
    const Engine::Ref<TutorialController>& tutorials = Tutorials();
    const Engine::Ref<GameplayCamera>& rig = GameplayCamera::Instance();
    // The camera is handed over once per call, so this must run again after the gameplay camera
    // changes.
    if (tutorials && rig) {
        tutorials->SetGameCamera(rig->Camera());
    }
    // The function is stored, not its result, so the hero is looked up when an anchor is needed.
    // That lets this be set before there is a hero, and it is done even without a controller or
    // camera.
    MessageInfo::DefaultAnchor() = &HeroAnchor;
}

void IslandGameManagerServices::HideTutorials() {
    if (const Engine::Ref<TutorialController>& tutorials = Tutorials()) {
        tutorials->HideAll();
    }
}

bool IslandGameManagerServices::AnyTutorialActive() const {
    const Engine::Ref<TutorialController>& tutorials = Tutorials();
    // Without a controller nothing can be showing, so the answer is false.
    return tutorials && tutorials->AnyTutorialActive();
}

void IslandGameManagerServices::SetTutorialsVisible(bool visible) {
    if (const Engine::Ref<TutorialController>& tutorials = Tutorials()) {
        tutorials->SetVisible(visible);
    }
}

// ---- SessionLevelServices

void IslandSessionLevelServices::ShowFastTravelTutorialFinger(
    const Engine::Ref<Loomwork::UI::LoomButton>& button) {
    if (button) {
        PointAt(*button->SceneObject(), nullptr, {}, 0);
    }
}

void IslandSessionLevelServices::ShowHeroButtonTutorial(
    const Engine::Ref<Loomwork::UI::LoomButton>& button) {
    if (!button) {
        return;
    }
    // A button without a rect transform gets no shade or pointer, but its press is still
    // subscribed to below; the owner test there makes such a press do nothing unless the pointer
    // is on this button.
    if (const Engine::Ref<Engine::UI::RectTransform> rect =
            button->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        ShadeAndPoint(*rect);
    }
    // The raw address serves as the pointer's key and matches the one PointAt used, since the rect
    // sits on the button's own scene object. The lambda does not read through it.
    const Engine::SceneObject* owner = button->SceneObject().Get();
    PointedButtonPress() = button->OnClick.Subscribe([owner] {
        const Engine::Ref<TutorialController>& tutorials = Tutorials();
        // By the time of the press the pointer may have moved to another element or be gone. The
        // shade is shared, so it is hidden only while this button still owns the pointer;
        // otherwise another step would lose its shade.
        if (tutorials && tutorials->IsClickOwner(owner)) {
            tutorials->HideClick(owner);
            if (tutorials->Shade()) {
                tutorials->Shade()->Hide();
            }
        }
    });
}

// ---- MissionServices

void IslandMissionServices::LockUIByTutorial(bool locked) {
    if (const Engine::Ref<TutorialController>& tutorials = Tutorials()) {
        tutorials->LockUIByTutorial(locked);
    }
}

// ---- AnimalServices

void IslandAnimalServices::ShowAnimalMessage(AIAnimalType type) {
    const Engine::Ref<MessageInfoFactory>& factory = MessageInfoFactory::Instance();
    // An animal type without an icon returns before ShowBubble, so a bubble already over the hero
    // stays. With an icon, the animal's bubble replaces it.
    if (!factory || !factory->GetIcon(type)) {
        return;
    }
    MessageInfoData data;
    data.Icon = factory->GetIcon(type);
    ShowBubble(HeroAnchor(), std::move(data));
}

void IslandAnimalServices::HideAnimalMessage() {
    // This removes whatever bubble stands over the hero, not just an animal's, because the map
    // keeps one per anchor and does not record who put it there.
    HideBubble(HeroAnchor());
}

// ---- WorldObjectServices

void IslandWorldObjectServices::ShowUpgradeMessage(Engine::Transform& target, UpgradeType type,
                                                   int level) {
    const Engine::Ref<MessageInfoFactory>& factory = MessageInfoFactory::Instance();
    if (!factory || !factory->GetIcon(type)) {
        return;
    }
    MessageInfoData data;
    data.Icon = factory->GetIcon(type);
    // The first level shows the icon alone. A level of 3 adds the text of "lv_short_key" with "3"
    // filled in; 1 and anything below it leave the text out.
    if (level > 1) {
        data.DescriptionKey = "lv_short_key";
        data.Formatter = PlaceholderFormatter(std::to_string(level));
    }
    ShowBubble(&target, std::move(data));
}

void IslandWorldObjectServices::HideMessage(Engine::Transform& target) {
    HideBubble(&target);
}

}  // namespace Game
