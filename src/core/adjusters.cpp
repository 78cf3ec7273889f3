/*
 * Applies the platform's picture and the language's sprite and heights to widgets; ChangeSprite
 * can run again after a language change, while the heights are set only at Start.
 */
#include "core/adjusters.h"

#include "core/game_controller.h"
#include "core/settings.h"

namespace oska {

void MobileButtonComp::Awake() { node().Get<Image>()->sprite = AndroidSprite; }

void SpriteLocalize::ChangeSprite() {
  TargetImage->sprite = Game().LanguageIndex == kChinese ? ChineseSprite : IdleSprite;
}

void TutorialSizeChange_M::Start() {
  if (Game().LanguageIndex != 0) return;
  for (LayoutElement* element : layoutElements) element->preferredHeight = 170;
}

}  // namespace oska
