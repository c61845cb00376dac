#pragma once

// The picture area of a themed store's card. It takes the layout of the card's size below it and
// the rectangle of the product's outfit count in it (a full outfit or a chest, one piece, or the
// shared one), keeps its camera to the card's render layer, and shows the character of the
// product dressed in its outfit, backpack and equipment, or the 2D icon of the first reward: a
// chest's icon larger, a resource's with its amount ("x{0}"). Once a chest product's main item
// is won its view takes the purchased look and the check mark shows.
//
//     content->Initialize(product, rewardProducts, card->ProductLayer());

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/store_descriptor.h"

namespace Engine {
class Material;
}

namespace Game {

class GameEventStoreProductCharacter;
class IProduct;
class UI3DSceneBase;

// What a card's picture shows, as the player sees it.
struct StoreProductContentShown {
    enum class Kind {
        None,
        Character,
        Icon
    };

    Kind kind = Kind::None;
    // The character's type with what it wears ("Hero wearing basket"), or the icon's reward
    // ("Gold:5").
    std::string subject;
    // The resource's "x{0}" label, empty where none shows.
    std::string counter;
};

class StoreProductContent final : public Engine::Behaviour {
public:
    // The chest product's icon scale.
    static constexpr float kChestIconScale = 2.5f;
    // Where the character steps to so that its backpack faces the viewer.
    static constexpr Engine::Vector3 kBackPackCharacterPosition{-100, -14, 145};

    void Initialize(const StoreProduct& product,
                    const std::vector<std::shared_ptr<IProduct>>& rewardProducts, int productLayer);

    // The purchased look: applied once per change, on the 3D view's own material copy.
    void SetMainProductPurchased(bool value, const Engine::Color& color);

    // Renders the 3D view once more while it shows.
    void UpdateContentIfNeeded();

    const StoreProductContentShown& Shown() const { return _shown; }

    template <class Self = StoreProductContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_content3DSceneObject", &Self::_content3DSceneObject),
            Field("_characters", &Self::_characters),
            Field("_content2DSceneObject", &Self::_content2DSceneObject),
            Field("_resourceCounter", &Self::_resourceCounter),
            Field("_mainProductPurchasedCheckMark", &Self::_mainProductPurchasedCheckMark)};
    }

protected:
    void OnDestroy() override;

private:
    bool Initialize3DContent(const StoreProduct& product, const Engine::UI::RectTransform& target,
                             int productLayer);
    void Initialize2DContent(bool isChestBehavior,
                             const std::vector<std::shared_ptr<IProduct>>& rewardProducts,
                             const Engine::UI::RectTransform& target);
    [[nodiscard]] UI3DSceneBase* View() const;

    Engine::Ref<Engine::SceneObject> _content3DSceneObject;
    std::vector<Engine::Ref<GameEventStoreProductCharacter>> _characters;
    Engine::Ref<Engine::SceneObject> _content2DSceneObject;
    Engine::Ref<Engine::UI::UIText> _resourceCounter;
    Engine::Ref<Engine::UI::Image> _mainProductPurchasedCheckMark;

    bool _mainProductPurchased = false;
    Engine::Ref<Engine::SceneObject> _character;
    Engine::Ref<Engine::Material> _purchasedMaterial;
    StoreProductContentShown _shown;
};

RUNTIME_TYPE_NAME(StoreProductContent, "Game.StoreProductContent");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreProductContent);

}  // namespace Game
