/*
 * Tests the mail letters without a running service: the comparison of two letter lists, expiry,
 * the collection's identity rules, typed attachments, and the model's validation, JSON form and
 * hash. Compile-time checks come first and prove that the shared empty objects are read-only. The
 * letters mostly come from MakeLetter, and Describe turns a result into "id:Status" strings so
 * that order and status are compared together.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/mail/letter.h"
#include "liveops/mail/letter_model.h"
#include "liveops/mail/letters_collection.h"
#include "liveops/mail/mail_service_utils.h"
#include "liveops/mail/mail_test_support.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Mail {
namespace {

using Testing::Describe;
using Testing::MakeLetter;

// Satisfied when Add can be called on a T lvalue. The call is only type-checked, not run, so
// nullptr will do as the argument.
template <class T>
concept Addable = requires(T& letters) {
    letters.Add(nullptr);
};

// The same check for a sync result, whose AddLetter also takes a status.
template <class T>
concept Appendable = requires(T& result) {
    result.AddLetter(nullptr, LetterSyncStatus::Added);
};

// Nobody can add to the shared empty collection or result.
static_assert(Addable<LettersCollection>);
// Removing the reference keeps the const of the pointed-to collection, so the concept sees a const
// object and Add must not compile for it. The mutable type passes just above, which shows that the
// concept itself is well formed.
static_assert(!Addable<std::remove_reference_t<decltype(*LettersCollection::Empty())>>);
static_assert(Appendable<SyncLettersResult>);
static_assert(!Appendable<std::remove_reference_t<decltype(*SyncLettersResult::Empty())>>);

// Covers a mix of all four statuses, two equal lists, two empty lists, and a next list that is
// empty. Objects are compared by pointer, because the result has to carry particular letter
// objects and not just equal ones.
TEST(MailLetters, TheComparisonReportsEachLetterOnceInNewOrderThenTheRemovedInBaseOrder) {
    const LetterPtr a = MakeLetter("a", "1");
    const LetterPtr b = MakeLetter("b", "1");
    const LetterPtr c = MakeLetter("c", "1");
    // Same id and second argument as `a` but another object, so the test can tell which of the two
    // an unchanged item carries.
    const LetterPtr newA = MakeLetter("a", "1");
    const LetterPtr newB = MakeLetter("b", "2");
    const LetterPtr d = MakeLetter("d", "1");

    struct Case {
        std::vector<LetterPtr> base;
        std::vector<LetterPtr> next;
        std::vector<std::string> items;
        bool hasChanges;
        std::vector<LetterPtr> objects;  // the letter objects the items carry
    };

    // In the first case d is new, b differs in its second argument ("1" to "2") and a is the same,
    // so they come in the order of `next`; c is missing there and follows as removed. The changed
    // item carries newB, while the unchanged one keeps the base object a, not newA.
    const Case cases[] = {
        {{a, b, c},
         {d, newB, newA},
         {"d:Added", "b:Changed", "a:Unchanged", "c:Removed"},
         true,
         {d, newB, a, c}},
        {{a, b}, {a, b}, {"a:Unchanged", "b:Unchanged"}, false, {a, b}},
        {{}, {}, {}, false, {}},
        {{c, a}, {}, {"c:Removed", "a:Removed"}, true, {c, a}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SyncLettersResultPtr result =
            MailServiceUtils::MergeLetters(cases[i].base, cases[i].next);
        EXPECT_EQ(Describe(*result), cases[i].items) << "case " << i;
        EXPECT_EQ(result->HasChanges(), cases[i].hasChanges) << "case " << i;
        // Describe has already pinned ids and statuses; this loop adds which object each item
        // holds.
        for (std::size_t j = 0; j < cases[i].objects.size(); ++j) {
            EXPECT_EQ(result->Items()[j].Letter, cases[i].objects[j])
                << "case " << i << " item " << j;
        }
    }
}

// Probes both sides of the boundary: expired exactly at the time, not yet one tick earlier, still
// expired three days later.
TEST(MailLetters, ExpiryIsAtOrAfterTheTimeInUtcAndNeverWithoutOne) {
    const Runtime::DateTime at(2030, 1, 2, 10, 0, 0, Runtime::DateTimeKind::Utc);
    const LetterPtr expiring = MakeLetter("a", "1", at);
    EXPECT_TRUE(LetterExtensions::IsExpired(*expiring, at));
    EXPECT_FALSE(LetterExtensions::IsExpired(*expiring, at.AddTicks(-1)));
    EXPECT_TRUE(LetterExtensions::IsExpired(*expiring, at.AddDays(3)));
    // Even the largest DateTime does not expire a letter that has no expiry.
    EXPECT_FALSE(LetterExtensions::IsExpired(*MakeLetter("b", "1"), Runtime::DateTime::MaxValue()));
}

// Starts with b before a, so that insertion order cannot be mistaken for sorting by id.
TEST(MailLetters, TheCollectionKeepsOrderAndRemovesOnlyTheVeryLetterObject) {
    LettersCollection letters({MakeLetter("b", "1"), MakeLetter("a", "1")});
    // Shares its id with a stored letter but is a different object: Contains and Remove by letter
    // refuse it, while Add still rejects it as a duplicate id.
    const LetterPtr other = MakeLetter("a", "1");
    EXPECT_FALSE(letters.Contains(other));
    EXPECT_FALSE(letters.Remove(other));
    EXPECT_EQ(letters.Count(), 2U);
    EXPECT_THROW(letters.Add(other), Runtime::ArgumentException);
    EXPECT_THROW(letters.Add(nullptr), Runtime::ArgumentNullException);
    const LetterPtr stored = letters.FindLetter("a");
    // Once the stored object is gone its id is free, so `other` can be added and lands at the end.
    EXPECT_TRUE(letters.Remove(stored));
    letters.Add(other);
    std::vector<std::string> ids;
    for (const LetterPtr& letter : letters) {
        ids.push_back(letter->Id());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(letters.FindLetter("x"), nullptr);
}

// Two unchanged items leave HasChanges false; the first added one turns it true. UnionWith
// appends, so the items stay in the order in which they were joined.
TEST(MailLetters, AResultHasChangesOnlyWithAnItemThatIsNotUnchanged) {
    SyncLettersResult result({MakeLetter("a", "1")}, LetterSyncStatus::Unchanged);
    EXPECT_FALSE(result.HasChanges());
    result.UnionWith(SyncLettersResult({MakeLetter("b", "1")}, LetterSyncStatus::Unchanged));
    EXPECT_FALSE(result.HasChanges());
    result.UnionWith(SyncLettersResult({MakeLetter("c", "1")}, LetterSyncStatus::Added));
    EXPECT_TRUE(result.HasChanges());
    EXPECT_EQ(Describe(result),
              (std::vector<std::string>{"a:Unchanged", "b:Unchanged", "c:Added"}));
}

}  // namespace

struct Reward {
    template <class Self = Reward>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Gems", &Self::gems)};
    }

    int gems = 0;
};

// The registered name is what the attachment error reports as the expected type.
RUNTIME_TYPE_NAME(Reward, "Tests.Reward")

namespace {

// Follows an attachment from record to raw JSON and back: 25 gems go in through SetAttachment and
// come out of the typed letter. A raw value that holds nothing gives the default of 0.
TEST(MailLetters, ATypedAttachmentIsReadFromTheModelsJsonObject) {
    LetterModel model;
    model.Id = "gift";
    Reward reward;
    reward.gems = 25;
    model.SetAttachment(reward);
    const Letter<Reward> letter(LetterContent{.id = model.Id}, model.Attachment);
    EXPECT_EQ(letter.Attachment().gems, 25);
    EXPECT_EQ(Letter<Reward>(LetterContent{.id = "none"}, Runtime::RawValue()).Attachment().gems,
              0);

    // SetAttachment is given a record, so the array is put into the model by parsing JSON text
    // instead.
    LetterModel listed;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"Id": "x", "Attachment": [1]})",
                                              Runtime::RecordRef(listed)));
    try {
        static_cast<void>(Letter<Reward>(LetterContent{.id = "x"}, listed.Attachment));
        FAIL() << "an array is no Reward";
    } catch (const Runtime::ArgumentException& error) {
        EXPECT_EQ(error.Message(),
                  "Attachment is an object of type JSON array, but expected type is Tests.Reward.");
    }
}

// The null logger gives the same answer without a line, so three failed checks leave only two log
// lines. An id with spaces around a letter is valid, as only a wholly blank one is refused.
TEST(MailLetters, AModelNeedsAnIdThatIsNotBlankAndSaysSoOnlyToALogger) {
    Loggers::Testing::RecordingLogger logger;
    LetterModel model;
    model.Id = "   ";
    EXPECT_FALSE(model.Validate(nullptr));
    EXPECT_FALSE(model.Validate(&logger));
    model.Id = "";
    EXPECT_FALSE(model.Validate(&logger));
    EXPECT_EQ(logger.lines, (std::vector<std::string>{"Error: Letter model has no Id.",
                                                      "Error: Letter model has no Id."}));
    model.Id = " a ";
    EXPECT_TRUE(model.Validate(&logger));
}

// Compares the whole text, so a reordered, renamed or omitted key fails the test.
TEST(MailLetters, AModelIsWrittenWithItsKeysInOrderAndNulls) {
    LetterModel model;
    model.Id = "a";
    model.ExpiredAt = Runtime::DateTime(2030, 1, 2, 0, 0, 0, Runtime::DateTimeKind::Utc);
    EXPECT_EQ(Runtime::ToJsonText(model),
              R"({"Id":"a","Hash":null,"Title":null,"Message":null,"TrackingPayload":null,)"
              R"("ReceivedAt":null,"ExpiredAt":"2030-01-02T00:00:00.0000000Z","IsRead":false,)"
              R"("IsClaimed":false,"Attachment":null})");
    // A hash has 32 characters, is equal for a copy of the model, and differs once the title
    // changes.
    const std::string hash = MailServiceUtils::GenerateHash(model);
    EXPECT_EQ(hash.size(), 32U);
    EXPECT_EQ(hash, MailServiceUtils::GenerateHash(LetterModel(model)));
    model.Title = "changed";
    EXPECT_NE(hash, MailServiceUtils::GenerateHash(model));
}

}  // namespace
}  // namespace Loomwork::Mail
