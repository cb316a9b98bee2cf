// File-name derivations and case-insensitive look-ups for talpad. Model files live on a file system
// that tells letter case apart, while the translator writes PRU.PAS and <model>.DPR in capitals
// and the editor asks for "pru.pas" and ModelBase + "dpr": the look-ups bridge the two.
#include "model_paths.h"

#include <QDir>
#include <QFileInfo>

ModelPaths ModelPaths::derive(const QString& modelFileName) {
  ModelPaths paths;
  paths.ModelFileName = modelFileName;
  paths.ModelFolder = folderOf(modelFileName);
  paths.ModelBase = modelFileName.left(qMax(0, modelFileName.size() - 3));
  paths.ModelStem = paths.ModelBase.left(qMax(0, paths.ModelBase.size() - 1));
  // Linux programs carry no extension: the built simulation is the model's stem.
  paths.RunFileName = paths.ModelStem;
  return paths;
}

QString folderOf(const QString& path) {
  return path.left(path.lastIndexOf('/') + 1);
}

QString saveAsName(const QString& chosen) {
  if (chosen.size() >= 4 && chosen.at(chosen.size() - 4) == '.')
    return chosen;
  return chosen + ".tpn";
}

QString compileRefusal(const ModelPaths& paths) {
  const QString name = paths.ModelFileName.mid(paths.ModelFolder.size());
  const bool hasExtension = name.size() >= 5 && name.at(name.size() - 4) == '.';
  if (!hasExtension || name.endsWith(".dpr", Qt::CaseInsensitive))
    return QString("Cannot compile \"%1\": a model's file name must end with a three-letter "
                   "extension other than .dpr, such as .tpn")
        .arg(name);
  return {};
}

QStringList filesIgnoringCase(const QString& folder, const QString& name) {
  QStringList found;
  const QDir dir(folder.isEmpty() ? QString(".") : folder);
  if (QFileInfo(dir.filePath(name)).isFile())
    found << folder + name;
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries)
    if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
      found << folder + entry;
  return found;
}

QString findIgnoringCase(const QString& folder, const QString& name) {
  const QStringList found = filesIgnoringCase(folder, name);
  return found.isEmpty() ? QString() : found.first();
}
