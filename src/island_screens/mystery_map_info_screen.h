#pragma once

// The mystery map's notice: a picture of the map with the parts collected so far (every piece
// once the map is complete). Opened after new parts arrive it animates the newest piece into
// place with a highlight, a burst, the camera's and the picture's shake, and, when that piece
// completed the map, opens the map's loot through the opener's callback; the ok button shows
// only once the merge is over. Closing stops the merge: no loot opens afterwards.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Game {

struct MysteryMapInfoScreenInput {
    // Animate the newest piece into the map.
    bool AnimateMerge = false;
    // Show every piece (the map is complete) instead of the parts owned.
    bool MapCompleted = false;
    // Opens the completed map's loot at the end of the merge; none shows nothing.
    std::function<void()> ShowMapLoot;
};

class MysteryMapInfoScreen final
    : public Loomwork::UI::UIScreen<MysteryMapInfoScreen, MysteryMapInfoScreenInput> {
public:
    using Input = MysteryMapInfoScreenInput;

    // The picture's shake after the merge: `_count` moves over `_time` seconds, each to a random
    // direction at `_amplitude` × `_power` × `_curve`(move / count), the last back to rest.
    class Shake {
    public:
        float _power = 1;
        float _amplitude = 1;
        float _time = 0.3f;
        int _count = 3;
        Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0, 1, 1, 1);
        Engine::Ref<Engine::SceneObject> _shakeAnchor;

        template <class Self = Shake>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_power", &Self::_power), Field("_amplitude", &Self::_amplitude),
                Field("_time", &Self::_time),   Field("_count", &Self::_count),
                Field("_curve", &Self::_curve), Field("_shakeAnchor", &Self::_shakeAnchor)};
        }
    };

    void Close() { Close({}); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    // The touch blocker's switch.
    void EnableInteraction(bool enabled);

    // The pieces shown, in the map's order.
    int PiecesCount() const { return _piecesCount; }

    const std::vector<Engine::Ref<Engine::UI::Image>>& MapPieces() const { return _mapPieces; }

    // The ok button is up (its canvas group fully shown).
    [[nodiscard]] bool IsOkButtonShown() const;

    template <class Self = MysteryMapInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shake", &Self::_shake),
                          Field("highlightCurve", &Self::_highlightCurve),
                          Field("_mapPieces", &Self::_mapPieces),
                          Field("_mapPiecesShade", &Self::_mapPiecesShade),
                          Field("_rootContent", &Self::_rootContent),
                          Field("_fx", &Self::_fx),
                          Field("_shade", &Self::_shade),
                          Field("_icon", &Self::_icon),
                          Field("_caption", &Self::_caption),
                          Field("_info1", &Self::_info1),
                          Field("_mapCanvas", &Self::_mapCanvas),
                          Field("_okButtonCanvas", &Self::_okButtonCanvas),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_okButton", &Self::_okButton)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void SetHighlight(float value);
    Engine::Routine Merge();
    Engine::Routine ShakePicture();

    Shake _shake;
    Engine::AnimationCurve _highlightCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<Engine::Ref<Engine::UI::Image>> _mapPieces;
    std::vector<Engine::Ref<Engine::UI::Image>> _mapPiecesShade;
    Engine::Ref<Engine::UI::CanvasGroup> _rootContent;
    Engine::Ref<Engine::ParticleSystem> _fx;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _icon;
    Engine::Ref<Engine::UI::CanvasGroup> _caption;
    Engine::Ref<Engine::UI::CanvasGroup> _info1;
    Engine::Ref<Engine::UI::CanvasGroup> _mapCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _okButtonCanvas;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _okButton;

    Input _input;
    int _piecesCount = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MysteryMapInfoScreen::Shake, "Game.MysteryMapInfoScreen.Shake");
RUNTIME_TYPE_NAME(MysteryMapInfoScreen, "Game.MysteryMapInfoScreen");

// The conversions of the screen's fields compile once, in mystery_map_info_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MysteryMapInfoScreen);

}  // namespace Game
