// The messenger's list and its bubbles.
#include <fmt/core.h>

#include "messenger/chatting_canvas_control.h"
#include "scenes/common/parts.h"

namespace oska {
namespace {

constexpr float kWidestLine = 226;
constexpr Vec2 kPadding{8, 5};
constexpr float kNameHeight = 11;
constexpr float kAvatarRoom = 32;  // from the list's edge to the bubble's

struct Look {
  Color bubble;
  Color text;
  int avatar;
};

// Indexed by speaker. The fourth and the last share a bubble colour and an avatar, and differ only
// in the colour of their text.
constexpr std::array<Look, kSpeakerCount> kLooks{{
    {Color::Rgb(0x1f5c5b), kIvory, 0},
    {Color::Rgb(0xf4ecd8), kInk, 1},
    {Color::Rgb(0xaebcc0), Color::Rgb(0x1b2a30), 2},
    {Color::Rgb(0xe9c98b), kInk, 3},
    {Color::Rgb(0x3b3933), Color::Rgb(0xf7cf2a), 4},
    {Color::Rgb(0xe9c98b), kRedInk, 3},
}};

// `row` hangs from its top edge, and `content` from its top left corner.
void Dress(Node& row, Node& content, Vec2 contentSize, ChatSpeaker speaker) {
  const Look& look = kLooks[speaker];
  const bool isOwn = speaker == kPlayer;
  // Mirrors the whole row for the player. In a row 300 wide the player's `edge` is 150 and `side`
  // 118; for the others they are -150 and -118.
  const float inward = isOwn ? -1 : 1;
  const float edge = -inward * row.size.Get().x / 2;
  const float side = edge + inward * kAvatarRoom;
  const Vec2 size = contentSize + kPadding * 2;
  // Content of 100 by 20 makes a bubble of 116 by 30. For another speaker in a row 300 wide, its
  // centre is then at -60, -26.
  const Vec2 centre{side + inward * size.x / 2, -kNameHeight - size.y / 2};

  AddPicture(row, fmt::format("chat/avatar_{}", look.avatar),
             {edge + inward * 15, -kNameHeight - 5});
  AddTerm(row, fmt::format("SPEAKER_{}", static_cast<int>(speaker)),
          {side + inward * 52, -kNameHeight / 2}, {100, kNameHeight},
          {{Font::Bold, 8, isOwn ? Align::Right : Align::Left}, kBrass});
  const Vec2 tail{side - inward * 3, -kNameHeight - 4};
  AddPicture(row, isOwn ? "chat/tail_right" : "chat/tail_left", tail).color = look.bubble;
  AddFrame(row, {isOwn ? "chat/bubble_out" : "chat/bubble_in", 9}, centre, size).color =
      look.bubble;

  // Goes from the bubble's centre to the content's top left corner, which leaves the padding free
  // all round.
  content.position.Set(centre + Vec2{-contentSize.x, contentSize.y} * 0.5f);
  // The content was there before the bubble was added, and would otherwise be hidden behind it.
  content.BringToFront();
  // The list stacks its rows by their heights, so this has to be set before the list is laid out
  // again.
  row.size.Set({row.size.Get().x, kNameHeight + size.y});
}

Image& AddHiddenPicture(Node& parent, std::string_view picture) {
  Image& image = AddPicture(parent, picture);
  // Hangs the picture from its top left corner, as the text and the trace hang from theirs.
  image.node().pivot = {0, 1};
  image.enabled = false;
  return image;
}

ChatDetailListComp& AddBubble(Node& list) {
  Node& row = list.AddChild("Bubble", {}, {list.size.Get().x, 0});
  Node& content = row.AddChild("Content");
  auto& bubble = row.Add<ChatDetailListComp>();
  bubble.ChatText = &AddText(content, "", {}, {kWidestLine, 0},
                             {{.size = 11, .align = Align::Left, .isBalanced = true}});
  bubble.CaesarImage = &AddHiddenPicture(content, "chat/shift");
  bubble.HeartBeatRT = &content.AddChild("Trace");
  bubble.HeartBeatRT->clips = true;
  bubble.AliveImage = &AddHiddenPicture(*bubble.HeartBeatRT, "chat/trace_alive");
  bubble.DeadImage = &AddHiddenPicture(*bubble.HeartBeatRT, "chat/trace_flat");
  row.pivot.y = 1;
  bubble.ChatText->node().pivot = bubble.HeartBeatRT->pivot = {0, 1};
  // To be called once the content's size is known, and once for a bubble: each call adds another
  // avatar, name, tail and frame to the row.
  bubble.Dress = [&row, &content, &bubble](Vec2 contentSize, ChatSpeaker speaker) {
    bubble.ChatText->color = kLooks[speaker].text;
    Dress(row, content, contentSize, speaker);
  };
  return bubble;
}

}  // namespace

ChattingCanvasControl& AddMessenger(Node& parent, Rect window) {
  Node& node = parent.AddChild("Messenger");
  auto& messenger = node.Add<ChattingCanvasControl>();
  // Bubbles stand 4 units apart, with 6 above the first and below the last.
  messenger.SR = &node.AddChild("List", window.Centre(), window.Size()).Add<ScrollView>(4.0f, 6.0f);
  messenger.SR->thumb().color = kBrass.WithAlpha(0.4f);
  messenger.DetailPrefab = AddBubble;
  return messenger;
}

}  // namespace oska
