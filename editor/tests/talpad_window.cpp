// The window: menus, the status text, the file commands with their prompts, Go Line, printing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "compile_pipeline.h"
#include "main_window.h"
#include "recording_notices.h"
#include "test_support.h"
#include "translator_report.h"

// Tests the main window as a user meets it: menu items, status text, opening and saving with their
// prompts, Go Line and printing. Each test gets a temporary folder, a RecordingNotices and a
// window from init(). RecordingNotices takes the place of the dialogs: a test queues the answers
// first, then calls the window's command, then compares what take() returns with the prompts and
// messages expected, in their order. Answers queued too late or left out act as No or Cancel.
// Results are then read from the editor, the status text, paths() or the files on disk.
class WindowTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void menuItems_data();
  void menuItems();
  void startState();
  void editMenuFollowsSelectionAndClipboard();
  void statusFollowsTyping();
  void statusFollowsClicks_data();
  void statusFollowsClicks();
  void openResetsStatusAndNames();
  void openOffersToSave_data();
  void openOffersToSave();
  void openCancelledChangesNothing();
  void openKeepsTextWhenSaveFails();
  void tooLargeFile();
  void newDiscardsWithoutAsking();
  void fileDialogsStartInTheModelsFolder();
  void saveAsNames_data();
  void saveAsNames();
  void saveAsAsksBeforeReplacingCompletedName();
  void saveKeepsLineEndsAndEncoding();
  void saveInReadOnlyFolder();
  void latin1ModelSavedAsUtf8StaysUtf8();
  void openThenSaveChangesNoBytes_data();
  void openThenSaveChangesNoBytes();
  void undoKeepsTheModifiedFlag_data();
  void undoKeepsTheModifiedFlag();
  void titleShowsFileAndMark();
  void closeOffersToSave();
  void compileOptionsFlip();
  void goLine_data();
  void goLine();
  void tabStopsOnTheColumns();
  void printToPdf();
  void printCancelled();
  void printToUnwritableFile();
  void printPageRange_data();
  void printPageRange();

private:
  QString model(const QString& name, const QByteArray& text);
  void clickAt(int offset);

  QTemporaryDir* dir = nullptr;
  RecordingNotices* notices = nullptr;
  MainWindow* window = nullptr;
};

// The window is built on the folder and the notices, so both exist before it. Waiting until it is
// exposed gives the editor its layout, which clickAt() needs for its coordinates.
void WindowTest::init() {
  dir = new QTemporaryDir;
  notices = new RecordingNotices;
  window = new MainWindow(notices, dir->path());
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
}

void WindowTest::cleanup() {
  // The reverse of init(): the window goes before the notices it was given and the folder whose
  // files it may have open in the editor.
  delete window;
  delete notices;
  delete dir;
}

// Writes the bytes as given into the test's folder and returns the full path. A name may contain a
// subfolder, which the caller creates first.
QString WindowTest::model(const QString& name, const QByteArray& text) {
  const QString path = dir->path() + "/" + name;
  writeFile(path, text);
  return path;
}

// Clicks where the caret would stand at a document offset. The cursor here is separate from the
// editor's own, so the caret moves through the mouse click alone. cursorRect() is in viewport
// coordinates, hence the click goes to the viewport; the offset has to be in view.
void WindowTest::clickAt(int offset) {
  QTextCursor cursor(window->editor()->document());
  cursor.setPosition(offset);
  const QRect caret = window->editor()->cursorRect(cursor);
  QTest::mouseClick(window->editor()->viewport(), Qt::LeftButton, {}, caret.center());
}

// One row for each menu item in its state right after the window is shown. The name column is the
// object name by which menuItems() finds the action, so renaming an action in the window breaks
// its row.
void WindowTest::menuItems_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("shortcut");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QString>("checked");  // "" not checkable, "on" or "off"
  QTest::newRow("Open") << "Select1" << "&Open" << "Ctrl+O" << true << "";
  QTest::newRow("New") << "New1" << "&New" << "Ctrl+N" << true << "";
  QTest::newRow("Save") << "Save1" << "&Save" << "Ctrl+S" << true << "";
  QTest::newRow("Save As") << "SaveAs1" << "Save &As" << "Ctrl+Shift+S" << true << "";
  QTest::newRow("Print Setup") << "PrintSetup1" << "Print Set&up" << "" << true << "";
  QTest::newRow("Print") << "Print1" << "&Print" << "Ctrl+P" << true << "";
  QTest::newRow("Exit") << "Exit1" << "&Exit" << "Ctrl+Q" << true << "";
  // Cut and Copy begin enabled even without a selection; editMenuFollowsSelectionAndClipboard()
  // shows UpdateMenus() turning them off.
  QTest::newRow("Cut") << "Cut1" << "C&ut" << "Ctrl+X" << true << "";
  QTest::newRow("Copy") << "Copy1" << "&Copy" << "Ctrl+C" << true << "";
  QTest::newRow("Paste") << "Paste1" << "&Paste" << "Ctrl+V" << false << "";
  QTest::newRow("Delete") << "Delete1" << "&Delete" << "Ctrl+Del" << false << "";
  QTest::newRow("Select All") << "SelectAll1" << "Select &All" << "" << true << "";
  QTest::newRow("Go Line") << "GoLine1" << "&Go Line" << "" << true << "";
  QTest::newRow("Find") << "Find1" << "&Find" << "Ctrl+F" << true << "";
  QTest::newRow("Replace") << "Replace1" << "&Replace" << "Ctrl+R" << true << "";
  QTest::newRow("Search Again") << "SearchAgain1" << "Search &Again" << "F3" << false << "";
  QTest::newRow("Compile") << "Compile1" << "&Compile" << "" << true << "";
  QTest::newRow("Run") << "Run1" << "&Run" << "" << true << "";
  QTest::newRow("Console") << "ConsoleApplication1" << "Console Application" << "" << true
                           << "off";
  QTest::newRow("Complete") << "CompleteCompilation1" << "Complete Compilation" << "" << true
                            << "on";
  QTest::newRow("Partial") << "PartialCompilation1" << "Partial Compilation" << "" << true
                           << "off";
}

void WindowTest::menuItems() {
  QFETCH(QString, name);
  QFETCH(QString, checked);
  auto* item = window->findChild<QAction*>(name);
  // findChild() returns null for an unknown name, and the checks below dereference the result.
  QVERIFY2(item, qPrintable(name));
  QTEST(item->text(), "caption");
  QTEST(item->shortcut().toString(), "shortcut");
  QTEST(item->isEnabled(), "enabled");
  // An empty column means the item must not be checkable at all; its checked state is compared
  // only for "on" and "off".
  QCOMPARE(item->isCheckable(), !checked.isEmpty());
  if (!checked.isEmpty())
    QCOMPARE(item->isChecked(), checked == "on");
}

// Before any file command the title is the bare program name, without the "Untitled" that New puts
// there, and no model is bound.
void WindowTest::startState() {
  QCOMPARE(window->windowTitle(), QString("TALPEN"));
  QStringList menus;
  for (QAction* item : window->menuBar()->actions())
    menus << item->text();
  QCOMPARE(menus, QStringList({"&File", "&Edit", "&Search", "&Compile", "&Run", "Options"}));
  QVERIFY(window->editor()->font().fixedPitch());
  QCOMPARE(window->editor()->palette().color(QPalette::Base), QColor(0, 0, 255));
  QCOMPARE(window->editor()->palette().color(QPalette::Text), QColor(Qt::white));
  QCOMPARE(window->editor()->toPlainText(), QString());
  QVERIFY(!window->paths().isBound());
  // init() passes the folder without a slash at the end; the window adds one, so file names can be
  // appended directly.
  QCOMPARE(window->ProgramFolder(), dir->path() + "/");
}

// The item states change when UpdateMenus() runs, so the test calls it after each change of
// selection or clipboard. It matters for the triggers as well: a disabled QAction ignores
// trigger(), and Paste would do nothing.
void WindowTest::editMenuFollowsSelectionAndClipboard() {
  auto item = [this](const char* name) { return window->findChild<QAction*>(name)->isEnabled(); };
  QApplication::clipboard()->clear();
  window->editor()->setPlainText("MODEL X;");
  window->UpdateMenus();
  QVERIFY(!item("Paste1") && !item("Cut1") && !item("Copy1") && !item("Delete1"));
  window->editor()->selectAll();
  window->UpdateMenus();
  window->findChild<QAction*>("Copy1")->trigger();
  window->UpdateMenus();
  // Copy leaves the selection in place, so after it the selection and the clipboard together
  // enable all four items.
  QVERIFY(item("Paste1") && item("Cut1") && item("Copy1") && item("Delete1"));
  window->findChild<QAction*>("Delete1")->trigger();
  QCOMPARE(window->editor()->toPlainText(), QString());
  window->findChild<QAction*>("Paste1")->trigger();
  window->findChild<QAction*>("Paste1")->trigger();
  QCOMPARE(window->editor()->toPlainText(), QString("MODEL X;MODEL X;"));
  // With the menu item enabled, the key pastes once, not once for the editor and once for the item.
  QVERIFY(QTest::qWaitForWindowActive(window));
  window->editor()->setFocus();
  QTest::keyClick(window->editor(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(window->editor()->toPlainText(), QString("MODEL X;MODEL X;MODEL X;"));
}

// A key press writes the position anew and a change of the text adds " OnChange" after it. Four
// typed keys therefore leave one suffix, not four, and the Left and Up keys, which change no text,
// leave none.
void WindowTest::statusFollowsTyping() {
  window->editor()->setFocus();
  QTest::keyClick(window->editor(), Qt::Key_Return);
  QTest::keyClick(window->editor(), Qt::Key_Return);
  QTest::keyClicks(window->editor(), "AB");
  QCOMPARE(window->statusText(), QString("Line 3 Col 3 OnChange"));
  QTest::keyClick(window->editor(), Qt::Key_Left);
  QCOMPARE(window->statusText(), QString("Line 3 Col 2"));
  QTest::keyClick(window->editor(), Qt::Key_Up);
  QCOMPARE(window->statusText(), QString("Line 2 Col 1"));
  // A change without a key press adds one more " OnChange".
  QApplication::clipboard()->setText("Q");
  window->UpdateMenus();
  window->findChild<QAction*>("Paste1")->trigger();
  window->findChild<QAction*>("Paste1")->trigger();
  // Two pastes take the column from 1 to 3, and with no key press in between to clear the status
  // both suffixes stay.
  QCOMPARE(window->statusText(), QString("Line 2 Col 3 OnChange OnChange"));
}

void WindowTest::statusFollowsClicks_data() {
  QTest::addColumn<int>("offset");
  QTest::addColumn<QString>("status");
  QTest::newRow("start of the second line") << 3 << "Line 2 Col 1";
  QTest::newRow("after the B") << 2 << "Line 1 Col 3";
  QTest::newRow("start of the text") << 0 << "Line 1 Col 1";
  QTest::newRow("inside the third line") << 7 << "Line 3 Col 2";
}

void WindowTest::statusFollowsClicks() {
  window->editor()->setPlainText("AB\nCD\nEFG");
  QFETCH(int, offset);
  clickAt(offset);
  QTEST(window->statusText(), "status");
}

void WindowTest::openResetsStatusAndNames() {
  const QString path = model("shop.tpn", "MODEL SHOP;\nNETWORK\nEND.\n");
  window->editor()->setPlainText("x\ny");
  clickAt(3);
  notices->fileNames.enqueue(path);
  window->ModelSelect();
  QCOMPARE(notices->take(), QStringList({"open: Talpen files (*.tpn)"}));
  QCOMPARE(window->editor()->toPlainText(), QString("MODEL SHOP;\nNETWORK\nEND.\n"));
  QCOMPARE(window->statusText(), QString("Line 1 Col 1"));
  QCOMPARE(window->paths().ModelFileName, path);
  // The run file is the model's path without its suffix.
  QCOMPARE(window->paths().RunFileName, dir->path() + "/shop");
  QVERIFY(!window->editor()->document()->isModified());
}

// Typing over the whole text also removes its final line end. The saved file still ends in one,
// because Save completes the last line.
void WindowTest::openOffersToSave_data() {
  QTest::addColumn<bool>("yes");
  QTest::addColumn<QByteArray>("saved");
  QTest::newRow("yes saves") << true << QByteArray("edited\n");
  QTest::newRow("no discards") << false << QByteArray("old\n");
}

void WindowTest::openOffersToSave() {
  QFETCH(bool, yes);
  const QString first = model("a.tpn", "old\n");
  const QString second = model("b.tpn", "other\n");
  window->openModel(first);
  window->editor()->selectAll();
  QTest::keyClicks(window->editor(), "edited");
  // The answers wait in separate queues for prompts and for file dialogs; the order in which the
  // window asks shows in the list that take() returns.
  notices->confirmAnswers.enqueue(yes);
  notices->fileNames.enqueue(second);
  window->ModelSelect();
  QCOMPARE(notices->take(),
           QStringList({"confirm: File has changed. Save it ?", "open: Talpen files (*.tpn)"}));
  QTEST(readFile(first), "saved");
  QCOMPARE(window->paths().ModelFileName, second);
}

// The prompt comes before the dialog, so No by itself must not discard anything: the edited text,
// its path and its modified flag survive until another file has really been chosen.
void WindowTest::openCancelledChangesNothing() {
  const QString path = model("a.tpn", "old\n");
  window->openModel(path);
  QTest::keyClicks(window->editor(), "x");
  window->ModelSelect();  // No to the prompt, then the dialog is cancelled
  QCOMPARE(window->editor()->toPlainText(), QString("xold\n"));
  QCOMPARE(window->paths().ModelFileName, path);
  QVERIFY(window->editor()->document()->isModified());
}

void WindowTest::openKeepsTextWhenSaveFails() {
  QTemporaryDir gone;
  const QString path = gone.path() + "/m.tpn";
  writeFile(path, "old\n");
  window->openModel(path);
  QTest::keyClicks(window->editor(), "new ");
  // Removing the folder of the open model makes the save fail, because its path no longer leads
  // anywhere.
  gone.remove();
  notices->confirmAnswers.enqueue(true);
  notices->fileNames.enqueue(model("b.tpn", "other\n"));
  window->ModelSelect();
  const QStringList shown = notices->take();
  // Two messages, the prompt and the error, mean that the open dialog never appeared. The queued
  // b.tpn stays unused and the edited text is kept.
  QCOMPARE(shown.size(), 2);
  QVERIFY2(shown.at(1).startsWith("error: Cannot save " + path), qPrintable(shown.join('|')));
  QCOMPARE(window->editor()->toPlainText(), QString("new old\n"));
  QCOMPARE(window->paths().ModelFileName, path);
}

// One byte over the limit is enough. The file is not loaded, yet it becomes the current model so
// that it can be compiled, which leaves an empty editor bound to a file with content.
void WindowTest::tooLargeFile() {
  const QByteArray big(MainWindow::MaxEditorFileSize + 1, 'x');
  const QString path = model("big.tpn", big);
  window->editor()->setPlainText("AB");
  clickAt(1);
  notices->fileNames.enqueue(path);
  window->ModelSelect();
  QCOMPARE(notices->take(),
           QStringList({"open: Talpen files (*.tpn)",
                        "warning: File too large. You can compile it, but use WordPad to see or "
                        "modify"}));
  QVERIFY(window->TooLarge());
  QCOMPARE(window->editor()->toPlainText(), QString());
  // The caret of the empty editor, not the one of the text before.
  QCOMPARE(window->statusText(), QString("Line 1 Col 1"));
  QCOMPARE(window->paths().ModelFileName, path);
  // Neither Save nor Save As writes the empty editor over the file.
  QVERIFY(!window->Save1Click());
  // The name is queued so that a Save As which opened its dialog would go on to write. The list
  // below has no "save:" entry, so the refusal comes before the dialog.
  notices->fileNames.enqueue(path);
  QVERIFY(!window->SaveAs1Click());
  QCOMPARE(notices->take(), QStringList({"warning: File too large, it was not loaded",
                                         "warning: File too large, it was not loaded"}));
  // Writing the empty editor would have shrunk the file to almost nothing.
  QCOMPARE(readFile(path).size(), big.size());
}

void WindowTest::newDiscardsWithoutAsking() {
  window->openModel(model("a.tpn", "old\n"));
  QTest::keyClicks(window->editor(), "x");
  window->NuevoFile();
  QCOMPARE(notices->take(), QStringList());
  QCOMPARE(window->editor()->toPlainText(), QString());
  QCOMPARE(window->statusText(), QString());
  QVERIFY(window->IsNewFile());
  QVERIFY(!window->paths().isBound());
  // The new text has no file: Save runs Save As.
  QVERIFY(!window->Save1Click());
  QCOMPARE(notices->take(), QStringList({"save: Talpen file (*.tpn)"}));
}

// folders records the start folder each file dialog was given. Once a model is open, both Open and
// Save As start in that model's folder.
void WindowTest::fileDialogsStartInTheModelsFolder() {
  window->ModelSelect();
  QVERIFY(QDir(dir->path()).mkdir("sub"));
  window->openModel(model("sub/a.tpn", "MODEL A;\n"));
  window->ModelSelect();
  window->SaveAs1Click();
  // No model at first: the dialog chooses (the folder of the last file chosen).
  QCOMPARE(notices->folders, QStringList({"", dir->path() + "/sub/", dir->path() + "/sub/"}));
}

// A name without a suffix gets .tpn, while one that has a suffix keeps it. The run name drops the
// suffix in either case, so "shop" and "shop.txt" both run as "shop".
void WindowTest::saveAsNames_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("written");
  QTest::addColumn<QString>("run");
  QTest::newRow("shop") << "shop" << "shop.tpn" << "shop";
  QTest::newRow("shop.txt") << "shop.txt" << "shop.txt" << "shop";
  QTest::newRow("blanks") << "my shop" << "my shop.tpn" << "my shop";
}

void WindowTest::saveAsNames() {
  QFETCH(QString, chosen);
  QFETCH(QString, written);
  QFETCH(QString, run);
  window->NuevoFile();
  QTest::keyClicks(window->editor(), "MODEL S;");
  notices->fileNames.enqueue(dir->path() + "/" + chosen);
  QVERIFY(window->SaveAs1Click());
  // The typed text has no line end; the file gets one, as in openOffersToSave().
  QCOMPARE(readFile(dir->path() + "/" + written), QByteArray("MODEL S;\n"));
  QCOMPARE(window->paths().ModelFileName, dir->path() + "/" + written);
  QCOMPARE(window->paths().RunFileName, dir->path() + "/" + run);
  QCOMPARE(window->paths().ModelFolder, dir->path() + "/");
  QVERIFY(!window->IsNewFile());
}

// The dialog returned "shop", which does not exist; only the completed name "shop.tpn" does. The
// window therefore has to ask about replacing it by itself, and No makes Save As return false
// without writing.
void WindowTest::saveAsAsksBeforeReplacingCompletedName() {
  const QString existing = model("shop.tpn", "keep\n");
  QTest::keyClicks(window->editor(), "other");
  notices->fileNames.enqueue(dir->path() + "/shop");
  notices->confirmAnswers.enqueue(false);
  QVERIFY(!window->SaveAs1Click());
  QCOMPARE(notices->take(),
           QStringList({"save: Talpen file (*.tpn)",
                        "confirm: " + existing + " already exists. Replace it ?"}));
  QCOMPARE(readFile(existing), QByteArray("keep\n"));
}

// In the editor the lines end in a plain newline and the byte F1 has become "ñ". Save has to turn
// both back, so that apart from the typed "X" the file keeps its bytes.
void WindowTest::saveKeepsLineEndsAndEncoding() {
  const QString path = model("old.tpn", "MODEL A;\r\n{ a\xf1o }\r\nEND.\r\n");
  window->openModel(path);
  QCOMPARE(window->editor()->toPlainText(), QString::fromUtf8("MODEL A;\n{ año }\nEND.\n"));
  QTest::keyClicks(window->editor(), "X");
  QVERIFY(window->Save1Click());
  QCOMPARE(readFile(path), QByteArray("XMODEL A;\r\n{ a\xf1o }\r\nEND.\r\n"));
  // Save does not clear the editor's modified flag: Exit would still ask.
  QVERIFY(window->editor()->document()->isModified());
}

// Once a Latin-1 model has been saved as UTF-8 (it gained a character beyond Latin-1), the file
// is UTF-8: the next save writes UTF-8 even without that character, and a translator column,
// counted in bytes of the UTF-8 line, puts the caret on the right character.
void WindowTest::latin1ModelSavedAsUtf8StaysUtf8() {
  const QString path = model("upgraded.tpn", "{ a\xf1o }\n");
  window->openModel(path);
  // The euro sign goes in at the caret, which stands at the start after opening. Latin-1 has no
  // code for it, so this save must change the encoding.
  window->editor()->insertPlainText(QString::fromUtf8("\xe2\x82\xac"));
  QVERIFY(window->Save1Click());
  // The "ñ" that was the single byte F1 is now the pair C3 B1.
  QCOMPARE(readFile(path), QByteArray("\xe2\x82\xac{ a\xc3\xb1o }\n"));
  // Byte 9 of "€{ año }" is the "o" after the ñ, the sixth character.
  emit window->pipeline()->translationError({path, 1, 9, true, "bad"});
  QCOMPARE(window->editor()->textCursor().positionInBlock(), 5);
  window->editor()->moveCursor(QTextCursor::Start);
  QTest::keyClick(window->editor(), Qt::Key_Delete);
  QVERIFY(window->Save1Click());
  // Without the euro sign the text would fit Latin-1 again, yet the "ñ" is still written as two
  // bytes.
  QCOMPARE(readFile(path), QByteArray("{ a\xc3\xb1o }\n"));
}

// Save writes the file in place when the folder takes no temporary file beside it.
void WindowTest::saveInReadOnlyFolder() {
  // Permission bits do not stop the superuser, so as root the save would not take the path this
  // test is about.
  if (geteuid() == 0)
    QSKIP("the superuser writes in a read-only folder all the same");
  const QString folder = dir->path() + "/read only";
  QVERIFY(QDir().mkdir(folder));
  const QString path = folder + "/kept.tpn";
  writeFile(path, "MODEL A;\n");
  // Without write permission on the folder no file can be created or renamed in it, but the model
  // itself can still be overwritten.
  QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  window->openModel(path);
  QTest::keyClicks(window->editor(), "X");
  // The result is kept and checked later: a failing QVERIFY returns at once, which would leave the
  // folder read-only and its contents impossible for QTemporaryDir to delete.
  const bool saved = window->Save1Click();
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
  QVERIFY(saved);
  QCOMPARE(notices->take(), QStringList());
  QCOMPARE(readFile(path), QByteArray("XMODEL A;\n"));
}

// These characters are lost when text passes through QPlainTextEdit::toPlainText(), which gives a
// no-break space as a blank and a line separator as a line end, or when a byte-order mark is
// dropped on reading. Saving an untouched model has to write them back all the same.
void WindowTest::openThenSaveChangesNoBytes_data() {
  QTest::addColumn<QByteArray>("file");
  // The literal is split because a hex escape takes in every hex digit that follows: "\xa01" would
  // be read as one escape. The "B" in the last row is split off for the same reason.
  QTest::newRow("no-break space, UTF-8") << QByteArray("X :=\xc2\xa0" "1;\n");
  // A lone A0 or F1 followed by these characters is not valid UTF-8, so the file has to be read as
  // Latin-1 and written back as single bytes.
  QTest::newRow("no-break space, Latin-1") << QByteArray("X :=\xa0" "1; { a\xf1o }\n");
  QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfMODEL X;\nEND.\n");
  QTest::newRow("byte-order mark, CRLF") << QByteArray("\xef\xbb\xbfMODEL X;\r\nEND.\r\n");
  QTest::newRow("line separator in a line") << QByteArray("A\xe2\x80\xa8" "B\n");
}

void WindowTest::openThenSaveChangesNoBytes() {
  QFETCH(QByteArray, file);
  const QString path = model("same.tpn", file);
  QVERIFY(window->openModel(path));
  QVERIFY(window->Save1Click());
  // Compared as hex, a difference shows in the failure message as bytes, including the ones that
  // cannot be seen as text.
  QCOMPARE(readFile(path).toHex(' '), file.toHex(' '));
}

void WindowTest::undoKeepsTheModifiedFlag_data() {
  QTest::addColumn<bool>("save");  // Save before undoing
  QTest::newRow("undo to the opened text") << false;
  QTest::newRow("undo after Save to the opened text") << true;
}

// Undo back to the text that was opened leaves the text modified: after a Save in between, the
// file holds another text, which Exit must not let replace what is on the screen unasked.
void WindowTest::undoKeepsTheModifiedFlag() {
  QFETCH(bool, save);
  const QString path = model("undo.tpn", "ORIGINAL\n");
  window->openModel(path);
  QTest::keyClicks(window->editor(), "XYZ");
  if (save)
    QVERIFY(window->Save1Click());
  // Loops until nothing is left to undo, so the test does not depend on how the editor groups
  // typed characters into undo steps.
  while (window->editor()->document()->isUndoAvailable())
    window->editor()->undo();
  QCOMPARE(window->editor()->toPlainText(), QString("ORIGINAL\n"));
  QVERIFY(window->editor()->document()->isModified());
  // Brings "XYZ" back, which is the text that Exit writes further down.
  window->editor()->redo();
  QVERIFY(window->editor()->document()->isModified());
  notices->confirmAnswers.enqueue(true);
  window->Terminar();
  QCOMPARE(notices->take(), QStringList({"confirm: File has changed. Save it ?"}));
  // The same in both rows: with an earlier Save the file already held this text, without one it is
  // the Yes to Exit's prompt that writes it.
  QCOMPARE(readFile(path), QByteArray("XYZORIGINAL\n"));
  // Open clears the flag.
  window->openModel(path);
  QVERIFY(!window->editor()->document()->isModified());
}

// windowTitle() returns the text with its "[*]" placeholder unchanged; whether an asterisk is
// shown depends on isWindowModified(). That mark goes out after Save, while the document's own
// modified flag stays set, as saveKeepsLineEndsAndEncoding() checks, so the two must not be taken
// for one another.
void WindowTest::titleShowsFileAndMark() {
  const QString path = model("bank.tpn", "MODEL B;\n");
  window->openModel(path);
  QCOMPARE(window->windowTitle(), QString("TALPEN - bank.tpn[*]"));
  QVERIFY(!window->isWindowModified());
  QTest::keyClicks(window->editor(), "x");
  QVERIFY(window->isWindowModified());
  window->Save1Click();
  QVERIFY(!window->isWindowModified());
  window->NuevoFile();
  QCOMPARE(window->windowTitle(), QString("TALPEN - Untitled[*]"));
}

void WindowTest::closeOffersToSave() {
  QTest::keyClicks(window->editor(), "x");
  // New drops the "x" unasked and leaves a text without a file, so the save offered on closing has
  // to go through Save As.
  window->NuevoFile();
  QTest::keyClicks(window->editor(), "MODEL");
  // Yes, then the Save As dialog is cancelled: nothing was saved, the window stays.
  notices->confirmAnswers.enqueue(true);
  QVERIFY(!window->close());
  QCOMPARE(notices->take(),
           QStringList({"confirm: File has changed. Save it ?", "save: Talpen file (*.tpn)"}));
  QVERIFY(window->isVisible());
  // Exit asks once, and No lets the window close.
  window->Terminar();
  QCOMPARE(notices->take(), QStringList({"confirm: File has changed. Save it ?"}));
  QVERIFY(!window->isVisible());
}

// Complete and Partial act as one switch with two handles: triggering either flips both, so one of
// them is checked at each step. Console is a toggle of its own.
void WindowTest::compileOptionsFlip() {
  auto* complete = window->findChild<QAction*>("CompleteCompilation1");
  auto* partial = window->findChild<QAction*>("PartialCompilation1");
  auto* console = window->findChild<QAction*>("ConsoleApplication1");
  complete->trigger();  // already selected: switches to Partial all the same
  QVERIFY(partial->isChecked() && !complete->isChecked());
  complete->trigger();
  QVERIFY(complete->isChecked() && !partial->isChecked());
  partial->trigger();
  QVERIFY(partial->isChecked() && !complete->isChecked());
  partial->trigger();
  QVERIFY(complete->isChecked() && !partial->isChecked());
  console->trigger();
  QVERIFY(console->isChecked());
  console->trigger();
  QVERIFY(!console->isChecked());
}

// The answer is optional because Cancel differs from an empty entry: Cancel has no value, the
// empty entry has one, and both leave the caret in place without an error.
void WindowTest::goLine_data() {
  QTest::addColumn<std::optional<QString>>("answer");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("status");
  const QString ask = "ask: Go Line / Enter Line Number:";
  QTest::newRow("down") << std::optional<QString>("4") << ask << "Line 4 Col 3";
  QTest::newRow("up, short line") << std::optional<QString>("1") << ask << "Line 1 Col 2";
  QTest::newRow("same line") << std::optional<QString>("2") << ask << "Line 2 Col 3";
  // The newline at the end of the text opens an empty fifth line, so 5 is still valid and 6 is the
  // first number past the end.
  QTest::newRow("last line") << std::optional<QString>("5") << ask << "Line 5 Col 1";
  QTest::newRow("zero") << std::optional<QString>("0")
                        << ask + "|error: Line number 0 or exceeds file size" << "Line 2 Col 3";
  QTest::newRow("past the end") << std::optional<QString>("6")
                                << ask + "|error: Line number 0 or exceeds file size"
                                << "Line 2 Col 3";
  QTest::newRow("letters") << std::optional<QString>("ten") << ask + "|error: Invalid line number"
                           << "Line 2 Col 3";
  QTest::newRow("empty") << std::optional<QString>("") << ask << "Line 2 Col 3";
  QTest::newRow("cancel") << std::optional<QString>() << ask << "Line 2 Col 3";
}

void WindowTest::goLine() {
  window->editor()->setPlainText("A\nBCDE\nFGHI\nJKLM\n");
  clickAt(4);
  QCOMPARE(window->statusText(), QString("Line 2 Col 3"));
  QFETCH(std::optional<QString>, answer);
  notices->textAnswers.enqueue(answer);
  window->GoLine1Click();
  // Joining the messages puts the question and any error into one string, so an unexpected extra
  // message fails the row too.
  QTEST(notices->take().join('|'), "shown");
  QTEST(window->statusText(), "status");
}

// A tab stops where 8 blanks end, on screen as on paper.
void WindowTest::tabStopsOnTheColumns() {
  window->editor()->setPlainText("\tX\n        X\nAB\tX");
  QList<int> lefts;
  // The offsets of the three "X"s. One follows a tab, one follows 8 blanks, and one follows "AB"
  // and a tab that has to fill just the 6 columns left.
  for (const int offset : {1, 11, 16}) {
    QTextCursor cursor(window->editor()->document());
    cursor.setPosition(offset);
    lefts << window->editor()->cursorRect(cursor).left();
  }
  QCOMPARE(lefts[0], lefts[1]);
  QCOMPARE(lefts[2], lefts[1]);
}

void WindowTest::printToPdf() {
  if (QString(TALPAD_PDFTOTEXT).isEmpty())
    QSKIP("pdftotext (poppler-utils) is not installed");
  window->editor()->setPlainText("MODEL PRINTED;\n  NETWORK\nEND.\n");
  const QString pdf = dir->path() + "/model.pdf";
  // Plays the user in the print dialog: it sets up the printer, and returning true accepts the
  // dialog.
  notices->printAnswer = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Known margins let the checks below measure from the corner of the printed area instead of
    // the edge of the page.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    return true;
  };
  window->Print1Click();
  QCOMPARE(notices->take(), QStringList({"print"}));

  QProcess text;
  text.start(TALPAD_PDFTOTEXT, {"-bbox", pdf, "-"});
  QVERIFY(text.waitForFinished(20000));
  // Each word with its box, in points from the top left corner of the page.
  const QString html = QString::fromUtf8(text.readAllStandardOutput());
  static const QRegularExpression wordForm(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
                                           R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  QStringList words;
  QList<QRectF> boxes;
  for (const auto& match : wordForm.globalMatch(html)) {
    words << match.captured(5);
    boxes << QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
  }
  // Besides the text this proves that nothing else is printed on the pages, and that the boxes
  // indexed below exist.
  QCOMPARE(words, QStringList({"MODEL", "PRINTED;", "NETWORK", "END."}));
  // 20 mm in points: 20 / 25.4 inches of 72 points each, about 56.7.
  const qreal margin = 20 / 25.4 * 72;
  // The font has a fixed pitch, so the box of "MODEL" is five characters wide. The distance
  // between "NETWORK" and "END.", which stand on neighbouring lines, gives the line height.
  const qreal charWidth = boxes[0].width() / 5;
  const qreal lineHeight = boxes[3].top() - boxes[2].top();
  QVERIFY(lineHeight > 0);
  // 9 blanks before every line, and the model's own blanks after them.
  QCOMPARE(qRound((boxes[0].left() - margin) / charWidth), 9);
  // 9 blanks of the left edge and the 2 that indent "NETWORK" in the model.
  QCOMPARE(qRound((boxes[2].left() - margin) / charWidth), 11);
  QCOMPARE(qRound((boxes[3].left() - margin) / charWidth), 9);
  // 6 empty lines above the first.
  QCOMPARE(qRound((boxes[0].top() - margin) / lineHeight), 6);
}

// With no printAnswer set the dialog counts as cancelled: it is recorded, and neither an error nor
// anything else follows.
void WindowTest::printCancelled() {
  window->editor()->setPlainText("MODEL X;");
  window->Print1Click();
  QCOMPARE(notices->take(), QStringList({"print"}));
  window->PrintSetup1Click();
  QCOMPARE(notices->printSetups, 1);
}

// The dialog is accepted, but the folder of the output file does not exist. Print has to notice
// the failure and name the path, and it must not create the file.
void WindowTest::printToUnwritableFile() {
  window->editor()->setPlainText("MODEL X;\n");
  const QString pdf = dir->path() + "/no folder/model.pdf";
  notices->printAnswer = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  window->Print1Click();
  QCOMPARE(notices->take(), QStringList({"print", "error: Cannot print to " + pdf}));
  QVERIFY(!QFileInfo::exists(pdf));
}

// The rows count on the 200 lines of printPageRange() filling four pages; a change of font,
// margins or lines per page can move that limit.
void WindowTest::printPageRange_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::newRow("second page") << 2 << 2;
  QTest::newRow("second and third") << 2 << 3;
  QTest::newRow("last page") << 4 << 4;
}

// The pages of a range are those pages of the whole print, and only they.
void WindowTest::printPageRange() {
  if (QString(TALPAD_PDFTOTEXT).isEmpty())
    QSKIP("pdftotext (poppler-utils) is not installed");
  QFETCH(int, from);
  QFETCH(int, to);
  QString text;
  for (int i = 1; i <= 200; ++i)
    text += QString("LINE%1\n").arg(i);
  window->editor()->setPlainText(text);
  // Prints to a file with the given range; 0 as the first page stands for the whole text. The
  // inner lambda copies its values, because it stays stored in notices after printTo() has
  // returned.
  const auto printTo = [&](const QString& pdf, int fromPage, int toPage) {
    notices->printAnswer = [=](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPrintRange(fromPage ? QPrinter::PageRange : QPrinter::AllPages);
      printer.setFromTo(fromPage, toPage);
      return true;
    };
    window->Print1Click();
  };
  // Returns the text that pdftotext reads from a PDF. The options come before the file name, and
  // "-" sends the text to standard output.
  const auto pages = [](const QString& pdf, const QStringList& options) {
    QProcess text;
    text.start(TALPAD_PDFTOTEXT, options + QStringList({pdf, "-"}));
    text.waitForFinished(20000);
    return QString::fromUtf8(text.readAllStandardOutput());
  };
  const QString whole = dir->path() + "/whole.pdf";
  const QString part = dir->path() + "/part.pdf";
  printTo(whole, 0, 0);
  printTo(part, from, to);
  QCOMPARE(notices->take(), QStringList({"print", "print"}));
  // -f and -l pick the first and last page out of the full print.
  const QString wanted =
      pages(whole, {"-f", QString::number(from), "-l", QString::number(to)});
  // Without this check a range beyond the last page would compare two empty texts and pass.
  QVERIFY(wanted.contains("LINE"));
  // The partial print is read in full, so a missing page and an extra one both show as a
  // difference.
  QCOMPARE(pages(part, {}), wanted);
}

// Supplies a main() with a QApplication, which the widgets need, and runs the private slots in the
// order they are declared.
QTEST_MAIN(WindowTest)
#include "talpad_window.moc"
