/*
 * Follows two exchange screens and shows what they offer, what the player holds and how the
 * previews change. One template serves both, since it needs only the same few accessors from
 * either screen type. Each frame the watch looks its screen up by type; the first frame that takes
 * input shows the offer and subscribes to preview updates, and the screen's going ends that
 * subscription.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/exchange_screens.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// "Crystal for Ruby at 3, ..." of the shown rows; "nothing" without one.
template <class TScreen>
std::string OfferedRows(const TScreen& screen) {
    std::string rows;
    for (const auto& row : screen.ExchangeElements()) {
        if (row && row->SceneObject()->ActiveInHierarchy()) {
            // A row that gives Crystal for Ruby at a price of 3 reads "Crystal for 3 Ruby".
            rows += (rows.empty() ? "" : ", ") + Runtime::EnumName(row->TypeTo()) + " for "
                    + std::to_string(row->Price()) + " " + Runtime::EnumName(row->TypeFrom());
        }
    }
    return rows.empty() ? "nothing" : rows;
}

// "Crystal 4, Ruby 1, ..." of the shown previews.
template <class TScreen>
std::string Previews(const TScreen& screen) {
    std::string previews;
    for (const auto& preview : screen.PreviewElements()) {
        if (preview && preview->SceneObject()->ActiveInHierarchy()) {
            previews += (previews.empty() ? "" : ", ") + Runtime::EnumName(preview->Type()) + " "
                        + preview->Text();
        }
    }
    return previews.empty() ? "nothing" : previews;
}

// An exchange screen once it takes input: its rows and previews, then each change of the previews.
template <class TScreen>
class ExchangeWatch {
public:
    ExchangeWatch(const FrontEnd& frontEnd, std::string name)
        : _frontEnd(frontEnd)
        , _name(std::move(name)) {}

    void Look() {
        const Engine::Ref<TScreen> screen = Loomwork::UI::UIScreenLayout::FindScreen<TScreen>();
        // The open flag is cleared only when the screen is gone, so a screen that stops taking
        // input for a while and then takes it again does not repeat its offer.
        if (screen && !_open && screen->Interactable()) {
            _open = true;
            _frontEnd.Show("Exchange", _name + " offers " + OfferedRows(*screen)
                                           + "; the player holds " + Previews(*screen) + ".");
            // The handler uses this watch, so the subscription is a member and ends with it at the
            // latest. The screen reference is tested on each update before the previews are read.
            _previews =
                screen->PreviewsUpdated.Subscribe([this, shown = Engine::Ref<TScreen>(screen)] {
                    if (shown) {
                        _frontEnd.Show("Exchange", _name + " shows " + Previews(*shown) + ".");
                    }
                });
        } else if (!screen && _open) {
            _open = false;
            _previews.Reset();
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::string _name;
    bool _open = false;
    Runtime::ScopedSubscription _previews;
};

}  // namespace

void WatchExchanges(FrontEnd& frontEnd) {
    auto gems = std::make_shared<ExchangeWatch<ExchangeScreen>>(frontEnd, "the gem exchange");
    auto shells =
        std::make_shared<ExchangeWatch<ExchangeShellScreen>>(frontEnd, "the shell change");
    frontEnd.EachFrame([gems, shells] {
        gems->Look();
        shells->Look();
    });
}

}  // namespace Game
