// How each language likes its text set, and the kinds of character that the typesetter tells apart.
#pragma once

#include <cstdint>
#include <string_view>

namespace oska {

// The three share many characters but draw them differently, so each has fonts of its own.
enum class Region : std::uint8_t { Japan, China, Korea };

enum class Breaks : std::uint8_t { BetweenWords, AtSpacesOnly, BetweenCharacters };

// The height of a line by itself, in ems. It is the same in every language, so that a label of one
// line keeps its place when the language changes.
inline constexpr float kLineHeight = 1.2f;

struct Typography {
  std::string_view language;
  Region region;  // whose fonts are asked first for what the Latin font lacks
  Breaks breaks;
  bool hasWidePunctuation;
  float leading;  // the gap between two lines, in ems
};

inline constexpr Typography kTypographies[] = {
    {"English", Region::Japan, Breaks::BetweenWords, false, 0},
    {"Korean", Region::Korea, Breaks::AtSpacesOnly, false, 0.1f},
    {"Chinese", Region::China, Breaks::BetweenCharacters, true, 0.1f},
    {"Japanese", Region::Japan, Breaks::BetweenCharacters, true, 0.2f},
};

// An unknown language is set like English.
constexpr const Typography& TypographyOf(std::string_view language) {
  for (const Typography& typography : kTypographies) {
    if (typography.language == language) return typography;
  }
  return kTypographies[0];
}

inline constexpr char32_t kNoBreakSpace = 0xA0;
inline constexpr char32_t kZeroWidthSpace = 0x200B;
inline constexpr char32_t kWordJoiner = 0x2060;
inline constexpr char32_t kIdeographicSpace = 0x3000;

constexpr bool IsSpace(char32_t code) { return code == ' ' || code == kIdeographicSpace; }

// Counted as a character, but without width or ink.
constexpr bool IsInvisible(char32_t code) {
  return code < ' ' || code == kZeroWidthSpace || code == kWordJoiner;
}

constexpr bool IsBlank(char32_t code) { return IsSpace(code) || IsInvisible(code); }

}  // namespace oska
