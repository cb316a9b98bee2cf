// The compile pipeline with the real programs of the tree, on models and program folders whose
// names hold blanks: the translator with a stand-in build step; the build scripts dwtp and dwtpp
// (with the Pascal compiler) after a stand-in translator that writes a known program; and, once
// the translator writes whole programs, the two together.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "compile_pipeline.h"
#include "console_pane.h"
#include "main_window.h"
#include "model_paths.h"
#include "recording_notices.h"
#include "test_support.h"

namespace {

// A model that passes the translator: two nodes, INIT and an empty DECL.
const QByteArray passingModel = R"(MODEL TWO;
NETWORK
  ARRIVE (I) LEAVE ::
    IT := 10;
  LEAVE (E) ::
INIT
  TSIM := 100;
  ACT(ARRIVE, 0);
DECL
END.
)";

}  // namespace

class ToolchainTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void partialCompilationTranslates();
  void completeCompilationReachesTheBuild();
  void modelErrorPlacesTheCaret_data();
  void modelErrorPlacesTheCaret();
  void unreadableModel();
  void endToEnd();
  void commandLine();
  void buildScripts_data();
  void buildScripts();

private:
  CompilePipeline::Outcome compile(const QByteArray& text);

  QTemporaryDir* dir = nullptr;
  QString programs;
  QString models;
  RecordingNotices* notices = nullptr;
  MainWindow* window = nullptr;
};

void ToolchainTest::init() {
  dir = new QTemporaryDir;
  programs = dir->path() + "/talpen bin/";
  models = dir->path() + "/my models/";
  QDir().mkpath(programs);
  QDir().mkpath(models);
  QVERIFY(QFile::link(TALPAD_TALC, programs + "talc"));
  writeScript(programs + "dwtp", R"(printf '%s\n' "$@" > build-args.txt
: > "$1"
rm -f Testigo.MRK
)");
  notices = new RecordingNotices;
  window = new MainWindow(notices, programs);
  window->show();
}

void ToolchainTest::cleanup() {
  delete window;
  delete notices;
  delete dir;
}

CompilePipeline::Outcome ToolchainTest::compile(const QByteArray& text) {
  const QString path = models + "bank queue.tpn";
  writeFile(path, text);
  window->openModel(path);
  QSignalSpy finished(window->pipeline(), &CompilePipeline::finished);
  window->Compilar();
  if (!finished.wait(30000))
    return CompilePipeline::Outcome::NotFinished;
  return finished.first().first().value<CompilePipeline::Outcome>();
}

void ToolchainTest::partialCompilationTranslates() {
  window->ChangeCompile();
  QCOMPARE(compile(passingModel), CompilePipeline::Outcome::Translated);
  QCOMPARE(notices->take(), QStringList());
  QVERIFY(!findIgnoringCase(models, "pru.pas").isEmpty());
  QVERIFY(!QFileInfo::exists(models + "Testigo.MRK"));
  QVERIFY(!QFileInfo::exists(models + "build-args.txt"));
}

// Until the translator writes the program file, a model that passes reaches the program-file
// check and stops there; once it does, the build script gets it.
void ToolchainTest::completeCompilationReachesTheBuild() {
  const auto outcome = compile(passingModel);
  QVERIFY(!QFileInfo::exists(models + "Testigo.MRK"));
  if (findIgnoringCase(models, "bank queue.dpr").isEmpty()) {
    QCOMPARE(outcome, CompilePipeline::Outcome::TranslationFailed);
    QCOMPARE(notices->take(), QStringList({"error: TALPEN Syntax Error"}));
  } else if (findIgnoringCase(models, "unid1.pas").isEmpty()) {
    QCOMPARE(outcome, CompilePipeline::Outcome::TranslationFailed);
    QCOMPARE(notices->take(),
             QStringList({"error: Cannot build: the translator has not written unid1.pas."}));
  } else {
    QCOMPARE(outcome, CompilePipeline::Outcome::Built);
    QCOMPARE(notices->take(), QStringList());
    QCOMPARE(readFile(models + "build-args.txt"),
             (QStringList({models + "bank queue", programs, models}).join('\n') + "\n").toUtf8());
  }
}

void ToolchainTest::modelErrorPlacesTheCaret_data() {
  QTest::addColumn<QByteArray>("model");
  QTest::addColumn<QString>("report");
  QTest::addColumn<QString>("status");
  QTest::newRow("END. missing") << QByteArray("MODEL X;\nNETWORK\nEN.\n")
                                << "EN.: END. missing or misplaced Lin: 3 Col: 1"
                                << "Line 3 Col 1";
  QTest::newRow("NETWORK missing") << QByteArray("MODEL X;\nNETWROK\nEND.\n")
                                   << "$: NETWORK missing or misplaced Lin: 4 Col: 1"
                                   << "Line 4 Col 1";
  // The translator stops here after it has begun the program file: nothing is built.
  QTest::newRow("TSIM missing") << QByteArray(passingModel).replace("  TSIM := 100;\n", "")
                                << "INIT: missing terminating condition: TSIM or ENDSIMUL Lin: 6 "
                                   "Col: 1"
                                << "Line 6 Col 1";
  // The translator counts the column in bytes, the status bar in characters.
  const QByteArray accents = "MODEL X;\nNETWORK\n  ARRIVE (I) QUEUE ::\n"
                             "    (* \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 *) IT := 3 +* 4 ; IT := 1;\n"
                             "  QUEUE (L) ::\nINIT\n  TSIM := 10; ACT(ARRIVE,0);\nDECL\nEND.\n";
  QTest::newRow("UTF-8 line") << accents
                              << QString::fromUtf8("    (* éééé *) IT := 3 +* 4 ; IT := 1;: "
                                                   "illegal term Lin: 4 Col: 29")
                              << "Line 4 Col 25";
  QTest::newRow("Latin-1 line") << QByteArray(accents).replace("\xc3\xa9\xc3\xa9", "\xe9")
                                << QString::fromUtf8("    (* éé *) IT := 3 +* 4 ; IT := 1;: "
                                                     "illegal term Lin: 4 Col: 23")
                                << "Line 4 Col 23";
}

void ToolchainTest::modelErrorPlacesTheCaret() {
  QFETCH(QByteArray, model);
  QFETCH(QString, report);
  QCOMPARE(compile(model), CompilePipeline::Outcome::TranslationFailed);
  QCOMPARE(notices->take(), QStringList({"error: " + report, "error: TALPEN Syntax Error"}));
  QTEST(window->statusText(), "status");
  QVERIFY(!QFileInfo::exists(models + "Testigo.MRK"));
  QVERIFY(!QFileInfo::exists(models + "build-args.txt"));
  QVERIFY(findIgnoringCase(models, "bank queue.dpr").isEmpty());
}

void ToolchainTest::unreadableModel() {
  const QString path = models + "gone.tpn";
  writeFile(path, "MODEL X;\nNETWORK\nEND.\n");
  window->openModel(path);
  QFile::remove(path);
  QSignalSpy finished(window->pipeline(), &CompilePipeline::finished);
  window->Compilar();
  QVERIFY(finished.wait(30000));
  const QStringList shown = notices->take();
  QCOMPARE(shown.size(), 1);
  QVERIFY2(shown.first().startsWith("error: talc: cannot open"), qPrintable(shown.first()));
}

// Translator and build scripts of the tree, then Run: the simulation's output reaches the pane.
void ToolchainTest::endToEnd() {
  const QString bin = QFileInfo(TALPAD_TALC).absolutePath() + "/";
  if (!QFileInfo(bin + "dwtp").isExecutable())
    QSKIP("the build scripts are not in the build tree");
  delete window;
  window = new MainWindow(notices, bin);
  window->show();
  const auto outcome = compile(passingModel);
  if (findIgnoringCase(models, "bank queue.dpr").isEmpty())
    QSKIP("the translator does not write the program file yet");
  QCOMPARE(outcome, CompilePipeline::Outcome::Built);
  QCOMPARE(notices->take(), QStringList());
  window->Ejecutar();
  // The program asks first (run, replications, trace, quit): run, as a user would; it then
  // shows its report and asks what to do next: quit.
  ConsolePane* pane = window->consolePane();
  QTRY_VERIFY_WITH_TIMEOUT(pane->outputText().contains("Q quit [R]:"), 60000);
  pane->inputEdit()->setText("R");
  QTest::keyClick(pane->inputEdit(), Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(pane->outputText().contains("Q quit [Q]:"), 60000);
  QVERIFY2(pane->outputText().contains("Events executed:"), qPrintable(pane->outputText()));
  pane->inputEdit()->setText("Q");
  QTest::keyClick(pane->inputEdit(), Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!pane->isRunning(), 60000);
  QVERIFY(pane->outputText().contains("ended with exit code 0"));
}

// talpad FILE opens the model; --screenshot compiles it, takes the picture at the translator's
// report and quits.
void ToolchainTest::commandLine() {
  const QString path = models + "bank queue.tpn";
  writeFile(path, "MODEL X;\nNETWORK\nEN.\n");
  const QString png = dir->path() + "/shot.png";
  QProcess talpad;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  talpad.setProcessEnvironment(environment);
  talpad.start(QString(TALPAD_TOOL_BIN) + "/talpad", {"--screenshot", png, path});
  QVERIFY(talpad.waitForFinished(60000));
  QCOMPARE(talpad.exitCode(), 0);
  QVERIFY(!QFileInfo::exists(models + "Testigo.MRK"));
  const QImage picture(png);
  QVERIFY(picture.width() >= 780 && picture.height() >= 572);
  // The editor's blue below the text, and the translator's report in a box over the middle.
  QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() - 80), QColor(0, 0, 255));
  QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2) != QColor(0, 0, 255));
}

void ToolchainTest::buildScripts_data() {
  QTest::addColumn<bool>("console");
  QTest::addColumn<bool>("broken");
  QTest::newRow("dwtp") << false << false;
  QTest::newRow("dwtpp") << true << false;
  QTest::newRow("dwtp, compiler error") << false << true;
}

// A stand-in translator writes the hand-written program of a one-server queue under the model's
// name; the tree's build script builds it with the Pascal compiler, and Run shows its report.
void ToolchainTest::buildScripts() {
  if (!QFileInfo(QString(TALPAD_TOOL_BIN) + "/dwtp").isExecutable() ||
      !QFileInfo(QString(TALPAD_MM1) + "/MM1.DPR").isFile() ||
      QStandardPaths::findExecutable("fpc").isEmpty())
    QSKIP("needs the build scripts, the runtime and fpc");
  QFETCH(bool, console);
  QFETCH(bool, broken);
  // The scripts find the runtime units beside the program folder, in ../share/talpen/runtime.
  QFile::remove(programs + "talc");
  QDir().mkpath(dir->path() + "/share/talpen");
  QVERIFY(QFile::link(TALPAD_RUNTIME, dir->path() + "/share/talpen/runtime"));
  for (const char* script : {"dwtp", "dwtpp"}) {
    QFile::remove(programs + script);
    QVERIFY(QFile::link(QString(TALPAD_TOOL_BIN) + "/" + script, programs + script));
  }
  QByteArray translator = "sources='" + QByteArray(TALPAD_MM1) + "'\n" + R"(base="${1%.*}"
cp "$sources/PRU.PAS" PRU.PAS
cp "$sources/unid1.pas" unid1.pas
cp "$sources/MM1.DPR" "$base.DPR"
)";
  if (broken)
    translator += "{ echo 'this is not Pascal;'; cat \"$sources/PRU.PAS\"; } > PRU.PAS\n";
  writeScript(programs + "talc", translator + "echo 'Fin precompilacion' > Testigo.MRK\n");
  if (console)
    window->ChangeConsole();

  const auto outcome = compile(passingModel);
  QVERIFY(!QFileInfo::exists(models + "Testigo.MRK"));
  if (broken) {
    QCOMPARE(outcome, CompilePipeline::Outcome::BuildFailed);
    QCOMPARE(notices->take(), QStringList({"error: DELPHI Pascal Syntax Error: Use DELPHI"}));
    QVERIFY2(window->consolePane()->outputText().contains("PRU.PAS"),
             qPrintable(window->consolePane()->outputText()));
    return;
  }
  QCOMPARE(outcome, CompilePipeline::Outcome::Built);
  QCOMPARE(notices->take(), QStringList());
  QVERIFY(QFileInfo(models + "bank queue").isExecutable());

  window->Ejecutar();
  ConsolePane* pane = window->consolePane();
  if (!console) {
    // The editor form reads its answers from the pane: run at the start, quit after the run.
    QTRY_VERIFY_WITH_TIMEOUT(pane->outputText().contains("[R]:"), 30000);
    QTest::keyClicks(pane->inputEdit(), "R");
    QTest::keyClick(pane->inputEdit(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(pane->outputText().contains("[Q]:"), 30000);
    QTest::keyClicks(pane->inputEdit(), "Q");
    QTest::keyClick(pane->inputEdit(), Qt::Key_Return);
  }
  // The console form, reading from no terminal, runs in batch and ends by itself.
  QTRY_VERIFY_WITH_TIMEOUT(!pane->isRunning(), 30000);
  QVERIFY(pane->outputText().startsWith("TALPEN simulation bank queue"));
  QVERIFY2(pane->outputText().contains("Events executed:"), qPrintable(pane->outputText()));
  QVERIFY2(pane->outputText().contains("ended with exit code 0"), qPrintable(pane->outputText()));
}

QTEST_MAIN(ToolchainTest)
#include "talpad_toolchain.moc"

