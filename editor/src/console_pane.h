// The pane below the editor where the built simulation runs: it is a console program, so the pane
// shows what it writes on standard output and error and sends each line typed into the input field
// to its standard input. The pane also shows the build script's output when a build fails.
#pragma once

#include <QProcess>
#include <QStringDecoder>
#include <QTextCursor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ConsolePane : public QWidget {
  Q_OBJECT
public:
  explicit ConsolePane(QWidget* parent = nullptr);
  ~ConsolePane() override;

  // Starts `program` without arguments in `folder` and shows the pane. False when a program is
  // still running in the pane.
  bool run(const QString& program, const QString& folder);
  // Shows `text` under `title` (nothing runs).
  void showLog(const QString& title, const QString& text);
  bool isRunning() const { return process_.state() != QProcess::NotRunning; }
  // Stops the running program.
  void stop();
  // The output shows in this font and these colours (the editor's).
  void setOutputLook(const QFont& font, const QPalette& palette);

  QString title() const;
  QString outputText() const;
  QLineEdit* inputEdit() const { return input_; }

signals:
  void runningChanged(bool running);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void append(const QString& text);
  void writeOutput(const QString& text);
  void readOutput();
  void sendInput();
  void onFinished(int exitCode, QProcess::ExitStatus status);
  void onError(QProcess::ProcessError error);

  QProcess process_;  // the simulation, when one runs
  QStringDecoder decoder_;  // its output; keeps a character split between two reads
  QTextCursor write_;       // where its output goes on (a carriage return moves it back)
  QLabel* title_;
  QPlainTextEdit* output_;
  QLineEdit* input_;
  QPushButton* stop_;
};
