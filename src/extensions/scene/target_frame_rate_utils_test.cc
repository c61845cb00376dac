/*
 * Tables of offered rates and expected answers pin down the rounding, the nearest-rate search, the
 * mapping of modes and the fallback. Tests that depend on the screen set its resolutions before
 * they query, and the last one reads the result back from the engine.
 */
#include "extensions/scene/target_frame_rate_utils.h"

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

using Mode = TargetFrameRateMode;

class TargetFrameRateUtilsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    static void OfferRates(std::initializer_list<int> rates) {
        std::vector<Engine::Resolution> resolutions;
        for (const int rate : rates) {
            // The cast is needed because braces do not allow a non-constant int to narrow to an
            // unsigned type.
            resolutions.push_back({1920, 1080, {static_cast<std::uint32_t>(rate), 1}});
        }
        Engine::Screen::SetResolutions(std::move(resolutions));
    }
};

TEST_F(TargetFrameRateUtilsTest, RefreshRatesRoundHalvesToEven) {
    struct Case {
        std::uint32_t numerator, denominator;
        int rate;
    };

    // 60000/1001 is about 59.94 and gives 60. 59/2 is 29.5 and 61/2 is 30.5, and both go to the
    // even 30. A zero denominator is expected to give 0, and the last ratio is capped at the
    // largest int.
    const Case cases[] = {
        {60000, 1001, 60}, {59, 2, 30}, {61, 2, 30},
        {120, 1, 120},     {7, 0, 0},   {4294967295u, 1, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numerator << "/" << c.denominator);
        EXPECT_EQ(TargetFrameRateUtils::GetRefreshRate({0, 0, {c.numerator, c.denominator}}),
                  c.rate);
    }
}

TEST_F(TargetFrameRateUtilsTest, NearestRateWithinTwiceTheValueLowerOnATie) {
    struct Case {
        std::vector<int> offered;
        int value, nearest;
    };

    // 60 and 120 appear in both orders to show that list order does not settle a tie. For 60, 144
    // is 84 away and gives way to the fallback, while 119 is 59 away and just qualifies.
    const Case cases[] = {
        {{60, 120}, 60, 60}, {{144}, 60, 60},       {{60, 120}, 90, 60},
        {{120, 60}, 90, 60}, {{30, 144}, 120, 144}, {{90, 120}, 100, 90},
        {{}, 90, 60},        {{0}, 90, 60},         {{119}, 60, 119},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<Engine::Resolution> resolutions;
        for (const int rate : c.offered) {
            resolutions.push_back({0, 0, {static_cast<std::uint32_t>(rate), 1}});
        }
        Engine::Screen::SetResolutions(std::move(resolutions));
        EXPECT_EQ(TargetFrameRateUtils::GetNearestFrameRate(c.value), c.nearest);
    }
}

TEST_F(TargetFrameRateUtilsTest, ModesPickTheirRates) {
    // 120 is left out so that two modes differ: ClosedTo120Hz picks 144, which is 24 away against
    // 30 for 90, while LimitedTo120Hz gives 120 without looking at the list.
    OfferRates({30, 60, 90, 144});

    struct Case {
        Mode mode;
        int rate;
    };

    const Case cases[] = {
        {Mode::ClosedTo60Hz, 60},  {Mode::ClosedTo90Hz, 90},  {Mode::ClosedTo120Hz, 144},
        {Mode::LimitedTo60Hz, 60}, {Mode::LimitedTo90Hz, 90}, {Mode::LimitedTo120Hz, 120},
        {Mode::MaxSupported, 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(TargetFrameRateUtils::GetTargetFrameRate(c.mode), c.rate);
    }
    try {
        // 7 is one past MaxSupported. The enumeration has a fixed underlying type, so the cast is
        // well defined and the value reaches the end of the switch.
        TargetFrameRateUtils::GetTargetFrameRate(static_cast<Mode>(7));
        FAIL() << "no exception";
    } catch (const Runtime::NotImplementedException& e) {
        EXPECT_EQ(e.Message(), "mode");
    }
}

TEST_F(TargetFrameRateUtilsTest, MaxSupportedFallsBackTo60) {
    Engine::Screen::SetResolutions({});
    EXPECT_EQ(TargetFrameRateUtils::GetMaxSupportedFrameRate(), 60);
    // A rate of 0 takes another way to the fallback than the empty list: the scan does run, but
    // its best stays at 0.
    OfferRates({0});
    EXPECT_EQ(TargetFrameRateUtils::GetMaxSupportedFrameRate(), 60);
}

TEST_F(TargetFrameRateUtilsTest, SetsTheEngineTargetFrameRate) {
    OfferRates({60, 120});
    TargetFrameRateUtils::SetTargetFrameRate(Mode::MaxSupported);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 120);
    // 45 is not on offer, which shows that a plain number is not matched against the screen.
    TargetFrameRateUtils::SetTargetFrameRate(45);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 45);
}

}  // namespace
}  // namespace Loomwork
