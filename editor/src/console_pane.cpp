// The simulation pane. Output is shown as it arrives; the input field is enabled only while the
// program runs, and Ctrl+D in it closes the program's standard input, as at a terminal.
#include "console_pane.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "program_start.h"

ConsolePane::ConsolePane(QWidget* parent) : QWidget(parent) {
  title_ = new QLabel;
  stop_ = new QPushButton("Stop");
  stop_->setEnabled(false);
  auto* hide = new QPushButton("Close");
  auto* top = new QHBoxLayout;
  top->addWidget(title_, 1);
  top->addWidget(stop_);
  top->addWidget(hide);

  output_ = new QPlainTextEdit;
  output_->setReadOnly(true);
  output_->setMaximumBlockCount(20000);
  output_->setLineWrapMode(QPlainTextEdit::NoWrap);
  input_ = new QLineEdit;
  input_->setPlaceholderText("Input for the program: Enter sends the line, Ctrl+D ends the input");
  input_->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->addLayout(top);
  layout->addWidget(output_, 1);
  layout->addWidget(input_);

  process_.setProcessChannelMode(QProcess::MergedChannels);
  connect(&process_, &QProcess::readyRead, this, &ConsolePane::readOutput);
  connect(&process_, &QProcess::finished, this, &ConsolePane::onFinished);
  connect(&process_, &QProcess::errorOccurred, this, &ConsolePane::onError);
  connect(input_, &QLineEdit::returnPressed, this, &ConsolePane::sendInput);
  connect(stop_, &QPushButton::clicked, this, &ConsolePane::stop);
  connect(hide, &QPushButton::clicked, this, &QWidget::hide);
  input_->installEventFilter(this);
}

// Ctrl+D in the input field ends the program's input (the field itself would delete a character).
bool ConsolePane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == input_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier) {
      process_.closeWriteChannel();
      input_->setEnabled(false);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A simulation still running ends with the pane, without reporting to anyone.
ConsolePane::~ConsolePane() {
  // This must come before the kill: process_ is destroyed after this body, and its finished signal
  // would otherwise reach a pane being taken down.
  process_.disconnect(this);
  if (isRunning())
    process_.kill();
}

bool ConsolePane::run(const QString& program, const QString& folder) {
  if (isRunning())
    return false;
  title_->setText("Simulation: " + QFileInfo(program).fileName());
  output_->clear();
  write_ = QTextCursor(output_->document());
  show();
  stop_->setEnabled(true);
  input_->setEnabled(true);
  input_->setFocus();
  emit runningChanged(true);
  decoder_ = QStringDecoder(QStringDecoder::System);
  // A program that cannot start is reported by onError().
  startProgram(process_, program, {}, folder);
  return true;
}

void ConsolePane::showLog(const QString& title, const QString& text) {
  title_->setText(title);
  output_->setPlainText(text);
  show();
}

void ConsolePane::stop() {
  if (isRunning())
    process_.kill();
}

void ConsolePane::setOutputLook(const QFont& font, const QPalette& palette) {
  output_->setFont(font);
  output_->setPalette(palette);
  input_->setFont(font);
}

QString ConsolePane::title() const { return title_->text(); }

QString ConsolePane::outputText() const { return output_->toPlainText(); }

// Text of the pane's own (the typed input, how the program ended) goes at the end.
void ConsolePane::append(const QString& text) {
  write_ = QTextCursor(output_->document());
  write_.movePosition(QTextCursor::End);
  write_.insertText(text);
  output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
}

// The program's output, as a terminal shows it: a carriage return goes back to the start of the
// line and what follows writes over the line from there; a line feed ends the line (so CR LF is
// a plain line end, also when the two come in different reads).
void ConsolePane::writeOutput(const QString& text) {
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype to = from;
    while (to < text.size() && text.at(to) != '\r' && text.at(to) != '\n')
      ++to;
    if (to > from) {
      const qsizetype length = to - from;
      const int rest = write_.block().position() + write_.block().length() - 1 - write_.position();
      write_.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                          int(qMin<qsizetype>(length, rest)));
      write_.insertText(text.mid(from, length));
    }
    if (to == text.size())
      break;
    if (text.at(to) == '\r') {
      write_.movePosition(QTextCursor::StartOfBlock);
    } else {
      write_.movePosition(QTextCursor::End);
      write_.insertText("\n");
    }
    from = to + 1;
  }
  output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
}

// A read may end inside a character; the decoder keeps its first bytes for the next read.
void ConsolePane::readOutput() { writeOutput(decoder_.decode(process_.readAll())); }

void ConsolePane::sendInput() {
  if (!isRunning())
    return;
  const QString line = input_->text();
  input_->clear();
  // The program reads from a pipe, which echoes nothing, so the pane shows the typed line itself.
  append(line + "\n");
  process_.write((line + "\n").toLocal8Bit());
}

// Stop kills the program, which counts as a crash exit, so a stopped program and a crashed one end
// with the same words.
void ConsolePane::onFinished(int exitCode, QProcess::ExitStatus status) {
  append(status == QProcess::CrashExit
             ? QString("\n--- stopped ---\n")
             : QString("\n--- ended with exit code %1 ---\n").arg(exitCode));
  stop_->setEnabled(false);
  input_->setEnabled(false);
  emit runningChanged(false);
}

void ConsolePane::onError(QProcess::ProcessError error) {
  // The other errors need nothing here: after a crash the finished signal follows and onFinished()
  // does the work. A failed start sends no such signal.
  if (error != QProcess::FailedToStart)
    return;
  append("Cannot start " + process_.program() + ": " + process_.errorString() + "\n");
  stop_->setEnabled(false);
  input_->setEnabled(false);
  emit runningChanged(false);
}
