// The search: SearchBuffer and SkipToWordStart row by row, then Find, Search Again, Replace and
// Replace All through the window's own dialogs.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "main_window.h"
#include "recording_notices.h"
#include "search.h"
#include "search_dialog.h"

// Tests text search at two levels: the pure functions SearchBuffer and SkipToWordStart from tables
// of rows, then the same search driven by mouse clicks and key presses in the find and replace
// dialogs of a real MainWindow. For a window test, init() builds the window around a
// RecordingNotices, setText() puts text and selection in the editor, and the test then checks the
// editor's selection or text and the messages that take() returns. Qt Test runs init() and
// cleanup() around each row, so each window test starts with a new window.
class SearchTest : public QObject {
  Q_OBJECT
private slots:
  void searchBuffer_data();
  void searchBuffer();
  void skipToWordStart_data();
  void skipToWordStart();
  void wordDelimiters();
  void init();
  void cleanup();
  void findNextSelectsEachHit();
  void findNextReportsNotFound_data();
  void findNextReportsNotFound();
  void findNoBreakSpace();
  void searchAgainAfterFind();
  void replaceSelectionThenNextHit();
  void replaceAll();
  void replaceAllUpwardsEnds();
  void replaceReportsNotFound();

private:
  void setText(const QString& text, int selectionStart, int selectionEnd);
  QString selection() const { return window->editor()->textCursor().selectedText(); }
  // The lower end of the selection, whichever end the caret is on, so the same check serves
  // searches in both directions.
  int selectionStart() const { return window->editor()->textCursor().selectionStart(); }

  // Both pointers stay null for the rows of the pure functions; otherwise init() creates the
  // objects and cleanup() deletes them.
  RecordingNotices* notices = nullptr;
  MainWindow* window = nullptr;
};

// One row of searchBuffer_data(). The strings are UTF-8 and become QString before use, so
// selectionStart, selectionLength and hit count QString characters, not bytes. A hit of -1 means
// nothing is found.
struct SearchRow {
  const char* name;
  const char* text;
  int selectionStart, selectionLength;
  const char* search;
  bool down, matchCase, wholeWord;
  int hit;
};

// A search down begins at the end of the selection, a search up at its start. In "x node nodes"
// with selection 2, length 4, the search down begins at 6: any part of a word gives 7, while whole
// word rejects that place because an "s" follows, and gives -1. An upward hit must end at or
// before the selection's start: in "node" with the caret at 2, the word at 0 reaches to 4 and does
// not count.
void SearchTest::searchBuffer_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QString>("search");
  QTest::addColumn<bool>("down");
  QTest::addColumn<bool>("matchCase");
  QTest::addColumn<bool>("wholeWord");
  QTest::addColumn<int>("hit");
  const SearchRow rows[] = {
      {"whole word: the word", "x node nodes", 1, 0, "node", true, false, true, 2},
      {"whole word: not the longer word", "x node nodes", 2, 4, "node", true, false, true, -1},
      {"whole word at the caret", "node nodes", 0, 0, "node", true, false, true, 0},
      {"whole word right after the previous hit", "node node", 0, 4, "node", true, false, true, 5},
      {"whole word from inside a word", "nodes node", 1, 0, "node", true, false, true, 6},
      {"any part: the longer word too", "x node nodes", 2, 4, "node", true, false, false, 7},
      {"case folded", "L QUEUE", 0, 0, "queue", true, false, false, 2},
      {"case matched", "L QUEUE", 0, 0, "queue", true, true, false, -1},
      {"case matched hit", "L QUEUE queue", 0, 0, "queue", true, true, false, 8},
      {"hit at the very end", "abc queue", 0, 0, "queue", true, false, false, 4},
      {"whole word at the very end", "abc queue", 3, 0, "queue", true, false, true, 4},
      {"search starts after the selection", "ab ab", 0, 2, "ab", true, false, false, 3},
      {"nothing after the selection", "ab ab", 3, 2, "ab", true, false, false, -1},
      {"longer than the text", "ab", 0, 0, "abc", true, false, false, -1},
      {"empty text", "", 0, 0, "a", true, false, false, -1},
      {"up: nearest before the caret", "node x node", 11, 0, "node", false, false, false, 7},
      {"up: before the selection", "node x node", 7, 4, "node", false, false, false, 0},
      {"up: whole word, not the longer word", "a node nodes", 12, 0, "node", false, false, true, 2},
      {"up: whole word ending the text", "x node", 6, 0, "node", false, false, true, 2},
      {"up: nothing before", "node", 2, 0, "node", false, false, false, -1},
      {"underscore separates words", "_node", 0, 0, "node", true, false, true, 1},
      {"digits belong to words", "node1 node", 0, 0, "node", true, false, true, 6},
      {"letters beyond ASCII fold", "el señor", 0, 0, "SEÑOR", true, false, false, 3},
  };
  // The values must follow the order of the addColumn() calls, since Qt Test matches them to the
  // columns by position.
  for (const SearchRow& row : rows)
    QTest::newRow(row.name) << QString::fromUtf8(row.text) << row.selectionStart
                            << row.selectionLength << QString::fromUtf8(row.search) << row.down
                            << row.matchCase << row.wholeWord << row.hit;
}

void SearchTest::searchBuffer() {
  QFETCH(QString, text);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(QString, search);
  SearchOptions options;
  QFETCH(bool, down);
  QFETCH(bool, matchCase);
  QFETCH(bool, wholeWord);
  options.Down = down;
  options.MatchCase = matchCase;
  options.WholeWord = wholeWord;
  QTEST(SearchBuffer(text, text.size(), selectionStart, selectionLength, search, options), "hit");
}

// Each step moves position by direction and takes one from remaining. From 1 down to the "c" at 4
// is three steps, so 4 remaining become 1; from 5 up to 4 is one step, so 5 become 4. Except in
// the row with nothing left, remaining starts as the number of characters after position when
// going down (6 - 1 - 1 = 4) and before it when going up.
void SearchTest::skipToWordStart_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("remaining");
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("endPosition");
  QTest::addColumn<int>("endRemaining");
  // On the text "ab  cd".
  QTest::newRow("down from inside a word") << 1 << 4 << 1 << 4 << 1;
  // The first character of the text counts as a word start although no delimiter stands before it.
  QTest::newRow("down from a word's first letter stays") << 0 << 5 << 1 << 0 << 5;
  QTest::newRow("down from a delimiter") << 2 << 3 << 1 << 4 << 1;
  QTest::newRow("down, nothing left") << 0 << 0 << 1 << 0 << 0;
  QTest::newRow("up from inside a word") << 5 << 5 << -1 << 4 << 4;
  QTest::newRow("up from a delimiter") << 3 << 3 << -1 << 0 << 0;
}

void SearchTest::skipToWordStart() {
  QFETCH(int, position);
  QFETCH(int, remaining);
  QFETCH(int, direction);
  // position and remaining are input and output at once: the call moves them and the checks below
  // read what it left. It has to return true even when remaining is 0 from the start.
  QVERIFY(SkipToWordStart("ab  cd", position, remaining, direction));
  QTEST(position, "endPosition");
  QTEST(remaining, "endRemaining");
}

// 194 delimiters among 256 codes leave 62 word characters, as many as 26 capitals, 26 small
// letters and 10 digits. The sum fixes how many there are, not which ones; rows of
// searchBuffer_data() cover the underscore and the digits.
void SearchTest::wordDelimiters() {
  int delimiters = 0;
  for (int code = 0; code < 256; ++code)
    delimiters += isWordDelimiter(QChar(code));
  QCOMPARE(delimiters, 194);
}

// The choice goes by the start of the function's name, so a test of a pure function named
// otherwise gets a window too, as wordDelimiters() does.
void SearchTest::init() {
  // The rows of the pure functions need no window.
  if (QByteArray(QTest::currentTestFunction()).startsWith("searchBuffer") ||
      QByteArray(QTest::currentTestFunction()).startsWith("skipToWordStart"))
    return;
  notices = new RecordingNotices;
  // The program folder need not exist, because no test of this class compiles or runs a model.
  window = new MainWindow(notices, "/nonexistent/");
  window->show();
}

void SearchTest::cleanup() {
  // The window goes first, since it was given the pointer to notices.
  delete window;
  delete notices;
  // A pure row leaves the pointers as init() found them. Without the reset, such a row run after a
  // window test would delete the same objects again.
  window = nullptr;
  notices = nullptr;
}

// Replaces the whole text, then selects from selectionStart to selectionEnd with the caret at
// selectionEnd. Equal values give a bare caret.
void SearchTest::setText(const QString& text, int selectionStart, int selectionEnd) {
  window->editor()->setPlainText(text);
  // textCursor() returns a copy, so the new selection takes effect only when setTextCursor() hands
  // it back.
  QTextCursor cursor = window->editor()->textCursor();
  cursor.setPosition(selectionStart);
  cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
  window->editor()->setTextCursor(cursor);
}

// The words start at 2, 7 and 13. With whole word set, both directions pass over "nodes" at 7, so
// the clicks go 2, 13 and, upwards, back to 2.
void SearchTest::findNextSelectsEachHit() {
  setText("x node nodes\nnode", 0, 0);
  window->Find1Click();
  SearchDialog* dialog = window->findDialog();
  QVERIFY(dialog->isVisible());
  dialog->findEdit()->setText("node");
  dialog->wholeWordBox()->setChecked(true);
  QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
  QCOMPARE(selectionStart(), 2);
  QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
  QCOMPARE(selectionStart(), 13);
  QCOMPARE(selection(), QString("node"));
  dialog->upButton()->setChecked(true);
  QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
  QCOMPARE(selectionStart(), 2);
  QCOMPARE(notices->take(), QStringList());
}

void SearchTest::findNextReportsNotFound_data() {
  QTest::addColumn<QString>("find");
  QTest::addColumn<QString>("shown");
  QTest::newRow("absent") << "queue" << "information: Cannot find \"queue\".";
  QTest::newRow("empty find text") << "" << "information: Cannot find \"\".";
}

// A failed search must leave the selection alone: 3 to 5 is the "EL" of "MODEL", and it is still
// selected after the message.
void SearchTest::findNextReportsNotFound() {
  QFETCH(QString, find);
  setText("MODEL X;\nNETWORK", 3, 5);
  window->Find1Click();
  window->findDialog()->findEdit()->setText(find);
  QTest::mouseClick(window->findDialog()->findNextButton(), Qt::LeftButton);
  QTEST(notices->take().join('|'), "shown");
  QCOMPARE(selectionStart(), 3);
  QCOMPARE(selection(), QString("EL"));
}

// A no-break space is a character of its own: a find text holding one (copied from the model)
// finds it, and a blank does not.
void SearchTest::findNoBreakSpace() {
  // "a b " takes four characters, so the text with the no-break space starts at 4. A search that
  // treated both blanks alike would stop at 0.
  const QString noBreak = QString("a") + QChar(QChar::Nbsp) + "b";
  setText("a b " + noBreak, 0, 0);
  window->Find1Click();
  window->findDialog()->findEdit()->setText(noBreak);
  QTest::mouseClick(window->findDialog()->findNextButton(), Qt::LeftButton);
  QCOMPARE(selectionStart(), 4);
  window->findDialog()->findEdit()->setText("a b");
  // The caret has to go back first: with the hit at 4 still selected, the search would begin at
  // the end of the text.
  window->editor()->moveCursor(QTextCursor::Start);
  QTest::mouseClick(window->findDialog()->findNextButton(), Qt::LeftButton);
  QCOMPARE(selectionStart(), 0);
  QTest::mouseClick(window->findDialog()->findNextButton(), Qt::LeftButton);
  QCOMPARE(notices->take(), QStringList({"information: Cannot find \"a b\"."}));
}

// Search Again becomes enabled by opening the find dialog, not by opening the replace dialog. The
// "a"s stand at 2, 6 and 10, so the first F3 would land on 4 if the "b" of the replace dialog were
// used.
void SearchTest::searchAgainAfterFind() {
  auto* searchAgain = window->findChild<QAction*>("SearchAgain1");
  QVERIFY(!searchAgain->isEnabled());
  window->Replace1Click();
  QVERIFY(!searchAgain->isEnabled());
  setText("x a b a b a", 0, 0);
  window->Find1Click();
  QVERIFY(searchAgain->isEnabled());
  window->findDialog()->findEdit()->setText("a");
  // The replace dialog's text does not count: Search Again uses the find dialog's.
  window->replaceDialog()->findEdit()->setText("b");
  // F3 from the find dialog, then from the editor.
  QVERIFY(QTest::qWaitForWindowActive(window->findDialog()));
  QTest::keyClick(window->findDialog()->findEdit(), Qt::Key_F3);
  QCOMPARE(selectionStart(), 2);
  window->activateWindow();
  // Shortcuts reach the active window, so the key press has to wait until the main window has
  // taken over from the dialog.
  QVERIFY(QTest::qWaitForWindowActive(window));
  window->editor()->setFocus();
  QTest::keyClick(window->editor(), Qt::Key_F3);
  QCOMPARE(selectionStart(), 6);
  // The first press reaches the last "a" at 10, the second finds nothing more and reports it.
  QTest::keyClick(window->editor(), Qt::Key_F3);
  QTest::keyClick(window->editor(), Qt::Key_F3);
  QCOMPARE(notices->take(), QStringList({"information: Cannot find \"a\"."}));
}

// Replace first puts the new text over the selection, whatever it holds: "QUEUE" goes although
// match case is on and the find text is "queue". Then it selects the next hit, which is at 8
// because the first line became one character shorter.
void SearchTest::replaceSelectionThenNextHit() {
  setText("L QUEUE;\nqueue x", 2, 7);
  window->Replace1Click();
  SearchDialog* dialog = window->replaceDialog();
  dialog->findEdit()->setText("queue");
  dialog->replaceEdit()->setText("list");
  dialog->matchCaseBox()->setChecked(true);
  QTest::mouseClick(dialog->replaceButton(), Qt::LeftButton);
  QCOMPARE(window->editor()->toPlainText(), QString("L list;\nqueue x"));
  QCOMPARE(selectionStart(), 8);
  QCOMPARE(selection(), QString("queue"));
  QTest::mouseClick(dialog->replaceButton(), Qt::LeftButton);
  QCOMPARE(window->editor()->toPlainText(), QString("L list;\nlist x"));
  // The last replacement is made before the search for another hit fails, so the message comes
  // with the text already changed.
  QCOMPARE(notices->take(), QStringList({"information: Cannot find \"queue\"."}));
}

void SearchTest::replaceAll() {
  setText("node a; node b; nodes", 0, 0);
  window->Replace1Click();
  SearchDialog* dialog = window->replaceDialog();
  dialog->findEdit()->setText("node");
  dialog->replaceEdit()->setText("n");
  dialog->wholeWordBox()->setChecked(true);
  // Searching down from the second word leaves the first one alone.
  window->editor()->moveCursor(QTextCursor::NextWord);
  QTest::mouseClick(dialog->replaceAllButton(), Qt::LeftButton);
  QCOMPARE(window->editor()->toPlainText(), QString("node a; n b; nodes"));
  dialog->wholeWordBox()->setChecked(false);
  window->editor()->moveCursor(QTextCursor::Start);
  // From the start and without whole word, the first "node" and the one inside "nodes" are both
  // replaced in one go.
  QTest::mouseClick(dialog->replaceAllButton(), Qt::LeftButton);
  QCOMPARE(window->editor()->toPlainText(), QString("n a; n b; ns"));
  QCOMPARE(notices->take(), QStringList());
  // One Undo takes back one Replace All.
  window->editor()->undo();
  QCOMPARE(window->editor()->toPlainText(), QString("node a; n b; nodes"));
}

// The replacement contains the find text, so each further search has to go on before the inserted
// "aa". One that looked at it again would keep finding an "a" and never end.
void SearchTest::replaceAllUpwardsEnds() {
  setText("a a a", 5, 5);
  window->Replace1Click();
  SearchDialog* dialog = window->replaceDialog();
  dialog->findEdit()->setText("a");
  dialog->replaceEdit()->setText("aa");
  dialog->upButton()->setChecked(true);
  QTest::mouseClick(dialog->replaceAllButton(), Qt::LeftButton);
  QCOMPARE(window->editor()->toPlainText(), QString("aa aa aa"));
}

// Replace All says nothing when there is no hit, while Replace reports it. With a bare caret,
// Replace has no selection to overwrite, so the text stays "abc".
void SearchTest::replaceReportsNotFound() {
  setText("abc", 0, 0);
  window->Replace1Click();
  window->replaceDialog()->findEdit()->setText("x");
  QTest::mouseClick(window->replaceDialog()->replaceAllButton(), Qt::LeftButton);
  QCOMPARE(notices->take(), QStringList());
  QTest::mouseClick(window->replaceDialog()->replaceButton(), Qt::LeftButton);
  QCOMPARE(notices->take(), QStringList({"information: Cannot find \"x\"."}));
  QCOMPARE(window->editor()->toPlainText(), QString("abc"));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it for the
// program to link.
QTEST_MAIN(SearchTest)
#include "talpad_search.moc"
