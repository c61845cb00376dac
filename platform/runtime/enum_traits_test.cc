/*
 * Registers two sample enums with type names and member lists, then checks what EnumMembers,
 * EnumName, TryParseEnum and TypeOf report for them. Layer combines a gap, a shared value, a
 * negative value and marks, so that ordering and lookup rules become visible; the nested State
 * covers an 8-bit unsigned enum.
 */
#include "platform/runtime/enum_traits.h"

#include <vector>

#include <gtest/gtest.h>

namespace EnumSample {

enum class Layer : std::int32_t {
    Core = 0,
    Hidden = 5,
    Ui = 2,
    Alias = 2,
    // As an unsigned 32-bit value this is 4294967295, which is why Last sorts after Hidden (5).
    Last = -1,
    Count = 3
};
RUNTIME_TYPE_NAME(Layer, "Sample.Layer")
RUNTIME_ENUM_MEMBERS(Layer, Core, (Hidden, Runtime::kEnumObsolete), Ui, Alias, Last,
                     (Count, Runtime::kEnumIgnored | Runtime::kEnumObsolete))

struct Holder {
    enum class State : std::uint8_t {
        Idle = 1,
        Busy = 2
    };
};
RUNTIME_TYPE_NAME(Holder::State, "Sample.Holder.State")
RUNTIME_ENUM_MEMBERS(Holder::State, Idle, Busy)

}  // namespace EnumSample

namespace Runtime {
namespace {

using EnumSample::Layer;

TEST(EnumTraits, MembersInUnsignedValueOrderWithMarks) {
    std::vector<std::string_view> names;
    for (const auto& member : EnumMembers<Layer>()) {
        names.push_back(member.name);
    }
    // Negative values come last; members sharing a value keep declaration order.
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"Core", "Ui", "Alias", "Count", "Hidden", "Last"}));
    // Indexes follow the sorted order, not the declaration: 3 is Count (value 3) and 4 is Hidden
    // (value 5).
    EXPECT_TRUE(EnumMembers<Layer>()[3].IsIgnored());
    EXPECT_TRUE(EnumMembers<Layer>()[3].IsObsolete());
    EXPECT_TRUE(EnumMembers<Layer>()[4].IsObsolete());
    EXPECT_FALSE(EnumMembers<Layer>()[4].IsIgnored());
    EXPECT_EQ(EnumMembers<EnumSample::Holder::State>().size(), 2u);
}

TEST(EnumTraits, NamesAndParsing) {
    EXPECT_EQ(EnumName(Layer::Ui), "Ui");  // the first member with the value
    EXPECT_EQ(EnumName(Layer::Last), "Last");
    EXPECT_EQ(EnumName(static_cast<Layer>(42)), "42");
    EXPECT_EQ(EnumName(static_cast<Layer>(-7)), "-7");
    EXPECT_EQ(EnumName(EnumSample::Holder::State::Busy), "Busy");

    struct Case {
        std::string_view text;
        std::optional<Layer> value;
    };

    // Names match with exact case; numbers must fill the whole text and fit the underlying type,
    // but need not belong to a member, as 42 shows.
    const Case cases[] = {
        {"Hidden", Layer::Hidden},      {"Alias", Layer::Ui},     {"-1", Layer::Last},
        {"42", static_cast<Layer>(42)}, {"hidden", std::nullopt}, {"", std::nullopt},
        {" 2", std::nullopt},           {"2x", std::nullopt},     {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TryParseEnum<Layer>(c.text), c.value) << c.text;
    }
    // State is stored in a std::uint8_t, so 300 is past its limit of 255.
    EXPECT_EQ(TryParseEnum<EnumSample::Holder::State>("300"), std::nullopt);
    EXPECT_EQ(TypeOf<EnumSample::Holder::State>()->FullName(), "Sample.Holder.State");
}

}  // namespace
}  // namespace Runtime
