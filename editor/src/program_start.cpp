// Starting programs: the translator, the build scripts and the built simulation all use the
// model's folder as their current directory.
#include "program_start.h"

#include <QProcess>

void startProgram(QProcess& process, const QString& program, const QStringList& arguments,
                  const QString& folder) {
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(folder);
  process.start(QIODevice::ReadWrite);
}
