#pragma once

// The receiver's blueprint views:
// - BlueprintLockIndicator: the icon on a receiver's lower canvas while its product still needs
//   its blueprint; its picture and background come from the settings' row of the icon type.
// - BlueprintResourceView: the blueprint that flies from the hero to the receiver when it is
//   handed in.

#include <string>
#include <tuple>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_view.h"
#include "settings/resource_view_settings.h"

namespace Game {

class BlueprintLockIndicator final : public FactoryProduct {
public:
    // One from its factory under `parent`, initialised; none without a factory.
    static Engine::Ref<BlueprintLockIndicator> Create(Engine::Transform* parent, IconType iconType);

    // The settings' row of the icon type (else the Blueprint row): the icon shows its sprite,
    // the background takes its colour, the outline keeps its colour with the background's alpha.
    void Initialize(IconType iconType);

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::Graphic> background,
                  Engine::Ref<Engine::UI::Graphic> outline) {
        _icon = std::move(icon);
        _background = std::move(background);
        _outline = std::move(outline);
    }

    template <class Self = BlueprintLockIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_background", &Self::_background),
                          Field("_outline", &Self::_outline)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Graphic> _background;
    Engine::Ref<Engine::UI::Graphic> _outline;
};

RUNTIME_TYPE_NAME(BlueprintLockIndicator, "Game.BlueprintLockIndicator")

class BlueprintLockIndicatorFactory final
    : public Factory<BlueprintLockIndicatorFactory, BlueprintLockIndicator> {};

RUNTIME_TYPE_NAME(BlueprintLockIndicatorFactory, "Game.BlueprintLockIndicatorFactory")

class BlueprintResourceView final : public BaseResourceView<std::string> {
public:
    static constexpr const char* DefaultTemplate = "Default";
    static constexpr const char* QuestTemplate = "Quest";

    // The view of template "Quest" for quest blueprints, else of the product's own template when
    // the factory has one, else "Default", flying from `sender` to `receiver`; none when the
    // factory makes none.
    static Engine::Ref<BlueprintResourceView> Create(const std::string& id, IResourceHolder& sender,
                                                     IResourceHolder& receiver, IconType iconType);

    template <class Self = BlueprintResourceView>
    static constexpr auto Fields() {
        return TypedFactoryProduct<std::string>::Fields<Self>();
    }
};

RUNTIME_TYPE_NAME(BlueprintResourceView, "Game.BlueprintResourceView")

class BlueprintResourceViewFactory final
    : public TypedFactory<BlueprintResourceViewFactory, BlueprintResourceView, std::string> {};

RUNTIME_TYPE_NAME(BlueprintResourceViewFactory, "Game.BlueprintResourceViewFactory")

// The conversions of these components' fields compile once, in blueprint_views.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BlueprintLockIndicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BlueprintResourceView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BlueprintResourceViewFactory);

}  // namespace Game
