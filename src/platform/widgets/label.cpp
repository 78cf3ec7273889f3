/*
 * Shows text in its node's box and keeps the typeset result for reuse. SetText and SetStyle drop
 * it, and Layout makes it anew when it is gone or the node's width has changed. TypeOut only moves
 * visibleCharacters, which Draw hands to the painter, so typing needs no new layout.
 */
#include "platform/widgets/label.h"

#include "platform/draw/painter.h"
#include "platform/engine.h"

namespace oska {
namespace {

TextLayout SetType(const std::string& text, const TextStyle& style, float width) {
  Engine& engine = Engine::Current();
  return engine.typesetter().Layout(text, style, width, engine.localization().CurrentLanguage());
}

// `width` is that of the set text, not of the box: 80 in a box from 0 to 200 starts at 0, 60 or
// 120.
float LeftEdge(const Rect& box, float width, Align align) {
  if (align == Align::Left) return box.min.x;
  return align == Align::Right ? box.max.x - width : box.Centre().x - width / 2;
}

}  // namespace

Label::Label(Node& node, std::string text, const TextStyle& style)
    : Graphic(node), text_(std::move(text)), style_(style) {}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  layout_.reset();
}

void Label::FitHeight() { node().size.Set({node().size.Get().x, RenderedSize().y}); }

bool Label::Overflows() const {
  constexpr float kLeading = 2;  // the air above the first line and below the last may stick out
  const Vec2 excess = RenderedSize() - node().size.Target();
  return excess.x > 0.5f || excess.y > kLeading;
}

Routine Label::TypeOut(float secondsPerCharacter, const bool* goOn) {
  // By the clock rather than by steps: several characters may be due in one frame.
  const double start = Clock::Now();
  visibleCharacters = 0;
  while (visibleCharacters < CharacterCount()) {
    co_await NextFrame();
    const int due = static_cast<int>((Clock::Now() - start) / secondsPerCharacter);
    // `goOn` is read after each wait once a character is due, so it must outlive the routine. When
    // it turns false, the rest of the text appears at once.
    if (due > visibleCharacters && !*goOn) break;
    visibleCharacters = due;
  }
  visibleCharacters = kAllCharacters;
}

void Label::Draw(const Painter& painter) const {
  const Rect box = node().LocalRect();
  const Vec2 size = RenderedSize();
  // y grows upwards, so a text 40 high centred on 0 has its top at 20.
  const float top = hangsFromTop ? box.max.y : box.Centre().y + size.y / 2;
  painter.Text(layout_, {LeftEdge(box, size.x, style_.align), top}, visibleCharacters);
}

const std::shared_ptr<const TextLayout>& Label::Layout() const {
  const float width = node().size.Get().x;
  if (!layout_ || width != layoutWidth_) {
    // Replaces the layout instead of changing it, so whoever shares the old one keeps it intact.
    layout_ = std::make_shared<const TextLayout>(SetType(text_, style_, width));
    layoutWidth_ = width;
  }
  return layout_;
}

}  // namespace oska
