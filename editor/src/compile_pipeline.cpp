// The compile pipeline. The translator writes the marker when it stops, successfully or not; the
// build script deletes it when it has finished. Either step is over when its program has ended,
// or when the marker has said so and the program has had a grace period to end by itself (it is
// stopped then). Reports are shown only after the program has ended, so that its whole output is
// there, and with the marker timer stopped, so that nothing runs under an open message box.
#include "compile_pipeline.h"

#include <QFile>
#include <QFileInfo>

#include "notices.h"
#include "program_start.h"

namespace {

QString nameIn(const QString& path, const QString& folder) { return path.mid(folder.size()); }

void removeIgnoringCase(const QString& folder, const QString& name) {
  for (const QString& path : filesIgnoringCase(folder, name))
    QFile::remove(path);
}

}  // namespace

Invocation translatorInvocation(const ModelPaths& paths, const QString& ProgramFolder) {
  return {ProgramFolder + "talc", {paths.ModelFileName}};
}

Invocation buildInvocation(const ModelPaths& paths, const QString& ProgramFolder, bool console) {
  return {ProgramFolder + (console ? "dwtpp" : "dwtp"),
          {paths.ModelStem, ProgramFolder, paths.ModelFolder}};
}

CompilePipeline::CompilePipeline(Notices& notices, QObject* parent)
    : QObject(parent), notices_(notices) {
  markerTimer_.setInterval(100);
  graceTimer_.setInterval(5000);
  graceTimer_.setSingleShot(true);
  connect(&markerTimer_, &QTimer::timeout, this, &CompilePipeline::watchMarker);
  connect(&graceTimer_, &QTimer::timeout, &process_, &QProcess::kill);
  connect(&process_, &QProcess::finished, this, &CompilePipeline::onProcessFinished);
  connect(&process_, &QProcess::errorOccurred, this, &CompilePipeline::onProcessError);
}

// A program still running is stopped without a word: its end must not reach a half-destroyed
// pipeline.
CompilePipeline::~CompilePipeline() {
  process_.disconnect(this);
  if (process_.state() != QProcess::NotRunning)
    process_.kill();
}

QString CompilePipeline::markerPath() const { return request_.paths.ModelFolder + "Testigo.MRK"; }

bool CompilePipeline::markerExists() const { return QFileInfo::exists(markerPath()); }

void CompilePipeline::start(const Request& request) {
  if (isBusy())
    return;
  request_ = request;
  const ModelPaths& paths = request_.paths;
  QFile::remove(markerPath());
  QFile::remove(paths.RunFileName);
  removeIgnoringCase(paths.ModelFolder, nameIn(paths.programSource(), paths.ModelFolder));
  buildOutput_.clear();
  startStep(Step::Translating, translatorInvocation(paths, request_.ProgramFolder));
  emit progress("Translating " + nameIn(paths.ModelFileName, paths.ModelFolder) + " ...");
}

void CompilePipeline::cancel() {
  if (!isBusy())
    return;
  step_ = Step::Idle;
  markerTimer_.stop();
  graceTimer_.stop();
  process_.kill();
  emit progress({});
}

void CompilePipeline::startStep(Step step, const Invocation& invocation) {
  step_ = step;
  markerSignalled_ = false;
  // The translator's standard error is its report; the build script's output is one log.
  process_.setProcessChannelMode(step == Step::Building ? QProcess::MergedChannels
                                                        : QProcess::SeparateChannels);
  markerTimer_.start();
  startProgram(process_, invocation.program, invocation.arguments, request_.paths.ModelFolder);
  // Nobody types to the translator or the build: a program that reads its input gets its end.
  process_.closeWriteChannel();
}

void CompilePipeline::watchMarker() {
  if (markerSignalled_)
    return;
  const bool done = step_ == Step::Translating ? markerExists() : !markerExists();
  if (done) {
    markerSignalled_ = true;
    graceTimer_.start();
  }
}

void CompilePipeline::onProcessError(QProcess::ProcessError error) {
  // A program that never started sends no finished() signal: the step ends here.
  if (error != QProcess::FailedToStart || !isBusy())
    return;
  const bool building = step_ == Step::Building;
  step_ = Step::Idle;
  markerTimer_.stop();
  graceTimer_.stop();
  if (building)
    QFile::remove(markerPath());
  emit progress(building ? "Build failed" : "Translation not finished");
  notices_.message(Notices::Kind::Error,
                   "Cannot start " + process_.program() + ": " + process_.errorString());
  finish(building ? Outcome::BuildFailed : Outcome::NotFinished,
         building ? "Build failed" : "Translation not finished");
}

void CompilePipeline::onProcessFinished() {
  if (!isBusy())
    return;
  markerTimer_.stop();
  graceTimer_.stop();
  if (step_ == Step::Translating)
    endTranslation();
  else
    endBuild();
}

void CompilePipeline::endTranslation() {
  step_ = Step::Idle;
  const TranslatorReport report =
      parseTranslatorOutput(process_.readAllStandardError(), request_.latin1);
  const auto error = report.firstError();
  // A model error ends the translator with exit code 3, also when no diagnostic line says so.
  const bool failed = error || (process_.exitStatus() == QProcess::NormalExit &&
                                process_.exitCode() == 3);
  if (error) {
    emit progress("Translation failed");
    emit translationError(*error);
  }
  if (!markerExists()) {
    translationNotFinished(report.text);
    return;
  }
  // The translator's own report comes first, as the box the translator shows for it.
  const QString reportText = report.text.isEmpty() && error ? error->message : report.text;
  if (!reportText.isEmpty())
    notices_.message(failed ? Notices::Kind::Error : Notices::Kind::Warning, reportText);

  if (request_.partial) {
    QFile::remove(markerPath());
    finish(failed ? Outcome::TranslationFailed : Outcome::Translated,
           failed ? "Translation failed" : "Translated");
    return;
  }
  if (failed) {
    translationFailed();
    return;
  }
  const QString missing = missingSources();
  if (!missing.isEmpty()) {
    QFile::remove(markerPath());
    emit progress("Translation failed");
    notices_.message(Notices::Kind::Error, missing);
    finish(Outcome::TranslationFailed, "Translation failed");
    return;
  }
  // The marker stays: the build script deletes it when it has finished.
  const ModelPaths& paths = request_.paths;
  startStep(Step::Building, buildInvocation(paths, request_.ProgramFolder, request_.console));
  emit progress("Building " + nameIn(paths.RunFileName, paths.ModelFolder) + " ...");
}

// The translator has reported a model error in a complete compilation. A program file it may
// have begun is a fragment: it goes with the marker, and nothing is built.
void CompilePipeline::translationFailed() {
  const ModelPaths& paths = request_.paths;
  QFile::remove(markerPath());
  removeIgnoringCase(paths.ModelFolder, nameIn(paths.programSource(), paths.ModelFolder));
  emit progress("Translation failed");
  notices_.message(Notices::Kind::Error, "TALPEN Syntax Error");
  finish(Outcome::TranslationFailed, "Translation failed");
}

// The translator ended without writing the marker: it crashed, or could not read the model.
void CompilePipeline::translationNotFinished(const QString& reportText) {
  QString text = reportText;
  if (text.isEmpty() && process_.exitStatus() == QProcess::CrashExit)
    text = "The translator ended without finishing the translation: it crashed.";
  else if (text.isEmpty())
    text = QString("The translator ended without finishing the translation (exit code %1).")
               .arg(process_.exitCode());
  emit progress("Translation not finished");
  notices_.message(Notices::Kind::Error, text);
  finish(Outcome::NotFinished, "Translation not finished");
}

// Why the build cannot start, or an empty text. Without the program file the translator has
// stopped on an error, which it has reported itself; the units must be there as well.
QString CompilePipeline::missingSources() const {
  const ModelPaths& paths = request_.paths;
  if (findIgnoringCase(paths.ModelFolder, nameIn(paths.programSource(), paths.ModelFolder))
          .isEmpty())
    return "TALPEN Syntax Error";
  for (const QString unit : {"pru.pas", "unid1.pas"})
    if (findIgnoringCase(paths.ModelFolder, unit).isEmpty())
      return "Cannot build: the translator has not written " + unit + ".";
  return {};
}

void CompilePipeline::endBuild() {
  step_ = Step::Idle;
  buildOutput_ = QString::fromLocal8Bit(process_.readAll());
  // A script that failed before its end may have left the marker; it has no meaning any more.
  QFile::remove(markerPath());
  // The script's exit code says whether it built the program, unless it had to be stopped.
  const bool scriptFailed =
      process_.exitStatus() == QProcess::NormalExit && process_.exitCode() != 0;
  if (scriptFailed || !QFileInfo(request_.paths.RunFileName).isFile()) {
    emit progress("Build failed");
    emit buildFailed(buildOutput_);
    notices_.message(Notices::Kind::Error, "DELPHI Pascal Syntax Error: Use DELPHI");
    finish(Outcome::BuildFailed, "Build failed");
    return;
  }
  finish(Outcome::Built, "Built " + nameIn(request_.paths.RunFileName, request_.paths.ModelFolder));
}

void CompilePipeline::finish(Outcome outcome, const QString& text) {
  emit progress(text);
  emit finished(outcome);
}
