// The find and the replace dialog: Qt has none, so talpad has its own. Both stay open beside the
// window; they hold the find text and the options, and leave the searching to the window.
#pragma once

#include <QDialog>

#include "search.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SearchDialog : public QDialog {
  Q_OBJECT
public:
  enum class Kind { Find, Replace };
  SearchDialog(Kind kind, QWidget* parent);

  QString findText() const;
  QString replaceText() const;
  // The dialog's option set: direction, case and whole word (Replace and ReplaceAll stay off).
  SearchOptions options() const;

  // Shows the dialog beside the window, with the find text selected for typing over.
  void present();

  // The dialog's fields and buttons, for whoever drives the dialog from outside.
  QLineEdit* findEdit() const { return findEdit_; }
  QLineEdit* replaceEdit() const { return replaceEdit_; }
  QCheckBox* matchCaseBox() const { return matchCase_; }
  QCheckBox* wholeWordBox() const { return wholeWord_; }
  QRadioButton* upButton() const { return up_; }
  QPushButton* findNextButton() const { return findNext_; }
  QPushButton* replaceButton() const { return replace_; }
  QPushButton* replaceAllButton() const { return replaceAll_; }

signals:
  void findRequested();                         // Find Next
  void replaceRequested(SearchOptions options); // Replace or Replace All, flag set in options

private:
  QLineEdit* findEdit_ = nullptr;
  QLineEdit* replaceEdit_ = nullptr;  // only in the replace dialog
  QCheckBox* wholeWord_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  QRadioButton* up_ = nullptr;
  QRadioButton* down_ = nullptr;
  QPushButton* findNext_ = nullptr;
  QPushButton* replace_ = nullptr;     // only in the replace dialog
  QPushButton* replaceAll_ = nullptr;  // only in the replace dialog
};
