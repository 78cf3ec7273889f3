// Scenes coming and going, and the way out to the browser.
#include <gmock/gmock.h>

#include "platform/services.h"
#include "support/empty_scene.h"

namespace oska {
namespace {

// Writes down each step of its life.
class Witness : public Component, public Singleton<Witness> {
 public:
  Witness(Node& node, std::string& trace) : Component(node), trace_(trace) { Note("made"); }
  // Writes the node's name too, so a node must outlive its components.
  ~Witness() override { Note("gone"); }

  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }

 private:
  void Note(std::string_view step) { trace_ += fmt::format("{}:{} ", node().name(), step); }

  // The test's own string, shared by all witnesses, so their steps appear in the order in which
  // they happened.
  std::string& trace_;
};

TEST(SceneChange, WaitsForTheFramesEndAndMakesAllThenWakesAllThenStartsAll) {
  // Declared before the player, so it is still there when the player goes and its last witnesses
  // write to it.
  std::string trace;
  Player player;
  EnterEmptyScene(player).AddChild("old").Add<Witness>(trace);
  player.engine().stage().AddScene("Next", [&trace](Node& root) {
    for (const char* name : {"a", "b"}) root.AddChild(name).Add<Witness>(trace);
  });
  player.Frame();
  // Drops the steps of the first frame, in which the old witness came to life.
  trace.clear();

  // Only asks for the change: the old scene still gets its update in the next frame, and then goes
  // before the new nodes are made. These do not update until the frame after.
  LoadScene("Next");
  EXPECT_EQ(player.Scene(), "Empty");
  player.Frame();
  EXPECT_EQ(trace, "old:update old:gone a:made b:made a:awake b:awake a:start b:start ");
  // The first witness made is the one that me points to; b does not replace it.
  EXPECT_EQ(Witness::me->node().name(), "a");
  EnterEmptyScene(player);
  EXPECT_EQ(Witness::me, nullptr);
}

// The copy lives for one scene beside the kept node. Neither its making nor its going may change
// Witness::me, and the kept node goes on with updates alone, without waking or starting again.
TEST(SceneChange, SparesWhatIsKeptWhoseNameASecondCopyDoesNotTake) {
  std::string trace;
  Player player;
  Node& kept = EnterEmptyScene(player).AddChild("kept");
  kept.Add<Witness>(trace);
  KeepAcrossScenes(kept);
  EnterEmptyScene(player).AddChild("copy").Add<Witness>(trace);
  EnterEmptyScene(player);
  trace.clear();
  player.Frame();
  EXPECT_EQ(trace, "kept:update ");
  EXPECT_EQ(&Witness::me->node(), &kept);
}

TEST(Links, OnlyAWebAddressIsOpened) {
  Player player;
  const std::string_view refused[] = {"",
                                      "https://",
                                      "example.org",
                                      "file:///etc/passwd",
                                      "javascript://http://example.org",
                                      "--open=https://example.org",
                                      "https://example.org/a b",
                                      "https://example.org/\n",
                                      "https://ex\xc3\xa4mple.org"};
  for (const std::string_view address : refused) OpenLink(address);
  EXPECT_EQ(player.CountLogged("Not opened"), std::ssize(refused));
  OpenLink("http://example.org");
  OpenLink("https://example.org/a?b=c");
  EXPECT_THAT(player.backend().OpenedUrls(),
              testing::ElementsAre("http://example.org", "https://example.org/a?b=c"));
}

}  // namespace
}  // namespace oska
