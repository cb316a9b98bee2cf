// The compile pipeline and Run, through the window, against stand-ins for the translator and the
// build scripts that do their part of the contract (or fail to) and write down what they were
// given.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "compile_pipeline.h"
#include "console_pane.h"
#include "main_window.h"
#include "recording_notices.h"
#include "test_support.h"

namespace {

// Translators. They run in the model's folder with the model path as $1.
const QByteArray writeSources = R"(base="${1%.*}"
printf '%s\n' "$@" > talc-args.txt
pwd > talc-folder.txt
echo unit > PRU.PAS
echo unit > unid1.pas
echo program > "$base.DPR"
)";
// The marker is written last, after the units and the program file, so whoever sees it can count
// on the sources being there.
const QByteArray translatorOk = writeSources + "echo 'Fin precompilacion' > Testigo.MRK\nexit 0\n";
// The second of sleep keeps the pipeline busy long enough for checks and typed keys to fall before
// the translation ends.
const QByteArray translatorSlow =
    "sleep 1\n" + writeSources + "echo 'Fin precompilacion' > Testigo.MRK\nexit 0\n";
// Reports one error twice on stderr, first as path:line:column, then with the offending word and
// "Lin: 2 Col: 3". The box is expected to show the second form. No unit or program file is written
// here.
const QByteArray translatorError = R"(printf '%s\n' "$@" > talc-args.txt
echo "TALPEN 1.0" 
echo "$1:2:3: error: NETWORK missing or misplaced" >&2
echo "NETWROK: NETWORK missing or misplaced Lin: 2 Col: 3" >&2
echo 'Fin precompilacion' > Testigo.MRK
exit 3
)";
// Stops on a model error after it has begun the program file and written the units.
const QByteArray translatorErrorLate = writeSources + R"(echo "$1:3:1: error: error during assembly" >&2
echo "END.: error during assembly Lin: 3 Col: 1" >&2
echo 'Fin precompilacion' > Testigo.MRK
exit 3
)";
// Exit code 3 says that the translation failed, also without a readable report.
const QByteArray translatorErrorSilent =
    writeSources + "echo 'Fin precompilacion' > Testigo.MRK\nexit 3\n";
// Has no exit line, so the script ends with the status of its last echo, 0. The warning is printed
// before the sources, and the build is still expected to follow.
const QByteArray translatorWarning = R"(echo "$1:1:1: warning: name cut" >&2
echo "MODEL LONGNAME: name cut Lin: 1 Col: 1" >&2
)" + writeSources + "echo 'Fin precompilacion' > Testigo.MRK\n";
// Waits for a key (as in trace mode) before it writes the marker.
const QByteArray translatorAsks = "read answer\n" + translatorOk;
// Neither marker nor sources: the line on stderr is then the only explanation there is, and it is
// expected in the box.
const QByteArray translatorNoMarker = "echo \"talc: cannot read $1\" >&2\nexit 2\n";
// The shell kills itself, so the process ends by a signal and leaves no exit code, report or
// marker.
const QByteArray translatorCrash = "kill -9 $$\n";
// Exits with 0 and writes the marker, but leaves out unid1.pas. Marker and exit code together are
// therefore not enough to start the build.
const QByteArray translatorNoUnits = R"(base="${1%.*}"
echo program > "$base.DPR"
echo unit > PRU.PAS
echo 'Fin precompilacion' > Testigo.MRK
)";
// Stays after writing the marker, until it is stopped.
const QByteArray translatorLingers =
    writeSources + "echo 'Fin precompilacion' > Testigo.MRK\nsleep 30\n";

// Build scripts: $1 the model path without extension, $2 the program folder, $3 the model folder.
// The built program greets, reads one line and answers it.
const QByteArray buildOk = R"(printf '%s\n' "$0" "$@" > build-args.txt
test -f Testigo.MRK && echo marker-present >> build-args.txt
echo "fpc: compiling pru.pas"
printf '#!/bin/sh\necho "Simulation ready"\nread x\necho "got $x"\n' > "$1"
chmod +x "$1"
rm -f Testigo.MRK
)";
// Writes one line to stdout and one to stderr, so a test can tell whether both streams are kept.
// It leaves no build-args.txt, unlike buildOk.
const QByteArray buildFails = R"(echo "pru.pas(3,1) Error: Illegal expression"
echo "Fatal: Compilation aborted" >&2
rm -f Testigo.MRK
exit 1
)";

// Leaves a program behind but says that the build failed.
const QByteArray buildHalfDone = R"(: > "$1"
rm -f Testigo.MRK
exit 1
)";

// One case for compile(). The scripts are shell text that compile() writes into the program folder
// under the names talc and dwtp.
struct PipelineRow {
  const char* name;
  QByteArray translator;  // empty: there is no talc
  QByteArray build;
  bool partial;
  bool console;
  // Each entry starts with the kind of box, as in "error: ". %M stands for the model path, %P for
  // the program folder, and a final * accepts any ending.
  QStringList shown;      // the boxes, in order
  CompilePipeline::Outcome outcome;
  QString status;         // the status text afterwards
};

}  // namespace

// Qt Test calls init() before and cleanup() after each test function, and for data-driven ones
// around each row. So each case has its own folders, window and recorded notices, and no script or
// option carries over from one to the next.
class PipelineTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void compile_data();
  void compile();
  void argumentsReachProgramsWhole();
  void consoleApplicationUsesDwtpp();
  void buildOutputShownWhenBuildFails();
  void windowStaysResponsive();
  void markerEndsTheWaitForALingeringTranslator();
  void compileOffersToSave();
  void compileAfterNewOffersSaveAs_data();
  void compileAfterNewOffersSaveAs();
  void compileWithoutModelDoesNothing();
  void tooLargeFileCompiles();
  void tooLargeFileReportsInItsOwnEncoding();
  void compileRefusesNameWithoutExtension();
  void runShowsTheSimulation();
  void runWithoutProgram();
  void runOutputSplitInsideACharacter();
  void runOutputCarriageReturn_data();
  void runOutputCarriageReturn();
  void runInputEndsWithCtrlD();
  void closingStopsThePrograms();

private:
  CompilePipeline::Outcome compileAndWait();
  // Plain joining: models ends with a slash, so name must not begin with one.
  QString inModels(const QString& name) const { return models + name; }

  // Owns the folder on disk; deleting the object removes the folder with all scripts, models and
  // built programs in it.
  QTemporaryDir* dir = nullptr;
  QString programs;  // the program folder, with a blank in its name
  QString models;    // the model folder, with a blank in its name
  QString modelPath;
  // Owned here, not by the window, so it can still be asked for its boxes after the window is
  // gone.
  RecordingNotices* notices = nullptr;
  MainWindow* window = nullptr;
};

// Leaves each test with bank 1.tpn open in a visible window and no scripts installed. A test must
// write talc and dwtp itself before it compiles.
void PipelineTest::init() {
  dir = new QTemporaryDir;
  // The closing slash matters: the tests append script names directly, as in programs + "talc",
  // and compare the folder arguments with it included.
  programs = dir->path() + "/talpen bin/";
  models = dir->path() + "/my models/";
  QDir().mkpath(programs);
  QDir().mkpath(models);
  modelPath = models + "bank 1.tpn";
  writeFile(modelPath, "MODEL BANK;\nNETWROK\nEND.\n");
  notices = new RecordingNotices;
  window = new MainWindow(notices, programs);
  window->show();
  window->openModel(modelPath);
}

// The window goes first: it was given notices, and its programs work inside dir. A test may set
// window to nullptr after deleting it, since deleting null does nothing.
void PipelineTest::cleanup() {
  delete window;
  delete notices;
  delete dir;
}

// Starts a compilation and runs the event loop until the pipeline reports its end. Use it only
// where a compilation really starts: when Compilar() declines, no signal comes and the call lasts
// the full 20 seconds.
CompilePipeline::Outcome PipelineTest::compileAndWait() {
  QSignalSpy finished(window->pipeline(), &CompilePipeline::finished);
  window->Compilar();
  // wait() counts only signals that arrive while it runs, so finished has to be emitted after
  // Compilar() has returned, even when the translator cannot be started. A timeout gives
  // NotFinished too; the expected boxes tell it from a translator that ended early.
  if (!finished.wait(20000))
    return CompilePipeline::Outcome::NotFinished;
  // The first emission's first argument, unpacked from its QVariant.
  return finished.first().first().value<CompilePipeline::Outcome>();
}

void PipelineTest::compile_data() {
  // The column names are looked up as strings by QFETCH and QTEST in compile(), so a renamed
  // column must be changed there as well.
  QTest::addColumn<QByteArray>("translator");
  QTest::addColumn<QByteArray>("build");
  QTest::addColumn<bool>("partial");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<CompilePipeline::Outcome>("outcome");
  QTest::addColumn<QString>("status");
  using O = CompilePipeline::Outcome;
  // The script that must not run is often chosen to give it away. "partial: translator only" has a
  // failing build, so Translated can only come out if the build was skipped. Error rows have
  // buildOk, which would leave build-args.txt behind if it were called.
  const PipelineRow rows[] = {
      {"built", translatorOk, buildOk, false, false, {}, O::Built, "Line 1 Col 1"},
      {"model error", translatorError, buildOk, false, false,
       {"error: NETWROK: NETWORK missing or misplaced Lin: 2 Col: 3", "error: TALPEN Syntax Error"},
       O::TranslationFailed, "Line 2 Col 3"},
      {"model error after a half-written program file", translatorErrorLate, buildOk, false,
       false, {"error: END.: error during assembly Lin: 3 Col: 1", "error: TALPEN Syntax Error"},
       O::TranslationFailed, "Line 3 Col 1"},
      {"exit code 3 without a report", translatorErrorSilent, buildOk, false, false,
       {"error: TALPEN Syntax Error"}, O::TranslationFailed, "Line 1 Col 1"},
      {"partial: translator only", translatorOk, buildFails, true, false, {}, O::Translated,
       "Line 1 Col 1"},
      {"partial: model error", translatorError, buildOk, true, false,
       {"error: NETWROK: NETWORK missing or misplaced Lin: 2 Col: 3"}, O::TranslationFailed,
       "Line 2 Col 3"},
      {"translator reading its input", translatorAsks, buildOk, false, false, {}, O::Built,
       "Line 1 Col 1"},
      {"warning, then built", translatorWarning, buildOk, false, false,
       {"warning: MODEL LONGNAME: name cut Lin: 1 Col: 1"}, O::Built, "Line 1 Col 1"},
      {"build fails", translatorOk, buildFails, false, false,
       {"error: DELPHI Pascal Syntax Error: Use DELPHI"}, O::BuildFailed, "Line 1 Col 1"},
      {"build script says it failed", translatorOk, buildHalfDone, false, false,
       {"error: DELPHI Pascal Syntax Error: Use DELPHI"}, O::BuildFailed, "Line 1 Col 1"},
      {"translator ends without marker", translatorNoMarker, buildOk, false, false,
       {"error: talc: cannot read " + QString("%M")}, O::NotFinished, "Line 1 Col 1"},
      {"translator crashes", translatorCrash, buildOk, false, false,
       {"error: The translator ended without finishing the translation: it crashed."},
       O::NotFinished, "Line 1 Col 1"},
      {"unit files missing", translatorNoUnits, buildOk, false, false,
       {"error: Cannot build: the translator has not written unid1.pas."}, O::TranslationFailed,
       "Line 1 Col 1"},
      {"no build script", translatorOk, {}, false, false,
       {"error: Cannot start %Pdwtp: *"}, O::BuildFailed,
       "Line 1 Col 1"},
      {"no translator", {}, buildOk, false, false,
       {"error: Cannot start %Ptalc: *"}, O::NotFinished,
       "Line 1 Col 1"},
  };
  // Values are streamed in the order of the addColumn calls above; Qt Test checks the type of each
  // one.
  for (const PipelineRow& row : rows)
    QTest::newRow(row.name) << row.translator << row.build << row.partial << row.shown
                            << row.outcome << row.status;
}

// Every compilation starts by deleting the marker, the old program and the old program file; what
// is left afterwards says how far it went.
void PipelineTest::compile() {
  QFETCH(QByteArray, translator);
  QFETCH(QByteArray, build);
  QFETCH(bool, partial);
  QFETCH(QStringList, shown);
  // An empty script is not written at all, which gives the "Cannot start" rows.
  if (!translator.isEmpty())
    writeScript(programs + "talc", translator);
  if (!build.isEmpty())
    writeScript(programs + "dwtp", build);
  // Leftovers of an earlier compilation. The scripts write only bank 1.DPR, never bank 1.dpr, so
  // the lower-case file can be used below as proof that old files were deleted.
  for (const char* stale : {"Testigo.MRK", "bank 1", "bank 1.dpr", "bank 1.DPR"})
    writeFile(inModels(stale), "stale");
  // The window is new for each row, so one call is enough to switch to translating only.
  if (partial)
    window->ChangeCompile();

  const auto outcome = compileAndWait();
  QTEST(outcome, "outcome");
  // "*" at the end stands for the system's own words on why a program could not start.
  const QStringList actual = notices->take();
  // Compared first, because a failed QCOMPARE leaves the function and so keeps the loop from
  // reading past the end of actual.
  QCOMPARE(actual.size(), shown.size());
  for (int i = 0; i < shown.size(); ++i) {
    // replace() changes the entry in shown itself. For example, "error: Cannot start %Ptalc: *"
    // gets the program folder in place of %P; then the star is cut off and the rest must be the
    // start of the actual text.
    const QString expected = shown[i].replace("%M", modelPath).replace("%P", programs);
    if (expected.endsWith('*'))
      QVERIFY2(actual[i].startsWith(expected.chopped(1)), qPrintable(actual[i]));
    else
      QCOMPARE(actual[i], expected);
  }
  QTEST(window->statusText(), "status");
  // By the time finished has been handled, the pipeline must accept another compilation, and the
  // menu action must be enabled again.
  QVERIFY(!window->pipeline()->isBusy());
  QVERIFY(window->findChild<QAction*>("Compile1")->isEnabled());

  // The build scripts remove the marker themselves. In rows where none runs, such as a model error
  // or a partial compilation, the pipeline has to do it.
  QVERIFY2(!QFileInfo::exists(inModels("Testigo.MRK")), "the marker is left");
  QVERIFY(!QFileInfo::exists(inModels("bank 1.dpr")));
  // After a model error there is no program file, not even one the translator had begun.
  if (shown.contains("error: TALPEN Syntax Error"))
    QVERIFY(!QFileInfo::exists(inModels("bank 1.DPR")));
  const bool built = outcome == CompilePipeline::Outcome::Built;
  if (built)
    QVERIFY(QFileInfo::exists(inModels("bank 1")));
  // Only buildOk writes build-args.txt, so the file shows that the build step was reached with
  // that script. It must be missing after each outcome other than Built.
  QCOMPARE(QFileInfo::exists(inModels("build-args.txt")), built);
}

// The scripts print each argument on a line of its own. A path split at its blank, such as "bank
// 1.tpn", would show up as two lines.
void PipelineTest::argumentsReachProgramsWhole() {
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildOk);
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  QCOMPARE(readFile(inModels("talc-args.txt")), (modelPath + "\n").toUtf8());
  // pwd prints the folder without a closing slash, hence chopped(1).
  QCOMPARE(readFile(inModels("talc-folder.txt")), (models.chopped(1) + "\n").toUtf8());
  // The build script finds the marker still there when it starts.
  QCOMPARE(QString::fromUtf8(readFile(inModels("build-args.txt"))),
           QStringList({programs + "dwtp", models + "bank 1", programs, models, "marker-present"})
                   .join('\n') + "\n");
}

// dwtp is installed too, but fails: Built can only be reached through dwtpp. The first line of
// build-args.txt is $0, which confirms the script that ran.
void PipelineTest::consoleApplicationUsesDwtpp() {
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildFails);
  writeScript(programs + "dwtpp", buildOk);
  window->ChangeConsole();
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  QVERIFY(readFile(inModels("build-args.txt")).startsWith((programs + "dwtpp\n").toUtf8()));
}

void PipelineTest::buildOutputShownWhenBuildFails() {
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildFails);
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::BuildFailed);
  ConsolePane* pane = window->consolePane();
  // The pane was not opened by the test; the failed build has to bring it up.
  QVERIFY(pane->isVisible());
  QCOMPARE(pane->title(), QString("Build output"));
  QVERIFY(pane->outputText().contains("pru.pas(3,1) Error: Illegal expression"));
  QVERIFY(pane->outputText().contains("Fatal: Compilation aborted"));
  QCOMPARE(window->progressText(), QString("Build failed"));
}

void PipelineTest::windowStaysResponsive() {
  writeScript(programs + "talc", translatorSlow);
  writeScript(programs + "dwtp", buildOk);
  // The spy is set up by hand instead of through compileAndWait(), because the checks have to fall
  // between the start and the end of the compilation.
  QSignalSpy finished(window->pipeline(), &CompilePipeline::finished);
  window->Compilar();
  QVERIFY(window->pipeline()->isBusy());
  QCOMPARE(window->progressText(), QString("Translating bank 1.tpn ..."));
  QVERIFY(!window->findChild<QAction*>("Compile1")->isEnabled());
  QVERIFY(!window->findChild<QAction*>("Run1")->isEnabled());
  // The window takes keys while the translator runs.
  QTest::keyClicks(window->editor(), "ab");
  // Two keys typed at column 1 put the cursor at column 3, and the status text also shows that the
  // text has changed.
  QCOMPARE(window->statusText(), QString("Line 1 Col 3 OnChange"));
  QVERIFY(finished.wait(20000));
  QCOMPARE(window->progressText(), QString("Built bank 1"));
}

void PipelineTest::markerEndsTheWaitForALingeringTranslator() {
  writeScript(programs + "talc", translatorLingers);
  writeScript(programs + "dwtp", buildOk);
  // Shortens how long the pipeline waits for the translator to end by itself once the marker is
  // there.
  window->pipeline()->setGracePeriod(300);
  QElapsedTimer clock;
  clock.start();
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  // The script would sleep for 30 seconds, so a limit of 15 can only be met if the pipeline stops
  // waiting for it. The Built outcome above shows that being stopped after the marker does not
  // count as a failure.
  QVERIFY(clock.elapsed() < 15000);
}

void PipelineTest::compileOffersToSave() {
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildOk);
  QTest::keyClicks(window->editor(), "{ new } ");
  // Queued beforehand, because the question is asked inside Compilar(), where the test cannot step
  // in.
  notices->confirmAnswers.enqueue(true);
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  QCOMPARE(notices->take(), QStringList({"confirm: File has changed. Save it ?"}));
  // The typed text stands in front of the old first line: the file was saved with the edit before
  // it was compiled.
  QCOMPARE(readFile(modelPath), QByteArray("{ new } MODEL BANK;\nNETWROK\nEND.\n"));
  QVERIFY(!window->editor()->document()->isModified());
}

void PipelineTest::compileAfterNewOffersSaveAs_data() {
  QTest::addColumn<bool>("startUp");
  QTest::newRow("after New") << false;
  // Text typed into the editor as talpad starts, with neither Open nor New, is a new model too.
  QTest::newRow("typed at start-up") << true;
}

void PipelineTest::compileAfterNewOffersSaveAs() {
  QFETCH(bool, startUp);
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildOk);
  if (startUp) {
    // A new window without openModel() gives the start-up state. It gets the same notices, so
    // boxes are still recorded in one place.
    delete window;
    window = new MainWindow(notices, programs);
  } else {
    window->NuevoFile();
  }
  QTest::keyClicks(window->editor(), "MODEL FRESH;");
  // windowTitle() returns the title with Qt's [*] placeholder still in it; Qt puts the modified
  // mark there only for display.
  QCOMPARE(window->windowTitle(), QString("TALPEN - Untitled[*]"));
  QVERIFY(window->isWindowModified());
  window->Compilar();  // Save As cancelled: nothing is compiled
  QCOMPARE(notices->take(), QStringList({"save: Talpen file (*.tpn)"}));
  QVERIFY(!window->pipeline()->isBusy());
  // The script writes talc-args.txt as soon as it runs, so its absence shows that the translator
  // was not started.
  QVERIFY(!QFileInfo::exists(inModels("talc-args.txt")));

  // The name is given without an extension. The translator must get fresh.tpn, and the build
  // script fresh, which is also the name of the program it creates.
  notices->fileNames.enqueue(inModels("fresh"));
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  QCOMPARE(readFile(inModels("talc-args.txt")), (models + "fresh.tpn\n").toUtf8());
  QVERIFY(QFileInfo::exists(inModels("fresh")));
  QVERIFY(readFile(inModels("build-args.txt")).contains((models + "fresh\n").toUtf8()));
}

void PipelineTest::compileWithoutModelDoesNothing() {
  // init() has opened a model, so the window is replaced by one that has none.
  delete window;
  window = new MainWindow(notices, programs);
  writeScript(programs + "talc", translatorOk);
  window->Compilar();
  window->Ejecutar();
  QVERIFY(!window->pipeline()->isBusy());
  QVERIFY(!window->consolePane()->isVisible());
  QCOMPARE(notices->take(), QStringList());
}

// The editor does not hold the file, but the file on disk is compiled and run all the same.
void PipelineTest::tooLargeFileCompiles() {
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildOk);
  const QString big = inModels("big.tpn");
  // One byte over the limit, plus the six bytes of "\nEND.\n": that makes the limit + 7, the size
  // checked below.
  writeFile(big, QByteArray(MainWindow::MaxEditorFileSize + 1, ' ') + "\nEND.\n");
  window->openModel(big);
  QVERIFY(window->TooLarge());
  // Drops what opening the file has reported, so the next take() holds only boxes from the
  // compilation.
  notices->take();
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  QCOMPARE(notices->take(), QStringList());
  QCOMPARE(readFile(inModels("talc-args.txt")), (big + "\n").toUtf8());
  // The size is unchanged, so compiling did not save the editor's contents over the large file.
  QCOMPARE(QFileInfo(big).size(), MainWindow::MaxEditorFileSize + 7);
  window->Ejecutar();
  QTRY_VERIFY_WITH_TIMEOUT(window->consolePane()->outputText().contains("Simulation ready"), 10000);
}

// A translator's report on a file too large for the editor is read in that file's encoding, not
// in the encoding of the model that was open before it.
void PipelineTest::tooLargeFileReportsInItsOwnEncoding() {
  // Octal 303 251 is é in UTF-8. Read as Latin-1, the same two bytes would give two characters,
  // and the comparison below would fail.
  writeScript(programs + "talc", R"(printf '%s:1:7: error: bad name\n' "$1" >&2
printf 'MODEL \303\251: bad name Lin: 1 Col: 7\n' >&2
echo 'Fin precompilacion' > Testigo.MRK
exit 3
)");
  // A lone byte e9 before a semicolon is not valid UTF-8, so this model needs a different encoding
  // from the large file opened after it.
  writeFile(modelPath, "MODEL B\xe9;\r\n");
  window->openModel(modelPath);
  const QString big = inModels("big.tpn");
  writeFile(big, "MODEL \xc3\xa9;\n" + QByteArray(MainWindow::MaxEditorFileSize, ' ') + "\n");
  window->openModel(big);
  notices->take();
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::TranslationFailed);
  QCOMPARE(notices->take(),
           QStringList({QString::fromUtf8("error: MODEL é: bad name Lin: 1 Col: 7"),
                        "error: TALPEN Syntax Error"}));
}

// The program is named after the model without its extension. For a model called shopping both
// would be the same file, and deleting the old program or building a new one would destroy the
// model.
void PipelineTest::compileRefusesNameWithoutExtension() {
  writeScript(programs + "talc", translatorOk);
  const QString bare = inModels("shopping");
  writeFile(bare, "MODEL S;\n");
  window->openModel(bare);
  window->Compilar();
  QVERIFY(!window->pipeline()->isBusy());
  QCOMPARE(notices->take().size(), 1);
  QCOMPARE(readFile(bare), QByteArray("MODEL S;\n"));
}

void PipelineTest::runShowsTheSimulation() {
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildOk);
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  ConsolePane* pane = window->consolePane();
  // Connected before the start, so that no change of the running state is missed.
  QSignalSpy running(pane, &ConsolePane::runningChanged);
  window->Ejecutar();
  QVERIFY(pane->isVisible());
  QVERIFY(pane->isRunning());
  QVERIFY(!window->findChild<QAction*>("Run1")->isEnabled());
  // Waits for the greeting before typing; the program then stands at its read and cannot end
  // before it gets a line.
  QTRY_VERIFY_WITH_TIMEOUT(pane->outputText().contains("Simulation ready"), 10000);
  QTest::keyClicks(pane->inputEdit(), "42");
  QTest::keyClick(pane->inputEdit(), Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!pane->isRunning(), 10000);
  // The pane shows the typed line itself, followed by the program's answer.
  QVERIFY2(pane->outputText().contains("42\ngot 42"), qPrintable(pane->outputText()));
  QVERIFY(pane->outputText().contains("ended with exit code 0"));
  QVERIFY(window->findChild<QAction*>("Run1")->isEnabled());
}

// Nothing has been compiled, so bank 1 does not exist. The failure belongs in the pane, not in a
// box, and Run must become available again.
void PipelineTest::runWithoutProgram() {
  window->Ejecutar();
  ConsolePane* pane = window->consolePane();
  QTRY_VERIFY_WITH_TIMEOUT(pane->outputText().contains("Cannot start " + models + "bank 1"),
                           10000);
  QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QAction*>("Run1")->isEnabled(), 10000);
  QCOMPARE(notices->take(), QStringList());
}

// The program's output reaches the pane in pieces; a piece may end inside a UTF-8 character.
void PipelineTest::runOutputSplitInsideACharacter() {
  // Sends the first byte of é, pauses half a second, then sends the second. Decoding each piece by
  // itself would give two broken characters instead of é.
  writeScript(inModels("bank 1"), "printf 'caf\\303'; sleep 0.5; printf '\\251 ok\\n'\n");
  window->Ejecutar();
  ConsolePane* pane = window->consolePane();
  QTRY_VERIFY_WITH_TIMEOUT(!pane->isRunning(), 10000);
  QVERIFY2(pane->outputText().startsWith(QString::fromUtf8("café ok\n")),
           qPrintable(pane->outputText()));
}

void PipelineTest::runOutputCarriageReturn_data() {
  QTest::addColumn<QByteArray>("program");
  QTest::addColumn<QString>("shown");
  // Doubled percent signs are printf's way to print one. Each new figure covers the one before it,
  // so only 70% remains.
  QTest::newRow("progress") << QByteArray("printf '50%%\\r60%%\\r70%%\\n'") << "70%\n";
  QTest::newRow("shorter text overwrites the start")
      << QByteArray("printf 'abcdef\\rXY\\n'") << "XYcdef\n";
  // Here the return must not lead to overwriting: the line feed after it ends the line and "one"
  // stays.
  QTest::newRow("CR LF ends a line") << QByteArray("printf 'one\\r\\ntwo\\r\\n'") << "one\ntwo\n";
  // The pause separates CR from LF, so the pane has to remember a return that ended the previous
  // piece.
  QTest::newRow("CR LF in two reads")
      << QByteArray("printf 'one\\r'; sleep 0.3; printf '\\ntwo\\n'") << "one\ntwo\n";
  // The opposite case: after the pause comes text, so 60% replaces 50%, while the finished line
  // "a" above stays untouched.
  QTest::newRow("CR, then the next read")
      << QByteArray("printf 'a\\n50%%\\r'; sleep 0.3; printf '60%%\\n'") << "a\n60%\n";
}

// A carriage return goes back to the start of the line, as at a terminal.
void PipelineTest::runOutputCarriageReturn() {
  QFETCH(QByteArray, program);
  QFETCH(QString, shown);
  writeScript(inModels("bank 1"), program + "\n");
  window->Ejecutar();
  ConsolePane* pane = window->consolePane();
  QTRY_VERIFY_WITH_TIMEOUT(!pane->isRunning(), 10000);
  // shown already ends in a newline, so an empty line comes before "--- ended". Matching up to
  // there also rules out leftover text after the expected output.
  QVERIFY2(pane->outputText().startsWith(shown + "\n--- ended"), qPrintable(pane->outputText()));
}

void PipelineTest::runInputEndsWithCtrlD() {
  // tr reads until its input ends, so the program stops only if Ctrl+D really closes the input.
  writeScript(inModels("bank 1"), "tr a-z A-Z\n");
  window->Ejecutar();
  ConsolePane* pane = window->consolePane();
  QVERIFY(pane->isRunning());
  QTest::keyClicks(pane->inputEdit(), "queue");
  QTest::keyClick(pane->inputEdit(), Qt::Key_Return);
  QTest::keyClick(pane->inputEdit(), Qt::Key_D, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(!pane->isRunning(), 10000);
  // First the echo of the typed line, then the program's upper-case answer.
  QVERIFY2(pane->outputText().startsWith("queue\nQUEUE\n"), qPrintable(pane->outputText()));
}

// Closing the window, or destroying it, while the translator and a simulation run stops both.
void PipelineTest::closingStopsThePrograms() {
  writeScript(programs + "talc", translatorOk);
  writeScript(programs + "dwtp", buildOk);
  QCOMPARE(compileAndWait(), CompilePipeline::Outcome::Built);
  window->Ejecutar();
  QTRY_VERIFY_WITH_TIMEOUT(window->consolePane()->outputText().contains("Simulation ready"), 10000);
  // Replaces the translator only after the build, so the simulation is already waiting for its
  // input when a compilation begins that would take 30 seconds.
  writeScript(programs + "talc", "sleep 30\n");
  window->Compilar();
  QVERIFY(window->pipeline()->isBusy());
  QVERIFY(window->close());
  // Checked straight after close(), without running the event loop: the pipeline must be stopped
  // by then. Stopping it must not bring up a crash message either.
  QVERIFY(!window->pipeline()->isBusy());
  QCOMPARE(notices->take(), QStringList());

  // Closing has not destroyed the window, so it can be shown again and used for the second case,
  // deletion during a compilation.
  window->show();
  window->Compilar();
  QVERIFY(window->pipeline()->isBusy());
  delete window;
  // Keeps cleanup() from deleting the window a second time.
  window = nullptr;
  QCOMPARE(notices->take(), QStringList());
}

// Supplies main() with an application object. The class with Q_OBJECT is defined in a .cpp file,
// so moc's output has to be included after it.
QTEST_MAIN(PipelineTest)
#include "talpad_pipeline.moc"
