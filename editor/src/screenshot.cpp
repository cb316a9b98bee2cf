// The picture is taken from the screen, not from the window alone, so that it shows the message
// box over the window as the user sees it.
#include "screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "compile_pipeline.h"
#include "main_window.h"

void ScreenshotNotices::attach(MainWindow* window) {
  window_ = window;
  setParent(window);
}

void ScreenshotNotices::run() {
  QObject::connect(window_->pipeline(), &CompilePipeline::finished, window_, [this] {
    QTimer::singleShot(500, window_, [this] {
      grab();
      QApplication::quit();
    });
  });
  QTimer::singleShot(800, window_, [this] { window_->Compilar(); });
}

void ScreenshotNotices::grab() {
  if (taken_)
    return;
  taken_ = true;
  const QRect frame = window_->frameGeometry();
  const QPixmap picture = window_->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(),
                                                        frame.height());
  if (!picture.save(pngPath_, "PNG"))
    qWarning("talpad: cannot write %s", qPrintable(pngPath_));
}

void ScreenshotNotices::message(Kind kind, const QString& text) {
  QTimer::singleShot(1000, window_, [this] { grab(); });
  QTimer::singleShot(1200, window_, [] {
    if (QWidget* box = QApplication::activeModalWidget())
      box->close();
  });
  QtNotices::message(kind, text);
}

bool ScreenshotNotices::confirm(const QString&) { return false; }
