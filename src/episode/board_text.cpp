/*
 * Reads the text in one pass, keeping a pending card that the marks change and that is copied onto
 * the board for each other character. Hint and secret states therefore carry over from card to
 * card, while a gap is spent on the next one.
 */
#include "episode/board_text.h"

#include "platform/base/log.h"
#include "platform/text/utf8.h"

namespace oska {
namespace {

// By FlapSymbol. The quotes come twice: their opening forms, then their closing forms.
constexpr std::u32string_view CharNumDic = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ/?!.,'\"'\"—-:;";
static_assert(CharNumDic.size() == kFlapSymbolCount);

// Only the quotes occur twice in CharNumDic, so searching from the front or the back picks the
// form: an opening ' is 31, a closing one 33.
FlapSymbol SymbolOf(char32_t character, bool opensWord) {
  const char32_t capital = character >= 'a' && character <= 'z' ? character - 32 : character;
  const std::size_t symbol = opensWord ? CharNumDic.find(capital) : CharNumDic.rfind(capital);
  if (symbol != std::u32string_view::npos) return static_cast<FlapSymbol>(symbol);
  Log("The board has no card for \"{}\"", EncodeUtf8(std::u32string(1, character)));
  return kFlapBlank;
}

}  // namespace

BoardText ParseBoardText(std::string_view text) {
  BoardText board;
  BoardCard next;
  for (const char32_t character : DecodeUtf8(text)) {
    if (character == '&') {
      next.isHint = !next.isHint;
    } else if (character == '#') {
      next.isSecret = board.isSecret = true;
    } else if (character == ' ') {
      next.followsGap = true;
    } else {
      next.symbol = SymbolOf(character, next.followsGap || board.cards.empty());
      board.cards.push_back(next);
      next.followsGap = false;
    }
  }
  // The long board has 16 x 7 = 112 cards, so a text of 115 loses its last 3.
  if (const int excess = static_cast<int>(board.cards.size()) - kLongBoard.CardCount();
      excess > 0) {
    Log("The board has no room for the last {} cards", excess);
    board.cards.resize(kLongBoard.CardCount());
  }
  return board;
}

}  // namespace oska
