/*
 * Describes the sphere rebirth screens as text and shows a description on the front end when it
 * differs from the last one. WatchSphereRebirth registers a per-frame call into one shared watch,
 * which looks at the draw screen, the odds board and the result screen in turn. Each look builds
 * one string for its whole screen and leaves it empty while there is nothing to tell. The string
 * is remembered even when empty, so a screen that closes and reopens unchanged is told again.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/raid_hub/sphere_reborn_result_screen.h"
#include "hero_screens/raid_hub/sphere_reborn_screen.h"
#include "hero_screens/raid_hub/spheres_merge_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kRebirthTopic = "Sphere rebirth";

// A label as the player reads it: the markup's tags left out.
std::string ReadText(const std::string& marked) {
    // Drops everything from '<' up to the next '>', so "<b>Rare</b> 3" becomes "Rare 3". An
    // unclosed '<' swallows the rest of the label, and a '>' on its own is dropped too.
    std::string text;
    bool inTag = false;
    for (const char c : marked) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            text += c;
        }
    }
    return text;
}

// "x1 for Money 50": a draw button's count and price, or "x1 locked" when it takes no press.
std::string ButtonText(const Engine::Ref<SphereRebornButton>& button) {
    if (!button) {
        return "none";
    }
    std::string text = "x" + std::to_string(button->DrawCount());
    // A missing inner button and one that cannot be pressed read the same, and both leave the
    // price out.
    if (!button->Button() || !button->Button()->Interactable()) {
        return text + " locked";
    }
    std::string price;
    // The first entry opens with " for " and later ones with " and ", as in "x10 for A 50 and B
    // 2". With no entries, the count stands alone.
    for (const ResourceSet& entry : button->Price()) {
        price += (price.empty() ? " for " : " and ") + std::string(Runtime::EnumName(entry.Type()))
                 + " " + std::to_string(entry.Count());
    }
    return text + price;
}

// The rebirth screen's buttons, counters, draw and shown sphere, its odds board, and the result
// screen's cells, whenever one of them changes.
class SphereRebirthWatch {
public:
    explicit SphereRebirthWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        LookAtScreen();
        LookAtOdds();
        LookAtResult();
    }

private:
    void LookAtScreen() {
        const Engine::Ref<SphereRebornScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<SphereRebornScreen>();
        std::string state;
        if (screen && screen->IsActive()) {
            state =
                ButtonText(screen->SingleButton()) + ", " + ButtonText(screen->MultipleButton());
            // Loops over pointers to the screen's own refs, so the accessors have to return
            // references. A counter that is not there is skipped.
            for (const auto* counter : {&screen->RareCounter(), &screen->EpicCounter()}) {
                if (*counter) {
                    state += "; " + ReadText((*counter)->Text());
                }
            }
            // While the ring spins, the shown sphere is left out even if there is one. A negative
            // shift means that no sphere shows.
            if (screen->IsDrawing()) {
                state += "; the ring spins";
            } else if (screen->ShownShift() >= 0) {
                state += "; sphere " + std::to_string(screen->ShownShift()) + " shows";
            }
        }
        if (!state.empty() && state != _screenState) {
            _frontEnd.Show(kRebirthTopic, state + ".");
        }
        _screenState = state;
    }

    // "OrbUncommon 85%, OrbRare 12%, ...": each odds line under its sphere's name.
    void LookAtOdds() {
        const Engine::Ref<AscensionOrbOddsScreen> odds =
            Loomwork::UI::UIScreenLayout::FindScreen<AscensionOrbOddsScreen>();
        std::string state;
        if (odds && odds->IsActive()) {
            for (const auto& text : odds->Texts()) {
                if (text) {
                    // An odds line without text still gets its name, with "-" in place of the
                    // figure.
                    state += (state.empty() ? "" : ", ") + text->SceneObject()->Name() + " "
                             + (text->Text().empty() ? std::string("-") : text->Text());
                }
            }
            // Wrapping the list makes the state of an open board non-empty even when it has no
            // odds, which tells it apart from a closed one.
            state = "the odds board: " + (state.empty() ? std::string("no odds") : state) + ".";
        }
        if (!state.empty() && state != _oddsState) {
            _frontEnd.Show(kRebirthTopic, state);
        }
        _oddsState = state;
    }

    void LookAtResult() {
        const Engine::Ref<SphereRebornResultScreen> result =
            Loomwork::UI::UIScreenLayout::FindScreen<SphereRebornResultScreen>();
        std::string state;
        // Waits until the screen can be closed, so cells that change before then are not told one
        // by one.
        if (result && result->IsActive() && result->CanClose()) {
            for (const auto& cell : result->Cells()) {
                // A missing cell and one of type None both read "empty" but keep their place in
                // the list.
                const bool empty = !cell || cell->Type() == ResourceType::None;
                state +=
                    (state.empty() ? "" : ", ")
                    + (empty ? std::string("empty") : std::string(Runtime::EnumName(cell->Type())));
            }
            state =
                "the cells " + (state.empty() ? std::string("none") : state) + "; a tap closes it.";
        }
        if (!state.empty() && state != _resultState) {
            _frontEnd.Show(kRebirthTopic, state);
        }
        _resultState = state;
    }

    const FrontEnd& _frontEnd;
    std::string _screenState;
    std::string _oddsState;
    std::string _resultState;
};

}  // namespace

void WatchSphereRebirth(FrontEnd& frontEnd) {
    // The callback shares ownership, so the remembered strings last from frame to frame. The front
    // end is held by reference and must outlive the watch.
    auto watch = std::make_shared<SphereRebirthWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
