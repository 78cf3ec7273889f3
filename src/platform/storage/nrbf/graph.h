// What an [MS-NRBF] stream holds, as plain data: objects that refer to each other by number.
// Class names are only labels here; nothing is ever built from one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/nrbf/format.h"
#include "platform/storage/nrbf/nrbf_error.h"

namespace oska::nrbf {

using Id = std::int32_t;

// Stands for the system library, which a stream never names.
inline constexpr Id kSystemLibrary = 0;

// The declared type of a member, or of an array's items.
struct Type {
  TypeKind kind = TypeKind::kObject;
  PrimitiveType primitive = PrimitiveType::kInt32;  // for kPrimitive and kPrimitiveArray
  std::string class_name = {};                      // for kSystemClass and kClass
  Id library = kSystemLibrary;                      // for kClass
};

struct Member {
  std::string name;
  Type type;
};

struct Class {
  std::string name;
  Id library = kSystemLibrary;
  std::vector<Member> members = {};
};

using Null = std::monostate;

struct Primitive {
  PrimitiveType type;
  std::string bytes;  // as in the stream
};

struct Reference {
  Id id;
};

using Value = std::variant<Null, Primitive, Reference>;

Value MakeInt32(std::int32_t number);

// Throws NrbfError if the value is anything else.
std::int32_t Int32Of(const Value& value);

struct Instance {
  std::shared_ptr<const Class> type;
  std::vector<Value> values;  // one for each member

  // Throws NrbfError if the class has no such member.
  const Value& operator[](std::string_view member) const;
};

struct Array {
  Type item_type;
  std::vector<Value> items;
  std::vector<std::int32_t> lengths;  // one for each dimension
  ArrayShape shape = ArrayShape::kSingle;
  std::vector<std::int32_t> lower_bounds = {};  // only for the shapes that have them
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
  Id root = 0;
  std::map<Id, std::string> libraries;
  // By the format's custom, an instance of a value type has a negative id.
  std::map<Id, Object> objects;

  // The string, Instance or Array that the value refers to. Throws NrbfError for anything else.
  template <class T>
  const T& Follow(const Value& value) const {
    const T* object = std::get_if<T>(&ObjectOf(value));
    if (object == nullptr) throw NrbfError("an object is of the wrong kind");
    return *object;
  }

  const Object& ObjectOf(const Value& value) const;
};

}  // namespace oska::nrbf
