/*
 * Measures JSON writing and reading on one record of 100 fields, first end to end and then by
 * stage. The full path runs from the record to a value tree, to text, back to a tree and into a
 * new record. The round trip covers all of it, while the later benchmarks prepare their input
 * before the loop and time a single step, so a slower round trip can be traced to parsing, dumping
 * or filling the record. Wide supplies the shape and Filled the contents, the same in every run.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Data/Json.h"

namespace {
// A wide record of mixed field types, as large as any save record gets.
struct Wide {
    // The types repeat every five fields, by the field number modulo 5: 0 is int, 1 float, 2
    // double, 3 bool and 4 string, which makes 20 of each. Field37, for example, has remainder 2
    // and is a double. The empty braces give each field a zero, false or empty value, so a new
    // Wide starts in a known state before it is read into.
    int Field00{};
    float Field01{};
    double Field02{};
    bool Field03{};
    std::string Field04{};
    int Field05{};
    float Field06{};
    double Field07{};
    bool Field08{};
    std::string Field09{};
    int Field10{};
    float Field11{};
    double Field12{};
    bool Field13{};
    std::string Field14{};
    int Field15{};
    float Field16{};
    double Field17{};
    bool Field18{};
    std::string Field19{};
    int Field20{};
    float Field21{};
    double Field22{};
    bool Field23{};
    std::string Field24{};
    int Field25{};
    float Field26{};
    double Field27{};
    bool Field28{};
    std::string Field29{};
    int Field30{};
    float Field31{};
    double Field32{};
    bool Field33{};
    std::string Field34{};
    int Field35{};
    float Field36{};
    double Field37{};
    bool Field38{};
    std::string Field39{};
    int Field40{};
    float Field41{};
    double Field42{};
    bool Field43{};
    std::string Field44{};
    int Field45{};
    float Field46{};
    double Field47{};
    bool Field48{};
    std::string Field49{};
    int Field50{};
    float Field51{};
    double Field52{};
    bool Field53{};
    std::string Field54{};
    int Field55{};
    float Field56{};
    double Field57{};
    bool Field58{};
    std::string Field59{};
    int Field60{};
    float Field61{};
    double Field62{};
    bool Field63{};
    std::string Field64{};
    int Field65{};
    float Field66{};
    double Field67{};
    bool Field68{};
    std::string Field69{};
    int Field70{};
    float Field71{};
    double Field72{};
    bool Field73{};
    std::string Field74{};
    int Field75{};
    float Field76{};
    double Field77{};
    bool Field78{};
    std::string Field79{};
    int Field80{};
    float Field81{};
    double Field82{};
    bool Field83{};
    std::string Field84{};
    int Field85{};
    float Field86{};
    double Field87{};
    bool Field88{};
    std::string Field89{};
    int Field90{};
    float Field91{};
    double Field92{};
    bool Field93{};
    std::string Field94{};
    int Field95{};
    float Field96{};
    double Field97{};
    bool Field98{};
    std::string Field99{};

    // Hands each field to the visitor with its name, in order of declaration. The fields go in as
    // lvalues, so this one list can serve a visitor that reads them and one that assigns them. A
    // field that is declared but not listed here would not reach the visitor, so a new field needs
    // a line here as well as a value in Filled. The method is not const, because a visitor may
    // write through it.
    template <class V>
    void Reflect(V& v) {
        v("Field00", Field00);
        v("Field01", Field01);
        v("Field02", Field02);
        v("Field03", Field03);
        v("Field04", Field04);
        v("Field05", Field05);
        v("Field06", Field06);
        v("Field07", Field07);
        v("Field08", Field08);
        v("Field09", Field09);
        v("Field10", Field10);
        v("Field11", Field11);
        v("Field12", Field12);
        v("Field13", Field13);
        v("Field14", Field14);
        v("Field15", Field15);
        v("Field16", Field16);
        v("Field17", Field17);
        v("Field18", Field18);
        v("Field19", Field19);
        v("Field20", Field20);
        v("Field21", Field21);
        v("Field22", Field22);
        v("Field23", Field23);
        v("Field24", Field24);
        v("Field25", Field25);
        v("Field26", Field26);
        v("Field27", Field27);
        v("Field28", Field28);
        v("Field29", Field29);
        v("Field30", Field30);
        v("Field31", Field31);
        v("Field32", Field32);
        v("Field33", Field33);
        v("Field34", Field34);
        v("Field35", Field35);
        v("Field36", Field36);
        v("Field37", Field37);
        v("Field38", Field38);
        v("Field39", Field39);
        v("Field40", Field40);
        v("Field41", Field41);
        v("Field42", Field42);
        v("Field43", Field43);
        v("Field44", Field44);
        v("Field45", Field45);
        v("Field46", Field46);
        v("Field47", Field47);
        v("Field48", Field48);
        v("Field49", Field49);
        v("Field50", Field50);
        v("Field51", Field51);
        v("Field52", Field52);
        v("Field53", Field53);
        v("Field54", Field54);
        v("Field55", Field55);
        v("Field56", Field56);
        v("Field57", Field57);
        v("Field58", Field58);
        v("Field59", Field59);
        v("Field60", Field60);
        v("Field61", Field61);
        v("Field62", Field62);
        v("Field63", Field63);
        v("Field64", Field64);
        v("Field65", Field65);
        v("Field66", Field66);
        v("Field67", Field67);
        v("Field68", Field68);
        v("Field69", Field69);
        v("Field70", Field70);
        v("Field71", Field71);
        v("Field72", Field72);
        v("Field73", Field73);
        v("Field74", Field74);
        v("Field75", Field75);
        v("Field76", Field76);
        v("Field77", Field77);
        v("Field78", Field78);
        v("Field79", Field79);
        v("Field80", Field80);
        v("Field81", Field81);
        v("Field82", Field82);
        v("Field83", Field83);
        v("Field84", Field84);
        v("Field85", Field85);
        v("Field86", Field86);
        v("Field87", Field87);
        v("Field88", Field88);
        v("Field89", Field89);
        v("Field90", Field90);
        v("Field91", Field91);
        v("Field92", Field92);
        v("Field93", Field93);
        v("Field94", Field94);
        v("Field95", Field95);
        v("Field96", Field96);
        v("Field97", Field97);
        v("Field98", Field98);
        v("Field99", Field99);
    }
};

// Builds the record from fixed formulas, so every benchmark works on the same data. For field
// number n, an int is 37 * n (Field05 is 185), a float is n + 0.1, a double is n / 7, a bool is
// true when n is odd, and a string holds n in quotes. Apart from the zero in Field00 and the false
// bools, the values differ from the defaults of a new Wide.
Wide Filled() {
    Wide r;
    r.Field00 = 0;
    r.Field01 = 1.1f;
    // Dividing by 7.0 keeps the division in floating point. Except where n is a multiple of 7, as
    // in Field07 and Field77, the result has no short decimal form, so the writer has to produce
    // long numbers.
    r.Field02 = 2 / 7.0;
    r.Field03 = true;
    // The inner quotes must be escaped in JSON, so each string also exercises escaping on writing
    // and unescaping on reading.
    r.Field04 = "value \"4\"";
    r.Field05 = 185;
    r.Field06 = 6.1f;
    r.Field07 = 7 / 7.0;
    r.Field08 = false;
    r.Field09 = "value \"9\"";
    r.Field10 = 370;
    r.Field11 = 11.1f;
    r.Field12 = 12 / 7.0;
    r.Field13 = true;
    r.Field14 = "value \"14\"";
    r.Field15 = 555;
    r.Field16 = 16.1f;
    r.Field17 = 17 / 7.0;
    r.Field18 = false;
    r.Field19 = "value \"19\"";
    r.Field20 = 740;
    r.Field21 = 21.1f;
    r.Field22 = 22 / 7.0;
    r.Field23 = true;
    r.Field24 = "value \"24\"";
    r.Field25 = 925;
    r.Field26 = 26.1f;
    r.Field27 = 27 / 7.0;
    r.Field28 = false;
    r.Field29 = "value \"29\"";
    r.Field30 = 1110;
    r.Field31 = 31.1f;
    r.Field32 = 32 / 7.0;
    r.Field33 = true;
    r.Field34 = "value \"34\"";
    r.Field35 = 1295;
    r.Field36 = 36.1f;
    r.Field37 = 37 / 7.0;
    r.Field38 = false;
    r.Field39 = "value \"39\"";
    r.Field40 = 1480;
    r.Field41 = 41.1f;
    r.Field42 = 42 / 7.0;
    r.Field43 = true;
    r.Field44 = "value \"44\"";
    r.Field45 = 1665;
    r.Field46 = 46.1f;
    r.Field47 = 47 / 7.0;
    r.Field48 = false;
    r.Field49 = "value \"49\"";
    r.Field50 = 1850;
    r.Field51 = 51.1f;
    r.Field52 = 52 / 7.0;
    r.Field53 = true;
    r.Field54 = "value \"54\"";
    r.Field55 = 2035;
    r.Field56 = 56.1f;
    r.Field57 = 57 / 7.0;
    r.Field58 = false;
    r.Field59 = "value \"59\"";
    r.Field60 = 2220;
    r.Field61 = 61.1f;
    r.Field62 = 62 / 7.0;
    r.Field63 = true;
    r.Field64 = "value \"64\"";
    r.Field65 = 2405;
    r.Field66 = 66.1f;
    r.Field67 = 67 / 7.0;
    r.Field68 = false;
    r.Field69 = "value \"69\"";
    r.Field70 = 2590;
    r.Field71 = 71.1f;
    r.Field72 = 72 / 7.0;
    r.Field73 = true;
    r.Field74 = "value \"74\"";
    r.Field75 = 2775;
    r.Field76 = 76.1f;
    r.Field77 = 77 / 7.0;
    r.Field78 = false;
    r.Field79 = "value \"79\"";
    r.Field80 = 2960;
    r.Field81 = 81.1f;
    r.Field82 = 82 / 7.0;
    r.Field83 = true;
    r.Field84 = "value \"84\"";
    r.Field85 = 3145;
    r.Field86 = 86.1f;
    r.Field87 = 87 / 7.0;
    r.Field88 = false;
    r.Field89 = "value \"89\"";
    r.Field90 = 3330;
    r.Field91 = 91.1f;
    r.Field92 = 92 / 7.0;
    r.Field93 = true;
    r.Field94 = "value \"94\"";
    r.Field95 = 3515;
    r.Field96 = 96.1f;
    r.Field97 = 97 / 7.0;
    r.Field98 = false;
    r.Field99 = "value \"99\"";
    return r;
}

// Times record to text and back. The target record is created inside the loop, so each read fills
// a fresh one and the cost of constructing and destroying it is part of the result.
void BM_RecordRoundTrip100Fields(benchmark::State& state) {
    Wide record = Filled();
    for (auto _ : state) {
        std::string text = Engine::ToJson(record);
        Wide back;
        bool ok = Engine::FromJson(text, back);
        benchmark::DoNotOptimize(ok);
        // Field99 is the last field that Reflect visits; marking it as used keeps the compiler
        // from dropping the read as dead work.
        benchmark::DoNotOptimize(back.Field99);
    }
}
BENCHMARK(BM_RecordRoundTrip100Fields)->Unit(benchmark::kMicrosecond);

// Times only the writing half of the round trip. The record is filled once, before the loop, and
// the resulting text is handed to DoNotOptimize so that the call is not removed.
void BM_RecordWrite100Fields(benchmark::State& state) {
    Wide record = Filled();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::ToJson(record));
}
BENCHMARK(BM_RecordWrite100Fields)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// Times text to value tree, without filling a record. Wide and Filled can be used here because all
// unnamed namespaces of one source file are the same namespace.
void BM_ParseOnly(benchmark::State& state) {
    std::string text = Engine::ToJson(Filled());
    for (auto _ : state) {
        // A new value for each pass means that no pass parses into a tree left by the one before;
        // its destruction is timed too.
        Engine::Json value;
        Engine::ParseJson(text, value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);
// Times value tree to text. The tree is built from the record once, outside the loop, so the walk
// over the fields is not counted.
void BM_DumpOnly(benchmark::State& state) {
    Engine::Json value = Engine::ToJsonValue(Filled());
    for (auto _ : state) benchmark::DoNotOptimize(Engine::DumpJson(value));
}
BENCHMARK(BM_DumpOnly)->Unit(benchmark::kMicrosecond);
// Times value tree to record, with no text involved: the tree is built once and each pass reads it
// into a new Wide.
void BM_ReadValueOnly(benchmark::State& state) {
    Engine::Json value = Engine::ToJsonValue(Filled());
    for (auto _ : state) {
        Wide back;
        Engine::FromJsonValue(value, back);
        benchmark::DoNotOptimize(back.Field99);
    }
}
BENCHMARK(BM_ReadValueOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
