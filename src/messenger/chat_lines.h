// The conversations: which term is said by whom, in what order, and with what pause after it.
#pragma once

#include <array>
#include <string_view>

#include "messenger/chat_speaker.h"

namespace oska {

// One entry of a conversation, read by Say: it shows the entry, waits for the bubble if told to,
// then counts the pause. The defaults suit the tutorials, so {"CONV_30", kTomas} is an instant
// bubble with a quarter second after it.
struct ChatLine {
  // The kind picks the call that Show makes. kTyped and kLast differ only in the flag handed to
  // the bubble, kAlive and kFlat only in the trace drawn, and kHeartSound makes no bubble at all.
  enum Kind : std::uint8_t { kInstant, kTyped, kLast, kPicture, kAlive, kFlat, kHeartSound };

  // The key given to Translate, which stays empty where there are no words. It is only a view, so
  // it must point at text that outlives the table, as a literal does.
  std::string_view term;
  ChatSpeaker speaker = kPlayer;
  // In seconds. Zero skips the wait, and the next line follows as soon as this one is over.
  float pause = 0.25f;
  Kind kind = kInstant;
  bool waitsForBubble = true;  // false: the pause begins as the bubble does
  // Read for kHeartSound alone, where it becomes the number in the sound's name: 1 plays
  // "sounds/heart_1".
  int heartSound = 0;
};

namespace chat {

using enum ChatLine::Kind;

// Always waits for its bubble, so the pause comes on top of the time the bubble holds itself.
constexpr ChatLine Typed(std::string_view term, ChatSpeaker speaker, float pause) {
  return {term, speaker, pause, kTyped};
}
// Closes a conversation in the messenger's own scene. Its quarter second passes before Say returns
// and the scene can move on.
constexpr ChatLine Last(std::string_view term, ChatSpeaker speaker) {
  return {term, speaker, 0.25f, kLast};
}
// A trace, and the sound that falls into it; the line after them waits for the trace.
constexpr ChatLine Trace(ChatLine::Kind kind, float untilSound) {
  // The speaker is a filler, as Show passes none to a trace. With Trace(kAlive, 0.75f) and
  // Heart(1), the trace starts, the sound comes 0.75 seconds later, and the sound's entry then
  // holds until the trace has ended.
  return {{}, kPlayer, untilSound, kind, false};
}
// Adds no bubble, but waits for the one still running, which is the trace before it. With none in
// progress the wait would end at once.
constexpr ChatLine Heart(int sound) { return {{}, kPlayer, 0, kHeartSound, true, sound}; }
constexpr ChatLine SilentTrace(ChatLine::Kind kind, float pause) {
  // Here the entry itself waits for the trace to end, so the pause begins only then and no sound
  // is needed to hold the next line back.
  return {{}, kPlayer, pause, kind};
}
// Show uses neither the term nor the speaker of a picture.
inline constexpr ChatLine kShiftPicture{{}, kInes, 0.25f, kPicture};

// Lines play from top to bottom, and std::to_array counts them, so one can be added or taken out
// without changing a size.
inline constexpr auto kOpening = std::to_array<ChatLine>({
    Typed("CONV_1", kService, 0.25f), Typed("CONV_2", kService, 0.25f),
    Typed("CONV_3", kInes, 0.25f),    Typed("CONV_4", kInes, 0),
    Typed("CONV_5", kInes, 0),        Typed("CONV_6", kInes, 0),
    Typed("CONV_7", kPlayer, 0.75f),  Typed("CONV_8", kInes, 0.25f),
    Typed("CONV_9", kInes, 0),        Typed("CONV_10", kPlayer, 0.75f),
    Typed("CONV_11", kInes, 0.25f),   Typed("CONV_12", kInes, 0),
    Typed("CONV_13", kInes, 0),       Typed("CONV_14", kInes, 0),
    Typed("CONV_15", kInes, 0.25f),   Typed("CONV_16", kTomas, 0),
    Typed("CONV_17", kTomas, 0),      Typed("CONV_18", kPlayer, 0.75f),
    Typed("CONV_19", kInes, 0),       Typed("CONV_20", kInes, 0),
    Typed("CONV_21", kPlayer, 0.75f), Typed("CONV_22", kTomas, 0),
    Typed("CONV_23", kInes, 0),       Typed("CONV_24", kInes, 0),
    Typed("CONV_25", kInes, 0),       Typed("CONV_26", kTomas, 0),
    Typed("CONV_27", kTomas, 0),      Typed("CONV_28", kTomas, 0.25f),
    Typed("CONV_29", kTomas, 0),      Typed("CONV_30", kTomas, 0.75f),
    Last("CONV_31", kTomasSlowly),
});

// Each Trace needs a Heart right after it, or the next line would start while the trace still
// runs. The two silent traces run back to back: the first has no pause, so the flat one follows
// directly on the last living beat.
inline constexpr auto kEnding = std::to_array<ChatLine>({
    Trace(kAlive, 0.75f),
    Heart(1),
    Typed("CONV_END_1", kInes, 0.25f),
    Trace(kAlive, 0.75f),
    Heart(1),
    Typed("CONV_END_2", kInes, 0.25f),
    Typed("CONV_END_3", kTomas, 0),
    Typed("CONV_END_4", kTomas, 0.25f),
    Trace(kAlive, 0.75f),
    Heart(1),
    Typed("CONV_END_5", kInes, 0.25f),
    Trace(kAlive, 0.75f),
    Heart(0),
    SilentTrace(kAlive, 0),
    SilentTrace(kFlat, 0.75f),
    Typed("CONV_END_6", kTomas, 0.25f),
    Typed("CONV_END_7", kInes, 0.25f),
    Trace(kFlat, 0.25f),
    Heart(2),
    Typed("CONV_END_8", kInes, 0.25f),
    Trace(kFlat, 0.25f),
    Heart(2),
    Typed("CONV_END_9", kInes, 0),
    Typed("CONV_END_10", kInes, 0),
    Last("CONV_END_11", kDesk),
});

// Opens with the two terms that end kOpening, now as instant bubbles, so the talk picks up where
// the first scene stopped. A term may be repeated, as TUTO_CHAT_4 is, since each entry makes a
// bubble of its own.
inline constexpr auto kFirstLook = std::to_array<ChatLine>({
    {"CONV_30", kTomas},
    {"CONV_31", kTomas},
    {"TUTO_CHAT_4", kPlayer},
    {"TUTO_CHAT_1", kTomas},
    {"TUTO_CHAT_2", kInes},
    {"TUTO_CHAT_4", kPlayer},
    {"TUTO_CHAT_3", kInes},
    {"TUTO_CHAT_4", kPlayer},
    {"TUTO_CHAT_5", kInes},
    {"TUTO_CHAT_4", kPlayer},
    {"TUTO_CHAT_5_1", kInes},
});

// The place in the table decides the order, not the number in the term: TUTO_CHAT_15 is the second
// line here.
inline constexpr auto kYellowPage = std::to_array<ChatLine>({
    {"TUTO_CHAT_6", kTomas},
    {"TUTO_CHAT_15", kInes},
    {"TUTO_CHAT_7", kTomas},
    {"TUTO_CHAT_8", kInes},
    {"TUTO_CHAT_9", kTomas},
    {"TUTO_CHAT_10", kTomas},
    {"TUTO_CHAT_11", kTomas},
    {"TUTO_CHAT_12", kTomas},
    {"TUTO_CHAT_13", kInes},
    {"TUTO_CHAT_13_1", kTomas},
    {"TUTO_CHAT_14", kTomas},
    {"TUTO_CHAT_16", kTomas},
    {"TUTO_CHAT_17", kTomas},
    {"TUTO_CHAT_18", kInes},
    {"TUTO_CHAT_19", kInes},
    {"TUTO_CHAT_20", kTomas},
    {"TUTO_CHAT_21", kInes},
    {"TUTO_CHAT_22", kTomas},
});

// The picture stands between two lines like any other entry, and takes up one of the overlay's
// four bubbles.
inline constexpr auto kMemo = std::to_array<ChatLine>({
    {"TUTO_CHAT_23", kInes},
    {"TUTO_CHAT_24", kTomas},
    {"TUTO_CHAT_25", kInes},
    {"TUTO_CHAT_26", kInes},
    {"TUTO_CHAT_27", kTomas},
    {"TUTO_CHAT_28", kInes},
    kShiftPicture,
    {"TUTO_CHAT_29", kTomas},
    {"TUTO_CHAT_30", kTomas},
    {"TUTO_CHAT_31", kInes},
    {"TUTO_CHAT_32", kInes},
    {"TUTO_CHAT_33", kInes},
    {"TUTO_CHAT_34", kTomas},
    {"TUTO_CHAT_35", kTomas},
    {"TUTO_CHAT_36", kTomas},
    {"TUTO_CHAT_37", kTomas},
    {"TUTO_CHAT_37_1", kTomas},
    {"TUTO_CHAT_38", kInes},
    {"TUTO_CHAT_39", kInes},
});

// Said before the upper lid closes and the page turns; kPairs goes on in the same overlay
// afterwards.
inline constexpr auto kRuler = std::to_array<ChatLine>({
    {"TUTO_CHAT_40", kInes},
    {"TUTO_CHAT_41", kTomas},
    {"TUTO_CHAT_42", kInes},
    {"TUTO_CHAT_43", kTomas},
});

// Follows kRuler without clearing the list, so the older bubbles fade by age as these arrive.
inline constexpr auto kPairs = std::to_array<ChatLine>({
    {"TUTO_CHAT_44", kTomas},
    {"TUTO_CHAT_45", kTomas},
    {"TUTO_CHAT_46", kTomas},
    {"TUTO_CHAT_47", kInes},
    {"TUTO_CHAT_48", kInes},
    {"TUTO_CHAT_49", kTomas},
    {"TUTO_CHAT_50", kTomas},
    {"TUTO_CHAT_51", kInes},
});

// Said in a fresh overlay, once the lower lid has been told to open.
inline constexpr auto kPlugboard = std::to_array<ChatLine>({
    {"TUTO_CHAT_52", kInes},
    {"TUTO_CHAT_53", kTomas},
    {"TUTO_CHAT_54", kInes},
    {"TUTO_CHAT_55", kTomas},
});

// Played through AlbumChat, as is kFirstPicture, with the list moved up to the album.
inline constexpr auto kEmptyAlbum = std::to_array<ChatLine>({
    {"TUTO_CHAT_56", kTomas},
    {"TUTO_CHAT_57", kInes},
    {"TUTO_CHAT_58", kInes},
    {"TUTO_CHAT_59", kTomas},
    {"TUTO_CHAT_60", kInes},
    {"TUTO_CHAT_61", kInes},
});

inline constexpr auto kFirstPicture = std::to_array<ChatLine>({
    {"TUTO_CHAT_62", kInes},
    {"TUTO_CHAT_63", kTomas},
    {"TUTO_CHAT_64", kTomas},
    {"TUTO_CHAT_65", kInes},
    {"TUTO_CHAT_66", kInes},
    {"TUTO_CHAT_67", kInes},
    {"TUTO_CHAT_68", kTomas},
    {"TUTO_CHAT_69", kInes},
});

// Kept apart from kBrokenLamp because the tutorial shows a panel between the two talks.
inline constexpr auto kDarkLamp = std::to_array<ChatLine>({
    {"TUTO_CHAT_70", kInes},
    {"TUTO_CHAT_71", kInes},
    {"TUTO_CHAT_72", kTomas},
    {"TUTO_CHAT_73", kTomas},
    {"TUTO_CHAT_74", kInes},
    {"TUTO_CHAT_75", kTomas},
    {"TUTO_CHAT_76", kInes},
});

inline constexpr auto kBrokenLamp = std::to_array<ChatLine>({
    {"TUTO_CHAT_77", kTomas},
    {"TUTO_CHAT_78", kTomas},
    {"TUTO_CHAT_79", kTomas},
    {"TUTO_CHAT_80", kInes},
    {"TUTO_CHAT_81", kInes},
    {"TUTO_CHAT_82", kTomas},
    {"TUTO_CHAT_83", kTomas},
});

}  // namespace chat
}  // namespace oska
