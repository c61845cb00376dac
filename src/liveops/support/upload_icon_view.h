#pragma once

// An animated upload indicator for the support service: Show pops the view in (the root, then
// the icon), after which the icon pulses and the overlay's radial fill sweeps back and forth for
// as long as it shows; Hide shrinks the view from wherever it is and deactivates it. Every tween
// runs on real time with the view as its id.

#include <tuple>

#include "liveops/support/support_service.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class UploadIconView final : public Engine::Behaviour, public IUploadIconView {
public:
    void Show() override;
    void Hide() override;

    // The direction of the overlay's sweep now (counter-clockwise while it empties).
    bool OverlayClockwise() const { return _overlayClockwise; }

    // Scene configuration.
    void Configure(Engine::Ref<Engine::UI::RectTransform> root, Engine::Ref<Engine::UI::Image> icon,
                   Engine::Ref<Engine::UI::Image> overlay);

    template <class Self = UploadIconView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root), Field("_icon", &Self::_icon),
                          Field("_iconOverlay", &Self::_iconOverlay)};
    }

protected:
    void Awake() override { Init(); }

    void OnDestroy() override;

private:
    // Once: zero scale, a full overlay, inactive.
    void Init();
    void Pulse();

    Engine::Ref<Engine::UI::RectTransform> _root;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _iconOverlay;
    bool _inited = false;
    bool _overlayClockwise = true;
};

RUNTIME_TYPE_NAME(UploadIconView, "Loomwork.UploadIconView")

}  // namespace Loomwork
