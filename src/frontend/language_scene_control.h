// The director of the first scene. It loads the stored settings and progress, asks for a language
// on the first run, and goes on to the logo.
#pragma once

#include <array>
#include <string_view>

#include "core/cursor_control.h"
#include "platform/widgets/group.h"

namespace oska {

class LanguageSceneControl : public Component, public HoverHandlers {
 public:
  using Component::Component;

  // What the buttons pass, by GameController::LanguageIndex.
  static constexpr std::array<std::string_view, 4> kButtons{"ENGLISH", "KOREAN", "CHINESE",
                                                            "JAPANESE"};

  Group* CG = nullptr;

  void LanguageClicked(std::string_view mLanguage);

  void Awake() override;
  void Start() override { StartRoutine(OpenScene()); }

 private:
  Routine OpenScene();
  Routine NextScene();
};

}  // namespace oska
