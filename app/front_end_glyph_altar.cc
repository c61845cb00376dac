/*
 * Follows the glyph altar and the glyph info screen and prints what they show. One per-frame
 * callback drives two independent watches, each of which looks its screen up anew and keeps only a
 * small memory of what it has printed. The altar watch builds one sentence from the screen's
 * values and prints it when it differs from the last; the info watch prints once per opening,
 * after the resource types have loaded. When the altar goes, the stored glyph counts are read from
 * the current save.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hero_screens/raid_hub/glyph_selection_screen.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kGlyphAltarTopic = "Glyph altar";

// "GlyphCommon 1, GlyphSpecial 0": the storage's glyphs.
std::string StoredGlyphs(const std::string& storage) {
    // Without a save area both counts are printed as 0, so the text has the same two entries in
    // either case.
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    std::string glyphs;
    for (const ResourceType type : {ResourceType::GlyphCommon, ResourceType::GlyphSpecial}) {
        glyphs += (glyphs.empty() ? "" : ", ") + std::string(Runtime::EnumName(type)) + " "
                  + std::to_string(save ? save->GetResource(storage, type) : 0);
    }
    return glyphs;
}

// "spheres 1, shards 3": the reward counters shown.
std::string ShownRewards(const GlyphSelectionScreen& screen) {
    std::string rewards;
    // Holds pointers to the screen's own counter references, so the table is valid only as long as
    // the screen is.
    const std::pair<const char*, const Engine::Ref<VisibleCounterView>*> counters[] = {
        {"spheres", &screen.SpheresCounter()},
        {"shards", &screen.DustCounter()},
        {"runes", &screen.RunesCounter()}};
    for (const auto& [name, counter] : counters) {
        // A counter that is missing or switched off is left out. With only the shards counter on
        // and reading 3, the result is "shards 3".
        if (*counter && (*counter)->SceneObject()->ActiveSelf()) {
            rewards += (rewards.empty() ? "" : ", ") + std::string(name) + " " + (*counter)->Text();
        }
    }
    return rewards.empty() ? "nothing" : rewards;
}

// The altar's glyphs left and placed, its selector and its reward preview, whenever one of them
// changes; as it closes, what the arena's storage holds.
class GlyphAltarWatch {
public:
    explicit GlyphAltarWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // Compares whole sentences, so a change in any one part prints the full state again. An
    // example is "2 common and 1 special left, 0 common and 0 special placed; the arena gives
    // nothing."
    void Look() {
        const Engine::Ref<GlyphSelectionScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GlyphSelectionScreen>();
        if (!screen || !screen->IsActive()) {
            // The state text is never empty after an active frame, so it also serves as the mark
            // that the altar was open. Clearing it limits the closing line to one and lets the
            // next opening print even an unchanged state.
            if (!_state.empty()) {
                _state.clear();
                _frontEnd.Show(kGlyphAltarTopic,
                               "gone; ArenaStorage holds " + StoredGlyphs("ArenaStorage") + ".");
            }
            return;
        }
        std::string state = std::to_string(screen->CommonGlyphsLeft()) + " common and "
                            + std::to_string(screen->SpecialGlyphsLeft()) + " special left, "
                            + std::to_string(screen->ActiveCommonGlyphs()) + " common and "
                            + std::to_string(screen->ActiveSpecialGlyphs())
                            + " special placed; the arena gives " + ShownRewards(*screen);
        if (screen->IsSelecting()) {
            state += "; the selector asks which glyph";
        }
        if (screen->AreExtraSlotsShown()) {
            state += "; the extra slots are open";
        }
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kGlyphAltarTopic, state + ".");
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

// The glyph info screen's find buttons once it has loaded: the first glyph found opens it without
// them, the altar's info button with them.
class GlyphInfoWatch {
public:
    explicit GlyphInfoWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<GlyphScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GlyphScreen>();
        // A missing control counts as a closed screen and resets the mark, so the next complete
        // screen is printed afresh.
        if (!screen || !screen->CommonControl() || !screen->SpecialControl()) {
            _shown = false;
            return;
        }
        if (_shown || screen->CommonControl()->Type() == ResourceType::None) {
            return;  // printed, or still loading
        }
        _shown = true;
        // One control with a find button is enough for the "with find buttons" wording.
        const bool find = screen->CommonControl()->IsFindButtonShown()
                          || screen->SpecialControl()->IsFindButtonShown();
        _frontEnd.Show("Glyph info", find ? "the common and special glyphs, with find buttons."
                                          : "the common and special glyphs, without find buttons.");
    }

private:
    const FrontEnd& _frontEnd;
    // Set once the open screen has been printed; later changes to its buttons stay unreported
    // until it has gone and come back.
    bool _shown = false;
};

}  // namespace

void WatchGlyphAltar(FrontEnd& frontEnd) {
    auto altar = std::make_shared<GlyphAltarWatch>(frontEnd);
    auto info = std::make_shared<GlyphInfoWatch>(frontEnd);
    frontEnd.EachFrame([altar, info] {
        altar->Look();
        info->Look();
    });
}

}  // namespace Game
