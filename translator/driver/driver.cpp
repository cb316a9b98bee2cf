// The pass sequence of one translation, its start-up and the clean-up of both roads: after a
// complete run and after a model error. Work files are erased on both roads; the marker file
// Testigo.MRK, the editor's signal that the translator has stopped, is written on both.
#include "driver/driver.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "declarations/symbols.h"
#include "driver/passes.h"

namespace talc {

namespace {

constexpr const char* kMarkerName = "Testigo.MRK";
constexpr const char* kMarkerLine = "Fin precompilacion";

// The work files in the order the start-up creates or binds them.
struct WorkFile {
  int channel;
  const char* name;
  bool createdAtStart;  // MODAUX and MODLOG are created by the first producer that needs them
};
constexpr WorkFile kWorkFiles[] = {
    {kChModini, "MODINI", true},  {kChModin1, "MODIN1", true},  {kChModpro, "MODPRO", true},
    {kChModprp, "MODPRP", true},  {kChModaux, "MODAUX", false}, {kChModlog, "MODLOG", false},
    {kChModedi, "MODEDI", true},
};

void OpenModelFile(TranslatorState& s) {
  const auto path = ResolvePath(s, s.ModelPath);
  s.ModelFile = std::fopen(path.c_str(), "rb");
  if (s.ModelFile == nullptr) throw IoError("open", path, std::strerror(errno));
  // A folder opens too, and fails only when it is read: it is refused here, before any work
  // file exists.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::fclose(s.ModelFile);
    s.ModelFile = nullptr;
    throw IoError("open", path, std::strerror(EISDIR));
  }
}

// Start-up. The model file is opened first, so that a wrong model path leaves nothing behind.
void StartUp(TranslatorState& s) {
  OpenModelFile(s);
  Trace(s, "PROCESAR " + s.ModelPath);
  for (const WorkFile& w : kWorkFiles) {
    BindChannel(s, w.channel, w.name);
    if (w.createdAtStart) CreateChannelFile(s, w.channel);
  }
  for (auto& ch : s.Channels) ch.Pending.clear();
  s.CopyThrough = false;
  s.CurrentChannel = kChPru;
  SeedTypeList(s);
}

void EraseWorkFiles(TranslatorState& s, std::initializer_list<int> order) {
  if (s.KeepWorkFiles) return;
  for (int channel : order) EraseQuietly(s.Channels[channel].File.Path());
}

void WriteMarker(TranslatorState& s) {
  WriteFileQuietly(ResolvePath(s, s.DirPrefix + kMarkerName), kMarkerLine);
}

void CleanUpCompleteRun(TranslatorState& s) {
  for (int channel : {kChModprp, kChModedi, kChModini, kChModpro, kChModaux, kChModin1, kChModlog})
    s.Channels[channel].File.CloseQuietly();
  EraseWorkFiles(s, {kChModini, kChModpro, kChModprp, kChModlog, kChModin1, kChModedi, kChModaux});
  WriteMarker(s);
}

// PRU.PAS and the unit being written are left as they are, neither completed nor erased.
void CleanUpAfterModelError(TranslatorState& s) {
  for (int channel : {kChModprp, kChModedi, kChModin1, kChModini, kChModpro, kChModaux, kChModlog})
    s.Channels[channel].File.CloseQuietly();
  WriteMarker(s);
  EraseWorkFiles(s, {kChModini, kChModpro, kChModaux, kChModlog, kChModin1, kChModedi, kChModprp});
  s.Channels[kChPru].File.CloseQuietly();
  s.Channels[kChUnit].File.CloseQuietly();
}

}  // namespace

std::filesystem::path ResolvePath(const TranslatorState& s, const std::string& name) {
  const std::filesystem::path path(name);
  return path.is_absolute() || s.WorkDir.empty() ? path : s.WorkDir / path;
}

int Translate(TranslatorState& s) {
  try {
    StartUp(s);
    ReadModel(s);
    OpenTargetUnit(s);
    DiscoverNodes(s);
    DeclarationPass(s);
    MainGenerationPass(s);
    AssembleTargetProgram(s);
    CleanUpCompleteRun(s);
    return kExitComplete;
  } catch (const ModelError& e) {
    s.platform.Notice(NoticeKind::Error, e.report());
    CleanUpAfterModelError(s);
    return kExitModelError;
  } catch (const IoError& e) {
    s.platform.Failure(e.what());
    // Every file keeps what was handed to it, to show how far the translation got.
    for (OutputChannel& ch : s.Channels) ch.File.CloseQuietly();
    return kExitFailure;
  }
}

}  // namespace talc
