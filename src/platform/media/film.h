// A film that a back end has opened. It plays, with its sound track, from its first Advance until
// its end or its destruction.
#pragma once

namespace oska {

class Film {
 public:
  virtual ~Film() = default;

  virtual void Advance(float seconds) = 0;
  virtual bool IsPlaying() const = 0;
  virtual int FrameNumber() const = 0;       // after the end, the last frame's
  virtual void SetVolume(float volume) = 0;  // linear, from 0 to 1
};

}  // namespace oska
