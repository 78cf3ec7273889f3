// The game's scenes. The files under scenes/ say where everything is and what it is bound to; how
// it behaves is up to the components.
#pragma once

#include <string_view>

namespace oska {

class Node;
class Stage;

// Makes the scenes known by their names, and asks for the first.
void StartGame(Stage& stage, std::string_view firstScene);

void BuildLanguageScene(Node& root);
void BuildLogoScene(Node& root);
void BuildTitleScene(Node& root);
void BuildChattingScene(Node& root);
void BuildEpisodeScene(Node& root);
void BuildVideoScene(Node& root);
void BuildCreditsScene(Node& root);
void BuildEndingAlbumScene(Node& root);
void BuildPrologueScene(Node& root);
void BuildPromotionScene(Node& root);

}  // namespace oska
