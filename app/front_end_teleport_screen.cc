// The teleport pads' selection screen as the player sees it: the island's map with the pads it
// offers (the one the hero stands on marked) and its caption as it opens, and the hint over it
// as it comes and goes; the frames and shade tinted with the panel's colours, and the panel's
// quest marks.
#include <cstdio>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "meta_screens/fast_travel/map_quest_indicator.h"
#include "meta_screens/fast_travel/teleport_screen.h"
#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/color.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

// Lives across frames: the screen whose opening was last told and the hint state last told. A
// different screen object counts as an opening; the same object turning Active again does not.
struct TeleportScreenWatch {
    Engine::Ref<TeleportScreen> screen;
    bool hint = false;
};

// Channels come in the order red, green, blue, alpha, rounded to two decimals: 1, 0.5, 0, 1 reads
// "(1.00, 0.50, 0.00, 1.00)". That takes 24 characters, and snprintf cuts off whatever would run
// past the buffer.
std::string ColorText(const Engine::Color& color) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(color.r),
                  static_cast<double>(color.g), static_cast<double>(color.b),
                  static_cast<double>(color.a));
    return text;
}

// Ends with its own full stop, unlike the two public texts below, whose caller adds it. With pads
// A and B and the hero at A, the list reads "A (here), B".
std::string OpenedTeleportText(const TeleportScreen& screen) {
    const Engine::Ref<TeleportScreenMap> map = screen.ShownMap();
    if (!map) {
        return "no map of the island.";
    }
    std::string pads;
    for (const Engine::Ref<TeleportScreenButton>& button : map->TeleportButtons()) {
        // Missing buttons and those switched off are left out; with none left the text says "no
        // pad".
        if (button && button->SceneObject()->ActiveSelf()) {
            pads += (pads.empty() ? "" : ", ") + button->TeleportId()
                    + (button->IsCurrent() ? " (here)" : "");
        }
    }
    const bool spawn =
        map->SpawnPointButton() && map->SpawnPointButton()->SceneObject()->ActiveSelf();
    const std::string caption = screen.Caption() ? screen.Caption()->Text() : std::string();
    return "the map of " + map->Level() + " offers " + (pads.empty() ? "no pad" : pads)
           + (spawn ? " and the spawn point" : "") + "; caption \"" + caption + "\".";
}

}  // namespace

// Null frames are skipped; a null shade, or a list with no frame left, reads "none".
std::string ShadeColorsText(const std::vector<Engine::Ref<Engine::UI::Graphic>>& sideFrames,
                            const Engine::UI::Graphic* shade) {
    std::string frames;
    for (const Engine::Ref<Engine::UI::Graphic>& frame : sideFrames) {
        if (frame) {
            frames += (frames.empty() ? "" : ", ") + ColorText(frame->Color());
        }
    }
    return "the side frames " + (frames.empty() ? std::string("none") : frames) + "; the shade "
           + (shade ? ColorText(shade->Color()) : std::string("none"));
}

std::string QuestMarksText(const TeleportScreenMap& map) {
    std::string marks;
    // A mark in the None state is still listed, as hidden, so the text is empty only when the
    // search finds no mark at all.
    for (const Engine::Ref<MapQuestIndicator>& mark :
         map.SceneObject()->GetComponentsInChildren<MapQuestIndicator>(true)) {
        const std::string state = mark->Shown() == QuestMissionIconState::None
                                      ? std::string("is hidden")
                                      : "shows " + std::string(Runtime::EnumName(mark->Shown()));
        marks += (marks.empty() ? "" : ", ") + ("the quest mark at " + mark->SceneObject()->Name())
                 + " " + state;
    }
    return marks;
}

void WatchTeleportScreen(FrontEnd& frontEnd) {
    // The capture builds the watch once and the callback keeps it from frame to frame. frontEnd is
    // held by reference and must outlive the callback.
    frontEnd.EachFrame([&frontEnd, watch = std::make_shared<TeleportScreenWatch>()] {
        const Engine::Ref<TeleportScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<TeleportScreen>();
        if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
            // A screen that exists but is not Active keeps the hint state. Once it is gone the
            // state is reset without a line, so the next screen's hint is told afresh.
            if (!screen) {
                watch->hint = false;
            }
            return;
        }
        if (screen != watch->screen) {
            watch->screen = screen;
            frontEnd.Show("Teleport screen", OpenedTeleportText(*screen));
            frontEnd.Show("Teleport screen", ShadeColorsText(screen->SidesFrameBorders(),
                                                             screen->ShadeBackground().Get())
                                                 + ".");
            if (const auto map = screen->ShownMap()) {
                if (const std::string marks = QuestMarksText(*map); !marks.empty()) {
                    frontEnd.Show("Teleport screen", marks + ".");
                }
            }
        }
        // Runs after the opening lines, so a hint already up in that frame is told after them. A
        // missing hint counts as not shown.
        const bool hint = screen->Hint() && screen->Hint()->IsShown();
        if (hint != watch->hint) {
            watch->hint = hint;
            frontEnd.Show("Teleport screen", hint ? "the hint shows." : "the hint goes.");
        }
    });
}

}  // namespace Game
