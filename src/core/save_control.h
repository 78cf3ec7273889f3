// The player's progress: a table of named integers, stored whole at every change.
#pragma once

#include <string_view>

#include "core/persistent.h"
#include "core/progress_file.h"

namespace oska {

// "CHAPTER_OPEN" is the last finished episode.
inline constexpr int kNothingFinished = -1;
inline constexpr int kAllFinished = 10;

class SaveControl : public Persistent<SaveControl> {
 public:
  explicit SaveControl(Node& node);

  static ProgressTable Defaults();
  static bool HasFile();

  // A key that is not in the table reads as 100, and cannot be written.
  int GetVars(std::string_view mKey) const;
  void SetVars(std::string_view mKey, int mNum);

  // True once the file holds the defaults; if it cannot, the table stays as it was, and the file
  // is not tried again with them.
  bool ResetAllEpisodeResults();
  // A file that cannot be used is set aside under another name, and the defaults apply. One that
  // is there but cannot be read ends the game, and is left as it is.
  void ProgressLoad();

 private:
  enum class IfItFails { kTryAgain, kForget };

  void SetDictionary() { DictionaryVariables = Defaults(); }
  // A table that fails to go in is tried again at the saver's next write, and at quit.
  bool ProgressSave(IfItFails ifItFails = IfItFails::kTryAgain) const;

  ProgressTable DictionaryVariables;
};

inline int Saved(std::string_view key) { return SaveControl::me->GetVars(key); }

}  // namespace oska
