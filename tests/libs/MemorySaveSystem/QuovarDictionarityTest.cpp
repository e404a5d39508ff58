/*
 * Exercises a key/value list that keeps insertion order and permits repeated keys, so lookups,
 * writes and removals each need their own rule for repeats. It also fixes the exact error text for
 * a missing key and how much two copies have in common.
 */
#include <gtest/gtest.h>

#include <string>

#include "libs/MemorySaveSystem/QuovarDictionarity.h"

using Map = QuovarExtentions::QuovarDictionarity<std::string, std::string>;

TEST(QuovarDictionarity, KeepsInsertionOrderAndRepeatedKeys) {
    Map map;
    map.Add("b", "1");
    map.Add("a", "2");
    map.Add("b", "3");
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(map["b"], "1") << "a read takes the first entry";

    map.Set("b", "9");
    EXPECT_EQ(map.Values(), (std::vector<std::string>{"9", "2", "9"}))
        << "a write sets every entry of the key";
    map.Set("missing", "x");
    EXPECT_EQ(map.Count(), 3) << "a write never adds";

    // Removal takes both "b" entries, not just the first, which leaves the single "a".
    map.Remove("b");
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a"}));
}

TEST(QuovarDictionarity, MissingKeyReadThrowsNamedError) {
    Map map;
    try {
        (void)map["LAST_LOGIN"];
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Can't find String with LAST_LOGIN key in this dictionary");
    }
}

TEST(QuovarDictionarity, CopySharesEntriesButNotTheList) {
    Map source;
    source.Add("a", "1");
    Map copy(source);
    // Set reaches the entry that source also holds, whereas Add and Clear change just the list
    // they are called on: at the end source is empty and copy still has "a" and "b".
    copy.Set("a", "2");
    EXPECT_EQ(source["a"], "2");
    copy.Add("b", "3");
    EXPECT_EQ(source.Count(), 1);
    source.Clear();
    EXPECT_EQ(copy.Count(), 2);
}
