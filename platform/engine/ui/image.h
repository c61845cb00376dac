#pragma once

// A UI picture: a sprite drawn in the element's rectangle, optionally filled only in part.

#include <cstdint>
#include <tuple>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Image : public MaskableGraphic {
public:
    // How the sprite fills the rectangle. The stand-in's own mesh is the simple quad; images
    // that build their own read the type.
    enum class Type : std::uint8_t {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
        Filled = 3,
    };

    Type ImageType() const { return _type; }

    void SetImageType(Type type) {
        if (_type != type) {
            _type = type;
            SetVerticesDirty();
        }
    }

    const Ref<Engine::Sprite>& Sprite() const { return _sprite; }

    void SetSprite(Ref<Engine::Sprite> sprite) {
        if (_sprite != sprite) {
            _sprite = std::move(sprite);
            SetAllDirty();
        }
    }

    // How much of the picture is drawn, 0 to 1; values outside are clamped.
    float FillAmount() const { return _fillAmount; }

    void SetFillAmount(float amount) {
        const float clamped = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
        if (_fillAmount != clamped) {
            _fillAmount = clamped;
            SetVerticesDirty();
        }
    }

    // Keeps the sprite's width-to-height ratio inside the rectangle.
    bool PreserveAspect() const { return _preserveAspect; }

    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    template <class Self = Image>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<MaskableGraphic, Self>(),
            std::tuple{Runtime::Property("sprite", &Self::Sprite, &Self::SetSprite),
                       Runtime::Property("type", &Self::ImageType, &Self::SetImageType),
                       Runtime::Property("fillAmount", &Self::FillAmount, &Self::SetFillAmount),
                       Runtime::Property("preserveAspect", &Self::PreserveAspect,
                                         &Self::SetPreserveAspect)});
    }

private:
    Ref<Engine::Sprite> _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

RUNTIME_TYPE_NAME(Image, "Engine.UI.Image")
// Looked up by many units: its key is made once, in image.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(Image);
RUNTIME_TYPE_NAME(Image::Type, "Engine.UI.Image.Type")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Image::Type);

// The conversions of Image's fields compile once, in image.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Image);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Image);

}  // namespace Engine::UI
