#pragma once

// What every offer trader shares (the bundle trader, the resource offer trader, the VIP traders):
// - SpecialOfferTraderCallbackHandler: the trader as its button and its queued action talk to
//   it: the queued form asks for the offer, the other opens it now and calls back once it closed.
// - OfferTraderRef: a trader held weakly, as the buttons and the island action that opens its
//   offer in turn (special_offer_trader_offer_action.h) hold it.
// - The traders' floating buttons (pooled world control buttons of a typed factory, one template
//   per look): a tap asks the trader for its offer with the source and initiator the button was
//   made with. SpecialOfferButton sells a store bundle in the bundle's colour and hangs the
//   settings' trader height above its anchor; ShopOfferButton opens a shop (gems, VIP, starter
//   pack, miner VIP); ResourceSpecialOfferButton sells a paid resource offer in its colour.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "buildings/world_control_button.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "settings/iap_store_color_type.h"
#include "settings/resource_special_offer_color.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace Game {

enum class ActionInitiator;  // save/game_save_services.h
struct IAPResourceOfferSettings;
class ResourceSpecialOfferIcon;
class UI3DScene;
class UI3DSceneOutline;

// "User", "Game" or "Undefined", as the store's screens take it.
std::string ActionInitiatorName(Game::ActionInitiator initiator);

class SpecialOfferTraderCallbackHandler {
public:
    virtual ~SpecialOfferTraderCallbackHandler() = default;

    // Queues the offer on the island's action queue.
    virtual void ShowSpecialOffer(const std::string& actionSource,
                                  Game::ActionInitiator actionInitiator) = 0;

    // Opens the offer now; `callback` runs once it has closed, at once when there is nothing to
    // show.
    virtual void ShowSpecialOffer(const std::string& actionSource,
                                  Game::ActionInitiator actionInitiator,
                                  std::function<void()> callback) = 0;
};

// A trader held weakly: it reads as gone once the trader's component was destroyed.
class OfferTraderRef {
public:
    OfferTraderRef() = default;

    template <class TTrader>
    explicit OfferTraderRef(const Engine::Ref<TTrader>& trader)
        : _trader(std::static_pointer_cast<Engine::Component>(trader.Shared())) {}

    // The live trader, or null.
    SpecialOfferTraderCallbackHandler* Get() const;

private:
    std::weak_ptr<Engine::Component> _trader;
};

enum class ShopOfferButtonType : std::int32_t {
    Gems = 0,
    VIP = 1,
    StarterPack = 2,
    MinerVIP = 3,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(ShopOfferButtonType);
RUNTIME_TYPE_NAME(ShopOfferButtonType, "Game.ShopOfferButtonType");

// A world control button of one look (TType: one template each) whose tap asks its trader for
// the offer (the queued form).
template <class TType>
class OfferButton : public TypedWorldControlButton<TType> {
public:
    // Keeps the trader, source and initiator, then follows `anchor` and shows.
    void Initialize(OfferTraderRef handler, std::string actionSource,
                    Game::ActionInitiator actionInitiator, Engine::Ref<Engine::SceneObject> anchor);

    const std::string& ActionSource() const { return _actionSource; }

    Game::ActionInitiator ActionInitiator() const { return _actionInitiator; }

protected:
    void OnClicked() override;

private:
    OfferTraderRef _handler;
    std::string _actionSource;
    // Undefined until Initialize.
    Game::ActionInitiator _actionInitiator{};
};

extern template class OfferButton<IAPStoreColorType>;
extern template class OfferButton<ShopOfferButtonType>;
extern template class OfferButton<ResourceSpecialOfferColor>;

class SpecialOfferButton final : public OfferButton<IAPStoreColorType> {
public:
    // A shown button of the colour's template from the scene's factory; none without a factory
    // or a template of the colour. It hangs the settings' TraderYOffset above `anchor`.
    static Engine::Ref<SpecialOfferButton> Create(IAPStoreColorType type, OfferTraderRef handler,
                                                  const std::string& actionSource,
                                                  Game::ActionInitiator actionInitiator,
                                                  Engine::Ref<Engine::SceneObject> anchor);

    IAPStoreColorType ColorType() const { return Type(); }

    template <class Self = SpecialOfferButton>
    static constexpr auto Fields() {
        return TypedWorldControlButton<IAPStoreColorType>::Fields<Self>();
    }

protected:
    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

private:
    Engine::Vector3 _traderYOffset;
};

class SpecialOfferButtonFactory final
    : public TypedFactory<SpecialOfferButtonFactory, SpecialOfferButton, IAPStoreColorType> {};

class ShopOfferButton final : public OfferButton<ShopOfferButtonType> {
public:
    // A shown button of the type's template from the scene's factory; none without a factory or
    // a template of the type.
    static Engine::Ref<ShopOfferButton> Create(ShopOfferButtonType type, OfferTraderRef handler,
                                               const std::string& actionSource,
                                               Game::ActionInitiator actionInitiator,
                                               Engine::Ref<Engine::SceneObject> anchor);

    ShopOfferButtonType ButtonType() const { return Type(); }

    template <class Self = ShopOfferButton>
    static constexpr auto Fields() {
        return TypedWorldControlButton<ShopOfferButtonType>::Fields<Self>();
    }
};

class ShopOfferButtonFactory final
    : public TypedFactory<ShopOfferButtonFactory, ShopOfferButton, ShopOfferButtonType> {};

class ResourceSpecialOfferButton final : public OfferButton<ResourceSpecialOfferColor> {
public:
    // A shown button of the offer `offerId` in the colour's template from the scene's factory;
    // none without a factory or a template of the colour. Its picture is the flat icon of the
    // first reward's resource (of resource 0 for an offer without rewards) when the settings have
    // one, else the offer's small 3D icon, which the button waits for: it pops in once its 3D
    // scene has rendered. It hangs the settings' TraderYOffset above `anchor`.
    static Engine::Ref<ResourceSpecialOfferButton>
    Create(ResourceSpecialOfferColor color, OfferTraderRef handler, const std::string& offerId,
           const IAPResourceOfferSettings* offerSettings, const std::string& actionSource,
           Game::ActionInitiator actionInitiator, Engine::Ref<Engine::SceneObject> anchor);

    ResourceSpecialOfferColor Color() const { return Type(); }

    const std::string& OfferId() const { return _offerId; }

    // The 3D icon while shown, or none.
    const Engine::Ref<ResourceSpecialOfferIcon>& Icon3D() const { return _icon3D; }

    void SetPictureParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<UI3DScene> scene,
                         Engine::Ref<UI3DSceneOutline> outline) {
        _icon = std::move(icon);
        _ui3DScene = std::move(scene);
        _outline = std::move(outline);
    }

    template <class Self = ResourceSpecialOfferButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(TypedWorldControlButton<ResourceSpecialOfferColor>::Fields<Self>(),
                              std::tuple{Field("_icon", &Self::_icon),
                                         Field("_ui3DScene", &Self::_ui3DScene),
                                         Field("_outline", &Self::_outline)});
    }

protected:
    void OnDisable() override;
    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

private:
    void ShowPicture(const IAPResourceOfferSettings* offerSettings);
    Engine::Routine ShowWhenRendered();

    std::string _offerId;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<UI3DScene> _ui3DScene;
    Engine::Ref<UI3DSceneOutline> _outline;
    Engine::Ref<ResourceSpecialOfferIcon> _icon3D;
    Engine::Vector3 _traderYOffset;
    Engine::RoutineHandle _showing;
};

class ResourceSpecialOfferButtonFactory final
    : public TypedFactory<ResourceSpecialOfferButtonFactory, ResourceSpecialOfferButton,
                          ResourceSpecialOfferColor> {};

RUNTIME_TYPE_NAME(SpecialOfferButton, "Game.SpecialOfferButton");
RUNTIME_TYPE_NAME(SpecialOfferButtonFactory, "Game.SpecialOfferButtonFactory");
RUNTIME_TYPE_NAME(ShopOfferButton, "Game.ShopOfferButton");
RUNTIME_TYPE_NAME(ShopOfferButtonFactory, "Game.ShopOfferButtonFactory");
RUNTIME_TYPE_NAME(ResourceSpecialOfferButton, "Game.ResourceSpecialOfferButton");
RUNTIME_TYPE_NAME(ResourceSpecialOfferButtonFactory, "Game.ResourceSpecialOfferButtonFactory");

// The conversions of these components' fields compile once, in offer_buttons.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialOfferButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialOfferButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShopOfferButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShopOfferButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSpecialOfferButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSpecialOfferButtonFactory);

}  // namespace Game
