// The two number wheels, and the row of page dots.
#include <fmt/core.h>

#include <cmath>

#include "episode/main_scene_control.h"
#include "episode/page_dots_comp.h"
#include "episode/wheel_control.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

// Bounds both the numbers on the page wheel's ribbon and the row of dots, so the two agree.
constexpr int kMostPages = 38;
constexpr float kDrumY = -86.5f;
constexpr Vec2 kKeySize{28, 30};

struct Turn {
  std::string_view trigger;
  float travel;  // of the drum's rim
  float seconds;
  bool endsLock;
};

// Every travel is a multiple of the ridges' pitch of 2, so the drum comes to rest looking as it
// did before the turn. The two err turns do not call AniOff when they end.
constexpr std::array<Turn, 6> kTurns{{
    {"up", 8, 0.3f, true},
    {"down", -8, 0.3f, true},
    {"fastup", 24, 0.45f, true},
    {"fastdown", -24, 0.45f, true},
    {"errup", 2, 0.3f, false},
    {"errdown", -2, 0.3f, false},
}};

void AddDrum(WheelControl& wheel, int last) {
  Node& drum = AddPicture(wheel.node(), "desk/wheel_drum", {0, kDrumY}).node();
  drum.clips = true;
  Node& ridges = AddPicture(drum, "desk/wheel_ridges").node();
  for (const Turn& turn : kTurns) {
    constexpr float kRidgePitch = 2;
    const auto pose = [&ridges, travel = turn.travel](float t) {
      // The ridges look the same after one pitch, so only the remainder is shown: 5 of travel
      // becomes 1, and -5 becomes -1. A short picture can thus turn any distance.
      ridges.SetY(std::fmod(travel * Eased(Ease::OutCubic, t), kRidgePitch));
    };
    const Action aniOff = [&wheel] { wheel.AniOff(); };
    wheel.WheelAni.AddClip(turn.trigger, turn.seconds, pose, turn.endsLock ? aniOff : nullptr);
  }

  wheel.NumberRibonTrans = &drum.AddChild("Ribbon");
  for (int n = wheel.FirstNumber(); n <= last; ++n) {
    // Counted from the first number, so that this one sits at 0 whichever number the wheel starts
    // with.
    const float y = Along(0, WheelControl::kNumberPitch, n - wheel.FirstNumber());
    AddText(*wheel.NumberRibonTrans, std::to_string(n), {0, y}, {20, 12}, {{Font::Bold, 10}, kInk});
  }
  // Hung on the wheel and not on the drum, which clips its children, and added last to lie over
  // it.
  AddPicture(wheel.node(), "desk/wheel_bezel", {0, kDrumY});
}

WheelControl& AddWheel(Node& desk, WheelControl::WheelName which) {
  const bool isPage = which == WheelControl::WheelName::PageWheel;
  Node& node =
      desk.AddChild(isPage ? "PageWheel" : "ChapterWheel", {isPage ? -196.0f : -224.0f, 0});
  auto& wheel = node.Add<WheelControl>(which);
  AddTerm(node, isPage ? "WHEEL_PAGE" : "WHEEL_CHAPTER", {0, -36.5f}, {27, 10},
          {{Font::Bold, 8}, kBrass});
  AddDrum(wheel, isPage ? kMostPages : MainSceneControl::EPISODE_10);
  AddPictureButton(
      node, "Next", "desk/wheel_up", {0, -56}, [&wheel] { wheel.ClickWheel(1); }, kKeySize);
  AddPictureButton(
      node, "Previous", "desk/wheel_down", {0, -117}, [&wheel] { wheel.ClickWheel(-1); }, kKeySize);
  return wheel;
}

void AddDots(Node& desk, WheelControl& pageWheel) {
  constexpr float kPitch = 11.5f;
  Node& row = desk.AddChild("Dots", {0, -24});
  auto& dots = row.Add<PageDotsComp>();
  dots.IdleSprite = SpriteNamed("desk/dot");
  dots.HighlightSprite = SpriteNamed("desk/dot_current");
  dots.PageWheel = &pageWheel;
  // Pages count from 1, but the list from 0: the dot of page n is at index n - 1.
  for (int page = 1; page <= kMostPages; ++page) {
    // A finger may land on the board's edge above the dot.
    Button& dot = AddButton(row, fmt::format("Dot {}", page), {Along(0, kPitch, page), 6},
                            {kPitch, kFingerSize.y}, [&dots, page] { dots.PageButtonClick(page); });
    dots.Dots.push_back(
        {&WithHover(dots, dot).node(), &AddPicture(dot.node(), "desk/dot", {0, -6})});
  }
}

}  // namespace

// The page wheel has to be there before the dots, which keep a pointer to it.
void AddWheels(Node& desk, MainSceneControl& director) {
  director.ChapterWheel = &AddWheel(desk, WheelControl::WheelName::ChapterWheel);
  director.PageWheel = &AddWheel(desk, WheelControl::WheelName::PageWheel);
  AddDots(desk, *director.PageWheel);
}

}  // namespace oska
