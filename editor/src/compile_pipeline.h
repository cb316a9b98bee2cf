// The Compile command after its save step, as an event-driven state machine: it starts the
// translator, waits (without blocking the window) until the translator has left the marker file
// "Testigo.MRK" or has ended, then, for a complete compilation, starts the build script and waits
// until the script has deleted the marker or has ended, and checks for the built program.
// One QProcess runs the steps, one after the other; a QTimer watches the marker.
#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

#include "model_paths.h"
#include "translator_report.h"

class Notices;

// A program and its argument list, as startProgram() takes them.
struct Invocation {
  QString program;
  QStringList arguments;
  bool operator==(const Invocation&) const = default;
};

// ProgramFolder + "talc" with the model path as its only argument (a second one would switch
// the translator to trace mode).
Invocation translatorInvocation(const ModelPaths& paths, const QString& ProgramFolder);

// ProgramFolder + "dwtp" (window application) or "dwtpp" (console application), with the model
// path without extension, the program folder and the model folder, both ending with "/".
Invocation buildInvocation(const ModelPaths& paths, const QString& ProgramFolder, bool console);

class CompilePipeline : public QObject {
  Q_OBJECT
public:
  struct Request {
    ModelPaths paths;       // the model's file names
    QString ProgramFolder;  // where talc, dwtp and dwtpp are, ending with "/"
    bool partial = false;   // Partial Compilation: stop after the translator
    bool console = false;   // Console Application: build with dwtpp
    bool latin1 = false;    // the model file is Latin-1, and so is the translator's report
  };

  // How a compilation ended.
  enum class Outcome {
    Translated,         // partial compilation: the translator has run
    Built,              // the program RunFileName is there
    TranslationFailed,  // the translator reported a model error or wrote no program file
    BuildFailed,        // the build did not produce RunFileName, or could not start
    NotFinished,        // a program could not start, or ended without doing its part
  };
  Q_ENUM(Outcome)

  CompilePipeline(Notices& notices, QObject* parent = nullptr);
  ~CompilePipeline() override;

  // Deletes the marker, the old program and the old program file, and starts the translator.
  void start(const Request& request);
  bool isBusy() const { return step_ != Step::Idle; }
  // Stops whatever program is running; nothing more is reported.
  void cancel();

  // Everything the build script wrote, standard output and error interleaved.
  QString buildOutput() const { return buildOutput_; }
  // How long a program may still run after the marker has said that it is done, in ms.
  void setGracePeriod(int milliseconds) { graceTimer_.setInterval(milliseconds); }

signals:
  // A short text on what is going on ("Translating shop.tpn ...") or on how it ended; sent
  // whenever the pipeline starts a step or becomes idle.
  void progress(const QString& text);
  // The translator stopped on this error; the window puts the caret there.
  void translationError(const TranslatorDiagnostic& diagnostic);
  // The build produced no program; `output` is what the build script wrote.
  void buildFailed(const QString& output);
  void finished(CompilePipeline::Outcome outcome);

private:
  enum class Step { Idle, Translating, Building };

  void startStep(Step step, const Invocation& invocation);
  void watchMarker();
  void onProcessFinished();
  void onProcessError(QProcess::ProcessError error);
  void endTranslation();
  void translationFailed();
  void translationNotFinished(const QString& reportText);
  QString missingSources() const;
  void endBuild();
  void finish(Outcome outcome, const QString& text);
  QString markerPath() const;
  bool markerExists() const;

  Notices& notices_;
  QProcess process_;         // the running step's program
  QTimer markerTimer_;       // checks the marker while a step runs
  QTimer graceTimer_;        // started when the marker has said the step is done
  Step step_ = Step::Idle;   // the step that is running
  Request request_;          // the compilation under way
  bool markerSignalled_ = false;  // the marker has appeared (translating) or gone (building)
  QString buildOutput_;
};
