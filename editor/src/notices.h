// Everything with which talpad asks the user or tells the user something and waits: message
// boxes, the file dialogs, the input box and the print dialogs. The window and the compile
// pipeline only talk to this interface; the program installs QtNotices, tests install an
// implementation that records what was shown and answers from a script.
#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

class Notices {
public:
  enum class Kind { Error, Warning, Information };

  virtual ~Notices() = default;
  // A box with the text and an OK button.
  virtual void message(Kind kind, const QString& text) = 0;
  // A confirmation box with Yes and No; true for Yes.
  virtual bool confirm(const QString& text) = 0;
  // The open and the save dialog with a filter such as "Talpen files (*.tpn)", starting in
  // `folder` (when empty, wherever the implementation likes); empty when cancelled.
  virtual QString openFileName(const QString& filter, const QString& folder) = 0;
  virtual QString saveFileName(const QString& filter, const QString& folder) = 0;
  // An input box; nothing when cancelled.
  virtual std::optional<QString> askText(const QString& title, const QString& prompt,
                                         const QString& answer) = 0;
  // The print dialog, which sets the printer up; false when cancelled.
  virtual bool print(QPrinter& printer) = 0;
  // The printer setup dialog.
  virtual void printSetup(QPrinter& printer) = 0;
};

// The notices as Qt's standard boxes and dialogs, shown over `parent`.
class QtNotices : public Notices {
public:
  explicit QtNotices(QWidget* parent) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  void message(Kind kind, const QString& text) override;
  bool confirm(const QString& text) override;
  QString openFileName(const QString& filter, const QString& folder) override;
  QString saveFileName(const QString& filter, const QString& folder) override;
  std::optional<QString> askText(const QString& title, const QString& prompt,
                                 const QString& answer) override;
  bool print(QPrinter& printer) override;
  void printSetup(QPrinter& printer) override;

private:
  QWidget* parent_;
  QString lastFolder_;  // the folder of the last file chosen, where a dialog given none opens
};
