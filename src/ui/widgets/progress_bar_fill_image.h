#pragma once

// The fill of the modern progress bar: an image that crops its sprite at the fill end instead of
// squeezing it, keeps a sliced sprite's caps intact (the centre is squeezed), and can map the
// fill into a sub-range of the bar for sprites with decorative ends (a partial fill f draws to
// start + f * (1 - start - end); empty and full stay so). The sprite's border sizes, in its
// pixels, are used as layout units as they are. Without a sprite, or at fill 0, nothing is drawn.
// Its colour is its own, replacing the graphic's.

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/texture.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/vertex_helper.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class ProgressBarFillImage : public Engine::UI::Image {
public:
    // The setters do nothing for an approximately equal value; otherwise they store it (the fill
    // clamped to 0..1, the offsets to 0..0.5) and rebuild the mesh.
    float Fill() const { return _fill; }

    void SetFill(float value);

    float StartProgressOffset() const { return _startProgressOffset; }

    void SetStartProgressOffset(float value);

    float EndProgressOffset() const { return _endProgressOffset; }

    void SetEndProgressOffset(float value);

    // Nothing for a colour within a squared distance of 1e-10.
    const Engine::Color& Color() const override { return _color; }

    void SetColor(const Engine::Color& color) override;

    // The sprite's texture when there is a sprite.
    Engine::Ref<Engine::Texture2D> MainTexture() const override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;

private:
    float _fill = 0.5f;
    Engine::Color _color = Engine::Color::White();
    float _startProgressOffset = 0;
    float _endProgressOffset = 0;
};

RUNTIME_TYPE_NAME(ProgressBarFillImage, "Loomwork.UI.ProgressBarFillImage")

}  // namespace Loomwork::UI
