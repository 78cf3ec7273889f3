/*
 * Redraws the dots from the desk's chapter and page, and passes a tapped dot's page to the desk
 * and then to the page wheel.
 */
#include "episode/page_dots_comp.h"

#include "core/palette.h"
#include "episode/main_scene_control.h"
#include "episode/wheel_control.h"

namespace oska {
namespace {

Color DotColor(const Episode& chapter, int page) {
  if (chapter.IsSecret(page)) return SecretColor;
  return chapter.IsHint(page) ? HintColor : kWhite;
}

}  // namespace

void PageDotsComp::ResetAllDots() {
  const MainSceneControl& desk = *MainSceneControl::me;
  const Episode& chapter = desk.Chapter();
  int page = 0;
  for (const Dot& dot : Dots) {
    ++page;
    dot.button->active = page <= desk.GetFullPage();
    dot.image->FadeColor(DotColor(chapter, page));
    dot.image->sprite = page == desk.CurrentPageNum ? HighlightSprite : IdleSprite;
    dot.image->node().size.Set(dot.image->sprite->size);
  }
  // Centres the visible dots: with the first at 0 and the last at 80, the row moves to -40. The
  // chapter needs at least one page, and no more pages than there are dots.
  node().SetX(-(Dots.front().button->x() + Dots[chapter.pageCount - 1].button->x()) / 2);
}

void PageDotsComp::PageButtonClick(int i) {
  Cursor().ButtonSoundPlay();
  MainSceneControl::me->PageChange(i);
  PageWheel->PageChangeToSpecificNumAni();
}

}  // namespace oska
