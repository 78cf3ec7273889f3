// The album above the desk: a picture for each finished episode. It is the only writer of the saved
// progress, and an episode counts as finished only once its reward card has shown its picture.
//
// album_comp.cpp has the slots and browsing, album_picture_view.cpp the large picture,
// album_rewards.cpp the cards and the two loose pieces, album_endings.cpp the two endings.
#pragma once

#include <array>

#include "core/tap_listener.h"
#include "desk/desk_tool.h"
#include "desk/line_component.h"

namespace oska {

// Slots 1 to 10 are the episodes' pictures. The others:
enum PictureSlot : std::uint8_t {
  kRewardCard = 0,
  kLastPicture = 10,
  kMendedTwo = 11,    // in slot 2's place, once its piece is fitted
  kMendedThree = 12,  // likewise for slot 3
  kBareRock = 13,     // in slot 9's place, after the ending
  kPictureSlotCount,
};

class AlbumComp : public Component,
                  public Singleton<AlbumComp>,
                  public TapListener,
                  public HoverHandlers {
 public:
  using Component::Component;

  template <class T>
  using BySlot = std::array<T*, kPictureSlotCount>;

  BySlot<Group> ButtonCGs{};
  BySlot<Image> Highlights{};
  BySlot<Label> ButtonTexts{};
  Group* NumbersCG = nullptr;  // of the labels
  Image* DownArrowImage = nullptr;
  Group* TwoPartCG = nullptr;  // the loose pieces 12 and 13; siblings of the slots
  Group* ThreePartCG = nullptr;

  Image* BackgroundBlack = nullptr;
  Group* BigPictureCG = nullptr;
  BySlot<Image> BigPicImages{};  // none for the card
  Image* BaseImage_original = nullptr;
  Image* BaseImage_2 = nullptr;
  Image* BaseImage_3 = nullptr;
  Node* X_Button_Mobile = nullptr;
  Group* EndingButtonCG_MOBILE = nullptr;

  std::array<Image*, 9> Fathers{};
  Image* RemoveFatherImage = nullptr;
  Image* BlackColor = nullptr;
  LineComponent* LineComp = nullptr;

  bool IsAlbumOn = false;  // opened from the tool bar, to browse

  void ShowAlbumClicked() { StartRoutine(OpenAlbumIE()); }
  void CloseAlbumClicked() { StartRoutine(CloseAlbumIE()); }
  void OnOffBlackBackground(bool onOff, float t) const;
  void DeleteDownArrow();

  Routine RewardAniStartIE(int n);
  Routine RewardAniPrologueIE();
  void ShowParts();
  void MoveParts(int num, Vec2 mPos, bool mIsBegin);
  void MovingPartsEnded(int num);
  // The album's own scene, after the credits.
  Routine EndingIEOld();

  void ClickButton(int n);
  void ClosePicture();
  void ClickDownArrow();
  void EndingButtonClicked();
  void OnButton(int n) const { HoverSlot(n, true); }
  void OffButton(int n) const { HoverSlot(n, false); }
  void OnArrowButton() const { HoverArrow(true); }
  void OffArrowButton() const { HoverArrow(false); }

  void Start() override;
  void Update() override;

 private:
  enum Impact : std::uint8_t { kCardImpact, kRevealImpact, kLineImpact };
  // An empty slot's number is faint beside a full one's, so that the album shows at a glance which
  // of its pictures are still to come.
  static constexpr float kEmptyNumberAlpha = 0.1f;

  void StartSlots();
  void ShowSlot(int n) const;
  Routine DeleteButton(int n);
  Routine TurnOnButton(int n);
  void HoverSlot(int n, bool isOver) const;
  Routine OpenAlbumIE();
  Routine CloseAlbumIE();
  void OfferDownArrow();
  Routine MoveDownArrow();
  void HoverArrow(bool isOver) const;
  void ImpactSoundPlay(Impact i);

  void StartPictureView();
  void SetClosable(bool isClosable) const;
  Routine OpenBigPictureIE(int n);
  Routine DropPictureView(int n);
  Routine RevealReward();
  Routine ClosePictureIE();

  Routine DealCard(float fromHeight);
  void FadeLabels(float alpha, float seconds) const;
  Group* Piece(int num) const;
  Routine PicButtonCompleteIE(int num);
  Routine LastRewardAniIE();

  void StartEndings();
  Routine EndingIE();
  Routine FrameTheAlbum();
  Routine LeaveAtTap(int nextScene);

  AudioSource& BoxAudioSource = node().Add<AudioSource>();
  Vec2 originalBigPos;
  Vec2 originalArrowPos;
  std::array<Vec2, 9> fathers_originalPos{};
  Grip pieceGrip_;
  int piecesFitted_ = 0;
  int rewardNum = 0;  // the picture that the reward card carries, if there is one
  int openPicNum = 0;
  bool bigIsOn = false;
  bool tutorialDone = false;
};

}  // namespace oska
