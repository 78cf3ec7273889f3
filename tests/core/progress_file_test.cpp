/*
 * Checks the codec of the progress file against samples on disk, against a stream built by hand,
 * and against damaged bytes. DecodeProgress must give back the entries in their order or throw
 * NrbfError, and EncodeProgress must reproduce the samples byte for byte. The damaged cases start
 * from defaults.dat, which the first test shows to be readable.
 */
#include "core/progress_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "platform/storage/files.h"
#include "support/nrbf_bytes.h"

namespace oska {
namespace {

// The files in tests/data/saves/ were written by an independent serializer.
std::string Sample(const std::string& name) {
  return ReadFile(OSKA_SOURCE_DIR "/tests/data/saves/" + name).value();
}

// Builds the 32 entries in the order of the file: two single keys, then 15 for each family. The
// order matters because tables are compared entry by entry. A key in `changes` that the table
// lacks is ignored, not added.
ProgressTable DefaultsWith(const std::map<std::string, int>& changes) {
  ProgressTable table = {{"TUTORIAL_DONE", 0}, {"CHAPTER_OPEN", -1}};
  for (const char* family : {"ACHIEVEMENT", "ITEM"}) {
    for (int i = 1; i <= 15; ++i) table.emplace_back(fmt::format("{}_{}", family, i), 0);
  }
  for (auto& [key, value] : table) {
    if (changes.contains(key)) value = changes.at(key);
  }
  return table;
}

TEST(ProgressFile, ReadsAndWritesTheSamplesToTheByte) {
  ProgressTable odd = DefaultsWith({{"TUTORIAL_DONE", 1}, {"CHAPTER_OPEN", 0}});
  // The last entry is ITEM_15, so this table lacks that key and still has 32 entries.
  odd.back() = {"EXTRA", 7};
  const std::map<std::string, ProgressTable> samples = {
      {"defaults.dat", DefaultsWith({})},
      {"episode-3-finished.dat",
       DefaultsWith({{"TUTORIAL_DONE", 1}, {"CHAPTER_OPEN", 3}, {"ITEM_12", 1}, {"ITEM_15", 1}})},
      {"no-item-15-and-an-extra-key.dat", odd},
  };
  for (const auto& [name, table] : samples) {
    EXPECT_EQ(DecodeProgress(Sample(name)), table) << name;
    EXPECT_EQ(EncodeProgress(table), Sample(name)) << name;
  }
}

TEST(ProgressFile, UnusualTablesComeBackInOrder) {
  // Covers an empty key, both ends of int, a key outside ASCII, and one of 20,000 bytes, whose
  // length needs three bytes at seven bits each, since two reach 16,383.
  ProgressTable large = {{"", INT_MIN}, {"열쇠", INT_MAX}, {std::string(20'000, 'k'), 1}};
  // The keys count down from 300, so a codec that sorted its entries would be noticed.
  for (int i = 300; i > 0; --i) large.emplace_back(std::to_string(i), i);
  for (const ProgressTable& table : {ProgressTable(), large}) {
    EXPECT_EQ(DecodeProgress(EncodeProgress(table)), table);
  }
}

TEST(ProgressFile, ReadsAnotherEncodingOfTheSameGraph) {
  const std::string game = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  const std::string system =
      "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  const std::string generic = "System.Collections.Generic.";
  const std::string of = fmt::format("`2[[System.String, {0}],[System.Int32, {0}]]", system);
  const std::string entry = "SaveControl+ProgressSaveEntry";
  const std::string list = fmt::format("{}List`1[[{}, {}]]", generic, entry, game);

  // The root comes last, objects nest, a key comes first, and only the table states its types.
  const std::string stream = NrbfStream(
      NrbfBytes('\x06', 90, "B") +
      NrbfBytes('\x04', 50, generic + "Dictionary" + of, 4, "Version", "Comparer", "HashSize",
                "KeyValuePairs", '\x02', '\x02', '\x02', '\x05') +
      NrbfBytes('\x08', '\x08', 2, '\x02', 51, generic + "InternalStringComparer", 0) +
      NrbfBytes('\x08', '\x08', 3, '\x10', 52, 2) +
      NrbfBytes('\x02', 53, generic + "KeyValuePair" + of, 2, "key", "value", '\x09', 90, -1) +
      NrbfBytes('\x01', 54, 53, '\x06', 91, "A", 9) +
      NrbfBytes('\x02', 1, list, 3, "_items", "_size", "_version", '\x10', 7, 4) +
      NrbfBytes('\x0c', 8, game, '\x03', 9, entry, 1, "VariablesForProgressSave", 8, '\x09', 50) +
      NrbfBytes('\x0a', '\x0e', 2, 1, 1));
  // B stays before A, as the stream has them, although its key was given ahead of the table and
  // A's inside it.
  EXPECT_EQ(DecodeProgress(stream), (ProgressTable{{"B", -1}, {"A", 9}}));
}

TEST(ProgressFile, RefusesValidStreamsOfAnotherGraph) {
  // Each edit leaves a stream that can still be parsed but no longer describes a progress table.
  // Turning ITEM_2 into ITEM_1, for one, makes a key appear twice.
  const std::pair<std::string, std::string> edits[] = {
      {"List`1", "Heap`1"},
      {"Assembly-CSharp", "Assembly-Others"},  // the entry's library
      {"VariablesForProgressSave", "variablesForProgressSave"},
      {"ITEM_2", "ITEM_1"},
      {NrbfBytes('\x09', 3, 1), NrbfBytes('\x09', 3, 0)},         // no entry
      {NrbfBytes('\x09', 3, 1), NrbfBytes('\x09', 3, 5)},         // more entries than room
      {NrbfBytes('\x09', 4, '\x0d'), NrbfBytes('\x0a', '\x0d')},  // a null entry
      {NrbfBytes('\x09', 5), NrbfBytes('\x09', 4)},               // an entry that holds itself
      {NrbfBytes('\x09', 6, 37), NrbfBytes('\x09', 6, 0)},        // no buckets
  };
  for (const auto& [from, to] : edits) {
    std::string bytes = Sample("defaults.dat");
    // Changes the first match alone. If a pattern were not in the sample, `find` would give npos
    // and `replace` would throw, so an edit cannot silently do nothing.
    bytes.replace(bytes.find(from), from.size(), to);
    EXPECT_THROW(DecodeProgress(bytes), NrbfError) << testing::PrintToString(to);
  }
}

TEST(ProgressFile, RefusesEveryTruncation) {
  const std::string whole = Sample("defaults.dat");
  // Runs from the empty string to one byte short of the whole file.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ASSERT_THROW(DecodeProgress(whole.substr(0, size)), NrbfError) << size;
  }
}

TEST(ProgressFile, MutatedFileIsRefusedOrCanBeSavedAgain) {
  const std::string whole = Sample("defaults.dat");
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // Flips the lowest bit, the fourth bit, and then all eight, so each position is tried with
    // small and large changes.
    for (const int flipped_bits : {0x01, 0x08, 0xff}) {
      std::string bytes = whole;
      bytes[at] = static_cast<char>(bytes[at] ^ flipped_bits);
      ProgressTable table;
      try {
        // NrbfError is the one accepted way to refuse; any other exception ends the test as a
        // failure.
        table = DecodeProgress(bytes);
      } catch (const NrbfError&) {
        continue;
      }
      // A changed byte may still give a readable table, with another value for instance. Such a
      // table must survive being written and read again.
      ASSERT_EQ(DecodeProgress(EncodeProgress(table)), table) << at;
    }
  }
}

}  // namespace
}  // namespace oska
