/*
 * Fills a pool of rows with the chapter's texts and fades them in. ListUp has to run before the
 * fades, because MessageDetail sets each row's text and height and its alpha to 0. Touch stays
 * locked until the routine ends.
 */
#include "episode/script_list_control.h"

#include "core/touch_lock.h"
#include "episode/subtitle_comp.h"

namespace oska {

void ScriptListComp::MessageDetail(const std::string& content, bool isLast) {
  SubtitleText->SetText(WithoutLineBreaks(content));
  SubtitleText->FitHeight();
  // The scene leaves a margin above the text; the row has the same below it.
  const Node& text = SubtitleText->node();
  // The text's y is negative below the top edge: a text 60 high at -10 gives a row of 60 + 20 =
  // 80.
  const float height = text.size.Get().y - 2 * text.y();
  node().size.Set({node().size.Get().x, height});
  BottomLineImage->node().SetY(-height);
  BottomLineImage->enabled = !isLast;
  CG.alpha.Set(0);
}

Routine ScriptListControl::ShowPopUpIE() {
  const TouchLock lock;
  CG.TakeInput(true);
  ListUp(SubtitleComp::me->GetStringsOfCurrentChapter());
  CG.alpha.To(1, 0.5f);
  co_await Seconds(0.5f);
  // The rows in view come one by one.
  for (std::size_t i = 0; i < madeList.size(); ++i) {
    madeList[i]->ShowText(0.5f);
    // Rows 0 to 9 are each followed by a pause of 0.05 seconds; the rest start together.
    if (i <= 9) co_await Seconds(0.05f);
  }
}

Routine ScriptListControl::HidePopUpIE() {
  const TouchLock lock;
  CG.alpha.To(0, 0.25f);
  co_await Seconds(0.25f);
  CG.Hide();
}

void ScriptListControl::ListUp(const std::vector<std::string>& texts) {
  while (madeList.size() < texts.size()) madeList.push_back(&ListPrefab(SR->content()));
  for (std::size_t i = 0; i < madeList.size(); ++i) {
    // Rows beyond the texts stay in the pool, switched off, until a longer chapter needs them.
    madeList[i]->node().active = i < texts.size();
    if (i >= texts.size()) continue;
    madeList[i]->MessageDetail(i == 0 ? "<#ff5722ff>" + texts[i] : texts[i], i + 1 == texts.size());
  }
  SR->ScrollToTop();
}

}  // namespace oska
