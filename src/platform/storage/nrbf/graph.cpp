/*
 * Makes and looks into the values of a graph, turning whatever does not fit the caller's
 * expectation into an NrbfError.
 */
#include "platform/storage/nrbf/graph.h"

#include <fmt/format.h>

#include "platform/storage/nrbf/bytes.h"

namespace oska::nrbf {

Value MakeInt32(std::int32_t number) {
  ByteWriter out;
  out.Int32(number);
  return Primitive{PrimitiveType::kInt32, out.bytes()};
}

std::int32_t Int32Of(const Value& value) {
  const auto* primitive = std::get_if<Primitive>(&value);
  if (primitive == nullptr || primitive->type != PrimitiveType::kInt32) {
    throw NrbfError("a value is not an Int32");
  }
  return ByteReader(primitive->bytes).Int32();
}

// Values are matched to members by position, so `values` must not be longer than the class's
// members. Of two members with one name, the first is found.
const Value& Instance::operator[](std::string_view member) const {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (type->members[i].name == member) return values[i];
  }
  throw NrbfError(fmt::format("the member {} is missing", member));
}

const Object& Graph::ObjectOf(const Value& value) const {
  const auto* reference = std::get_if<Reference>(&value);
  if (reference == nullptr) throw NrbfError("a value is not an object");
  // Read has checked the references of the graphs it returns, but a graph put together in code may
  // still hold an id without an object.
  const auto found = objects.find(reference->id);
  if (found == objects.end()) throw NrbfError(fmt::format("object {} is missing", reference->id));
  return found->second;
}

}  // namespace oska::nrbf
