// Components for a developer's scene; they take no part in play.
#pragma once

#include <algorithm>

#include "platform/scene/component.h"

namespace oska {

// Logs a text file of the working directory, and then each character that it uses.
class ChatacterSetControl : public Component {
 public:
  using Component::Component;

  // 1 is the Chinese file and 2 the Japanese; any other is an empty text.
  static void LanguageButtonClicked(int i);

  // Each element once, in the order of its first appearance.
  template <class Array>
  static Array GetDistinctValues(const Array& array) {
    Array distinct;
    for (const auto& element : array) {
      if (std::ranges::find(distinct, element) == distinct.end()) distinct.push_back(element);
    }
    return distinct;
  }
};

// Markers without behaviour.
class TestCompression : public Component {
 public:
  using Component::Component;
};

class FatherPartComp : public Component {
 public:
  using Component::Component;
};

}  // namespace oska
