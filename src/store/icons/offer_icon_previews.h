#pragma once

// Two small design-time helpers of the offer icons:
// - ResourceOfferScreenButtonIconTest previews an offer's icon on a card template: UpdateIcon puts
//   the icon of its offer id below its 3D scene's holder in place of the one shown before.
// - IcelandButton is a colour swatch: its button raises IcelandColor with itself, and the listener
//   reads the swatch's colour from its image.

#include <string>
#include <tuple>

#include "hud/ui_3d_scene.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ResourceOfferScreenButtonIconTest final : public Engine::Behaviour {
public:
    void UpdateIcon();

    void SetParts(Engine::Ref<UI3DScene> scene, std::string offerId) {
        _ui3DScene = std::move(scene);
        _offerId = std::move(offerId);
    }

    template <class Self = ResourceOfferScreenButtonIconTest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_ui3DScene", &Self::_ui3DScene),
                          Field("_offerId", &Self::_offerId)};
    }

private:
    Engine::Ref<UI3DScene> _ui3DScene;
    std::string _offerId;
};

class IcelandButton final : public Engine::Behaviour {
public:
    Runtime::Event<IcelandButton&> IcelandColor;

    const Engine::Ref<Engine::UI::Image>& ColorImage() const { return _colorImage; }

    // Raises IcelandColor.
    void SetIcelandColor() { IcelandColor.Raise(*this); }

    void SetParts(Engine::Ref<Engine::UI::Image> colorImage,
                  Engine::Ref<Engine::UI::Button> button) {
        _colorImage = std::move(colorImage);
        _button = std::move(button);
    }

    template <class Self = IcelandButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_colorImage", &Self::_colorImage),
                          Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _colorImage;
    Engine::Ref<Engine::UI::Button> _button;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(ResourceOfferScreenButtonIconTest, "Game.ResourceOfferScreenButtonIconTest");
RUNTIME_TYPE_NAME(IcelandButton, "Game.IcelandButton");

// The conversions of these components' fields compile once, in offer_icon_previews.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceOfferScreenButtonIconTest);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IcelandButton);

}  // namespace Game
