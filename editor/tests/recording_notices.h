// Notices for tests: every box is recorded as "error: TEXT", "warning: TEXT", "information: TEXT"
// or "confirm: TEXT", and every question is answered from the queues the test fills beforehand.
#pragma once

#include <QPrinter>
#include <QQueue>
#include <QStringList>
#include <functional>

#include "notices.h"

class RecordingNotices : public Notices {
public:
  QStringList shown;                   // every box, in order
  QQueue<bool> confirmAnswers;         // Yes or No; No when empty
  QQueue<QString> fileNames;           // for the open and save dialogs; cancel when empty
  QStringList folders;                 // the folder each open or save dialog started in
  QQueue<std::optional<QString>> textAnswers;  // for input boxes; cancel when empty
  std::function<bool(QPrinter&)> printAnswer;  // sets the printer up; cancel when unset
  int printSetups = 0;

  void message(Kind kind, const QString& text) override {
    static const char* const names[] = {"error", "warning", "information"};
    shown << QString(names[int(kind)]) + ": " + text;
  }
  bool confirm(const QString& text) override {
    shown << "confirm: " + text;
    return !confirmAnswers.isEmpty() && confirmAnswers.dequeue();
  }
  QString openFileName(const QString& filter, const QString& folder) override {
    shown << "open: " + filter;
    folders << folder;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
  }
  QString saveFileName(const QString& filter, const QString& folder) override {
    shown << "save: " + filter;
    folders << folder;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
  }
  std::optional<QString> askText(const QString& title, const QString& prompt,
                                 const QString&) override {
    shown << "ask: " + title + " / " + prompt;
    return textAnswers.isEmpty() ? std::nullopt : textAnswers.dequeue();
  }
  bool print(QPrinter& printer) override {
    shown << "print";
    return printAnswer && printAnswer(printer);
  }
  void printSetup(QPrinter&) override { ++printSetups; }

  // The boxes shown since the last call, and forgets them.
  QStringList take() {
    QStringList all = shown;
    shown.clear();
    return all;
  }
};
