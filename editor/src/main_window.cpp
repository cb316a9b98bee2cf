// The window and its commands. Every question to the user goes through the notices; every
// program runs through the compile pipeline or the console pane.
#include "main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>

#include "caret_status.h"
#include "compile_pipeline.h"
#include "console_pane.h"
#include "model_printer.h"
#include "model_text.h"
#include "notices.h"
#include "search_dialog.h"
#include "translator_report.h"

namespace {

// The editor's text as the user sees it. toPlainText() would turn no-break spaces into blanks;
// the raw text keeps them, and separates the lines with paragraph separators.
QString modelTextOf(const QTextDocument& document) {
  return document.toRawText().replace(QChar::ParagraphSeparator, '\n');
}

}  // namespace

// Notices passed in stay the caller's and must outlive the window, since the pipeline holds a
// reference to them too. Only the default ones are owned here.
MainWindow::MainWindow(Notices* notices, const QString& programFolder)
    : notices_(notices), printer_(QPrinter::HighResolution) {
  if (!notices_) {
    ownNotices_ = std::make_unique<QtNotices>(this);
    notices_ = ownNotices_.get();
  }
  ProgramFolder_ = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
  // Program names are appended to the folder directly: "/opt/talpen" must become "/opt/talpen/"
  // for the translator to be found as "/opt/talpen/talc".
  if (!ProgramFolder_.endsWith('/'))
    ProgramFolder_ += '/';

  setWindowTitle("TALPEN");
  resize(780, 572);
  move(178, 116);
  // The order matters: createActions() connects the Edit items to Memo1_, and the connections
  // further down need progress_ and console_, all of which createEditor() makes.
  createEditor();
  createActions();

  FindDialog1_ = new SearchDialog(SearchDialog::Kind::Find, this);
  ReplaceDialog1_ = new SearchDialog(SearchDialog::Kind::Replace, this);
  connect(FindDialog1_, &SearchDialog::findRequested, this,
          [this] { FindDialog1Find(FindDialog1_); });
  connect(ReplaceDialog1_, &SearchDialog::findRequested, this,
          [this] { FindDialog1Find(ReplaceDialog1_); });
  connect(ReplaceDialog1_, &SearchDialog::replaceRequested, this,
          &MainWindow::ReplaceDialog1Replace);

  pipeline_ = new CompilePipeline(*notices_, this);
  connect(pipeline_, &CompilePipeline::progress, progress_, &QLabel::setText);
  // The pipeline changes its step before it sends progress, so isBusy() already gives the new
  // state when updateCommands() asks.
  connect(pipeline_, &CompilePipeline::progress, this, &MainWindow::updateCommands);
  connect(pipeline_, &CompilePipeline::translationError, this, &MainWindow::placeCaret);
  connect(pipeline_, &CompilePipeline::buildFailed, this,
          [this](const QString& output) { console_->showLog("Build output", output); });
  connect(pipeline_, &CompilePipeline::finished, this, &MainWindow::updateCommands);
  connect(console_, &ConsolePane::runningChanged, this, &MainWindow::updateCommands);
}

MainWindow::~MainWindow() = default;

void MainWindow::createEditor() {
  Memo1_ = new QPlainTextEdit;
  Memo1_->setObjectName("Memo1");
  Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Courier, or the system's fixed-pitch face where there is none; 14 pixels rather than 11,
  // for today's screens.
  QFont font("Courier");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(14);
  Memo1_->setFont(font);
  // Tab stops on the character grid, every TabColumns columns as on paper, so that a tab lines
  // up with blanks (Qt's own stops are 80 pixels apart, between two columns).
  Memo1_->setTabStopDistance(TabColumns * QFontMetricsF(Memo1_->font()).horizontalAdvance(' '));
  // White on blue; the selection is shown inverted and stays visible without the focus.
  QPalette palette = Memo1_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, QColor(0, 0, 255));
    palette.setColor(group, QPalette::Text, Qt::white);
    palette.setColor(group, QPalette::Highlight, Qt::white);
    palette.setColor(group, QPalette::HighlightedText, QColor(0, 0, 255));
  }
  Memo1_->setPalette(palette);
  Memo1_->installEventFilter(this);
  Memo1_->viewport()->installEventFilter(this);
  connect(Memo1_, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::showCaret);
  connect(Memo1_, &QPlainTextEdit::textChanged, this, &MainWindow::unCambio);
  connect(Memo1_->document(), &QTextDocument::modificationChanged, this,
          &MainWindow::keepModified);

  console_ = new ConsolePane;
  console_->setOutputLook(font, palette);
  console_->hide();
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(Memo1_);
  splitter->addWidget(console_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  StatusBar1_ = new QLabel;
  StatusBar1_->setObjectName("StatusBar1");
  progress_ = new QLabel;
  statusBar()->addWidget(StatusBar1_, 1);
  statusBar()->addPermanentWidget(progress_);
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  return action;
}

// The menus. The file commands also carry the shortcuts every Linux editor has.
void MainWindow::createActions() {
  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("Model");
  connect(addItem(file, "Select1", "&Open", QKeySequence("Ctrl+O")), &QAction::triggered, this,
          &MainWindow::ModelSelect);
  connect(addItem(file, "New1", "&New", QKeySequence("Ctrl+N")), &QAction::triggered, this,
          &MainWindow::NuevoFile);
  connect(addItem(file, "Save1", "&Save", QKeySequence("Ctrl+S")), &QAction::triggered, this,
          &MainWindow::Save1Click);
  connect(addItem(file, "SaveAs1", "Save &As", QKeySequence("Ctrl+Shift+S")), &QAction::triggered,
          this, &MainWindow::SaveAs1Click);
  file->addSeparator();
  connect(addItem(file, "PrintSetup1", "Print Set&up"), &QAction::triggered, this,
          &MainWindow::PrintSetup1Click);
  connect(addItem(file, "Print1", "&Print", QKeySequence("Ctrl+P")), &QAction::triggered, this,
          &MainWindow::Print1Click);
  file->addSeparator();
  connect(addItem(file, "Exit1", "&Exit", QKeySequence("Ctrl+Q")), &QAction::triggered, this,
          &MainWindow::Terminar);

  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->setObjectName("Edit1");
  // Cut, Copy, Paste and Delete are brought up to date only here, when the menu opens, not at each
  // change of the selection or the clipboard.
  connect(edit, &QMenu::aboutToShow, this, &MainWindow::UpdateMenus);
  Cut1_ = addItem(edit, "Cut1", "C&ut", QKeySequence("Ctrl+X"));
  connect(Cut1_, &QAction::triggered, Memo1_, &QPlainTextEdit::cut);
  Copy1_ = addItem(edit, "Copy1", "&Copy", QKeySequence("Ctrl+C"));
  connect(Copy1_, &QAction::triggered, Memo1_, &QPlainTextEdit::copy);
  Paste1_ = addItem(edit, "Paste1", "&Paste", QKeySequence("Ctrl+V"));
  connect(Paste1_, &QAction::triggered, Memo1_, &QPlainTextEdit::paste);
  Paste1_->setEnabled(false);
  Delete1_ = addItem(edit, "Delete1", "&Delete", QKeySequence("Ctrl+Del"));
  connect(Delete1_, &QAction::triggered, this,
          [this] { Memo1_->textCursor().removeSelectedText(); });
  Delete1_->setEnabled(false);
  connect(addItem(edit, "SelectAll1", "Select &All"), &QAction::triggered, Memo1_,
          &QPlainTextEdit::selectAll);

  QMenu* search = menuBar()->addMenu("&Search");
  search->setObjectName("Search1");
  connect(addItem(search, "GoLine1", "&Go Line"), &QAction::triggered, this,
          &MainWindow::GoLine1Click);
  connect(addItem(search, "Find1", "&Find", QKeySequence("Ctrl+F")), &QAction::triggered, this,
          &MainWindow::Find1Click);
  connect(addItem(search, "Replace1", "&Replace", QKeySequence("Ctrl+R")), &QAction::triggered,
          this, &MainWindow::Replace1Click);
  SearchAgain1_ = addItem(search, "SearchAgain1", "Search &Again", QKeySequence("F3"));
  connect(SearchAgain1_, &QAction::triggered, this, &MainWindow::SearchAgain1Click);
  // F3 also works while the find or the replace dialog has the focus.
  SearchAgain1_->setShortcutContext(Qt::ApplicationShortcut);
  // It repeats the search of the find dialog, so it stays disabled until Find1Click() has opened
  // that dialog.
  SearchAgain1_->setEnabled(false);

  // Compile and Run are menu-bar items that act when clicked.
  Compile1_ = menuBar()->addAction("&Compile");
  Compile1_->setObjectName("Compile1");
  connect(Compile1_, &QAction::triggered, this, &MainWindow::Compilar);
  Run1_ = menuBar()->addAction("&Run");
  Run1_->setObjectName("Run1");
  connect(Run1_, &QAction::triggered, this, &MainWindow::Ejecutar);

  QMenu* options = menuBar()->addMenu("Options");
  options->setObjectName("Options1");
  ConsoleApplication1_ = addItem(options, "ConsoleApplication1", "Console Application");
  ConsoleApplication1_->setCheckable(true);
  // The signal is triggered, not toggled: setChecked() in the handler does not send triggered, so
  // the handler cannot call itself.
  connect(ConsoleApplication1_, &QAction::triggered, this, &MainWindow::ChangeConsole);
  options->addSeparator();
  // A radio pair, but every choice flips it: ChangeCompile keeps the state itself.
  auto* scope = new QActionGroup(this);
  CompleteCompilation1_ = addItem(options, "CompleteCompilation1", "Complete Compilation");
  PartialCompilation1_ = addItem(options, "PartialCompilation1", "Partial Compilation");
  for (QAction* item : {CompleteCompilation1_, PartialCompilation1_}) {
    item->setCheckable(true);
    scope->addAction(item);
    connect(item, &QAction::triggered, this, &MainWindow::ChangeCompile);
  }
  CompleteCompilation1_->setChecked(true);
}

QString MainWindow::statusText() const { return StatusBar1_->text(); }

QString MainWindow::progressText() const { return progress_->text(); }

// Qt shows the "[*]" in a title as a star while the window is marked modified, and as nothing
// otherwise. The plain "TALPEN" title of a window without a model has no such place, so the mark
// is not set then.
void MainWindow::updateTitle() {
  QString title = "TALPEN";
  if (paths_.isBound())
    title += " - " + QFileInfo(paths_.ModelFileName).fileName() + "[*]";
  else if (IsNewFile_)
    title += " - Untitled[*]";
  setWindowTitle(title);
  if (title.contains("[*]"))
    setWindowModified(unsavedChanges_);
}

// A running simulation blocks only Run; a compilation under way blocks both commands.
void MainWindow::updateCommands() {
  Compile1_->setEnabled(!pipeline_->isBusy());
  Run1_->setEnabled(!pipeline_->isBusy() && !console_->isRunning());
}

// The status text follows the caret. A key press or a click on the editor starts it afresh;
// every change of the text after that adds " OnChange", so that a typed character leaves the
// line and column followed by one " OnChange", and a change without a key (a paste from the
// menu, a replace) adds one more each time.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool key = watched == Memo1_ && event->type() == QEvent::KeyPress;
  const bool click = watched == Memo1_->viewport() && event->type() == QEvent::MouseButtonPress;
  if ((key || click) && !quiet_) {
    changeSuffix_.clear();
    // Set here directly, because a key or click that leaves the caret where it was sends no
    // cursorPositionChanged, and the old suffix would stay on show.
    StatusBar1_->setText(caretText_);
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showCaret() {
  if (quiet_)
    return;
  const QTextCursor cursor = Memo1_->textCursor();
  caretText_ = caretStatusText(cursor.blockNumber() + 1, cursor.positionInBlock() + 1);
  StatusBar1_->setText(caretText_ + changeSuffix_);
}

void MainWindow::unCambio() {
  if (quiet_)
    return;
  changeSuffix_ += " OnChange";
  StatusBar1_->setText(caretText_ + changeSuffix_);
  // Text written into the editor as it starts, before any Open or New, is a new model as after
  // New: "Untitled" with the modified mark in the title, and Compile offers Save As.
  const bool untitled = !paths_.isBound() && !IsNewFile_;
  IsNewFile_ = IsNewFile_ || untitled;
  if (!unsavedChanges_ || untitled) {
    unsavedChanges_ = true;
    updateTitle();
  }
}

// The modified flag is cleared by Open, New and the save prompt's Yes, and by nothing else.
void MainWindow::clearModified() {
  clearingModified_ = true;
  Memo1_->document()->setModified(false);
  clearingModified_ = false;
}

// The document clears its flag itself when undo or redo lead back to the text it had when the
// flag was last cleared. That text may no longer be the file's (a Save came in between, and Save
// leaves the flag alone), so the flag stays set: Exit still asks before the text is lost.
// setPlainText() clears the flag as well, but it empties the undo history first.
void MainWindow::keepModified(bool modified) {
  const QTextDocument* document = Memo1_->document();
  const bool byUndoOrRedo = document->isUndoAvailable() || document->isRedoAvailable();
  if (!modified && !clearingModified_ && byUndoOrRedo)
    Memo1_->document()->setModified(true);
}

bool MainWindow::offerToSave() {
  if (!Memo1_->document()->isModified())
    return true;
  if (!notices_->confirm("File has changed. Save it ?"))
    return true;
  // A save that did not happen stops the command, so that the text is not lost.
  if (!Save1Click())
    return false;
  clearModified();
  return true;
}

// Leaves the title alone: callers run updateTitle() once their other flags are set as well.
void MainWindow::bindModel(const QString& path) {
  paths_ = ModelPaths::derive(path);
  IsNewFile_ = false;
}

// Open reads the file before it changes anything, so a file that cannot be read leaves the
// window as it was. A file too large for the editor becomes the current model all the same, for
// Compile and Run, with the editor empty: its encoding, line ends and byte-order mark are read
// from the file itself, like everything else the window keeps of a model, so that nothing of the
// previous model (the translator's reports read in its encoding, its caret text) stays behind.
bool MainWindow::loadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    notices_->message(Notices::Kind::Error, "Cannot open " + path + ": " + file.errorString());
    return false;
  }
  const bool tooLarge = file.size() > MaxEditorFileSize;
  const ModelText model = tooLarge ? scanModel(file) : decodeModel(file.readAll());
  quiet_ = true;
  Memo1_->setPlainText(model.text);
  clearModified();
  quiet_ = false;
  latin1_ = model.latin1;
  crlf_ = model.crlf;
  bom_ = model.bom;
  TooLarge_ = tooLarge;
  bindModel(path);
  unsavedChanges_ = false;
  updateTitle();
  changeSuffix_.clear();
  showCaret();
  if (tooLarge)
    notices_->message(Notices::Kind::Warning,
                      "File too large. You can compile it, but use WordPad to see or modify");
  return true;
}

bool MainWindow::openModel(const QString& path) {
  // The programs run in the model's folder, where a relative name such as "sub/shop.tpn" would
  // point somewhere else.
  return loadFile(QFileInfo(path).absoluteFilePath());
}

// The file dialogs start in the current model's folder; without a model, in the folder of the
// last file chosen.
void MainWindow::ModelSelect() {
  if (!offerToSave())
    return;
  const QString chosen = notices_->openFileName("Talpen files (*.tpn)", paths_.ModelFolder);
  if (chosen.isEmpty())
    return;
  loadFile(chosen);
}

void MainWindow::NuevoFile() {
  quiet_ = true;
  Memo1_->clear();
  clearModified();
  quiet_ = false;
  paths_ = ModelPaths();
  IsNewFile_ = true;
  TooLarge_ = false;
  latin1_ = crlf_ = bom_ = false;
  unsavedChanges_ = false;
  caretText_.clear();
  changeSuffix_.clear();
  StatusBar1_->clear();
  updateTitle();
}

bool MainWindow::writeModel(const QString& path) {
  QSaveFile file(path);
  // The old file is replaced only once the new text is completely written; in a folder that
  // takes no temporary file beside it, the model is written in place.
  file.setDirectWriteFallback(true);
  const QString text = modelTextOf(*Memo1_->document());
  const QByteArray bytes = encodeModel(text, latin1_, crlf_, bom_);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    notices_->message(Notices::Kind::Error, "Cannot save " + path + ": " + file.errorString());
    return false;
  }
  // A Latin-1 model that gained characters beyond Latin-1 is a UTF-8 file now: later saves keep
  // it UTF-8, and the translator's reports on it are read as UTF-8.
  latin1_ = latin1_ && fitsLatin1(text);
  unsavedChanges_ = false;
  updateTitle();
  return true;
}

// Save does not clear the editor's modified flag: the commands that need it cleared do so.
bool MainWindow::Save1Click() {
  if (!paths_.isBound())
    return SaveAs1Click();
  if (TooLarge_) {
    notices_->message(Notices::Kind::Warning, "File too large, it was not loaded");
    return false;
  }
  return writeModel(paths_.ModelFileName);
}

bool MainWindow::SaveAs1Click() {
  // The editor does not hold a file too large for it: writing its empty text would lose the file.
  if (TooLarge_) {
    notices_->message(Notices::Kind::Warning, "File too large, it was not loaded");
    return false;
  }
  const QString chosen = notices_->saveFileName("Talpen file (*.tpn)", paths_.ModelFolder);
  if (chosen.isEmpty())
    return false;
  const QString path = saveAsName(chosen);
  // The dialog asked about the name as typed; a name completed with ".tpn" may hit another file.
  if (path != chosen && QFileInfo::exists(path) &&
      !notices_->confirm(path + " already exists. Replace it ?"))
    return false;
  if (!writeModel(path))
    return false;
  bindModel(path);
  TooLarge_ = false;
  updateTitle();
  return true;
}

void MainWindow::Terminar() {
  if (!offerToSave())
    return;
  // Tells closeEvent() that the question has been answered. After a No the document is still
  // marked as modified, and the user would be asked a second time.
  exitConfirmed_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!exitConfirmed_ && !offerToSave()) {
    event->ignore();
    return;
  }
  exitConfirmed_ = false;
  // Programs are stopped only once the close is certain; a refused close leaves a build or a
  // simulation running.
  pipeline_->cancel();
  console_->stop();
  event->accept();
}

void MainWindow::UpdateMenus() {
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  // The clipboard may hold no data at all, or only something like a picture; neither can be pasted
  // as text.
  Paste1_->setEnabled(clipboard && clipboard->hasText());
  const bool selection = Memo1_->textCursor().hasSelection();
  Cut1_->setEnabled(selection);
  Copy1_->setEnabled(selection);
  Delete1_->setEnabled(selection);
}

void MainWindow::GoLine1Click() {
  const auto answer = notices_->askText("Go Line", "Enter Line Number:", "");
  if (!answer || answer->trimmed().isEmpty())
    return;
  const auto number = parseLineNumber(*answer);
  if (!number) {
    notices_->message(Notices::Kind::Error, "Invalid line number");
    return;
  }
  // parseLineNumber() lets zero and negative numbers through, so they are caught here along with
  // those past the last line.
  if (*number < 1 || *number > Memo1_->blockCount()) {
    notices_->message(Notices::Kind::Error, "Line number 0 or exceeds file size");
    return;
  }
  // As the arrow keys would: the caret keeps its column when the line is long enough.
  QTextCursor cursor = Memo1_->textCursor();
  const QTextBlock target = Memo1_->document()->findBlockByNumber(*number - 1);
  // A block's length counts its line separator, so length - 1 is the place after the last
  // character. From column index 10 to the line "END." this gives min(10, 4) = 4, just behind the
  // dot.
  const int column = qMin(cursor.positionInBlock(), target.length() - 1);
  changeSuffix_.clear();
  cursor.setPosition(target.position() + column);
  Memo1_->setTextCursor(cursor);
  // Needed when the caret is already at the target: setTextCursor() then sends no signal, and the
  // cleared suffix would stay visible.
  showCaret();
}

void MainWindow::Find1Click() {
  FindDialog1_->present();
  SearchAgain1_->setEnabled(true);
}

void MainWindow::Replace1Click() { ReplaceDialog1_->present(); }

// F3 takes its text and options from the find dialog, even when it is pressed in the replace
// dialog.
void MainWindow::SearchAgain1Click() { FindDialog1Find(FindDialog1_); }

void MainWindow::showNotFound(const QString& findText) {
  notices_->message(Notices::Kind::Information, "Cannot find \"" + findText + "\".");
}

void MainWindow::FindDialog1Find(SearchDialog* dialog) {
  if (!SearchEditor(Memo1_, dialog->findText(), dialog->options()))
    showNotFound(dialog->findText());
}

void MainWindow::ReplaceDialog1Replace(const SearchOptions& options) {
  const QString findText = ReplaceDialog1_->findText();
  // A false result is reported only when the request has options.Replace set; other requests end
  // without a message.
  if (!ReplaceInEditor(Memo1_, findText, ReplaceDialog1_->replaceText(), options) &&
      options.Replace)
    showNotFound(findText);
}

void MainWindow::Print1Click() {
  if (!notices_->print(printer_))
    return;
  QStringList lines = Memo1_->toPlainText().split('\n');
  if (lines.size() > 1 && lines.last().isEmpty())
    lines.removeLast();
  if (!printModel(printer_, lines, Memo1_->font())) {
    const QString target = printer_.outputFileName().isEmpty() ? printer_.printerName()
                                                               : printer_.outputFileName();
    notices_->message(Notices::Kind::Error, "Cannot print to " + target);
  }
}

// Works on the same printer_ that Print1Click() prints with, so the choices made here hold for
// later prints.
void MainWindow::PrintSetup1Click() { notices_->printSetup(printer_); }

void MainWindow::Compilar() {
  if (pipeline_->isBusy())
    return;
  if (!paths_.isBound()) {
    if (!IsNewFile_ || !SaveAs1Click())
      return;
  } else if (!offerToSave()) {
    return;
  }
  const QString refusal = compileRefusal(paths_);
  if (!refusal.isEmpty()) {
    notices_->message(Notices::Kind::Error, refusal);
    return;
  }
  if (!console_->isRunning())
    console_->hide();
  pipeline_->start({paths_, ProgramFolder_, !completeCompilation_, consoleApplication_, latin1_});
  updateCommands();
}

void MainWindow::Ejecutar() {
  if (!paths_.isBound() || pipeline_->isBusy())
    return;
  const QString refusal = compileRefusal(paths_);
  if (!refusal.isEmpty()) {
    notices_->message(Notices::Kind::Error, refusal);
    return;
  }
  // The result can be ignored: Run is disabled while a simulation runs, and run() refuses a second
  // one by itself.
  console_->run(paths_.RunFileName, paths_.ModelFolder);
  updateCommands();
}

void MainWindow::ChangeConsole() {
  consoleApplication_ = !consoleApplication_;
  ConsoleApplication1_->setChecked(consoleApplication_);
}

void MainWindow::ChangeCompile() {
  // The new state does not depend on which item was chosen: with Complete in force, either item
  // switches to Partial. The group has already marked the chosen item, so the mark is then set to
  // match the flag, and the group clears the other one.
  completeCompilation_ = !completeCompilation_;
  (completeCompilation_ ? CompleteCompilation1_ : PartialCompilation1_)->setChecked(true);
}

// After a failed translation the caret goes where the translator stopped; the translator counts
// the column in bytes of the saved file.
void MainWindow::placeCaret(const TranslatorDiagnostic& diagnostic) {
  if (diagnostic.path != paths_.ModelFileName || diagnostic.line < 1 ||
      diagnostic.line > Memo1_->blockCount())
    return;
  const QTextBlock block = Memo1_->document()->findBlockByNumber(diagnostic.line - 1);
  const int column = characterIndex(block.text(), diagnostic.column, latin1_);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + column);
  changeSuffix_.clear();
  Memo1_->setTextCursor(cursor);
  Memo1_->setFocus();
  showCaret();
}
