// Qt's boxes and dialogs behind the notices interface.
#include "notices.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

// Runs Qt's modal dialogs over `parent_` and turns what the user did into plain return values.
// Each method blocks in its dialog's own event loop until the dialog is closed, so timers and
// signals still run meanwhile. The open and the save dialog share `lastFolder_`: a file chosen in
// one sets where the other starts when its caller names no folder.
void QtNotices::message(Kind kind, const QString& text) {
  switch (kind) {
  case Kind::Error:
    QMessageBox::critical(parent_, "TALPEN", text);
    break;
  case Kind::Warning:
    QMessageBox::warning(parent_, "TALPEN", text);
    break;
  case Kind::Information:
    QMessageBox::information(parent_, "TALPEN", text);
    break;
  }
}

bool QtNotices::confirm(const QString& text) {
  // Yes is the default button, so Enter confirms; any other result, Escape included, gives false.
  return QMessageBox::question(parent_, "TALPEN", text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

QString QtNotices::openFileName(const QString& filter, const QString& folder) {
  const QString chosen = QFileDialog::getOpenFileName(
      parent_, "Open", folder.isEmpty() ? lastFolder_ : folder, filter);
  // A cancelled dialog gives an empty string, which must not replace the remembered folder.
  if (!chosen.isEmpty())
    lastFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

QString QtNotices::saveFileName(const QString& filter, const QString& folder) {
  const QString chosen = QFileDialog::getSaveFileName(
      parent_, "Save As", folder.isEmpty() ? lastFolder_ : folder, filter);
  if (!chosen.isEmpty())
    lastFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

std::optional<QString> QtNotices::askText(const QString& title, const QString& prompt,
                                          const QString& answer) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, answer, &ok);
  // `ok` tells a cancelled box from an empty answer that was accepted.
  if (!ok)
    return std::nullopt;
  return text;
}

bool QtNotices::print(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  return dialog.exec() == QDialog::Accepted;
}

void QtNotices::printSetup(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent_);
  dialog.exec();
}
