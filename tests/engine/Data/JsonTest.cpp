/*
 * Checks the conversion between C++ values and JSON text, in both directions. Types describe their
 * fields in a Reflect template, and the same description serves writing and reading. FromJson
 * either takes the whole record or leaves it as it was, while ReadRecord keeps the good fields and
 * reports how much it could read. Bare values such as a float or a bool follow looser text rules
 * than fields inside a record. Much of the rest concerns limits: float precision, integer range,
 * nesting depth and broken input.
 */
#include "engine/Data/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {
// The numbers are part of the format, since an enum is written as its value: Completed becomes 2.
enum class Step { None = 0, FirstSceneCompleted = 1, Completed = 2 };

struct Inner {
    int Count = 0;
    std::string Label;
    // The visitor gets each field by name and by reference, so it can either write the value out
    // or fill it in. The order of the calls is the order of members in the text.
    template <class V>
    void Reflect(V& v) {
        v("Count", Count);
        v("Label", Label);
    }
    bool operator==(const Inner&) const = default;
};

struct Base {
    int Score = 0;
    template <class V>
    void Reflect(V& v) {
        v("Score", Score);
    }
};

struct Record : Base {
    std::string DateTime;
    ::Step Step = ::Step::None;
    float Ratio = 0;
    double Precise = 0;
    bool Flag = false;
    Inner Nested;
    std::vector<Inner> Items;
    std::vector<int> Numbers;
    std::array<float, 3> Fixed{};
    std::optional<Inner> Maybe;
    glm::vec3 Position{0};

    template <class V>
    void Reflect(V& v) {
        // This Reflect hides the one in Base, so without the call Score would be neither written
        // nor read. Coming first puts the base fields at the front of the text.
        Base::Reflect(v);
        v("DateTime", DateTime);
        v("Step", Step);
        v("Ratio", Ratio);
        v("Precise", Precise);
        v("Flag", Flag);
        v("Nested", Nested);
        v("Items", Items);
        v("Numbers", Numbers);
        v("Fixed", Fixed);
        v("Maybe", Maybe);
        v("Position", Position);
    }
};

// An empty Maybe counts as equal to a default Inner, because it is written as a default object and
// the text cannot tell the two apart. Floats are compared exactly, as a round trip must not lose a
// bit.
bool SameRecord(const Record& a, const Record& b) {
    return a.Score == b.Score && a.DateTime == b.DateTime && a.Step == b.Step && a.Ratio == b.Ratio &&
           a.Precise == b.Precise && a.Flag == b.Flag && a.Nested == b.Nested && a.Items == b.Items &&
           a.Numbers == b.Numbers && a.Fixed == b.Fixed && a.Maybe.value_or(Inner{}) == b.Maybe.value_or(Inner{}) &&
           a.Position == b.Position;
}

struct RoundTripCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    Record record;
};

// Builds a case in a single expression: edit changes only the fields that matter, and the rest
// stay at their defaults.
Record Make(auto edit) {
    Record r;
    edit(r);
    return r;
}

class RecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RecordRoundTrip, ReadsBackEqualCompactAndIndented) {
    const Record& original = GetParam().record;
    for (bool indented : {false, true}) {
        std::string text = Engine::ToJson(original, indented);
        // A new record for each pass, so values read from the compact text cannot hide a failure
        // with the indented one.
        Record back;
        std::string error;
        ASSERT_TRUE(Engine::FromJson(text, back, &error)) << error << "\n" << text;
        EXPECT_TRUE(SameRecord(original, back)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordRoundTrip,
    ::testing::Values(
        RoundTripCase{"Defaults", Record{}},
        RoundTripCase{"Nested", Make([](Record& r) { r.Nested = {7, "seven"}; })},
        RoundTripCase{"Arrays", Make([](Record& r) {
                          r.Items = {{1, "a"}, {2, "b"}};
                          // 2147483647 is the largest int; a detour through float would turn it
                          // into 2147483648.
                          r.Numbers = {-3, 0, 2147483647};
                          r.Fixed = {1.5f, -2.25f, 0.1f};
                      })},
        RoundTripCase{"Enum", Make([](Record& r) { r.Step = Step::Completed; })},
        RoundTripCase{"TenthFloat", Make([](Record& r) { r.Ratio = 0.1f; r.Precise = 0.1; })},
        RoundTripCase{"TinyFloat", Make([](Record& r) { r.Ratio = 1e-7f; r.Precise = 1e-7; })},
        RoundTripCase{"AwkwardFloats", Make([](Record& r) {
                          // A float cannot hold 16777217, so the literal is already 16777216
                          // before it is written.
                          r.Ratio = 16777217.0f;
                          r.Precise = 1.0 / 3.0;
                          // The largest float, the smallest normal one with a minus sign, and the
                          // smallest subnormal.
                          r.Position = {3.4028235e38f, -1.17549435e-38f, 1e-45f};
                      })},
        RoundTripCase{"QuotesAndBackslashes", Make([](Record& r) {
                          r.DateTime = "say \"hi\" \\ back\\slash \n tab\t";
                          // A string that itself contains JSON has to come back as text, not as an
                          // object.
                          r.Items = {{0, "{\"Key\":\"Value\"}"}};
                      })},
        RoundTripCase{"Utf8", Make([](Record& r) { r.DateTime = "Окаменелость"; })},
        RoundTripCase{"PresentOptional", Make([](Record& r) { r.Maybe = Inner{4, "x"}; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordText, FieldsInDeclarationOrderBaseFirstWithExactNames) {
    Record r;
    r.Score = 5;
    r.Step = Step::FirstSceneCompleted;
    r.Ratio = 0.1f;
    r.Flag = true;
    // Compares the whole text, which fixes several choices at once: the enum as a number, 0.1
    // without float noise, whole floats with ".0", the empty optional as a default object, and the
    // vector as an array.
    EXPECT_EQ(Engine::ToJson(r),
              R"({"Score":5,"DateTime":"","Step":1,"Ratio":0.1,"Precise":0.0,"Flag":true,)"
              R"("Nested":{"Count":0,"Label":""},"Items":[],"Numbers":[],"Fixed":[0.0,0.0,0.0],)"
              R"("Maybe":{"Count":0,"Label":""},"Position":[0.0,0.0,0.0]})");
}

TEST(RecordText, TinyFloatIsWrittenShort) {
    Record r;
    r.Ratio = 1e-7f;
    std::string text = Engine::ToJson(r);
    // The digits are the shortest that identify the float, not the longer ones it shows once
    // widened to double.
    EXPECT_NE(text.find("\"Ratio\":1e-07"), std::string::npos) << text;
}

TEST(RecordText, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Record r;
    r.Score = 9;
    r.DateTime = "kept";
    // Reading fills an existing record, so members absent from the text keep what the record held
    // before, here 9 and "kept".
    ASSERT_TRUE(Engine::FromJson(R"({"Step":2,"Extra":{"deep":[1,2]},"Nested":{"Count":3,"Other":1}})", r));
    EXPECT_EQ(r.Score, 9);
    EXPECT_EQ(r.DateTime, "kept");
    EXPECT_EQ(r.Step, Step::Completed);
    EXPECT_EQ(r.Nested.Count, 3);
}

TEST(RecordText, MembersInAnyOrderAndNullsReadAsDefaults) {
    Record r;
    // Starts filled, so the test can tell that a null clears the list; a member missing from the
    // text would leave it alone.
    r.Items = {{1, "a"}};
    ASSERT_TRUE(Engine::FromJson(R"({"Numbers":[4],"Score":2,"Items":null,"DateTime":null,"Nested":null})", r));
    EXPECT_EQ(r.Score, 2);
    EXPECT_EQ(r.Numbers, std::vector<int>{4});
    EXPECT_TRUE(r.Items.empty());
    EXPECT_EQ(r.DateTime, "");
}

TEST(RecordText, BadTextFailsAndLeavesTheRecordUnchanged) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each text is paired with a piece of the expected message. A wrong type is reported with its
    // full path, down to the index in a list, and both 1e20 and 3000000000 are too large for an
    // int.
    for (const Case& c : {Case{R"({"Score":)", "parse"}, Case{R"({"Score":"five"})", "field 'Score'"},
                          Case{R"({"Items":[{"Count":1},{"Count":true}]})", "field 'Items[1].Count'"},
                          Case{R"({"Numbers":[1e20]})", "Numbers[0]"}, Case{R"({"Score":3000000000})", "range"},
                          Case{R"([1,2])", "expected an object"}}) {
        Record r;
        r.Score = 1;
        std::string error;
        EXPECT_FALSE(Engine::FromJson(c.text, r, &error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
        // In the Items case the first element is valid, yet the read as a whole still fails.
        EXPECT_EQ(r.Score, 1) << c.text;
    }
}

TEST(PrimitiveText, WrittenAsPlainInvariantText) {
    EXPECT_EQ(Engine::ToJson(10.5f), "10.5");
    EXPECT_EQ(Engine::ToJson(0.1f), "0.1");
    EXPECT_EQ(Engine::ToJson(-3), "-3");
    // A bare bool is capitalised, while the same value inside a record is written as lowercase
    // true.
    EXPECT_EQ(Engine::ToJson(true), "True");
    EXPECT_EQ(Engine::ToJson(false), "False");
    EXPECT_EQ(Engine::ToJson(Step::Completed), "2");
    EXPECT_EQ(Engine::ToJson(std::string("a\"b")), R"("a\"b")");
}

TEST(PrimitiveText, ReadersAcceptCommaAndEitherBooleanCase) {
    float f = 0;
    // A comma may stand for the decimal point in a bare number: "10,5" reads as 10.5.
    EXPECT_TRUE(Engine::FromJson("10,5", f));
    EXPECT_EQ(f, 10.5f);
    EXPECT_TRUE(Engine::FromJson(" 2.25 ", f));
    EXPECT_EQ(f, 2.25f);
    double d = 0;
    EXPECT_TRUE(Engine::FromJson("1e-7", d));
    EXPECT_EQ(d, 1e-7);
    bool b = false;
    for (const char* text : {"True", "true", "TRUE"}) {
        // Set back before each text, so a reader that reports success without storing anything is
        // caught.
        b = false;
        EXPECT_TRUE(Engine::FromJson(text, b)) << text;
        EXPECT_TRUE(b) << text;
    }
    EXPECT_TRUE(Engine::FromJson("False", b));
    EXPECT_FALSE(b);
    Step s = Step::None;
    EXPECT_TRUE(Engine::FromJson("1", s));
    EXPECT_EQ(s, Step::FirstSceneCompleted);
}

TEST(PrimitiveText, BadPrimitiveTextFailsAndKeepsTheValue) {
    int i = 4;
    // A fraction is refused rather than cut to 1, trailing letters are not ignored, and
    // 99999999999 does not fit an int.
    for (const char* text : {"", "abc", "1.5", "12abc", "99999999999"}) {
        EXPECT_FALSE(Engine::FromJson(text, i)) << text;
        EXPECT_EQ(i, 4);
    }
    float f = 1;
    // Only one separator is accepted, whether comma or point, so commas cannot be used to group
    // digits.
    for (const char* text : {"1,2,3", "1.2,3", "x"}) EXPECT_FALSE(Engine::FromJson(text, f)) << text;
    EXPECT_EQ(f, 1);
    bool b = true;
    EXPECT_FALSE(Engine::FromJson("yes", b));
}

TEST(PrimitiveText, FloatsReadBackExact) {
    for (float value : {0.1f, 1e-7f, 1.0f / 3.0f, 123456.789f, -0.0f, 3.4028235e38f, 1e-45f}) {
        float back = 0;
        ASSERT_TRUE(Engine::FromJson(Engine::ToJson(value), back)) << value;
        // Needed for -0.0f, which compares equal to 0.0f even when the sign is lost.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
        EXPECT_EQ(back, value);
    }
}

TEST(RecordText, InvalidUtf8IsReplacedNotThrown) {
    Inner inner;
    // The byte 0xff occurs nowhere in valid UTF-8. The space after it also ends the hex escape,
    // which would otherwise swallow the b of "byte".
    inner.Label = std::string("bad \xff byte");
    std::string text = Engine::ToJson(inner);
    Inner back;
    EXPECT_TRUE(Engine::FromJson(text, back));
    // Checks just the readable part, so the form of the replacement stays open.
    EXPECT_NE(back.Label.find("bad"), std::string::npos);
}

TEST(RecordValue, ToAndFromJsonValue) {
    Inner inner{3, "x"};
    // Goes through a Json value instead of text, using the same field description.
    Engine::Json value = Engine::ToJsonValue(inner);
    EXPECT_EQ(value["Count"], 3);
    Inner back;
    EXPECT_TRUE(Engine::FromJsonValue(value, back));
    EXPECT_EQ(back, inner);
}
}  // namespace

namespace {
// The numeric defaults are distinct and not zero, so a field that kept its default can be told
// from one that was read as 0.
struct Numbers {
    float F = 1;
    double D = 2;
    long long L = 3;
    int I = 4;
    std::string Name;
    template <class V>
    void Reflect(V& v) {
        v("F", F);
        v("D", D);
        v("L", L);
        v("I", I);
        v("Name", Name);
    }
};

// Nesting used to be copied deeply as an object's member list grew: 10,000 levels followed by another
// member overflowed the stack.
TEST(JsonReader, DeepNestingIsRefusedAndWideDocumentsReadWhole) {
    Engine::Json out;
    std::string error;
    // The member after the nested arrays makes the object's member list grow once the deep value
    // is already in it.
    std::string deep = R"({"a":)" + std::string(10000, '[') + std::string(10000, ']') + R"(,"b":1})";
    EXPECT_FALSE(Engine::ParseJson(deep, out, &error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;

    // Adds up to 60,000 opening brackets, but no value lies deeper than 200 arrays inside one
    // object. The limit must count depth, not the total.
    std::string members = "{";
    for (int i = 0; i < 300; ++i)
        members += (i ? "," : "") + ("\"m" + std::to_string(i) + "\":") + std::string(200, '[') +
                   std::string(200, ']');
    members += "}";
    ASSERT_TRUE(Engine::ParseJson(members, out, &error)) << error;
    EXPECT_EQ(out.size(), 300u);
    EXPECT_EQ(out.begin().key(), "m0") << "members stay in text order";

    EXPECT_FALSE(Engine::ParseJson("{\n  \"a\": tru\n}", out, &error));
    EXPECT_NE(error.find("at line "), std::string::npos) << "errors name the line: " << error;
}

// A float that JSON cannot carry was written as null, which then failed the whole record.
TEST(RecordText, FloatsJsonCannotCarryAreWrittenSoTheyReadBack) {
    struct Case {
        float value;
        float back;
    };
    const float max = std::numeric_limits<float>::max();
    // Infinities come back as the largest float of the same sign. NaN has no nearest number, so
    // the fresh record keeps F's default of 1.
    for (Case c : {Case{std::numeric_limits<float>::infinity(), max}, Case{-std::numeric_limits<float>::infinity(), -max},
                   Case{std::nanf(""), 1.0f}}) {
        Numbers n;
        n.F = c.value;
        // D has no value check of its own, but it must be readable too, or the result below would
        // not be Whole.
        n.D = c.value;
        std::string text = Engine::ToJson(n);
        Numbers back;
        EXPECT_EQ(Engine::ReadRecord(text, back), Engine::RecordRead::Whole) << text;
        EXPECT_EQ(back.F, c.back) << text;
    }
    Numbers wide;
    // 1e39 lies above the largest float, about 3.4e38, and is pulled in to it. An integer beyond
    // its range is an error instead.
    EXPECT_EQ(Engine::ReadRecord(R"({"F":1e39,"D":null,"I":7})", wide), Engine::RecordRead::Whole);
    EXPECT_EQ(wide.F, max) << "beyond the float range reads as the nearest float";
    EXPECT_EQ(wide.D, 2) << "null keeps the default";
    EXPECT_EQ(wide.I, 7);
}

// Casting a double the integer cannot hold is undefined; the sanitizer build fails on it.
TEST(RecordText, IntegerMagnitudesOfTwoToThe63AndBeyondAreOutOfRange) {
    // 2 to the 63rd is about 9.22e18, so 9.3e18 is just outside. The last text is exactly that
    // power, one above the largest long long; as a double that maximum rounds up to the same
    // number, so a plain "greater than" test would let it through. 3e9 fits a long long but not
    // the int I.
    for (const char* text : {R"({"L":9.3e18})", R"({"L":-9.3e18})", R"({"L":1e300})", R"({"I":3e9})",
                             R"({"L":9223372036854775808.0})"}) {
        Numbers n;
        std::string error;
        EXPECT_FALSE(Engine::FromJson(text, n, &error)) << text;
        EXPECT_NE(error.find("out of range"), std::string::npos) << text << ": " << error;
    }
    Numbers n;
    // Exponents and a zero fraction are fine for an integer as long as the value is whole and in
    // range.
    ASSERT_TRUE(Engine::FromJson(R"({"L":-9.2e18,"I":12.0})", n));
    EXPECT_EQ(n.L, -9200000000000000000LL);
    EXPECT_EQ(n.I, 12);
}

TEST(RecordText, AWrongFieldCostsThatFieldAndBadTextTheRecord) {
    Numbers n;
    std::string problem;
    EXPECT_EQ(Engine::ReadRecord(R"({"F":"x","Name":"kept","I":[1]})", n, &problem), Engine::RecordRead::Partly);
    EXPECT_EQ(n.Name, "kept");
    EXPECT_EQ(n.F, 1);
    EXPECT_EQ(n.I, 4);
    EXPECT_NE(problem.find("field 'F'"), std::string::npos) << problem;
    // A null is accepted as the value of a member, but as the whole text it is no record. Unlike a
    // wrong field, these texts leave the record entirely untouched.
    for (const char* text : {"garbage", "[1,2]", "null", R"({"F":)"}) {
        Numbers untouched;
        untouched.Name = "before";
        EXPECT_EQ(Engine::ReadRecord(text, untouched), Engine::RecordRead::Unreadable) << text;
        EXPECT_EQ(untouched.Name, "before");
    }
}
}  // namespace
