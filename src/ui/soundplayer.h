// Sound playing for the picture buttons: a small interface, the Qt Multimedia player behind
// it (silent when the build has no Qt Multimedia) and a recorder that remembers what was asked.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace linkvane {

// Plays a sound file asynchronously: Play returns at once and its outcome is not reported,
// so a missing or broken file simply stays silent.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(const QString& fileName) = 0;
};

// The player a button uses when none was given: QSoundEffect (WAV files) when the build has
// Qt Multimedia, otherwise a player that plays nothing.
std::shared_ptr<SoundPlayer> MakeSystemSoundPlayer();

// Keeps the file names it was asked to play, in order; plays nothing.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  void Play(const QString& fileName) override { played_.append(fileName); }
  const QStringList& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  QStringList played_;
};

}  // namespace linkvane
