// The one road by which talpad starts another program: a program path and an argument list,
// never a command line for a shell, so that paths with blanks or any other character reach the
// program whole.
#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// Starts `program` with `arguments` in `process`, with `folder` as its current directory.
void startProgram(QProcess& process, const QString& program, const QStringList& arguments,
                  const QString& folder);
