#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace oska {
namespace {

TEST(Utf8, ConvertsCharactersOfEveryLength) {
  EXPECT_EQ(DecodeUtf8("aé語😀"), U"aé語😀");
  EXPECT_EQ(EncodeUtf8(U"aé語😀"), "aé語😀");
}

TEST(Utf8, ReplacesWhatIsNotValidAndCarriesOn) {
  const std::pair<std::string_view, std::u32string_view> kCases[] = {
      {"\x80z", U"\uFFFDz"},              // no lead byte
      {"\xE8\xAAz", U"\uFFFDz"},          // broken off
      {"z\xE8", U"z\uFFFD"},              // broken off by the end
      {"\xC0\xAFz", U"\uFFFDz"},          // longer than need be
      {"\xED\xA0\x80z", U"\uFFFDz"},      // a surrogate
      {"\xF4\x90\x80\x80z", U"\uFFFDz"},  // beyond Unicode
      {"\xFFz", U"\uFFFDz"},
  };
  for (const auto& [bytes, characters] : kCases) EXPECT_EQ(DecodeUtf8(bytes), characters);
  EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0x110000})), "\uFFFD");
}

}  // namespace
}  // namespace oska
