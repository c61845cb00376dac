/*
 * Turns a store product into the picture on its card. Initialize finds the layout for the card's
 * size, picks a rectangle in it and sets the camera's layer, then tries the 3D character and falls
 * back to the 2D icon when that attempt reports false. Both branches lay their own scene object
 * over the chosen rectangle and record the outcome in _shown. SetMainProductPurchased and
 * UpdateContentIfNeeded later work on the view that the 3D branch activates, so Initialize comes
 * before them. OnDestroy releases the character and the material created along the way.
 */
#include "offers/themed_store_screens/store_product_content.h"

#include <algorithm>
#include <utility>

#include "events_ui/game_event_store_product_character.h"
#include "events_ui/game_event_store_product_content_layout.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/ui_3d_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/outline.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"

namespace Game {

namespace {

// Places `shown` where `target` stands.
void TakeRectangle(Engine::SceneObject& shown, const Engine::UI::RectTransform& target) {
    // An object without a RectTransform keeps its place; the caller isn't told.
    const auto rect = shown.GetComponent<Engine::UI::RectTransform>();
    if (!rect) {
        return;
    }
    // Only anchors, size and position are copied. Parent and pivot stay as they are, so the two
    // rectangles coincide only where those already agree.
    rect->SetAnchorMin(target.AnchorMin());
    rect->SetAnchorMax(target.AnchorMax());
    rect->SetSizeDelta(target.SizeDelta());
    rect->SetAnchoredPosition(target.AnchoredPosition());
}

// Keeps the order of the product's rewards and any duplicates; the result is empty when no reward
// has the type.
std::vector<std::string> RewardIds(const StoreProduct& product, RewardType type) {
    std::vector<std::string> ids;
    for (const RewardSettings& reward : product.Rewards()) {
        if (reward.RewardType() == type) {
            ids.push_back(reward.Id());
        }
    }
    return ids;
}

}  // namespace

void StoreProductContent::Initialize(const StoreProduct& product,
                                     const std::vector<std::shared_ptr<IProduct>>& rewardProducts,
                                     int productLayer) {
    const auto [width, height] = product.StoreItemSizeInt();
    Engine::Ref<GameEventStoreProductContentLayout> layout;
    for (const auto& each :
         SceneObject()->GetComponentsInChildren<GameEventStoreProductContentLayout>(true)) {
        // The first layout whose size equals the product's wins. The search passes true to reach
        // inactive layouts as well, because the chosen one is activated only after the loop.
        if (each->ContentSize() == Engine::Vector2Int{width, height}) {
            layout = each;
            break;
        }
    }
    // Without a matching layout, or without its shared rectangle, nothing is activated and _shown
    // is left alone. The shared rectangle is required here because it is the fallback for the
    // other two below.
    if (!layout || !layout->SharedTransform()) {
        return;
    }
    layout->SceneObject()->SetActive(true);

    // A chest counts as two outfits whatever its rewards are, which gives it the full outfit
    // rectangle. Otherwise two Outfit rewards select the full one, one selects the part one and
    // none selects the shared one.
    const std::size_t outfits =
        product.IsChestBehavior() ? 2 : RewardIds(product, RewardType::Outfit).size();
    const Engine::Ref<Engine::UI::RectTransform>& preferred =
        outfits >= 2 ? layout->FullOutfitTransform()
                     : (outfits == 1 ? layout->PartOutfitTransform() : layout->SharedTransform());
    const Engine::UI::RectTransform& target = preferred ? *preferred : *layout->SharedTransform();

    // Brings any layer into 0 to 31 so that the shift below is defined. In C++ the remainder keeps
    // the sign of the dividend, hence the added 32: -1 gives -1, then 31, and stays 31, while 37
    // gives 5.
    const int layerBit = ((productLayer % 32) + 32) % 32;
    const auto cameras = SceneObject()->GetComponentsInChildren<Engine::Camera>(true);
    if (!cameras.empty()) {
        // The mask holds this single layer. The shift is done unsigned because layer 31 reaches
        // the sign bit of a 32-bit integer.
        cameras.front()->SetCullingMask(static_cast<std::int32_t>(1u << layerBit));
    }

    // The 3D attempt runs only for a product that names a character. If it returns false, control
    // goes on to the icon with the same rectangle.
    if (product.ContentCharacter() != static_cast<std::int32_t>(WardrobeCharacterType::None)
        && Initialize3DContent(product, target, productLayer)) {
        return;
    }
    Initialize2DContent(product.IsChestBehavior(), rewardProducts, target);
}

bool StoreProductContent::Initialize3DContent(const StoreProduct& product,
                                              const Engine::UI::RectTransform& target,
                                              int productLayer) {
    const auto type = static_cast<WardrobeCharacterType>(product.ContentCharacter());
    // Unset entries in the list are skipped, and the first character of the type is used when
    // several match.
    const auto found = std::ranges::find_if(
        _characters, [type](const auto& each) { return each && each->CharacterType() == type; });
    UI3DSceneBase* view = View();
    // Every precondition is tested before anything is activated, so a false result leaves the 3D
    // object as it was. View() returns null when _content3DSceneObject is unset, so getting past
    // this test also means that it can be dereferenced below.
    if (found == _characters.end() || view == nullptr || view->Holder() == nullptr) {
        // The card still shows what the product gives, as its first reward's icon.
        Runtime::Console::LogWarning("The store card of " + product.Id()
                                     + " has no character of its type; it shows its icon.");
        return false;
    }
    _content3DSceneObject->SetActive(true);
    TakeRectangle(*_content3DSceneObject, target);
    view->SetOutlineEnabled(false);

    Engine::Transform& holder = *view->Holder();
    // The listed character serves as a template: a copy is placed under the view's holder, and
    // this object keeps the copy in _character to destroy it later.
    _character =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*(*found)->SceneObject(), &holder);
    _character->SetActive(true);
    // The copy has zero size while it gets its layer, outfit, backpack and equipment; the scale
    // returns to 1 once it is dressed.
    _character->Transform().SetLocalScale(Engine::Vector3{0, 0, 0});
    Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(_character.Get(), productLayer);
    // The template was found through this component, so its copy carries one too and the result is
    // used without a null test.
    const auto character = _character->GetComponent<GameEventStoreProductCharacter>();
    const std::vector<std::string> backpacks = RewardIds(product, RewardType::Bag);
    character->UpdateOutfit(RewardIds(product, RewardType::Outfit));
    character->UpdateBackPack(backpacks);
    character->UpdateEquipmentItem(RewardIds(product, RewardType::Item));
    _character->Transform().SetLocalScale(Engine::Vector3{1, 1, 1});
    if (!backpacks.empty()) {
        // With a backpack the holder is turned, not the character, and the character is then moved
        // within the turned holder. Without one both keep the pose they came with.
        holder.SetLocalEulerAngles(character->BackPackPreviewAngle());
        _character->Transform().SetLocalPosition(kBackPackCharacterPosition);
    }
    // The frame is rendered after dressing and posing so that it catches the finished character.
    view->RenderOneFrame();
    // Ids are listed by kind, not in reward order: rewards Bag "basket" then Outfit "tunic" give
    // "tunic, basket".
    std::string worn;
    for (RewardType kind : {RewardType::Outfit, RewardType::Bag, RewardType::Item}) {
        for (const std::string& id : RewardIds(product, kind)) {
            worn += (worn.empty() ? "" : ", ") + id;
        }
    }
    _shown = {StoreProductContentShown::Kind::Character,
              std::string(Runtime::EnumName(type)) + (worn.empty() ? "" : " wearing " + worn), ""};
    return true;
}

void StoreProductContent::Initialize2DContent(
    bool isChestBehavior, const std::vector<std::shared_ptr<IProduct>>& rewardProducts,
    const Engine::UI::RectTransform& target) {
    if (!_content2DSceneObject) {
        return;
    }
    _content2DSceneObject->SetActive(true);
    TakeRectangle(*_content2DSceneObject, target);
    const auto image = _content2DSceneObject->GetComponent<Engine::UI::Image>();
    // The counter is hidden first and comes back only for a resource, so an amount from an earlier
    // call doesn't stay beside another icon.
    if (_resourceCounter) {
        _resourceCounter->SceneObject()->SetActive(false);
    }
    // An empty list and a null first entry are treated alike: the image is switched off and no
    // icon is recorded.
    const std::shared_ptr<IProduct> first =
        rewardProducts.empty() ? nullptr : rewardProducts.front();
    if (!first) {
        if (image) {
            image->SetEnabled(false);
        }
        return;
    }
    if (image) {
        image->SetEnabled(true);
        const ProductView* view = first->View().get();
        // A reward without a view or an icon gets an empty sprite, which also clears whatever
        // sprite the image had before.
        image->SetSprite(view != nullptr && view->Icon
                             ? Engine::Ref<Engine::Sprite>(view->Icon->Asset())
                             : Engine::Ref<Engine::Sprite>{});
        if (isChestBehavior) {
            image->Transform().SetLocalScale(
                Engine::Vector3{kChestIconScale, kChestIconScale, kChestIconScale});
        }
    }
    // This asks about the first reward, while isChestBehavior asks about the product, so either
    // can hold without the other. Only an outline on the content object itself is enabled; those
    // found on its children are left alone.
    if (dynamic_cast<const ChestProduct*>(first.get()) != nullptr) {
        for (const auto& outline :
             _content2DSceneObject->GetComponentsInChildren<Engine::UI::Outline>(true)) {
            if (outline->SceneObject().Get() == _content2DSceneObject.Get()) {
                outline->SetEnabled(true);
            }
        }
    }
    _shown = {StoreProductContentShown::Kind::Icon, first->AnalyticsRepresentation(), ""};
    // The label is built once and shared by _shown and the visible text, so the two agree: an
    // amount of 5 gives "x5" in both.
    if (const auto* resource = dynamic_cast<const ResourceProduct*>(first.get());
        resource != nullptr && _resourceCounter) {
        _shown.counter = "x" + std::to_string(resource->Amount());
        _resourceCounter->SetText(_shown.counter);
        _resourceCounter->SceneObject()->SetActive(true);
    }
}

// Looks the view up anew on each call and returns the first one found, inactive ones included. The
// pointer is borrowed, and callers must handle null.
UI3DSceneBase* StoreProductContent::View() const {
    if (!_content3DSceneObject) {
        return nullptr;
    }
    const auto views = _content3DSceneObject->GetComponentsInChildren<UI3DSceneBase>(true);
    return views.empty() ? nullptr : views.front().Get();
}

void StoreProductContent::SetMainProductPurchased(bool value, const Engine::Color& color) {
    if (value == _mainProductPurchased) {
        return;
    }
    // The state is recorded even when no 3D view is active. The check mark still follows it, but
    // repeating the same value later returns early and does not restyle a view that appeared in
    // between.
    _mainProductPurchased = value;
    UI3DSceneBase* view =
        _content3DSceneObject && _content3DSceneObject->ActiveSelf() ? View() : nullptr;
    if (view != nullptr) {
        const Engine::Ref<Engine::Material> source = view->Material();
        // The colours go onto a copy, which leaves the source material unchanged for others that
        // use it. Without a source a new material is created by name.
        Engine::Ref<Engine::Material> look = source ? Engine::Material::Create(*source)
                                                    : Engine::Material::Create("StoreProductLook");
        look->SetColor(Engine::Shader::PropertyToID("_InactiveFillColor"), color);
        // The two effects are exclusive: purchased means fill 0 and overlay 1, not purchased means
        // fill 1 and overlay 0. Both use the given colour.
        look->SetFloat(Engine::Shader::PropertyToID("_FillProgress"), value ? 0.0f : 1.0f);
        look->SetColor(Engine::Shader::PropertyToID("_OverlayColor"), color);
        look->SetFloat(Engine::Shader::PropertyToID("_OverlayIntensity"), value ? 1.0f : 0.0f);
        // The view receives the new material before the old copy is destroyed, so it is not left
        // with a destroyed one.
        view->SetMaterial(look);
        // The copy it replaces goes with it, so that looks do not pile up.
        if (_purchasedMaterial) {
            Engine::Object::Destroy(_purchasedMaterial.Get());
        }
        _purchasedMaterial = std::move(look);
    }
    if (_mainProductPurchasedCheckMark) {
        _mainProductPurchasedCheckMark->SceneObject()->SetActive(value);
    }
}

void StoreProductContent::UpdateContentIfNeeded() {
    // Checks the whole hierarchy, so no frame is rendered while a parent is hidden, even if the 3D
    // object itself is active.
    if (_content3DSceneObject && _content3DSceneObject->ActiveInHierarchy()) {
        if (UI3DSceneBase* view = View()) {
            view->RenderOneFrame();
        }
    }
}

// Destroys just the two objects this class created; the templates and scene objects it refers to
// are not its own to destroy.
void StoreProductContent::OnDestroy() {
    if (_character) {
        Engine::Object::Destroy(_character.Get());
    }
    if (_purchasedMaterial) {
        Engine::Object::Destroy(_purchasedMaterial.Get());
    }
}

RUNTIME_RECORD_CONVERSIONS(StoreProductContent)

}  // namespace Game
