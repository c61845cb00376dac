/*
 * Builds a sample record rich in edge values, such as integer limits and a leap day, and converts
 * Color to and from text. The two converter functions mirror each other: Read accepts the text
 * that Write makes of a 24-bit colour.
 */
#include "platform/runtime/data_codec_test_support.h"

#include <cstdio>

namespace Sample {

RUNTIME_ENUM_MEMBERS(Fruit, (None, Runtime::kEnumIgnored), Apple, Pear,
                     (Old, Runtime::kEnumObsolete), Rotten)
RUNTIME_ENUM_MEMBERS(Wide, Far)
RUNTIME_ENUM_MEMBERS(Tiny, Low, High)

AllKinds FullRecord() {
    // Members not assigned below, such as maybeText and unique, keep their defaults, so the record
    // also holds an empty optional and a null pointer.
    AllKinds all;
    all.flag = true;
    all.i8 = -128;
    all.i16 = 32767;
    // Spelled as a subtraction because the literal 2147483648 does not fit an int.
    all.i32 = -2147483647 - 1;
    all.i64 = 9223372036854775807;
    all.u8 = 255;
    all.u16 = 65535;
    all.u32 = 4294967295u;
    all.u64 = 9223372036854775807u;
    all.f = 0.1f;
    all.d = -1.0 / 3.0;
    all.text = "Grüße \"quoted\"\n";
    all.fruit = Fruit::Pear;
    all.wide = Wide::Far;
    all.tiny = Tiny::High;
    all.guid = *Runtime::Guid::TryParse("00112233-4455-6677-8899-aabbccddeeff");
    all.when =
        Runtime::DateTime(2024, 2, 29, 23, 59, 58, 123, Runtime::DateTimeKind::Utc).AddTicks(4567);
    all.maybe = 7;
    all.item = {"sword", 2};
    all.shared = std::make_shared<Item>(Item{"shield", 1});
    all.items = {{"a", 1}, {"b", 2}};
    all.sparse = {1, std::nullopt, 3};
    all.tags = {"x", "y"};
    all.fruitSet = {Fruit::Pear, Fruit::Apple};
    all.byName = {{"one", 1}, {"two", 2}};
    all.byNumber = {{10, "ten"}, {-3, "minus three"}};
    // 42 names no Fruit, so this entry has a key without a member name.
    all.byFruit = {{Fruit::Pear, 5}, {static_cast<Fruit>(42), 6}, {Fruit::Rotten, 7}};
    all.byId = {{"k", {"key", 9}}};
    all.nested = {{-5, {{"n", 1}}}};
    all.point = {1.5f, -2.25f, 3};
    all.color = {0x12ab34};
    all.weight = 0.5;
    all.numbers = {3, 1};
    // The child is a default record whose own list is empty, which ends the recursion.
    all.children = {std::make_shared<AllKinds>()};
    all.area.total = 12;
    return all;
}

}  // namespace Sample

void Runtime::DataConverter<Sample::Color>::Write(DataWriter& writer, const Sample::Color& color) {
    // Room for '#', six digits and the terminator: 0x12ab34 gives "#12ab34".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color.rgb));
    writer.WriteString(text);
}

void Runtime::DataConverter<Sample::Color>::Read(DataReader& reader, Sample::Color& color) {
    std::string text(reader.ReadString());
    // Checked before color is touched, so a failure here leaves its old value.
    if (text.size() != 7 || text[0] != '#') {
        reader.Fail("expected a colour");
    }
    color.rgb = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}
