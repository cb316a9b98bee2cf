// Talpad's window: the model text in a blue editor, the status bar with the caret's line and
// column, the menus, and below the editor the pane where the built simulation runs. The window
// holds the program state (the model's file names, the options) and wires the menus to the file
// commands, the search, the compile pipeline and printing.
#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <memory>

#include "model_paths.h"
#include "search.h"

class CompilePipeline;
class ConsolePane;
class Notices;
class QLabel;
class QPlainTextEdit;
class SearchDialog;
struct TranslatorDiagnostic;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // A file larger than this is not loaded into the editor: it stays current for Compile and
  // Run, but cannot be seen or saved here.
  static constexpr qint64 MaxEditorFileSize = 8 * 1024 * 1024;

  // `notices` answers every question the window asks (QtNotices when null); `programFolder` is
  // where talc, dwtp and dwtpp are (the program's own folder when empty).
  explicit MainWindow(Notices* notices = nullptr, const QString& programFolder = {});
  ~MainWindow() override;

  // Opens a model named on the command line, as Open does after its dialog.
  bool openModel(const QString& path);

  const ModelPaths& paths() const { return paths_; }
  QString ProgramFolder() const { return ProgramFolder_; }
  bool IsNewFile() const { return IsNewFile_; }
  bool TooLarge() const { return TooLarge_; }
  QString statusText() const;
  QString progressText() const;
  QPlainTextEdit* editor() const { return Memo1_; }
  SearchDialog* findDialog() const { return FindDialog1_; }
  SearchDialog* replaceDialog() const { return ReplaceDialog1_; }
  CompilePipeline* pipeline() const { return pipeline_; }
  ConsolePane* consolePane() const { return console_; }
  QPrinter& printer() { return printer_; }

  // The menu commands, under the names of their menu items' handlers.
  void ModelSelect();
  void NuevoFile();
  bool Save1Click();
  bool SaveAs1Click();
  void Terminar();
  void UpdateMenus();
  void GoLine1Click();
  void Find1Click();
  void Replace1Click();
  void SearchAgain1Click();
  void Print1Click();
  void PrintSetup1Click();
  void Compilar();
  void Ejecutar();
  void ChangeConsole();
  void ChangeCompile();

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void createEditor();
  void createActions();
  QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {});
  bool offerToSave();
  bool loadFile(const QString& path);
  bool writeModel(const QString& path);
  void bindModel(const QString& path);
  void updateTitle();
  void updateCommands();
  void showCaret();
  void unCambio();
  void clearModified();
  void keepModified(bool modified);
  void FindDialog1Find(SearchDialog* dialog);
  void ReplaceDialog1Replace(const SearchOptions& options);
  void showNotFound(const QString& findText);
  void placeCaret(const TranslatorDiagnostic& diagnostic);

  std::unique_ptr<Notices> ownNotices_;  // the Qt boxes, when no notices were given
  Notices* notices_;                     // where questions and messages go

  ModelPaths paths_;         // ModelFileName and the names derived from it
  QString ProgramFolder_;    // folder of talc and the build scripts, ending with "/"
  bool IsNewFile_ = false;   // the text was started with New and has no file yet
  bool TooLarge_ = false;    // the last opened file could not be loaded into the editor
  bool latin1_ = false;      // the model file is Latin-1, not UTF-8
  bool crlf_ = false;        // the model file's lines end with CR LF
  bool bom_ = false;         // the model file begins with the UTF-8 byte-order mark
  bool unsavedChanges_ = false;  // the text differs from the file last read or written
  bool completeCompilation_ = true;  // Complete Compilation checked, else Partial
  bool consoleApplication_ = false;  // Console Application checked: build with dwtpp
  bool quiet_ = false;       // the text is being replaced by the program, not edited
  bool exitConfirmed_ = false;   // Exit has already offered to save
  bool clearingModified_ = false;  // the program itself is clearing the modified flag

  QString caretText_;        // "Line N Col M", or empty after New
  QString changeSuffix_;     // one " OnChange" per text change since the last key or click

  QPlainTextEdit* Memo1_ = nullptr;
  QLabel* StatusBar1_ = nullptr;   // the status panel with the caret text
  QLabel* progress_ = nullptr;     // what the compile pipeline is doing
  ConsolePane* console_ = nullptr;
  SearchDialog* FindDialog1_ = nullptr;
  SearchDialog* ReplaceDialog1_ = nullptr;
  CompilePipeline* pipeline_ = nullptr;
  QPrinter printer_;

  QAction* Cut1_ = nullptr;
  QAction* Copy1_ = nullptr;
  QAction* Paste1_ = nullptr;
  QAction* Delete1_ = nullptr;
  QAction* SearchAgain1_ = nullptr;
  QAction* Compile1_ = nullptr;
  QAction* Run1_ = nullptr;
  QAction* ConsoleApplication1_ = nullptr;
  QAction* CompleteCompilation1_ = nullptr;
  QAction* PartialCompilation1_ = nullptr;
};
