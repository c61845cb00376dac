/*
 * Exercises the engine log page end to end against a real record cache and a built console, plus
 * the text helpers and a single line on their own. The page tests share one path: take a cache
 * reference, log, build the console, log more, then step a frame so the page's reading routine
 * moves queued records into lines, counters and the overlay. Records written after the build are
 * not in the list until a frame is stepped. Expectations are read back from the page's lines,
 * button texts, scroll position and details panel, and input goes through button presses or
 * simulated pointer events.
 */
#include "devconsole/engine_log_page.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_state_data.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_utils.h"
#include "devconsole/internal_resources.h"
#include "devconsole/log_records_cache.h"
#include "devconsole/nested_scroll_rect.h"
#include "devconsole/toolbar_toggle_button.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/texture_assets.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {
namespace {

using Runtime::LogType;

// Each page test calls StartCapture and then Build, in that order, and does so again after a
// Restart. Tests that only need EngineLogUtils or a lone LogRecordView skip both.
class EngineLogPageTest : public Testing::ConsoleTest {
protected:
    // The host's start-up reference, what was logged before the console, then the console.
    void StartCapture() {
        // Has to run before the first record a test wants to see, since the page reads only from
        // the current cache. The reference taken here covers the time until the page takes its
        // own, and Build gives it back, so one call pairs with one Build.
        LogRecordsCache::SetCurrentIfNone(std::make_shared<LogRecordsCache>());
        LogRecordsCache::Current()->AddReference();
    }

    std::shared_ptr<EngineLogConsolePage> Build(bool overlayByDefault = true) {
        std::shared_ptr<EngineLogConsolePage> page;
        _console = std::make_shared<Testing::BuiltConsole>(
            [&page, overlayByDefault](IDevConsoleDesigner& console) {
                // The page is only added here; its Init is an initialize action that runs once the
                // console is built. The default visibility set on the next line is therefore in
                // place before Init looks for a stored value.
                page = EngineLogConsolePageExtensions::AddEngineLogPage(console);
                page->SetOverlayVisibleByDefault(overlayByDefault);
            });
        _console->Build({std::make_shared<Testing::NoTrigger>()});
        // What the module does once the console is built.
        LogRecordsCache::Current()->ReleaseReference();
        _console->Open();  // its buttons take clicks while shown
        return page;
    }

    static std::vector<std::string> Messages(const EngineLogConsolePage& page) {
        std::vector<std::string> messages;
        for (const auto& line : page.Lines()) {
            messages.push_back(line->Record().Message);
        }
        return messages;
    }

    // Held by the fixture so the console outlives Build and the returned page can still be
    // pressed, scrolled and stepped. A later Build replaces it.
    std::shared_ptr<Testing::BuiltConsole> _console;
};

TEST_F(EngineLogPageTest, StartUpRecordsShowAfterInitOldestFirstAndTheListKeeps256Lines) {
    StartCapture();
    // Multiples of 3 are errors, the rest info: 100 errors and 200 infos, and with the warning
    // after the loop 301 records, more than both one frame's batch and the list's capacity.
    for (int i = 0; i < 300; ++i) {
        Runtime::Console::Write(i % 3 == 0 ? LogType::Error : LogType::Log, std::to_string(i));
    }
    Runtime::Console::LogWarning("late");
    auto page = Build();
    // The count goes to 1 in StartCapture, 2 when the page initialises and back to 1 when Build
    // releases the first reference.
    ASSERT_EQ(LogRecordsCache::Current()->References(), 1);  // the page's own
    // 256 a frame, the first as the reading starts.
    EXPECT_EQ(page->Lines().size(), 256u);
    EXPECT_EQ(page->Lines().front()->Record().Message, "0");
    // The first batch is records 0 to 255, whose multiples of 3 are 0, 3, ..., 255, which makes 86
    // errors.
    EXPECT_EQ(page->ErrorsButton().BottomText(), "86");
    StepFrame();
    const std::vector<std::string> messages = Messages(*page);
    ASSERT_EQ(messages.size(), 256u);
    EXPECT_EQ(messages.front(), "45");  // the 257th record took the oldest line
    EXPECT_EQ(messages.back(), "late");
    // The button counts cover everything received, so they keep the errors whose lines were
    // reused: 100 here against 85 still in the list.
    EXPECT_EQ(page->ErrorsButton().BottomText(), "100");
    EXPECT_EQ(page->WarningsButton().BottomText(), "1");
    EXPECT_EQ(page->InfoButton().BottomText(), "200");
    // The default filter shows the error kinds only.
    int shown = 0;
    for (const auto& line : page->Lines()) {
        // A filtered line stays in the list with its object inactive, so hidden lines also use up
        // the 256 places.
        shown += line->SceneObject()->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 85);  // 45 to 299: errors at 45, 48, ..., 297
    EXPECT_FALSE(page->Lines()[1]->SceneObject()->ActiveSelf());  // info "46"
    // Adding info turns the filter from 19 into 27, which still lacks the warning bit 4. The
    // change reaches lines that already exist, not just new records.
    page->InfoButton().Press();
    EXPECT_TRUE(page->ShowInfo());
    EXPECT_TRUE(page->Lines()[1]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(page->Lines().back()->SceneObject()->ActiveSelf());  // the warning
}

// A line's icon is its kind's picture in its kind's tint from the console's built-in data.
TEST_F(EngineLogPageTest, ALinesIconWearsItsKindsPictureAndTintFromTheConsolesData) {
    const std::filesystem::path resources =
        std::filesystem::path(Engine::ApplicationPaths::DataPath()) / "Resources";
    // Creates the parent Resources folder as well, which the Textures.json written next needs.
    std::filesystem::create_directories(resources / InternalResources::ResourcesRoot);
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before it is registered.
    std::ofstream(resources / "Textures.json")
        << R"({"textures": [{"path": "Icons", "width": 96, "height": 32}],
               "sprites": [{"path": "Info", "texture": "Icons", "x": 0, "y": 0, "width": 32, "height": 32},
                           {"path": "Warning", "texture": "Icons", "x": 32, "y": 0, "width": 32, "height": 32},
                           {"path": "Error", "texture": "Icons", "x": 64, "y": 0, "width": 32, "height": 32}]})";
    // One texture and three sprites make the 4.
    ASSERT_EQ(Engine::TextureAssets::Register("Textures"), 4);
    std::ofstream(resources / InternalResources::ResourcesRoot / "InternalResources.json")
        << R"({"_infoIcon": "Info", "_warningIcon": "Warning", "_errorIcon": "Error",
               "_infoIconColor": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 1},
               "_warningIconColor": {"r": 0.4, "g": 0.5, "b": 0.6, "a": 1},
               "_errorIconColor": {"r": 0.7, "g": 0.8, "b": 0.9, "a": 1}})";
    auto parent = Engine::SceneObject::Create("Lines");
    const auto line = LogRecordView::Create(parent->Transform());
    const std::tuple<LogType, std::string, Engine::Color> cases[] = {
        {LogType::Warning, "Warning", Engine::Color(0.4f, 0.5f, 0.6f, 1)},
        {LogType::Exception, "Error", Engine::Color(0.7f, 0.8f, 0.9f, 1)},
        {LogType::Log, "Info", Engine::Color(0.1f, 0.2f, 0.3f, 1)},
    };
    for (const auto& [type, picture, tint] : cases) {
        // The same line is reused for each kind, so a picture or tint left over from the previous
        // record would show up. Exception expects the error picture, as it has no entry of its own
        // in the data.
        line->SetRecord(LogRecord{type, Runtime::DateTime(2026, 1, 2, 13, 4, 5), "m", ""});
        ASSERT_TRUE(line->Icon()->Sprite());
        EXPECT_EQ(line->Icon()->Sprite()->Name(), picture);
        EXPECT_EQ(line->Icon()->Color(), tint);
    }
}

TEST_F(EngineLogPageTest, ALineShowsTimeMessageAndStackLineInItsKindsColour) {
    LogRecord record{LogType::Warning, Runtime::DateTime(2026, 1, 2, 13, 4, 5), "Careful\n",
                     "Runtime.Console:LogWarning (x)\n\nGame.Hero:Update ()\nmore"};
    // The message already ends in a newline, so none is added before the stack line. The log
    // function's own frame and the blank line are passed over, leaving the Hero frame.
    EXPECT_EQ(EngineLogUtils::LineText(record),
              "<color=yellow>[13:04:05] Careful\n</color><color=#999999>Game.Hero:Update ()"
              "</color>");
    record.LogType = LogType::Log;
    record.Message = "Plain";
    record.StackTrace = "Runtime.Console:Log (y)";
    // Info gets neither an opening nor a closing colour tag, and a message without a newline gets
    // one. The only frame is the log function's, so the grey part is empty.
    EXPECT_EQ(EngineLogUtils::LineText(record), "[13:04:05] Plain\n<color=#999999></color>");
    // The copied text keeps the full stack trace, including the frame that the line leaves out.
    EXPECT_EQ(EngineLogUtils::CopyText(record),
              "Type: Info\nTime: 13:04:05\n\nMessage:\nPlain\n\nStack Trace:\n"
              "Runtime.Console:Log (y)\n");
    EXPECT_EQ(EngineLogUtils::GetRecordTypeName(static_cast<LogType>(7)), "7");
}

TEST_F(EngineLogPageTest, LongTextsAreCutAt15000CharactersNeverInsideOne) {
    const std::string exact(15000, 'a');
    EXPECT_EQ(EngineLogUtils::TruncateMessageIfRequired(exact), exact);
    const std::string cut = EngineLogUtils::TruncateMessageIfRequired(std::string(15001, 'a'));
    // The marker is 11 characters long, so 14989 + 11 gives exactly 15000.
    EXPECT_EQ(cut, std::string(14989, 'a') + "<truncated>");
    // Characters count as the platform's strings count them: a "é" is one, an emoji two.
    std::string accents;
    for (int i = 0; i < 15000; ++i) {
        accents += "\xC3\xA9";
    }
    // These are 30000 bytes but 15000 characters, so a limit counted in bytes would wrongly cut
    // them.
    EXPECT_EQ(EngineLogUtils::TruncateMessageIfRequired(accents), accents);
    // 14988 + 2 + 12 is 15002, over the limit. A cut at 14989 would fall between the emoji's two
    // halves, so the whole emoji goes and the result is one character shorter than usual.
    std::string emoji = std::string(14988, 'a') + "\xF0\x9F\x98\x80" + std::string(12, 'b');
    EXPECT_EQ(EngineLogUtils::TruncateMessageIfRequired(emoji),
              std::string(14988, 'a') + "<truncated>");
}

TEST_F(EngineLogPageTest, TheLogSwitchIsKeptAndBeatsTheDefault) {
    StartCapture();
    auto page = Build();
    ASSERT_NE(page->ToolbarToggle(), nullptr);
    EXPECT_EQ(page->ToolbarToggle()->TopText(), "Log");
    EXPECT_TRUE(page->Overlay()->Visible());
    page->ToolbarToggle()->Press();
    EXPECT_FALSE(page->Overlay()->Visible());
    Engine::PlayerPrefs::Save();
    Restart();
    StartCapture();
    // The default is visible here, so a hidden overlay can only come from the stored value.
    page = Build(true);
    EXPECT_FALSE(page->OverlayVisible());
    EXPECT_FALSE(page->Overlay()->Visible());
    ConsoleStateData::SetBool(EngineLogConsolePage::OverlayVisibleKey, true);
    Engine::PlayerPrefs::Save();
    Restart();
    // The stored value is true at this point and would win over the default of false, so it has to
    // go before the page is built.
    Engine::PlayerPrefs::DeleteAll();
    StartCapture();
    EXPECT_FALSE(Build(false)->Overlay()->Visible());  // nothing stored: the default
}

TEST_F(EngineLogPageTest, ClearKeepsFilterAndAutoscrollAndDropsQueuedRecords) {
    StartCapture();
    auto page = Build();
    // Moves the filter off its default, so that the check after the clear can tell a kept filter
    // from a reset one.
    page->SetShowWarnings(true);
    Runtime::Console::LogError("one");
    StepFrame();
    EXPECT_EQ(page->Overlay()->ErrorsCounter().BadgeText(), "1");
    EXPECT_TRUE(page->Overlay()->ErrorsCounter().MarkerVisible());
    // No frame is stepped before the clear, so this record is still in the cache and not yet a
    // line.
    Runtime::Console::LogError("queued");
    page->ClearButton().Press();
    // The button is a toggle used as a plain action, so it must not stay switched on after a
    // press.
    EXPECT_FALSE(page->ClearButton().Value());
    EXPECT_TRUE(page->Lines().empty());
    EXPECT_EQ(page->ErrorsButton().BottomText(), "0");
    EXPECT_FALSE(page->Overlay()->ErrorsCounter().MarkerVisible());
    // Lets the reading routine run again; a record that had survived in the cache would become a
    // line now.
    StepFrame();
    EXPECT_TRUE(page->Lines().empty());
    EXPECT_TRUE(page->ShowWarnings());
    EXPECT_TRUE(page->ShowErrors());
    EXPECT_EQ(page->Autoscroll(), EngineLogConsolePage::AutoscrollMode::Enabled);
}

TEST_F(EngineLogPageTest, ATouchStopsAutoscrollAndScrollingBackToTheBottomLeftResumesIt) {
    StartCapture();
    auto page = Build();
    // Errors, because the default filter hides the other kinds. A hundred lines of 40 units give
    // the list 4000 units to scroll through.
    for (int i = 0; i < 100; ++i) {
        Runtime::Console::LogError("line " + std::to_string(i));
    }
    StepFrame();
    NestedScrollRect& scroll = page->Scroll();
    EXPECT_LE(scroll.NormalizedPosition().y, 0);  // following the newest line
    page->AutoscrollButton().Press();
    EXPECT_EQ(page->Autoscroll(), EngineLogConsolePage::AutoscrollMode::DisabledByButton);
    // A touch on the list takes over even from the button's mode, before any actual dragging.
    Engine::UI::PointerEvents::SendInitializePotentialDrag(*scroll.SceneObject(), {});
    EXPECT_EQ(page->Autoscroll(), EngineLogConsolePage::AutoscrollMode::DisabledByScroll);
    scroll.SetContentPosition({0, 0});  // the top
    Runtime::Console::LogError("more");
    StepFrame();
    // The new line arrived without moving the content, which shows that autoscroll is really off
    // and not just reported so.
    EXPECT_EQ(scroll.Content()->AnchoredPosition(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(page->Autoscroll(), EngineLogConsolePage::AutoscrollMode::DisabledByScroll);
    // Reaching the end raises a position change, through which the page resumes following and
    // switches its button back on.
    scroll.ScrollToEnd();
    EXPECT_EQ(page->Autoscroll(), EngineLogConsolePage::AutoscrollMode::Enabled);
    EXPECT_TRUE(page->AutoscrollButton().Value());
}

TEST_F(EngineLogPageTest, ACountersBadgeShowsForASecondThenSlidesOutAndItsMarkerStays) {
    StartCapture();
    auto page = Build();
    // Warnings are outside the default filter, yet the overlay counts them: the filter only
    // decides which lines show.
    Runtime::Console::LogWarning("careful");
    StepFrame(0.1f);
    OverlayCounter& warnings = page->Overlay()->WarningsCounter();
    EXPECT_TRUE(warnings.BadgeVisible());
    EXPECT_EQ(warnings.BadgeText(), "1");
    EXPECT_FALSE(page->Overlay()->ErrorsCounter().BadgeVisible());  // info and warnings apart
    StepFrames(10, 0.1f);  // the second's hold, then the slide begins
    EXPECT_TRUE(warnings.BadgeVisible());
    // 3.1 seconds have now passed since the warning. The one-second hold with a half-second slide
    // on either side would take 2, so the badge has ample time to go.
    StepFrames(20, 0.1f);
    EXPECT_FALSE(warnings.BadgeVisible());
    EXPECT_TRUE(warnings.MarkerVisible());
}

TEST_F(EngineLogPageTest, ALinesClickShowsItsDetailsAndCopyTakesTheWholeRecord) {
    StartCapture();
    auto page = Build();
    Runtime::Console::LogError(std::string(15001, 'x'));
    StepFrame();
    // The click travels from the line's handler through its Click event to the page, which shows
    // the record in the details panel.
    Engine::UI::PointerEvents::SendPointerClick(*page->Lines().front()->SceneObject(), {});
    ASSERT_TRUE(page->Details().IsShown());
    EXPECT_EQ(page->Details().TypeText(), "<color=red>Error</color>");
    // The panel shows the shortened message, while the copy below is made from the stored record
    // and keeps all 15001 characters.
    EXPECT_EQ(page->Details().MessageText().size(), 15000u);
    page->Details().Copy();
    EXPECT_NE(ConsoleUtils::Clipboard().find(std::string(15001, 'x')), std::string::npos);
    // A click on the panel itself closes it.
    Engine::UI::PointerEvents::SendPointerClick(*page->Details().SceneObject(), {});
    EXPECT_FALSE(page->Details().IsShown());
}

}  // namespace
}  // namespace Halden::DevConsole
