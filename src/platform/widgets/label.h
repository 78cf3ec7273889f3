// Rich text, wrapped to its node's width and centred in its height.
#pragma once

#include <memory>
#include <string>

#include "platform/text/text_layout.h"
#include "platform/widgets/graphic.h"

namespace oska {

class Label : public Graphic {
 public:
  static constexpr int kAllCharacters = 10000;

  Label(Node& node, std::string text, const TextStyle& style);

  int visibleCharacters = kAllCharacters;
  bool hangsFromTop = false;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);

  int CharacterCount() const { return Layout()->characterCount; }
  int LineCount() const { return Layout()->lineCount; }
  // The size that the text prefers, within its node's width.
  Vec2 RenderedSize() const { return Layout()->size; }

  // Makes the node as tall as the text is at the node's width.
  void FitHeight();
  bool Overflows() const;

  // Reveals the text a character at a time; once `goOn` is false, the next step shows all of it.
  Routine TypeOut(float secondsPerCharacter, const bool* goOn);

  void Draw(const Painter& painter) const override;

 private:
  const std::shared_ptr<const TextLayout>& Layout() const;

  std::string text_;
  TextStyle style_;
  mutable std::shared_ptr<const TextLayout> layout_;
  mutable float layoutWidth_ = 0;
};

}  // namespace oska
