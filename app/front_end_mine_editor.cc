// The mine's chunk editor as the designer sees it: the chunk's size and depth marks as its view
// is built, the brush the toolbars chose, each cell view drawn anew with its three pictures, the
// statistics popup's lines, and each save with its file. Looked at after each frame; the open
// editor's own events are heard while it is there.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "minigames/mine_editor/mine_editor_screen.h"
#include "minigames/mine_editor/mine_editor_views.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Follows the chunk editor once a frame and prints what changed. WatchMineEditor keeps one
// MineEditorSeen for the frame callback. LookAtTheEditor notices when the editor screen appears,
// is replaced or goes, and HearTheEditor subscribes to a new screen's events for built views,
// drawn cells and saves. Brush and statistics are polled and compared with their last text
// instead.
constexpr const char* kMineEditor = "Mine editor";

// Belongs to one editor screen at a time; the texts and subscriptions are emptied whenever the
// screen changes.
struct MineEditorSeen {
    Engine::Ref<MineMiniGameEditorScreen> screen;
    std::string brush;
    std::string statistics;
    std::vector<Runtime::ScopedSubscription> heard;
};

std::string PictureOf(const Engine::Ref<Engine::UI::Image>& image) {
    // An unset image and an image without a sprite both read "nothing", so a cell line always
    // names three pictures.
    return image && image->Sprite() ? image->Sprite()->Name() : std::string("nothing");
}

std::string ChunkText(const MineMiniGameEditorScreen& screen) {
    std::string marks;
    for (const int depth : screen.Editor().DepthMarks()) {
        marks += (marks.empty() ? "" : ", ") + std::to_string(depth) + " m";
    }
    int painted = 0;
    for (const auto& column : screen.Editor().Grid()) {
        for (const MineMiniGame::Cell& cell : column) {
            // A cell counts if it has a type or holds something, so content placed in an otherwise
            // empty cell is counted, and a cell with both counts once.
            painted += cell.Type != MineCellType::Empty || cell.HasContent() ? 1 : 0;
        }
    }
    const std::string file = screen.CurrentFileName();
    // The width 6 is fixed in the text; the height comes from the screen.
    return "a chunk of 6 x " + std::to_string(screen.ChunkHeight()) + " cells, depth marks "
           + (marks.empty() ? "none" : marks) + "; " + std::to_string(painted)
           + " cells not empty; " + (file.empty() ? "no file" : "file " + file) + ".";
}

void HearTheEditor(const FrontEnd& frontEnd, MineEditorSeen& seen) {
    MineMiniGameEditorScreen& screen = *seen.screen;
    // If the view was built before this watcher first saw the screen, ViewBuilt has already
    // passed, so the chunk is told at once. With an empty grid the event will tell it.
    if (!screen.Grid().empty()) {
        frontEnd.Show(kMineEditor, ChunkText(screen));
    }
    seen.heard.push_back(screen.ViewBuilt.Subscribe(
        [&frontEnd, &screen] { frontEnd.Show(kMineEditor, ChunkText(screen)); }));
    // The handler holds the screen by reference, so it must be dropped before the screen is let
    // go; LookAtTheEditor clears heard first for that reason.
    seen.heard.push_back(screen.CellShown.Subscribe([&frontEnd, &screen](int x, int y) {
        const auto& grid = screen.Grid();
        // The grid is indexed by column, then row; at() throws on a position outside it rather
        // than reading past the end.
        const auto& view = grid.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
        if (view) {
            frontEnd.Show(kMineEditor, "cell (" + std::to_string(x) + ", " + std::to_string(y)
                                           + ") shows " + PictureOf(view->CellImage()) + ", "
                                           + PictureOf(view->ContentImage()) + ", "
                                           + PictureOf(view->VisibilityImage()) + ".");
        }
    }));
    seen.heard.push_back(screen.FileSaved.Subscribe([&frontEnd](const std::string& path) {
        frontEnd.Show(kMineEditor, "the chunk is saved to " + path + ".");
    }));
}

void LookAtTheEditor(const FrontEnd& frontEnd, MineEditorSeen& seen) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<MineMiniGameEditorScreen>();
    // Runs for a new screen, a replaced one and a closed one alike. With the texts emptied, a new
    // screen tells its brush even if the last one had the same.
    if (screen.Get() != seen.screen.Get()) {
        seen.heard.clear();
        seen.brush.clear();
        seen.statistics.clear();
        seen.screen = screen;
        if (screen) {
            HearTheEditor(frontEnd, seen);
        }
    }
    if (!screen) {
        return;
    }
    const MineMiniGameEditorBrush& current = screen->Editor().CurrentBrush();
    const std::string brush =
        std::string(LayerName(current.LayerType)) + " " + BrushValueName(current);
    if (brush != seen.brush) {
        seen.brush = brush;
        frontEnd.Show(kMineEditor, "the brush paints " + brush + ".");
    }
    const auto& popup = screen->StatisticsPopup();
    // A hidden popup reads as empty text, so hiding it is told as closing and showing the same
    // figures again prints them again.
    const std::string statistics = popup && popup->SceneObject()->ActiveSelf() && popup->Text()
                                       ? popup->Text()->Text()
                                       : std::string();
    if (statistics != seen.statistics) {
        seen.statistics = statistics;
        if (!statistics.empty()) {
            std::string lines;
            for (std::size_t start = 0; start < statistics.size();) {
                // find gives npos when no line break is left, and min turns that into the text's
                // length. Without it, end + 1 would wrap to 0 and the loop would never finish. For
                // "a\nbc" the pieces are 0 to 1 and 2 to 4, start becomes 5, and the result is "a
                // | bc".
                const std::size_t end = std::min(statistics.find('\n', start), statistics.size());
                lines += (lines.empty() ? "" : " | ") + statistics.substr(start, end - start);
                start = end + 1;
            }
            frontEnd.Show(kMineEditor, "the statistics read: " + lines);
        } else {
            frontEnd.Show(kMineEditor, "the statistics close.");
        }
    }
}

}  // namespace

void WatchMineEditor(FrontEnd& frontEnd) {
    // Held by the callback's copy of the pointer, so the remembered state lasts from frame to
    // frame.
    auto seen = std::make_shared<MineEditorSeen>();
    frontEnd.EachFrame([&frontEnd, seen] { LookAtTheEditor(frontEnd, *seen); });
}

}  // namespace Game
