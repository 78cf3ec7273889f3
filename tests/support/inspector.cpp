/*
 * Looks through the scene for text that overflows and through the log for reports of something
 * missing, every twelfth frame and whenever Look is called. The frame hook holds `this`, so the
 * inspector must not outlive its player.
 */
#include "support/inspector.h"

#include "platform/widgets/group.h"
#include "platform/widgets/label.h"

namespace oska {
namespace {

// Often enough for every text: none is on the screen for less than a quarter of a second.
constexpr int kFramesBetweenLooks = 12;

void CheckLabels(const Node& node) {
  // An inactive node or an invisible group hides all that lies below it, so its children are
  // skipped too.
  if (!node.active || (node.group() && node.group()->alpha.Get() == 0)) return;
  const auto* label = dynamic_cast<const Label*>(node.graphic());
  if (label && label->fadeAlpha() > 0 && label->Overflows()) {
    throw PlayerError(
        fmt::format("\"{}\" overflows its box in {}", label->text(), node.parent()->name()));
  }
  for (const auto& child : node.children()) CheckLabels(*child);
}

}  // namespace

Inspector::Inspector(Player& player) : player_(player) {
  player.onFrame = [this] {
    if (++frames_ % kFramesBetweenLooks == 0) Look();
  };
}

void Inspector::Look() {
  CheckLabels(player_.engine().stage().root());
  // The count of lines read is kept between looks, so old lines are not searched again. A line
  // that throws is not counted, and another look would report it once more.
  for (const auto& log = player_.LogLines(); linesRead_ < log.size(); ++linesRead_) {
    const std::string& line = log[linesRead_];
    if (line.starts_with("Missing ") || line.starts_with("The board has no"))
      throw PlayerError(line);
  }
}

}  // namespace oska
