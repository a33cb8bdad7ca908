// The sound players: QSoundEffect when the build has Qt Multimedia, silence otherwise.
#include "ui/soundplayer.h"

#ifdef LINKVANE_HAVE_MULTIMEDIA
#include <QSoundEffect>
#include <QUrl>
#endif

namespace linkvane {

namespace {

#ifdef LINKVANE_HAVE_MULTIMEDIA
// One effect per play, so overlapping sounds do not cut each other off; each effect frees
// itself when it has finished or failed to load.
class QtSoundPlayer : public SoundPlayer {
 public:
  void Play(const QString& fileName) override {
    auto* effect = new QSoundEffect();
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
      if (!effect->isPlaying()) effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
      if (effect->status() == QSoundEffect::Error) effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(fileName));
    effect->play();
  }
};
#endif

class SilentSoundPlayer : public SoundPlayer {
 public:
  void Play(const QString&) override {}
};

}  // namespace

std::shared_ptr<SoundPlayer> MakeSystemSoundPlayer() {
#ifdef LINKVANE_HAVE_MULTIMEDIA
  return std::make_shared<QtSoundPlayer>();
#else
  return std::make_shared<SilentSoundPlayer>();
#endif
}

}  // namespace linkvane
