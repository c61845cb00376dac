#include "events_ui/game_event_screen_footer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_view_content.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"
#include "publisher/ads_service_test_support.h"
#include "settings/game_event_settings.h"

namespace Game {
namespace GameEventScreenFooterTest {

using Section = GameEventScreenSectionType;

// A footer 180 high over its passes, a single and a mega pass's elements and one info block,
// shown on the quests and the pass, its info on the pass; the screen 1080 wide.
class FooterTest : public Testing::BuildingsTest {
protected:
    FooterTest() {
        StartEnglishTexts({}, [this](Halden::IAppHostBuilder& builder) {
            Loomwork::Testing::AddScriptedAdsService(builder, ads);
        });
        const auto root = Element("Footer", Engine::SceneObject::Create("Canvas")->Transform());
        root->SetActive(false);
        layout = root->AddComponent<Engine::UI::LayoutElement>();
        layout->SetPreferredHeight(180);
        footer = root->AddComponent<GameEventScreenFooter>();
        passes = Element("Passes", root->Transform())->GetComponent<Engine::UI::RectTransform>();
        passes->SetAnchoredPosition({0, 40});
        single = Element("Single", passes->Transform());
        mega = Element("Mega", passes->Transform());
        info = Element("Info", root->Transform());
        Runtime::PopulateFromJsonText(
            R"({"_supportedSections": ["Quests", "Pass"], "_passInfoSections": ["Pass"]})",
            *footer);
        footer->SetParts(passes, single, mega, {info->GetComponent<Engine::UI::RectTransform>()});
        root->SetActive(true);
    }

    ~FooterTest() override {
        Engine::Screen::SetSize(_width, _height);
        Engine::Screen::SetSafeArea(_safeArea);
    }

    const int _width = Engine::Screen::Width();
    const int _height = Engine::Screen::Height();
    const Engine::Rect _safeArea = Engine::Screen::SafeArea();

    std::shared_ptr<Loomwork::Testing::ScriptedAdsService> ads =
        std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    Engine::Ref<Engine::UI::LayoutElement> layout;
    Engine::Ref<GameEventScreenFooter> footer;
    Engine::Ref<Engine::UI::RectTransform> passes;
    Engine::Ref<Engine::SceneObject> single;
    Engine::Ref<Engine::SceneObject> mega;
    Engine::Ref<Engine::SceneObject> info;
};

// The footer's height by the banner, the screen's shape and the event's looks: the banner adds
// its band, a screen no taller than 9:16 whose looks ask for it gives that height to the raised
// passes, and the looks' safe-area rule takes off the unsafe bottom; a taller screen keeps both.
TEST_F(FooterTest, ItsHeightMakesRoomForTheBannerAndTheSafeArea) {
    struct Case {
        const char* name;
        bool banner;
        int height;
        float safeHeight;
        const char* looks;
        float footerHeight;
        float passesY;
    };

    const Case cases[] = {
        {"no banner", false, 1920, 1920, "{}", 180, 0},
        {"banner", true, 1920, 1920, "{}", 330, 0},
        {"banner, hidden at 9:16", true, 1920, 1920, R"({"shouldHideFooterIfNeeded": true})", 0,
         330},
        {"banner, kept on a tall screen", true, 2400, 2400, R"({"shouldHideFooterIfNeeded": true})",
         330, 0},
        {"safe area", false, 1920, 1850, R"({"shouldFooterResizeBySafeArea": true})", 110, 0},
        {"safe area of a tall screen", false, 2400, 2300,
         R"({"shouldFooterResizeBySafeArea": true})", 180, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        one.banner ? ads->ShowBanner() : ads->HideBanner();
        Engine::Screen::SetSize(1080, one.height);
        Engine::Screen::SetSafeArea({0, 0, 1080, one.safeHeight});
        layout->SetPreferredHeight(180);
        passes->SetAnchoredPosition({0, 40});
        const auto looks =
            Engine::SceneObject::Create("Looks")->AddComponent<GameEventViewContent>();
        Runtime::PopulateFromJsonText(one.looks, *looks);
        footer->Initialize(nullptr, looks.Get());
        EXPECT_EQ(layout->PreferredHeight(), one.footerHeight);
        EXPECT_EQ(passes->AnchoredPosition().y, one.passesY);
    }
}

// The mega pass's elements stand for an event with a mega pass section, the single pass's
// otherwise; the footer shows on its sections only, its info on the pass's.
TEST_F(FooterTest, ItShowsThePassesOfTheEventOnItsSections) {
    GameEventSettings withMega;
    Runtime::PopulateFromJsonText(
        R"({"_sectionConfigs": [{"sectionType": "Quests"}, {"sectionType": "MegaPass"}]})",
        withMega);
    footer->Initialize(&withMega, nullptr);
    EXPECT_TRUE(footer->IsMegaPassUsed());
    EXPECT_TRUE(mega->ActiveSelf());
    EXPECT_FALSE(single->ActiveSelf());
    footer->Initialize(nullptr, nullptr);
    EXPECT_FALSE(mega->ActiveSelf());
    EXPECT_TRUE(single->ActiveSelf());

    struct Case {
        Section section;
        bool shown;
        bool info;
    };

    const Case cases[] = {{Section::Products, false, false},
                          {Section::Quests, true, false},
                          {Section::Pass, true, true}};
    for (const Case& one : cases) {
        SCOPED_TRACE(Runtime::EnumName(one.section));
        footer->HandleSelectedSection(one.section);
        EXPECT_EQ(footer->SceneObject()->ActiveSelf(), one.shown);
        if (one.shown) {
            EXPECT_EQ(info->ActiveSelf(), one.info);
        }
    }
}

}  // namespace GameEventScreenFooterTest
}  // namespace Game
