/*
 * Drives the banner-aware layout components and the adaptive badge on scene objects, with a
 * scripted ads service deciding whether a banner shows. Layout components are added to an object
 * that is switched off, configured, and then switched on, so their wake and enable hooks run
 * against the finished setup. Showing or hiding the banner only changes the service, so the tests
 * of the area step a frame before they check its reaction.
 */
#include "hud/banner_layout_helpers.h"

#include <memory>

#include <gtest/gtest.h>

#include "hud/adaptive_color_badge.h"
#include "hud/ads_banner.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "publisher/ads_service_test_support.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

// A host whose scripted ads service shows or hides the banner as the test says.
class BannerLayoutTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    // `_ads` is initialised before this body runs, so the host gets the same instance that the
    // tests later switch.
    BannerLayoutTest() {
        RunHost([this](Halden::IAppHostBuilder& builder) {
            Loomwork::Testing::AddScriptedAdsService(builder, _ads);
        });
    }

    // A 1000 x 1000 popup frame at the origin with a scaled area filling it, and content whose
    // bottom edge sits `contentBottom` above the frame's bottom.
    void MakeArea(float contentBottom) {
        const auto frame = Element("Frame");
        frame->SetActive(false);
        _frame = frame->GetComponent<Engine::UI::RectTransform>();
        _frame->SetSizeDelta({1000, 1000});
        const auto scaled = Element("Scaled", frame.Get());
        _scaled = scaled->GetComponent<Engine::UI::RectTransform>();
        _scaled->SetSizeDelta({1000, 1000});
        const auto content = Element("Content", scaled.Get());
        const auto rect = content->GetComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({600, 400});
        // Positions are measured between centres: the frame's bottom is at -500 and half the
        // content's height is 200. For `contentBottom` 70 the centre lands at -230 and the bottom
        // edge at -430, which is 70 above the frame's bottom.
        rect->SetAnchoredPosition({0, -500 + contentBottom + 200});
        _area = frame->AddComponent<BannerScalableArea>();
        _area->SetParts(true, _frame, _scaled, rect);
        frame->SetActive(true);
        // Lets the area live through one frame before a test touches it, here still without a
        // banner.
        StepFrame();
    }

    std::shared_ptr<Loomwork::Testing::ScriptedAdsService> _ads =
        std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    Engine::Ref<Engine::UI::RectTransform> _frame;
    Engine::Ref<Engine::UI::RectTransform> _scaled;
    Engine::Ref<BannerScalableArea> _area;
};

TEST_F(BannerLayoutTest, TheBannerReadsTheAdsService) {
    EXPECT_FALSE(AdsBanner::IsActive());
    // No frame is stepped: the query must see the service's new state at once.
    _ads->ShowBanner();
    EXPECT_TRUE(AdsBanner::IsActive());
    EXPECT_TRUE(BannerScalableArea::IsAdsActive());
}

TEST_F(BannerLayoutTest, ThePlacementTakesTheBannerHeightOnlyWhenEnabledWithABanner) {
    const auto spacer = Add<Engine::UI::LayoutElement>("Spacer");
    // Switched off first, so that OnEnable runs at the SetActive below, after SetParts, and not
    // while the component is being added.
    spacer->SceneObject()->SetActive(false);
    const auto placement = spacer->SceneObject()->AddComponent<BannerPlacement>();
    placement->SetParts(spacer, 200);
    spacer->SceneObject()->SetActive(true);
    EXPECT_EQ(spacer->PreferredHeight(), 0);
    _ads->ShowBanner();
    StepFrame();
    EXPECT_EQ(spacer->PreferredHeight(), 0);  // reacts on enable only
    spacer->SceneObject()->SetActive(false);
    spacer->SceneObject()->SetActive(true);
    EXPECT_EQ(spacer->PreferredHeight(), 200);
    spacer->SceneObject()->SetActive(false);
    EXPECT_EQ(spacer->PreferredHeight(), 0);
}

TEST_F(BannerLayoutTest, ContentOverTheBandShrinksAndRisesAndComesBackWhenTheBannerGoes) {
    struct Case {
        float contentBottom;
        bool scales;
    };

    // The limit is 150 of band plus 20 of clearance. At 170 the overlap is exactly 0 and must not
    // scale; 250 gives -80, 69.5 gives 100.5 and 0 gives the full 170. No banner shows here, so
    // ShouldScale is checked as plain geometry.
    const Case cases[] = {{170, false}, {250, false}, {69.5f, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentBottom);
        MakeArea(c.contentBottom);
        float overlap = 0;
        EXPECT_EQ(_area->ShouldScale(overlap), c.scales);
        EXPECT_NEAR(overlap, 170 - c.contentBottom, 1e-3f);
        // Each case removes its frame, so the next one starts with a single area.
        Engine::Object::Destroy(_frame->SceneObject().Get());
        StepFrame();
    }

    // The overlap is 170 - 70 = 100, and 100 / 1000 leaves a scale of 0.9. The lost 100 units
    // split evenly around the middle pivot, hence the rise of 50.
    MakeArea(70);  // 100 over the band: a tenth of the frame
    _ads->ShowBanner();
    StepFrame();
    EXPECT_TRUE(_area->IsOffsetApplied());
    EXPECT_NEAR(_scaled->Transform().LocalScale().x, 0.9f, 1e-4f);
    // Pivot in the middle: the area keeps its x and rises by half the share it gave up.
    EXPECT_NEAR(_scaled->Transform().Position().x, 0, 1e-3f);
    EXPECT_NEAR(_scaled->Transform().Position().y, 50, 1e-3f);

    _ads->HideBanner();
    StepFrame();
    EXPECT_FALSE(_area->IsOffsetApplied());
    // Compared exactly: the reset has to restore 1 and 0, with no rounding left over from the
    // shrink.
    EXPECT_EQ(_scaled->Transform().LocalScale().x, 1);
    EXPECT_EQ(_scaled->AnchoredPosition().y, 0);
}

TEST_F(BannerLayoutTest, AFrameWithoutHeightOrAHugeOverlapKeepsAScale) {
    MakeArea(0);
    // With no height there is no share to compute, so AddOffset must leave both the scale and the
    // applied flag alone.
    _frame->SetSizeDelta({1000, 0});
    _area->AddOffset(170);
    EXPECT_FALSE(_area->IsOffsetApplied());
    EXPECT_EQ(_scaled->Transform().LocalScale().x, 1);

    _frame->SetSizeDelta({1000, 1000});
    // Five times the frame's height: 1 - 5000 / 1000 would be -4 and mirror the content, so the
    // scale has to stay above zero.
    _area->AddOffset(5000);
    EXPECT_GT(_scaled->Transform().LocalScale().x, 0);
}

TEST_F(BannerLayoutTest, TheRowRisesTheRebuildWaitsAFrameAndTheRotationResets) {
    _ads->ShowBanner();
    const auto row = Element("Row");
    row->SetActive(false);
    row->AddComponent<ButtonsContainer>();
    row->SetActive(true);
    EXPECT_EQ(row->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y, 100);

    const auto panel = Element("Panel");
    panel->SetActive(false);
    panel->AddComponent<CanvasRebuildHelper>();
    panel->Transform().SetRotation(Engine::Quaternion::Euler({0, 0, 30}));
    panel->AddComponent<CanvasRotationHandler>();
    // The list of rebuilds may already hold entries, so the test compares growth and not an
    // absolute count.
    const auto rebuildsBefore = Engine::UI::LayoutRebuilder::ForcedRebuilds().size();
    panel->SetActive(true);
    EXPECT_EQ(panel->Transform().Rotation(), Engine::Quaternion::Identity());
    EXPECT_EQ(Engine::UI::LayoutRebuilder::ForcedRebuilds().size(), rebuildsBefore);
    StepFrame();
    // An ASSERT, because `back()` below needs an entry to exist.
    ASSERT_EQ(Engine::UI::LayoutRebuilder::ForcedRebuilds().size(), rebuildsBefore + 1);
    EXPECT_EQ(Engine::UI::LayoutRebuilder::ForcedRebuilds().back().Get(),
              panel->GetComponent<Engine::UI::RectTransform>().Get());
}

TEST_F(BannerLayoutTest, TheAdaptiveBadgeTurnsItsTextDarkOnlyAboveSevenTenths) {
    const auto badge = Add<AdaptiveColorBadge>("Rarity");
    const auto background = Add<Engine::UI::Image>("Background", badge->SceneObject().Get());
    const auto text = Add<Engine::UI::UIText>("Text", badge->SceneObject().Get());
    badge->SetParts(background, text);
    const Engine::Color light(1, 1, 1, 1);
    const Engine::Color dark(0, 0, 0, 1);
    // Green 1 alone gives 0.7 exactly.
    badge->SetColor(Engine::Color(0, 1, 0, 1), light, dark);
    EXPECT_EQ(text->Color(), light);
    EXPECT_EQ(background->Color(), Engine::Color(0, 1, 0, 1));
    // A trace of red lifts the sum just past 0.7. The pair of checks pins the comparison as
    // strict: the limit itself still keeps the light text.
    badge->SetColor(Engine::Color(0.01f, 1, 0, 1), light, dark);
    EXPECT_EQ(text->Color(), dark);
}

}  // namespace
}  // namespace Game
