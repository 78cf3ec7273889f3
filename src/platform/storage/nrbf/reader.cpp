/*
 * Parses a stream in one forward pass by recursive descent. ReadStream takes the outermost records
 * up to the end mark; each object goes through ReadObject and ReadContent to its values, and
 * ReadValues may lead back to ReadObject for an object nested in place. The result is flat all the
 * same: nested objects are stored by id in `graph_`, and a Reference takes their place. Since
 * references may point ahead, they are collected and checked after the last record. One budget of
 * parts and one limit of depth hold for the whole stream.
 */
#include "platform/storage/nrbf/reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/storage/nrbf/bytes.h"

namespace oska::nrbf {
namespace {

// Each level of nesting takes several calls on the stack, which a stream could otherwise use up.
constexpr int kMaxDepth = 64;
constexpr int kMaxRank = 32;
// Of objects, members and values together. Five bytes can announce two thousand million nulls.
constexpr std::int64_t kMaxParts = 1 << 17;

void Require(bool condition, const char* otherwise) {
  if (!condition) throw NrbfError(otherwise);
}

class Reader {
 public:
  Reader(std::string_view bytes, std::span<const Class> known_classes)
      : in_(bytes), known_classes_(known_classes) {}

  // Moves the graph out, so a Reader serves for one stream; the && makes the caller give it up.
  Graph ReadStream() && {
    ReadHeader();
    for (Record record = NextRecord(); record != Record::kEnd; record = NextRecord()) {
      ReadObject(record);
    }
    Require(in_.AtEnd(), "bytes follow the end of the stream");
    for (const Id id : references_) {
      Require(graph_.objects.contains(id), "a reference leads nowhere");
    }
    return std::move(graph_);
  }

 private:
  void ReadHeader() {
    Require(in_.Tag<Record>() == Record::kHeader, "the header is missing");
    graph_.root = in_.Int32();
    // Checked with the other references at the end, so a root without an object is refused too.
    references_.push_back(graph_.root);
    in_.Int32();  // the id of a remote call's headers
    Require(in_.Int32() == kMajorVersion && in_.Int32() == kMinorVersion, "unknown version");
  }

  // Libraries may be named in front of any record.
  Record NextRecord() {
    auto record = in_.Tag<Record>();
    for (; record == Record::kLibrary; record = in_.Tag<Record>()) {
      Spend(1);
      const Id id = in_.Int32();
      // An id of 0 would pass for kSystemLibrary, and a second name for an id would change the
      // library of classes already read.
      Require(id > 0 && graph_.libraries.emplace(id, in_.String()).second, "bad library id");
    }
    return record;
  }

  Reference ReadObject(Record record) {
    Spend(1);
    Require(++depth_ <= kMaxDepth, "objects are nested too deeply");
    const Id id = in_.Int32();
    // The content is read before anything is inserted, so nested objects enter the graph ahead of
    // the one that holds them, and a shared id shows only once the content is read. An error
    // leaves `depth_` raised, which does not matter as it ends the whole read.
    Require(graph_.objects.emplace(id, ReadContent(record, id)).second, "two objects share an id");
    --depth_;
    return {id};
  }

  Object ReadContent(Record record, Id id) {
    using enum Record;
    switch (record) {
      case kString: return std::string(in_.String());
      // This record gives only the id of an earlier object, whose class it shares.
      case kClassWithId: return ReadInstance(EarlierClass(in_.Int32()));
      case kSystemClassWithMembers:
      case kClassWithMembers:
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes:
        // The class is stored before the values are read, as an object nested among them may
        // already refer to it by this id.
        return ReadInstance(classes_[id] = std::make_shared<const Class>(ReadClass(record)));
      case kArray: return ReadItems(ReadArrayLayout());
      case kPrimitiveArray: return ReadItems(ReadVectorLayout(TypeKind::kPrimitive));
      case kObjectArray: return ReadItems(ReadVectorLayout(TypeKind::kObject));
      case kStringArray: return ReadItems(ReadVectorLayout(TypeKind::kString));
      default: throw NrbfError(fmt::format("unexpected record {}", static_cast<int>(record)));
    }
  }

  Class ReadClass(Record record) {
    using enum Record;
    Class type{std::string(in_.String())};
    // Spend refuses a negative or huge count before the resize can allocate for it.
    type.members.resize(Spend(in_.Int32()));
    for (Member& member : type.members) member.name = in_.String();
    if (record == kSystemClassWithMembersAndTypes || record == kClassWithMembersAndTypes) {
      // The kinds of all members come first and their details after, so this takes two passes.
      for (Member& member : type.members) member.type.kind = in_.Tag<TypeKind>();
      for (Member& member : type.members) member.type = ReadType(member.type.kind);
    } else {
      AddKnownTypes(type);
    }
    if (record == kClassWithMembers || record == kClassWithMembersAndTypes) {
      type.library = ReadLibraryId();
    }
    return type;
  }

  // Only primitives matter: any other value comes as a record that describes itself.
  void AddKnownTypes(Class& type) const {
    for (const Class& known_class : known_classes_) {
      if (known_class.name != type.name) continue;
      // Classes are matched by name alone, whatever their library. A member without a match keeps
      // the default kind, kObject, and its value is read as a record, so a known class has to list
      // its primitive members.
      for (const Member& known : known_class.members) {
        if (known.type.kind != TypeKind::kPrimitive) continue;
        for (Member& member : type.members) {
          if (member.name == known.name) member.type = known.type;
        }
      }
    }
  }

  std::shared_ptr<const Class> EarlierClass(Id id) const {
    const auto found = classes_.find(id);
    Require(found != classes_.end(), "an object is of a class that was never described");
    return found->second;
  }

  Type ReadType(TypeKind kind) {
    using enum TypeKind;
    // The kinds are numbered without gaps from 0, so comparing with the last one is enough.
    Require(kind <= kPrimitiveArray, "unknown kind of type");
    Type type{kind};
    if (kind == kPrimitive || kind == kPrimitiveArray) type.primitive = in_.Tag<PrimitiveType>();
    if (kind == kSystemClass || kind == kClass) type.class_name = in_.String();
    if (kind == kClass) type.library = ReadLibraryId();
    return type;
  }

  Id ReadLibraryId() {
    const Id id = in_.Int32();
    // The name must have come already; NextRecord takes in libraries ahead of the record that uses
    // them.
    Require(graph_.libraries.contains(id), "a library was never named");
    return id;
  }

  Array ReadArrayLayout() {
    Array array;
    array.shape = in_.Tag<ArrayShape>();
    Require(array.shape <= ArrayShape::kRectangularOffset, "unknown shape of array");
    const int rank = in_.Int32();
    // Bounds both loops below, whose lengths are not charged to the budget.
    Require(rank >= 1 && rank <= kMaxRank, "bad rank of array");
    for (int i = 0; i < rank; ++i) array.lengths.push_back(in_.Int32());
    // The shapes with lower bounds are numbered last, so one comparison picks them out.
    if (array.shape >= ArrayShape::kSingleOffset) {
      for (int i = 0; i < rank; ++i) array.lower_bounds.push_back(in_.Int32());
    }
    array.item_type = ReadType(in_.Tag<TypeKind>());
    return array;
  }

  // These records have one dimension and imply the kind of their items. Only for primitives does
  // ReadType take a further byte, which follows the length.
  Array ReadVectorLayout(TypeKind item_kind) {
    Array array;
    array.lengths.push_back(in_.Int32());
    array.item_type = ReadType(item_kind);
    return array;
  }

  Array ReadItems(Array array) {
    std::int64_t count = 1;
    for (const std::int32_t length : array.lengths) {
      Require(length >= 0, "an array's length is negative");
      // Capped at one above the whole budget, the product cannot overflow, and Spend still refuses
      // it. Lengths of 70000 and 70000 give 70000, then 131073 instead of 4900000000. A later
      // length of 0 still makes the array empty.
      count = std::min(count * length, kMaxParts + 1);
    }
    const std::size_t size = Spend(count);
    while (array.items.size() < size) ReadValues(array.item_type, array.items, size);
    return array;
  }

  Instance ReadInstance(std::shared_ptr<const Class> type) {
    // Charged for each instance, as a record that reuses a class brings new values without
    // announcing a count. A run of nulls can fill several members at once, so the number of values
    // so far tells which member is next.
    const std::size_t size = Spend(std::ssize(type->members));
    std::vector<Value> values;
    while (values.size() < size) ReadValues(type->members[values.size()].type, values, size);
    return {std::move(type), std::move(values)};
  }

  // Appends the next value, or a whole run of nulls, to a list that will end with `size` values.
  void ReadValues(const Type& type, std::vector<Value>& values, std::size_t size) {
    // A declared primitive comes as bare bytes, with no record in front.
    if (type.kind == TypeKind::kPrimitive) {
      values.emplace_back(ReadPrimitive(type.primitive));
      return;
    }
    const Record record = NextRecord();
    if (record != Record::kShortNullRun && record != Record::kNullRun) {
      values.push_back(ReadValue(record));
      return;
    }
    const int count = record == Record::kNullRun ? in_.Int32() : in_.Byte();
    // The run must fit in what is left of the list. The comparison is by value, though one side is
    // signed and the other is not.
    Require(count > 0 && std::cmp_less_equal(count, size - values.size()), "bad run of nulls");
    // The added values are Null, the variant's first alternative.
    values.resize(values.size() + count);
  }

  Value ReadValue(Record record) {
    switch (record) {
      case Record::kNull: return Null();
      case Record::kTypedPrimitive: return ReadPrimitive(in_.Tag<PrimitiveType>());
      // One read both notes the id for the final check and makes the value.
      case Record::kReference: return Reference{references_.emplace_back(in_.Int32())};
      default: return ReadObject(record);
    }
  }

  Primitive ReadPrimitive(PrimitiveType type) {
    // Copied, so that the graph does not depend on the input bytes.
    return {type, std::string(in_.PrimitiveBytes(type))};
  }

  // Every count that the stream claims passes through here before anything is allocated for it.
  std::size_t Spend(std::int64_t count) {
    // What is spent is never given back, so many small claims are bounded in the same way as a
    // large one.
    Require(count >= 0 && count <= parts_left_, "the graph is too large");
    parts_left_ -= count;
    return static_cast<std::size_t>(count);
  }

  ByteReader in_;
  std::span<const Class> known_classes_;
  Graph graph_;
  std::map<Id, std::shared_ptr<const Class>> classes_;  // by the object that described them
  std::vector<Id> references_;                          // checked last, as they may point ahead
  std::int64_t parts_left_ = kMaxParts;
  int depth_ = 0;
};

}  // namespace

Graph Read(std::string_view bytes, std::span<const Class> known_classes) {
  return Reader(bytes, known_classes).ReadStream();
}

}  // namespace oska::nrbf
