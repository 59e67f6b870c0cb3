/*
 * Checks how JSON and BSON are read into values and typed records and written back, and how a
 * record's field is set through its path. Most results are compared as written JSON, which shows
 * value and form at once. Bad input has to end in an error, whose text is compared where it tells
 * which rule was broken.
 */
#include "framework/core/Codec.h"

#include <gmock/gmock.h>

#include "framework/TestRecords.h"
#include "framework/core/FieldAccessor.h"
#include "support/ErrorOf.h"

namespace {

using namespace Sample;
using namespace Zarn;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

// Reads the text into a `T` and writes that out again, so any difference from the input is what
// reading normalised, filled in or dropped.
template <class T>
std::string Rewritten(std::string_view json) {
    return WriteJson(ToValue(FromJson<T>(json)));
}

// Digits of the Uuid become lower case, and 4.0 is accepted for a whole number. The time is the
// largest 64-bit value, which would lose digits on a way through a double.
TEST(Codec, ARecordKeepsItsDefaultsAndIgnoresUnknownMembers) {
    EXPECT_EQ(Rewritten<SWORD_ROW>(R"({"Uuid":"0123ABCD-89ab-cdef-0123-456789abcdef", "Extra":[{}], "Id":4.0,
                  "Time":18446744073709551615, "Rank":1, "Base":{"Attack":-3}, "Drops":[1,2]})"),
              R"({"Uuid":"0123abcd-89ab-cdef-0123-456789abcdef","Id":4,"Name":null,"Rate":1.0,)"
              R"("Time":18446744073709551615,"Rank":1,"Base":{"Attack":-3,"Sharp":false},"Drops":[1,2]})");
}

TEST(Codec, WireFormsComeBackUnchanged) {
    // The first parameter serves just to name the type. The map's keys 30, 4, 100 are sorted
    // neither as numbers nor as texts, so they show that the order of the input is kept.
    const auto same = []<class T>(T, const std::string& json) { EXPECT_EQ(Rewritten<T>(json), json); };
    same(PlaceMap<uint32_t, uint64_t>(), R"({"30":1,"4":2,"100":3})");
    same(std::vector<std::pair<uint32_t, uint32_t>>(), R"([{"Key":4001,"Value":5}])");
    same(std::vector<Text>(), R"([null,"","剑\"\\\n\u0001","a\"\\b"])");
    same(std::vector<float>(), "[1.1,10.0,1e+30]");
}

// A byte that is not UTF-8 is replaced by U+FFFD, and infinity, for which JSON has no number,
// still reads back as infinity.
TEST(Codec, WhatIsWrittenCanAlwaysBeRead) {
    EXPECT_EQ(FromJson<std::string>(WriteJson(Value::String("a\xFF"))), "a\uFFFD");
    EXPECT_EQ(FromJson<float>(WriteJson(Value::Float(INFINITY))), INFINITY);
}

// Several values lie just outside their range: 4294967296 is one more than 32 bits hold, and 32768
// one more than a short. The Uuid ends in a "g", which is no hexadecimal digit.
TEST(Codec, InputThatDoesNotFitIsAnError) {
    for (const char* json : {"", "null", "[]", "{} x", R"({"Id":-1})", R"({"Id":4294967296})", R"({"Id":1e300})",
                             R"({"Id":null})", R"({"Id":"x"})", R"({"Base":{"Attack":32768}})", R"({"Drops":{}})",
                             R"({"Name":[]})", R"({"Uuid":"0123abcd-89ab-cdef-0123-456789abcdeg"})"}) {
        EXPECT_THROW(FromJson<SWORD_ROW>(json), Error) << json;
    }
}

TEST(Codec, DepthAndSizeAreBounded) {
    EXPECT_THAT(ErrorOf([] { ParseJson(std::string(1'000'000, '[')); }), HasSubstr("nested deeper"));

    std::string bson;
    // Each round opens another document inside the last. The explicit count of 7 keeps the closing
    // zero of the name, and the split literal keeps the "a" from being read as part of the escape
    // before it.
    for (int i = 0; i < 100'000; ++i) {
        bson.append(
            "\xFF\xFF\xFF\x7F\x03"
            "a\0",
            7);
    }
    EXPECT_THAT(ErrorOf([&] { ParseBson(bson); }), HasSubstr("nested deeper"));

    // Builds "0,0,…,0" with one zero more than the limit. The list is flat, so the count must stop
    // it and not the depth.
    std::string zeros(2 * MaxValueCount, ',');
    for (size_t i = 0; i < zeros.size(); i += 2) {
        zeros[i] = '0';
    }
    EXPECT_THAT(ErrorOf([&] { ParseJson("[" + zeros + "0]"); }), HasSubstr("more than"));
}

TEST(Bson, ReadsBackWhatWasWrittenAndNamesTheByteOfAFault) {
    Value document = Value::Object();
    document.Append("real", Value::Double(-1.5));
    document.Append("text", Value::String("剑\0名"));
    document.Append("list", Value::Array({Value::Bool(true), Value(), Value::Int64(INT64_MIN), Value::Int32(-3)}));
    document.Append("inner", Value::Object()).Append("a", Value::Array());
    EXPECT_EQ(WriteJson(ParseBson(WriteBson(document))), WriteJson(document));

    // Bytes are counted from 1: empty input fails at byte 1, and four bytes without the closing
    // zero fail at byte 5. The `s` suffix keeps the zeros inside the literals.
    const std::pair<std::string, std::string> faults[] = {
        {"", "malformed BSON at byte 1"},
        {"\x05\0\0\0"s, "malformed BSON at byte 5"},  // no closing zero
        {"\x08\0\0\0\x07"s
         "a\0\0"s,
         "malformed BSON at byte 5"},  // a type it does not read
        {"\x0C\0\0\0\x02"s
         "a\0\0\0\0\0\0"s,
         "malformed BSON at byte 11"},  // a text shorter than its zero
        {"\x0C\0\0\0\x10"s
         "ab"s,
         "malformed BSON at byte 8"},  // a name without its zero
    };
    for (const auto& [bson, error] : faults) {
        EXPECT_EQ(ErrorOf([&] { ParseBson(bson); }), error) << bson.size();
    }

    // The document has no end and claims far more bytes than follow, so the limit on values has to
    // be met before the missing end is noticed.
    std::string nulls = "\xFF\xFF\xFF\x7F"s;
    for (size_t i = 0; i < MaxValueCount; ++i) {
        nulls.append("\x0A\0", 2);
    }
    EXPECT_THAT(ErrorOf([&] { ParseBson(nulls); }), HasSubstr("more than"));
}

TEST(FieldAccessor, ConvertsWhatItSets) {
    struct Case {
        const char* path;
        FieldAccessor<SWORD_ROW>::Input input;
        const char* json;
    };
    const Case cases[] = {
        {"Id", Value::String("12"), "12"},
        {"Name", Value::Int32(5), R"("5")"},
        {"Rate", Value::String("0.5"), "0.5"},
        {"Time", DateTime(1970, 1, 2), "86400"},
        {"Rank", Value::String("Rare"), "1"},
        {"Base.Sharp", Value::String("true"), "true"},
        {"Base.Sharp", Value::String("True"), "false"},
        {"Drops", Value::String("1,2,3"), "[1,2,3]"},
        {"Drops", Value::String(""), "[]"},
    };
    // One row takes all the cases in turn, so their order counts: "True" has to turn off what
    // "true" turned on, since the match is by case, and the empty text has to clear the three
    // drops set before it.
    SWORD_ROW row;
    for (const auto& [path, input, json] : cases) {
        const auto field = FieldAccessor<SWORD_ROW>::Create(path);
        field.SetValue(row, input);
        EXPECT_EQ(WriteJson(field.GetValue(row)), json) << path;
    }
    EXPECT_EQ(row.Id, 12u);
    // The fraction is cut and not rounded: 65.9 becomes 65, the code of "A".
    EXPECT_EQ(FieldAccessor<SWORD_ROW>::Convert<char16_t>(Value::String("65.9")), u'A');
}

TEST(FieldAccessor, FailsWithoutChangingAnything) {
    EXPECT_EQ(ErrorOf([] { FieldAccessor<SWORD_ROW>::Create("Id.Attack"); }),
              "field not found. class=Sample::SWORD_ROW, field=Id.Attack");

    const auto attack = FieldAccessor<SWORD_ROW>::Create("Base.Attack");
    // For a nested path this is the type of `Base`, not the short that is set in it.
    EXPECT_EQ(attack.GetFieldType(), typeid(Stats));
    SWORD_ROW row;
    row.Base.Attack = 3;
    // 32768 does not fit a short, and the conversion must fail before the row is written, so the 3
    // stays.
    EXPECT_THAT(ErrorOf([&] { attack.SetValue(row, Value::String("32768")); }),
                StartsWith("cannot convert type from String to short, errmsg="));
    EXPECT_EQ(row.Base.Attack, 3);
}

}  // namespace
