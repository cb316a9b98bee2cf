// The file names that talpad derives from the current model file, and the file look-ups of the
// compile pipeline. The names are cut by position, not parsed: the extension is taken to be
// three letters long, so "shop.tpn" gives ModelBase "shop." and ModelStem "shop".
#pragma once

#include <QString>
#include <QStringList>

struct ModelPaths {
  QString ModelFileName;  // full path of the model file; empty when no file is bound
  QString ModelBase;      // ModelFileName without its last three characters, ending with the dot
  QString ModelStem;      // ModelBase without its final dot
  QString ModelFolder;    // folder of the model file, up to and including the last "/"
  QString RunFileName;    // the simulation program built from the model: ModelStem, no extension

  // The names of a model file, derived as Open and Save As do.
  static ModelPaths derive(const QString& modelFileName);

  bool isBound() const { return !ModelBase.isEmpty(); }
  // ModelBase + "dpr": the program file that the translator writes on success.
  QString programSource() const { return ModelBase + "dpr"; }
};

// The part of a path up to and including its last "/" (empty when there is none).
QString folderOf(const QString& path);

// The name that Save As writes: the chosen path, with ".tpn" appended unless its fourth
// character from the end is a dot (a name with any three-letter extension is kept as typed).
QString saveAsName(const QString& chosen);

// Why the model cannot be compiled or run, or an empty text when it can. The derived names
// must not hit the model itself or anything but its own siblings: a file name without a
// three-letter extension would make RunFileName a cut of the model's name (or the model itself),
// and a model named *.dpr would be deleted as the old program file.
QString compileRefusal(const ModelPaths& paths);

// Files of `folder` named `name` without regard to case: the exact name first (when present),
// then every other entry whose name differs only in case. Empty when there is none.
QStringList filesIgnoringCase(const QString& folder, const QString& name);

// The first of filesIgnoringCase(), or an empty text.
QString findIgnoringCase(const QString& folder, const QString& name);
