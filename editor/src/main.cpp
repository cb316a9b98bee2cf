// talpad [FILE]: the TALPEN editor, with the model FILE open when one is named.
#include <QApplication>
#include <QCommandLineParser>
#include <memory>

#include "main_window.h"
#include "screenshot.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("talpad");
  QApplication::setDesktopFileName("talpad");

  QCommandLineParser parser;
  parser.setApplicationDescription("The TALPEN editor");
  parser.addHelpOption();
  parser.addPositionalArgument("file", "The model to open (.tpn).");
  const QCommandLineOption screenshot(
      "screenshot", "Compile FILE, save a picture of the window as PNG and quit.", "png");
  parser.addOption(screenshot);
  // For --help or an unknown option this call ends the program itself, before a window exists.
  parser.process(app);
  const QStringList files = parser.positionalArguments();

  // Declared before the window and so destroyed after it: the window keeps only a plain pointer to
  // these notices.
  std::unique_ptr<ScreenshotNotices> pictures;
  if (parser.isSet(screenshot))
    pictures = std::make_unique<ScreenshotNotices>(parser.value(screenshot));
  // Without the screenshot option the pointer is null, and the window makes notices of its own.
  MainWindow window(pictures.get());
  if (pictures)
    pictures->attach(&window);
  window.show();
  if (!files.isEmpty())
    window.openModel(files.first());
  if (pictures)
    pictures->run();
  return app.exec();
}
