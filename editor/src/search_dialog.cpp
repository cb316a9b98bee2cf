// Layout of the find and replace dialogs: the text fields on the left, the buttons in a column
// on the right, the options below the fields.
#include "search_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds either dialog from one constructor and turns button clicks into signals, without touching
// the editor's text. Find Next emits a bare `findRequested`, so its receiver has to read
// `findText()` and `options()` itself; the two replace buttons send a copy of the options with
// their own flag set. The widgets are made without a parent: the layouts hand them to the dialog,
// which then owns and deletes them.
SearchDialog::SearchDialog(Kind kind, QWidget* parent) : QDialog(parent) {
  const bool replacing = kind == Kind::Replace;
  setWindowTitle(replacing ? "Replace" : "Find");
  setModal(false);

  auto* fields = new QFormLayout;
  findEdit_ = new QLineEdit;
  fields->addRow("Fi&nd what:", findEdit_);
  if (replacing) {
    replaceEdit_ = new QLineEdit;
    fields->addRow("Re&place with:", replaceEdit_);
  }

  wholeWord_ = new QCheckBox("Match &whole word only");
  matchCase_ = new QCheckBox("Match &case");
  auto* checks = new QVBoxLayout;
  checks->addWidget(wholeWord_);
  checks->addWidget(matchCase_);
  checks->addStretch();
  auto* direction = new QGroupBox("Direction");
  up_ = new QRadioButton("&Up");
  down_ = new QRadioButton("&Down");
  // Agrees with the default of `SearchOptions::Down`. The two radio buttons exclude each other
  // because they share the group box as their parent.
  down_->setChecked(true);
  auto* directionLayout = new QHBoxLayout(direction);
  directionLayout->addWidget(up_);
  directionLayout->addWidget(down_);
  auto* optionsRow = new QHBoxLayout;
  optionsRow->addLayout(checks);
  optionsRow->addWidget(direction);

  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addLayout(optionsRow);

  auto* buttons = new QVBoxLayout;
  findNext_ = new QPushButton("&Find Next");
  findNext_->setDefault(true);
  buttons->addWidget(findNext_);
  if (replacing) {
    replace_ = new QPushButton("&Replace");
    replaceAll_ = new QPushButton("Replace &All");
    buttons->addWidget(replace_);
    buttons->addWidget(replaceAll_);
  }
  auto* close = new QPushButton("Close");
  buttons->addWidget(close);
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  connect(findNext_, &QPushButton::clicked, this, &SearchDialog::findRequested);
  // Hiding keeps the texts and the options for the next `present()`.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  if (replacing) {
    connect(replace_, &QPushButton::clicked, this, [this] {
      SearchOptions chosen = options();
      chosen.Replace = true;
      emit replaceRequested(chosen);
    });
    connect(replaceAll_, &QPushButton::clicked, this, [this] {
      SearchOptions chosen = options();
      chosen.ReplaceAll = true;
      emit replaceRequested(chosen);
    });
  }
}

QString SearchDialog::findText() const { return findEdit_->text(); }

QString SearchDialog::replaceText() const {
  // The find dialog makes no such field, so the pointer is null there and the text empty.
  return replaceEdit_ ? replaceEdit_->text() : QString();
}

SearchOptions SearchDialog::options() const {
  SearchOptions chosen;
  // Reading one button is enough, since checking either unchecks the other.
  chosen.Down = !up_->isChecked();
  chosen.MatchCase = matchCase_->isChecked();
  chosen.WholeWord = wholeWord_->isChecked();
  return chosen;
}

void SearchDialog::present() {
  // `show()` does nothing for a dialog that is already open, so one covered by another window also
  // needs `raise()` and `activateWindow()`.
  show();
  raise();
  activateWindow();
  findEdit_->setFocus();
  findEdit_->selectAll();
}
