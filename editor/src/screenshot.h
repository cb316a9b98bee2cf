// The --screenshot mode of talpad, used by scripts/talpad-screenshot.sh: compile the model that
// was opened, take a picture of the screen region of the window when the first message box is up
// (or when the compilation has ended without one), close every box by itself, and quit.
#pragma once

#include <QString>

#include "notices.h"

class MainWindow;

class ScreenshotNotices : public QtNotices {
public:
  explicit ScreenshotNotices(const QString& pngPath) : QtNotices(nullptr), pngPath_(pngPath) {}
  void attach(MainWindow* window);
  // Compiles, takes the picture and ends the program's event loop.
  void run();

  void message(Kind kind, const QString& text) override;
  bool confirm(const QString& text) override;

private:
  void grab();

  QString pngPath_;
  MainWindow* window_ = nullptr;
  bool taken_ = false;
};
