/*
 * Feeds hand-built byte streams to the NRBF reader. The first test reads one large array that
 * holds many kinds of item, then writes the graph and reads it again, so that reader and writer
 * must agree. The second gives the reader malformed or excessive records and expects an NrbfError
 * whose message names the reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "platform/storage/nrbf/reader.h"
#include "platform/storage/nrbf/writer.h"
#include "support/nrbf_bytes.h"

namespace oska::nrbf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Nrbf, ReadsAndWritesEveryKindOfArrayAndValue) {
  // Items 0 to 3 are the two values and two arrays, 4 to 303 the nulls, 304 the grid and 305 the
  // array itself, which makes 306. The grid's record comes after the reference to it, so
  // references can be resolved only once later records are read.
  const std::string stream =
      NrbfStream(NrbfBytes('\x10', 1, 306) +                              // 306 objects:
                 NrbfBytes('\x08', '\x03', '\xc3', '\xa9') +              // a Char of two bytes,
                 NrbfBytes('\x08', '\x05', "-1.5") +                      // a Decimal,
                 NrbfBytes('\x0f', 2, 2, '\x09', 1, 0, 2, 0) +            // two Int64s,
                 NrbfBytes('\x11', 3, 2, '\x06', 4, "text", '\x09', 4) +  // one string twice,
                 NrbfBytes('\x0e', 300) +                                 // 300 nulls,
                 NrbfBytes('\x09', 5) +                                   // the grid below,
                 NrbfBytes('\x09', 1) +                                   // and the array itself
                 NrbfBytes('\x07', 5, '\x05', 2, 1, 2, -1, 7, '\0', '\x08', 10, 20));

  // The same checks run on the graph as first read and on the one that went through the writer, so
  // whatever Write drops or alters shows up in the second pass.
  for (const Graph& graph : {Read(stream), Read(Write(Read(stream)))}) {
    const auto& items = graph.Follow<Array>(Reference{graph.root}).items;
    ASSERT_EQ(items.size(), 306);
    EXPECT_EQ(std::get<Primitive>(items[0]).bytes, "é");
    EXPECT_EQ(std::get<Primitive>(items[1]).type, PrimitiveType::kDecimal);
    EXPECT_EQ(std::get<Primitive>(graph.Follow<Array>(items[2]).items[1]).bytes, NrbfBytes(2, 0));
    EXPECT_EQ(graph.Follow<std::string>(graph.Follow<Array>(items[3]).items[1]), "text");
    EXPECT_TRUE(std::holds_alternative<Null>(items[303]));
    const auto& grid = graph.Follow<Array>(items[304]);
    EXPECT_THAT(grid.lengths, ElementsAre(1, 2));
    EXPECT_THAT(grid.lower_bounds, ElementsAre(-1, 7));
    EXPECT_EQ(Int32Of(grid.items[1]), 20);
    EXPECT_EQ(std::get<Reference>(items[305]).id, graph.root);
  }
}

TEST(Nrbf, RefusesHostileStreams) {
  std::string nested;
  std::string nulls;
  // In nested, each array's single item is the next array, which goes 50,000 levels down. In
  // nulls, no array is large by itself, but together they claim 2.5 billion items from a few bytes
  // each, so the limit must hold for the whole stream.
  for (int id = 1; id <= 50'000; ++id) {
    nested += NrbfBytes('\x10', id, 1);
    nulls += NrbfBytes('\x10', id, 50'000, '\x0e', 50'000);
  }
  // Sizes have to be checked before memory is set aside for them. Four lengths of 1 << 16 multiply
  // to 2 to the 64th, which wraps to 0 in 64 bits, so the product needs a check against overflow
  // as well.
  const struct {
    std::string records;
    const char* error;
  } cases[] = {
      {nested, "too deeply"},
      {nulls, "too large"},
      {NrbfBytes('\x10', 1, INT_MAX, '\x0e', INT_MAX), "too large"},
      {NrbfBytes('\x04', 1, "C", INT_MAX), "too large"},
      {NrbfBytes('\x07', 1, '\x02', 4, 1 << 16, 1 << 16, 1 << 16, 1 << 16, '\x02'), "too large"},
      {NrbfBytes('\x07', 1, '\x02', INT_MAX), "rank"},
      {NrbfBytes('\x10', 1, -1), "negative"},
      {NrbfBytes('\x10', 1, 2, '\x0e', INT_MAX), "run of nulls"},
      {NrbfBytes('\x10', 1, 2, '\x0e', -1), "run of nulls"},
      {NrbfBytes('\x06', 1, -1, '\x07'), "longer than the stream"},
      {NrbfBytes('\x06', 1, -1, -1, -1), "does not end"},
      {NrbfBytes('\x06', 1, "\xc3("), "UTF-8"},
      {NrbfBytes('\x06', 2, "no root"), "leads nowhere"},
      {NrbfBytes('\x10', 1, 1, '\x09', 2), "leads nowhere"},
      {NrbfBytes('\x10', 1, 1, '\x06', 1, "twin"), "share an id"},
      {NrbfBytes('\x01', 1, 1), "never described"},
      {NrbfBytes('\x05', 1, "C", 0, 9), "never named"},
      {NrbfBytes('\x15', 1), "unexpected record"},
      {NrbfBytes('\x06', 1, "done", '\x0b'), "follow the end"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { Read(NrbfStream(hostile.records)); },
                ThrowsMessage<NrbfError>(HasSubstr(hostile.error)));
  }
}

}  // namespace
}  // namespace oska::nrbf
