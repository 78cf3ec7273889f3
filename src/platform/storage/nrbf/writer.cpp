/*
 * Turns a graph into a stream: the header, the libraries, the root, then the remaining objects by
 * rising id, and the end mark. Strings and instances with negative ids are written in place, where
 * a value first refers to them; other objects get a record of their own and are referred to by id.
 * `written_` and `described_by_` remember which objects and classes are already out. The graph
 * must be consistent: a missing object or value makes `at` throw std::out_of_range, not NrbfError.
 */
#include "platform/storage/nrbf/writer.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/storage/nrbf/bytes.h"

namespace oska::nrbf {
namespace {

constexpr Id kNoCallHeaders = -1;

bool IsNull(const Value& value) { return std::holds_alternative<Null>(value); }

class Writer {
 public:
  explicit Writer(const Graph& graph) : graph_(graph) {}

  std::string WriteStream() {
    out_.Byte(Record::kHeader);
    for (const Id field : {graph_.root, kNoCallHeaders, kMajorVersion, kMinorVersion}) {
      out_.Int32(field);
    }
    // Libraries go first, since the reader refuses the id of one that has not been named yet.
    for (const auto& [id, name] : graph_.libraries) {
      Begin(Record::kLibrary, id);
      out_.String(name);
    }
    WriteObject(graph_.root);
    for (const auto& [id, object] : graph_.objects) {
      // Objects that go in place are left to the values that refer to them; one that nothing
      // refers to is not written.
      if (!written_.contains(id) && !GoesInline(id)) WriteObject(id);
    }
    out_.Byte(Record::kEnd);
    return out_.bytes();
  }

 private:
  bool GoesInline(Id id) const {
    return id < 0 || std::holds_alternative<std::string>(graph_.objects.at(id));
  }

  void Begin(Record record, Id id) {
    out_.Byte(record);
    out_.Int32(id);
  }

  void WriteObject(Id id) {
    // Marked before its content is written, so a value inside that leads back here becomes a
    // reference instead of an endless recursion.
    written_.insert(id);
    const Object& object = graph_.objects.at(id);
    if (const auto* instance = std::get_if<Instance>(&object)) {
      WriteInstance(id, *instance);
    } else if (const auto* array = std::get_if<Array>(&object)) {
      WriteArray(id, *array);
    } else {
      Begin(Record::kString, id);
      out_.String(std::get<std::string>(object));
    }
  }

  void WriteInstance(Id id, const Instance& instance) {
    const Class& type = *instance.type;
    // Classes are told apart by address: instances that share a Class share its description, while
    // equal copies are each described. If the class is known, emplace changes nothing and `first`
    // holds the id of the object that described it.
    if (const auto [first, is_new] = described_by_.emplace(&type, id); is_new) {
      WriteClass(id, type);
    } else {
      Begin(Record::kClassWithId, id);
      out_.Int32(first->second);
    }
    for (std::size_t i = 0; i < type.members.size(); ++i) {
      WriteValue(type.members[i].type, instance.values.at(i));
    }
  }

  void WriteClass(Id id, const Class& type) {
    using enum Record;
    const bool is_system = type.library == kSystemLibrary;
    // Types are written in full even if the graph was read from a stream that left them out, so
    // reading the result needs no known classes.
    Begin(is_system ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes, id);
    out_.String(type.name);
    out_.Int32(static_cast<std::int32_t>(type.members.size()));
    for (const Member& member : type.members) out_.String(member.name);
    for (const Member& member : type.members) out_.Byte(member.type.kind);
    for (const Member& member : type.members) WriteTypeDetails(member.type);
    if (!is_system) out_.Int32(type.library);
  }

  void WriteTypeDetails(const Type& type) {
    using enum TypeKind;
    if (type.kind == kPrimitive || type.kind == kPrimitiveArray) out_.Byte(type.primitive);
    if (type.kind == kSystemClass || type.kind == kClass) out_.String(type.class_name);
    if (type.kind == kClass) out_.Int32(type.library);
  }

  void WriteArray(Id id, const Array& array) {
    // This general record can hold any shape, so arrays that were read from the shorter records
    // are written this way too.
    Begin(Record::kArray, id);
    out_.Byte(array.shape);
    out_.Int32(static_cast<std::int32_t>(array.lengths.size()));
    for (const std::int32_t length : array.lengths) out_.Int32(length);
    for (const std::int32_t bound : array.lower_bounds) out_.Int32(bound);
    out_.Byte(array.item_type.kind);
    WriteTypeDetails(array.item_type);
    for (auto item = array.items.begin(); item != array.items.end();) {
      const auto nulls = std::find_if_not(item, array.items.end(), IsNull) - item;
      // A lone null is shorter as a kNull record, one byte against two for a run.
      if (nulls > 1) {
        WriteNullRun(static_cast<std::int32_t>(nulls));
        item += nulls;
      } else {
        WriteValue(array.item_type, *item++);
      }
    }
  }

  void WriteNullRun(std::int32_t count) {
    // A run of 255 takes two bytes; one of 256 no longer fits its count in a byte and takes five.
    if (count <= std::numeric_limits<std::uint8_t>::max()) {
      out_.Byte(Record::kShortNullRun);
      out_.Byte(count);
    } else {
      out_.Byte(Record::kNullRun);
      out_.Int32(count);
    }
  }

  void WriteValue(const Type& type, const Value& value) {
    if (const auto* primitive = std::get_if<Primitive>(&value)) {
      // Where the declared type is not primitive, such as an object member that holds a number,
      // the value must name its own type.
      if (type.kind != TypeKind::kPrimitive) {
        out_.Byte(Record::kTypedPrimitive);
        out_.Byte(primitive->type);
      }
      out_.Raw(primitive->bytes);
    } else if (IsNull(value)) {
      out_.Byte(Record::kNull);
    } else if (const Id id = std::get<Reference>(value).id;
               GoesInline(id) && !written_.contains(id)) {
      // Recursion happens only through objects that go in place, so a long chain of ordinary
      // objects does not nest.
      WriteObject(id);
    } else {
      // The object may still be unwritten; WriteStream reaches it later, and the reader allows
      // references that point ahead.
      Begin(Record::kReference, id);
    }
  }

  const Graph& graph_;
  ByteWriter out_;
  std::set<Id> written_;
  std::map<const Class*, Id> described_by_;
};

}  // namespace

std::string Write(const Graph& graph) { return Writer(graph).WriteStream(); }

}  // namespace oska::nrbf
