/*
 * Turns the table of saved variables into a graph of NRBF objects and back. Encoding links list,
 * items array, entry, dictionary and pairs array by id, and hands the graph to the writer.
 * Decoding walks the same path from the root, and checks the class and library of each instance it
 * visits before reading its members. Both directions take their names from Classes, so what is
 * written and what is accepted stay in step.
 */
#include "core/progress_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/storage/nrbf/reader.h"
#include "platform/storage/nrbf/writer.h"

namespace oska {
namespace {

using nrbf::Array;
using nrbf::Class;
using nrbf::Graph;
using nrbf::Id;
using nrbf::Instance;
using nrbf::MakeInt32;
using nrbf::Reference;
using nrbf::Type;
using nrbf::TypeKind;
using nrbf::Value;

// The ids in a written file. The pairs and their keys take turns from kFirstPair on.
enum : Id { kList = 1, kGameLibrary, kItems, kEntry, kTable, kComparer, kPairs, kFirstPair };

// Saved files depend on every name below, to the letter.
constexpr std::string_view kGameLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kCollections = "System.Collections.Generic";

// The length of the items array, not the number of entries: one slot is filled and three stay at
// their default value.
constexpr int kListCapacity = 4;
constexpr int kUsualBucketCount = 37;

Type SystemType(std::string name) {
  return {.kind = TypeKind::kSystemClass, .class_name = std::move(name)};
}

Type GameType(std::string name) {
  return {.kind = TypeKind::kClass, .class_name = std::move(name), .library = kGameLibrary};
}

// "Dictionary" gives "System.Collections.Generic.Dictionary`2[[System.String, mscorlib,
// ...],[System.Int32, mscorlib, ...]]", with the full library name in both places.
std::string StringToInt32(std::string_view collection) {
  return fmt::format("{0}.{1}`2[[System.String, {2}],[System.Int32, {2}]]", kCollections,
                     collection, kSystemLibraryName);
}

// The order of the fields matters: table is built from the names of pair and comparer, and list
// from the name of entry, so those must be initialized first. The order of the members within a
// class is the order in which EncodeProgress and AddPairs list their values.
struct Classes {
  Type int32{TypeKind::kPrimitive, nrbf::PrimitiveType::kInt32};
  Class pair{.name = StringToInt32("KeyValuePair"),
             .members = {{"key", {TypeKind::kString}}, {"value", int32}}};
  Class comparer{.name = fmt::format("{}.InternalStringComparer", kCollections)};
  Class table{.name = StringToInt32("Dictionary"),
              .members = {{"Version", int32},
                          {"Comparer", SystemType(comparer.name)},
                          {"HashSize", int32},
                          {"KeyValuePairs", SystemType(pair.name + "[]")}}};
  // The plus sign is how .NET writes a nested class: ProgressSaveEntry inside SaveControl.
  Class entry{.name = "SaveControl+ProgressSaveEntry",
              .library = kGameLibrary,
              .members = {{"VariablesForProgressSave", SystemType(table.name)}}};
  Class list{
      .name = fmt::format("{}.List`1[[{}, {}]]", kCollections, entry.name, kGameLibraryName),
      .members = {{"_items", GameType(entry.name + "[]")}, {"_size", int32}, {"_version", int32}}};
};

// Trial division up to the square root, for numbers from 2 up; BucketCount never asks about one
// below 37.
bool IsPrime(int number) {
  for (int divisor = 2; divisor * divisor <= number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return true;
}

// Gives the smallest prime that is no less than 37 or the number of pairs. The 32 default
// variables get 37 buckets; 38 pairs would get 41, as 38, 39 and 40 all have divisors.
int BucketCount(int pair_count) {
  int count = std::max(pair_count, kUsualBucketCount);
  while (!IsPrime(count)) ++count;
  return count;
}

Instance MakeInstance(const Class& type, std::vector<Value> values) {
  return {std::make_shared<const Class>(type), std::move(values)};
}

Array MakeArray(Type item_type, std::vector<Value> items) {
  // Taken before the return statement, which moves the items away before it reaches the length.
  const auto length = static_cast<std::int32_t>(items.size());
  return {std::move(item_type), std::move(items), {length}};
}

void AddPairs(Graph& graph, const Class& pair_class, const ProgressTable& table) {
  // One class object serves all the pairs, where MakeInstance would copy it for each.
  const auto shared_class = std::make_shared<const Class>(pair_class);
  std::vector<Value> pairs;
  Id next = kFirstPair;
  for (const auto& [key, value] : table) {
    // The counter starts at 8, so the first pair is -8 with its key at 9, and the second is -10
    // with its key at 11. The sign changes only the pair's id, and the numbers never repeat.
    const Id pair_id = -next++;  // a pair is of a value type
    const Id key_id = next++;
    graph.objects[key_id] = key;
    graph.objects[pair_id] = Instance{shared_class, {Reference{key_id}, MakeInt32(value)}};
    pairs.emplace_back(Reference{pair_id});
  }
  graph.objects[kPairs] = MakeArray(SystemType(pair_class.name), std::move(pairs));
}

// Follows the value to an instance and compares libraries by name, because a file that is read may
// number them differently from the ids above. The system library is not looked up in the graph's
// list, and so gets its name here. The result refers into the graph, which must outlive it.
const Instance& Expect(const Graph& graph, const Value& value, const Class& expected) {
  const auto& instance = graph.Follow<Instance>(value);
  const Id library = instance.type->library;
  const std::string_view library_name =
      library == nrbf::kSystemLibrary ? kSystemLibraryName : graph.libraries.at(library);
  if (instance.type->name != expected.name ||
      library_name != (expected.library == kGameLibrary ? kGameLibraryName : kSystemLibraryName)) {
    throw NrbfError(fmt::format("expected an object of class {}", expected.name));
  }
  return instance;
}

const std::vector<Value>& ItemsOf(const Graph& graph, const Value& value) {
  const auto& array = graph.Follow<Array>(value);
  if (array.lengths.size() != 1) throw NrbfError("an array has several dimensions");
  return array.items;
}

ProgressTable ReadPairs(const Graph& graph, const Class& pair_class, const Value& pairs) {
  ProgressTable table;
  // The views point at the key strings in the graph, which stay put while the table grows. Views
  // of the table's own strings could dangle when the vector reallocates.
  std::set<std::string_view> keys;
  for (const Value& item : ItemsOf(graph, pairs)) {
    const Instance& pair = Expect(graph, item, pair_class);
    const auto& key = graph.Follow<std::string>(pair["key"]);
    // Keeps the rule of ProgressTable that no key appears twice, which a lookup by first match
    // relies on.
    if (!keys.insert(key).second) throw NrbfError("a key appears twice");
    table.emplace_back(key, Int32Of(pair["value"]));
  }
  return table;
}

}  // namespace

std::string EncodeProgress(const ProgressTable& table) {
  const Classes classes;
  const auto count = static_cast<int>(table.size());
  std::vector<Value> items(kListCapacity);
  items.front() = Reference{kEntry};

  Graph graph;
  graph.root = kList;
  graph.libraries[kGameLibrary] = kGameLibraryName;
  // The list holds one entry, so its size is 1 whatever the array's length. The dictionary's
  // Version equals its number of pairs: the defaults give Version 32 and HashSize 37.
  graph.objects = {
      {kList, MakeInstance(classes.list, {Reference{kItems}, MakeInt32(1), MakeInt32(1)})},
      {kItems, MakeArray(GameType(classes.entry.name), items)},
      {kEntry, MakeInstance(classes.entry, {Reference{kTable}})},
      {kTable, MakeInstance(classes.table, {MakeInt32(count), Reference{kComparer},
                                            MakeInt32(BucketCount(count)), Reference{kPairs}})},
      {kComparer, MakeInstance(classes.comparer, {})},
  };
  AddPairs(graph, classes.pair, table);
  return nrbf::Write(graph);
}

ProgressTable DecodeProgress(std::string_view bytes) {
  const Classes classes;
  // The three classes that have int32 members; entry and comparer have none.
  const Class with_numbers[] = {classes.list, classes.table, classes.pair};
  const Graph graph = nrbf::Read(bytes, with_numbers);

  const Instance& list = Expect(graph, Reference{graph.root}, classes.list);
  const std::vector<Value>& items = ItemsOf(graph, list["_items"]);
  const int size = Int32Of(list["_size"]);
  // Also guarantees that there is a first item to read below. Entries after the first are allowed,
  // but are not looked at.
  if (size < 1 || size > std::ssize(items)) throw NrbfError("the list's size is wrong");

  const Instance& entry = Expect(graph, items.front(), classes.entry);
  const Instance& table = Expect(graph, entry["VariablesForProgressSave"], classes.table);
  // The number is checked but not kept, since encoding works it out anew from the number of pairs.
  if (Int32Of(table["HashSize"]) <= 0) throw NrbfError("the table has no buckets");
  return ReadPairs(graph, classes.pair, table["KeyValuePairs"]);
}

}  // namespace oska
