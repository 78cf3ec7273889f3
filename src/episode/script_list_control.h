// The transcript list: every page of a finished chapter in the player's language, a row each. Rows
// are made when first needed, and used again for other chapters.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cursor_control.h"
#include "platform/widgets/group.h"
#include "platform/widgets/scroll_view.h"

namespace oska {

// A row. Its node hangs from its top edge.
class ScriptListComp : public Component {
 public:
  using Component::Component;

  Label* SubtitleText = nullptr;
  Image* BottomLineImage = nullptr;

  void MessageDetail(const std::string& content, bool isLast);
  void ShowText(float t) { CG.alpha.To(1, t); }

 private:
  Group& CG = node().Add<Group>();
};

class ScriptListControl : public Component,
                          public Singleton<ScriptListControl>,
                          public DialogueHoverHandlers {
 public:
  using Component::Component;

  std::function<ScriptListComp&(Node& parent)> ListPrefab;
  ScrollView* SR = nullptr;

  Routine ShowPopUpIE();
  Routine HidePopUpIE();

  static void OnList() { Cursor().ChangeCursorStatus(CursorStatus::MoveUD); }

  void Start() override { CG.Hide(); }

 private:
  void ListUp(const std::vector<std::string>& texts);

  Group& CG = node().Add<Group>();
  std::vector<ScriptListComp*> madeList;
};

}  // namespace oska
