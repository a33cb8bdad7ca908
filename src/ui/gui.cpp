// Start-up: the application object, the settings, the main window (hidden), the splash window
// shown modally until its timer's first tick, then the main window and the event loop.
//
// With LINKVANE_SCREENSHOT_DIR set, the program also drives itself once through a keyword
// search and writes pictures of each step into that folder (scripts/screenshot uses it).
#include "ui/gui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "search/settings.h"
#include "ui/artwork.h"
#include "ui/fonts.h"
#include "ui/lkvform.h"
#include "ui/searchform.h"
#include "ui/splashform.h"

namespace linkvane {

namespace {

QString EnvText(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return QString::fromLocal8Bit(value && *value ? value : fallback);
}

void Save(QWidget* widget, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QLatin1String(name));
  if (!widget->grab().save(path)) std::fprintf(stderr, "linkvane: cannot write %s\n", qPrintable(path));
}

// The self-driven tour for the screenshots: the splash, the fresh window, the dialog filled
// in, the window during the search and with its results.
void ArmSplashScreenshot(TSplashForm& splash, const QDir& folder) {
  folder.mkpath(QStringLiteral("."));
  QTimer::singleShot(300, &splash, [&splash, folder] { Save(&splash, folder, "splash.png"); });
}

void ArmScreenshots(TLKVForm& form, const QDir& folder) {
  QObject::connect(&form, &TLKVForm::searchFormShown, &form, [folder](TSearchForm* dialog) {
    dialog->comboResults->setEditText(EnvText("LINKVANE_SCREENSHOT_RESULTS", "25"));
    dialog->comboKeyword->setEditText(EnvText("LINKVANE_SCREENSHOT_KEYWORDS", "garden tools"));
    QTimer::singleShot(200, dialog, [dialog, folder] {
      Save(dialog, folder, "search-dialog.png");
      dialog->CIPYButton1Click();
    });
  });
  auto runningTaken = std::make_shared<bool>(false);
  QObject::connect(&form, &TLKVForm::statusTextChanged, &form, [&form, folder, runningTaken] {
    if (*runningTaken || form.Table(TableId::Incoming).Count() < 6 || !form.SearchInProgress()) return;
    *runningTaken = true;
    Save(&form, folder, "main-running.png");
  });
  QObject::connect(&form, &TLKVForm::searchFinished, &form, [&form, folder] {
    Save(&form, folder, "main-results.png");
    form.btnOutgoingClick();
    Save(&form, folder, "main-outgoing.png");
    form.btnIncomingClick();
    form.Image2Click();  // SE Rank: largest first
    Save(&form, folder, "main-sorted.png");
    QTimer::singleShot(0, &form, [&form] { form.close(); });
  });
  QTimer::singleShot(400, &form, [&form, folder] {
    Save(&form, folder, "main-start.png");
    form.btnNewSearchClick();
  });
}

}  // namespace

int RunGui(int argc, char** argv, const std::optional<std::string>& settingsPath) {
  // Without a display Qt aborts the process with a long plugin message; say what is wrong and
  // point at the sub-commands, which need none.
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
    std::fprintf(stderr,
                 "linkvane: no display to open the window on ($DISPLAY and $WAYLAND_DISPLAY are unset).\n"
                 "The sub-commands run without one: see linkvane --help.\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Linkvane"));
  // No display name: Qt would add it to the caption of every dialog and message box.
  QApplication::setWindowIcon(ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("linkvane"));
  RegisterApplicationFonts();
  QApplication::setFont(ProgramFont(11));

  std::vector<std::string> warnings;
  const std::string path = ResolveSettingsPath(settingsPath);
  Settings settings = LoadSettings(path, &warnings);
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  const QString makerName = QString::fromLocal8Bit(settings.makerName.c_str());

  TLKVForm form(std::move(settings), SettingsFolder(path));  // FormCreate runs here; still hidden
  TSplashForm splash(makerName);                             // its timer starts now
  form.SetSplashForm(&splash);

  const char* shots = std::getenv("LINKVANE_SCREENSHOT_DIR");
  const QDir shotFolder(QString::fromLocal8Bit(shots ? shots : ""));
  if (shots && *shots) ArmSplashScreenshot(splash, shotFolder);

  splash.ShowModal();  // until the first tick
  form.CentreOnScreen();
  form.show();
  if (shots && *shots) ArmScreenshots(form, shotFolder);
  return app.exec();
}

}  // namespace linkvane
