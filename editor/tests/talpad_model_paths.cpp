// The pure parts of talpad: file-name derivations, look-ups, command lines, the translator's
// diagnostics, model text encodings, the Go Line answer and the printed lines.
#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "caret_status.h"
#include "compile_pipeline.h"
#include "model_paths.h"
#include "model_printer.h"
#include "model_text.h"
#include "test_support.h"
#include "translator_report.h"

// Checks talpad's path, parsing, encoding and printing functions without opening a window. Qt Test
// calls each slot whose name has a `_data` partner once per row of that partner's table; `QFETCH`
// reads a column of the row, and `QTEST` compares a value with one. Column names are matched as
// strings at run time, so a renamed column must be renamed in both slots. The slots share no
// state, so a row or a slot can be added without regard to order.
class ModelPathsTest : public QObject {
  Q_OBJECT
private slots:
  void derive_data();
  void derive();
  void saveAs_data();
  void saveAs();
  void refusal_data();
  void refusal();
  void lookUpIgnoringCase();
  void invocations();
  void diagnosticLine_data();
  void diagnosticLine();
  void translatorOutput();
  void modelText_data();
  void modelText();
  void characterIndex_data();
  void characterIndex();
  void lineNumber_data();
  void lineNumber();
  void printedTabs_data();
  void printedTabs();
};

// The base keeps its final dot, the stem drops it, and the folder keeps its final slash. In each
// row the run file is named like the stem, with no extension.
void ModelPathsTest::derive_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("base");
  QTest::addColumn<QString>("stem");
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("run");
  QTest::newRow("tpn") << "/m/shop.tpn" << "/m/shop." << "/m/shop" << "/m/" << "/m/shop";
  QTest::newRow("other extension") << "/m/shop.txt" << "/m/shop." << "/m/shop" << "/m/"
                                   << "/m/shop";
  QTest::newRow("blanks") << "/my models/bank 2.tpn" << "/my models/bank 2."
                          << "/my models/bank 2" << "/my models/" << "/my models/bank 2";
  // Only the end of the path counts, so dots in folder names must not shorten anything.
  QTest::newRow("dots in folder") << "/a.b/c.d/q.tpn" << "/a.b/c.d/q." << "/a.b/c.d/q"
                                  << "/a.b/c.d/" << "/a.b/c.d/q";
  // By position: a longer extension is cut three letters from the end all the same.
  QTest::newRow("by position") << "/m/shop.model" << "/m/shop.mo" << "/m/shop.m" << "/m/"
                               << "/m/shop.m";
}

void ModelPathsTest::derive() {
  QFETCH(QString, file);
  const ModelPaths paths = ModelPaths::derive(file);
  QCOMPARE(paths.ModelFileName, file);
  QTEST(paths.ModelBase, "base");
  QTEST(paths.ModelStem, "stem");
  QTEST(paths.ModelFolder, "folder");
  QTEST(paths.RunFileName, "run");
  // The base already ends with the dot, so "/m/shop." gives "/m/shop.dpr".
  QCOMPARE(paths.programSource(), paths.ModelBase + "dpr");
}

// A name counts as having an extension when its fourth character from the end is a dot; otherwise
// ".tpn" is added. The rows with two and four letters miss that place by one on either side.
void ModelPathsTest::saveAs_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("written");
  QTest::newRow("no extension") << "/m/shop" << "/m/shop.tpn";
  QTest::newRow("tpn kept") << "/m/shop.tpn" << "/m/shop.tpn";
  QTest::newRow("txt kept") << "/m/shop.txt" << "/m/shop.txt";
  // The last four characters are "p.tp", which do not begin with a dot, so the whole name is kept
  // and extended.
  QTest::newRow("two letters") << "/m/shop.tp" << "/m/shop.tp.tpn";
  QTest::newRow("four letters") << "/m/shop.tpnx" << "/m/shop.tpnx.tpn";
  // Shorter than four characters, so there is no fourth one from the end to look at.
  QTest::newRow("short") << "ab" << "ab.tpn";
}

void ModelPathsTest::saveAs() {
  QFETCH(QString, chosen);
  QTEST(saveAsName(chosen), "written");
}

// The rows cover both reasons the name itself can give: no three-letter extension where one is
// expected, or nothing in front of it. An extension that is well formed can still be refused.
void ModelPathsTest::refusal_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("refused");
  QTest::newRow("tpn") << "/m/shop.tpn" << false;
  QTest::newRow("txt") << "/m/shop.txt" << false;
  // The shortest stem that is accepted, the neighbour of the "extension only" row, where the stem
  // is empty.
  QTest::newRow("one letter stem") << "/m/s.tpn" << false;
  QTest::newRow("no extension") << "/m/shopping" << true;
  QTest::newRow("extension only") << "/m/.tpn" << true;
  // Refused although its form is right: dpr is the extension `programSource()` gives. The capitals
  // show that case does not matter here.
  QTest::newRow("dpr") << "/m/shop.DPR" << true;
  // The dot belongs to the folder, so the file itself has no extension.
  QTest::newRow("dot in folder only") << "/m.tpn/shop" << true;
}

void ModelPathsTest::refusal() {
  QFETCH(QString, file);
  QFETCH(bool, refused);
  // `compileRefusal` answers with a text, and an empty one means the model may be compiled. Only
  // whether there is a text is checked, so its wording can change freely.
  QCOMPARE(!compileRefusal(ModelPaths::derive(file)).isEmpty(), refused);
}

void ModelPathsTest::lookUpIgnoringCase() {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  writeFile(folder + "PRU.PAS", "");
  // This file and the next differ in case alone, so the test needs a file system that tells them
  // apart; elsewhere they would be one file and the counts below would be wrong.
  writeFile(folder + "shop.DPR", "");
  writeFile(folder + "shop.dpr", "");
  // The result carries the spelling found on disk, not the one asked for.
  QCOMPARE(findIgnoringCase(folder, "pru.pas"), folder + "PRU.PAS");
  QCOMPARE(findIgnoringCase(folder, "unid1.pas"), QString());
  // The exact name comes first, then the other spellings.
  QCOMPARE(filesIgnoringCase(folder, "shop.dpr"),
           QStringList({folder + "shop.dpr", folder + "shop.DPR"}));
  // Neither file has exactly this spelling, so no order is expected and only the number is
  // compared.
  QCOMPARE(filesIgnoringCase(folder, "SHOP.Dpr").size(), 2);
}

// Both the model path and the program folder hold a blank. Each must arrive as one unquoted list
// element, because the arguments go to the program without a shell to split or unquote them.
void ModelPathsTest::invocations() {
  const ModelPaths paths = ModelPaths::derive("/my models/bank 2.tpn");
  QCOMPARE(translatorInvocation(paths, "/opt/talpen bin/"),
           (Invocation{"/opt/talpen bin/talc", {"/my models/bank 2.tpn"}}));
  // The build program takes the stem, the program folder and the model folder in this order, both
  // folders with their final slash.
  QCOMPARE(buildInvocation(paths, "/opt/talpen bin/", false),
           (Invocation{"/opt/talpen bin/dwtp",
                       {"/my models/bank 2", "/opt/talpen bin/", "/my models/"}}));
  // The last argument chooses between the two build programs, dwtp and dwtpp.
  QCOMPARE(buildInvocation(paths, "/b/", true).program, QString("/b/dwtpp"));
}

// Rows with `parsed` false fill the remaining columns with placeholders, since a row needs a value
// for each column; the test never compares them.
void ModelPathsTest::diagnosticLine_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<bool>("parsed");
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("lin");
  QTest::addColumn<int>("col");
  QTest::addColumn<bool>("isError");
  QTest::addColumn<QString>("message");
  QTest::newRow("error") << "/m/shop.tpn:12:7: error: END. missing or misplaced" << true
                         << "/m/shop.tpn" << 12 << 7 << true << "END. missing or misplaced";
  QTest::newRow("warning") << "shop.tpn:3:1: warning: name cut" << true << "shop.tpn" << 3 << 1
                           << false << "name cut";
  QTest::newRow("blanks in path") << "/my models/bank 2.tpn:1:10: error: x" << true
                                  << "/my models/bank 2.tpn" << 1 << 10 << true << "x";
  // The path may not end at its first colon: what follows "/m/a" is no number, so the match goes
  // on to ":4:2:".
  QTest::newRow("colon in path") << "/m/a:b.tpn:4:2: error: NETWORK missing or misplaced"
                                 << true << "/m/a:b.tpn" << 4 << 2 << true
                                 << "NETWORK missing or misplaced";
  // The message runs to the end of the line, further colons included.
  QTest::newRow("colons in message") << "/m/q.tpn:5:3: error: expected: ;" << true << "/m/q.tpn"
                                     << 5 << 3 << true << "expected: ;";
  QTest::newRow("report text") << "END. missing or misplaced Lin: 3 Col: 1" << false << "" << 0
                               << 0 << true << "";
  // Has colons, but no line and column numbers between them, so it stays report text for the user.
  QTest::newRow("usage") << "talc: cannot open /m/x.tpn: No such file" << false << "" << 0 << 0
                         << true << "";
  QTest::newRow("no column") << "/m/q.tpn:5: error: x" << false << "" << 0 << 0 << true << "";
}

void ModelPathsTest::diagnosticLine() {
  QFETCH(QString, line);
  QFETCH(bool, parsed);
  const auto diagnostic = parseDiagnosticLine(line);
  QCOMPARE(diagnostic.has_value(), parsed);
  // An empty optional must not be dereferenced below.
  if (!parsed)
    return;
  QTEST(diagnostic->path, "path");
  QTEST(diagnostic->line, "lin");
  QTEST(diagnostic->column, "col");
  QTEST(diagnostic->isError, "isError");
  QTEST(diagnostic->message, "message");
}

void ModelPathsTest::translatorOutput() {
  // A string literal with no second argument selects the `QString` version. The CR LF ends check
  // that no carriage return is left in the text compared below.
  const TranslatorReport report = parseTranslatorOutput(
      "m.tpn:2:5: warning: w\r\n  X := 1: w Lin: 2 Col: 5\r\n"
      "m.tpn:9:3: error: bad\r\n  Y := : bad Lin: 9 Col: 3\r\n");
  QCOMPARE(report.diagnostics.size(), 2);
  QCOMPARE(report.firstError()->line, 9);
  QCOMPARE(report.text, QString("  X := 1: w Lin: 2 Col: 5\n  Y := : bad Lin: 9 Col: 3"));
  // Warnings alone give no error, so the optional is empty.
  QVERIFY(!parseTranslatorOutput("m.tpn:2:5: warning: w\nw\n").firstError());
  // A Latin-1 model's line is quoted in Latin-1; the path stays in the file system's encoding.
  const QByteArray latin1Output = "/a\xc3\xb1o/m.tpn:4:9: error: bad\n  { a\xf1o } X: bad Lin: 4 Col: 9\n";
  const TranslatorReport latin1 = parseTranslatorOutput(latin1Output, true);
  // The path's bytes c3 b1 become one "ñ" through the local 8-bit encoding, so this expects that
  // encoding to be UTF-8. The lone f1 in the next check is "ñ" only as Latin-1.
  QCOMPARE(latin1.firstError()->path, QString::fromUtf8("/año/m.tpn"));
  QCOMPARE(latin1.text, QString::fromUtf8("  { año } X: bad Lin: 4 Col: 9"));
  QCOMPARE(parseTranslatorOutput(QByteArray("  { a\xc3\xb1o }\n"), false).text,
           QString::fromUtf8("  { año }"));
}

// Every `file` must end with a line break and use one kind of line end throughout, because the
// test encodes the text again and expects exactly these bytes.
void ModelPathsTest::modelText_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("latin1");
  QTest::addColumn<bool>("crlf");
  QTest::addColumn<bool>("bom");
  QTest::newRow("lf") << QByteArray("MODEL X;\nEND.\n") << "MODEL X;\nEND.\n" << false << false
                      << false;
  QTest::newRow("crlf") << QByteArray("MODEL X;\r\nEND.\r\n") << "MODEL X;\nEND.\n" << false
                        << true << false;
  QTest::newRow("utf-8") << QByteArray("{ se\xc3\xb1or }\n") << QString::fromUtf8("{ señor }\n")
                         << false << false << false;
  // The byte f1 would open a longer UTF-8 sequence, but "o" cannot continue one, so the whole file
  // is taken as Latin-1.
  QTest::newRow("latin-1") << QByteArray("{ se\xf1or }\r\n") << QString::fromUtf8("{ señor }\n")
                           << true << true << false;
  QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfMODEL X;\r\n")
                                   << "MODEL X;\n" << false << true << true;
  // Not UTF-8 after all: the mark's bytes are three Latin-1 characters of the text.
  QTest::newRow("mark in latin-1") << QByteArray("\xef\xbb\xbfX\xf1\n")
                                   << QString::fromLatin1("\xef\xbb\xbfX\xf1\n") << true
                                   << false << false;
  QTest::newRow("four-byte character") << QByteArray("{ \xf0\x9f\x98\x80 }\r\n")
                                       << QString::fromUtf8("{ \xf0\x9f\x98\x80 }\n") << false
                                       << true << false;
  // The newline comes where the fourth byte should be, so the file is not UTF-8 and each of the
  // three bytes becomes a character of its own.
  QTest::newRow("character cut short") << QByteArray("{ \xf0\x9f\x98\n")
                                       << QString::fromLatin1("{ \xf0\x9f\x98\n") << true
                                       << false << false;
}

void ModelPathsTest::modelText() {
  QFETCH(QByteArray, file);
  QFETCH(bool, latin1);
  QFETCH(bool, crlf);
  QFETCH(bool, bom);
  const ModelText model = decodeModel(file);
  QTEST(model.text, "text");
  QCOMPARE(model.latin1, latin1);
  QCOMPARE(model.crlf, crlf);
  QCOMPARE(model.bom, bom);
  // Written back unchanged; a missing final line break is added.
  QCOMPARE(encodeModel(model.text, latin1, crlf, bom), file);
  // Each row's text ends with "\n", so cutting one character removes just that line break, and
  // encoding must put it back in the row's own style.
  QCOMPARE(encodeModel(model.text.chopped(1), latin1, crlf, bom), file);
  // A file too large to hold is read in pieces, which may cut a character or a CR LF anywhere.
  for (const qint64 pieceSize : {1, 2, 3, 5, 1 << 20}) {
    // A new buffer for each size starts at offset 0; `scanModel` reads from where the device
    // stands, so a buffer used before would be at its end.
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ModelText scanned = scanModel(buffer, pieceSize);
    // Serves as the failure message, so that a failing check names the piece size along with the
    // data row.
    const QByteArray row = QByteArray::number(pieceSize);
    QVERIFY2(scanned.text.isEmpty(), row);
    QVERIFY2(scanned.latin1 == latin1, row);
    QVERIFY2(scanned.crlf == crlf, row);
    QVERIFY2(scanned.bom == bom, row);
  }
}

// Columns count bytes from 1 and indexes count UTF-16 units from 0. In `accents` the two "é" fill
// bytes 4 to 7, so "I" begins at byte 12 but has index 9.
void ModelPathsTest::characterIndex_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("column");  // in bytes, from 1
  QTest::addColumn<bool>("latin1");
  QTest::addColumn<int>("index");   // in characters, from 0
  const QString accents = QString::fromUtf8("(* éé *) IT");
  QTest::newRow("ascii") << "IT := 3 +* 4" << 10 << false << 9;
  QTest::newRow("utf-8, at the first accent") << accents << 4 << false << 3;
  QTest::newRow("utf-8, after the accents") << accents << 12 << false << 9;
  // Byte 5 is the second half of the first "é", so the answer is the same as for byte 4.
  QTest::newRow("utf-8, inside an accent") << accents << 5 << false << 3;
  QTest::newRow("latin-1: a byte is a character") << accents << 9 << true << 8;
  QTest::newRow("three-byte character") << QString::fromUtf8("€X") << 4 << false << 1;
  // The emoji takes four bytes but two UTF-16 units, so "X" is at byte 5 and index 2.
  QTest::newRow("four-byte character") << QString::fromUtf8("😀X") << 5 << false << 2;
  QTest::newRow("inside a four-byte character") << QString::fromUtf8("😀X") << 3 << false << 0;
  // The line has only three bytes; a column beyond them gives the line's length, a valid caret
  // position after the last character.
  QTest::newRow("past the end") << QString::fromUtf8("éX") << 9 << false << 2;
  QTest::newRow("latin-1, past the end") << "AB" << 9 << true << 2;
}

void ModelPathsTest::characterIndex() {
  QFETCH(QString, line);
  QFETCH(int, column);
  QFETCH(bool, latin1);
  // The `::` is needed: inside the class the plain name means this test slot, which hides the
  // function under test.
  QTEST(::characterIndex(line, column, latin1), "index");
}

// The number -1000 stands for an empty answer, so no row may use it as a real line number.
void ModelPathsTest::lineNumber_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("number");  // -1000: not a whole number
  QTest::newRow("plain") << "12" << 12;
  QTest::newRow("blanks") << " 7 " << 7;
  // Zero and negative numbers are whole numbers too and come back as they are; whether such a line
  // exists is not decided by the parser.
  QTest::newRow("zero") << "0" << 0;
  QTest::newRow("negative") << "-3" << -3;
  QTest::newRow("letters") << "abc" << -1000;
  QTest::newRow("fraction") << "2.5" << -1000;
  QTest::newRow("trailing letters") << "12a" << -1000;
}

void ModelPathsTest::lineNumber() {
  QFETCH(QString, answer);
  QFETCH(int, number);
  QCOMPARE(parseLineNumber(answer).value_or(-1000), number);
}

// A tab goes to the next stop of 8 columns of the model line; the 9 blanks of the margin come
// before it and do not count.
void ModelPathsTest::printedTabs_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("printed");
  QTest::newRow("no tab") << "A B" << "A B";
  QTest::newRow("leading tab") << "\tC" << "        C";
  // "AB" fills columns 0 and 1, so six blanks lead to the stop at column 8.
  QTest::newRow("after a word") << "AB\tC" << "AB      C";
  // Column 8 is itself a stop, so the tab moves on to column 16 with eight blanks instead of
  // vanishing.
  QTest::newRow("at a stop") << "ABCDEFGH\tI" << "ABCDEFGH        I";
  QTest::newRow("two tabs") << "\t\tX" << QString(16, ' ') + "X";
}

void ModelPathsTest::printedTabs() {
  QFETCH(QString, line);
  const QStringList lines = printedLines({line});
  // One model line gives seven printed lines, with the model line last; a change in what is
  // printed above it has to change this number.
  QCOMPARE(lines.size(), 7);
  // Cuts off the margin of 9 characters, which leaves the expanded line alone.
  QTEST(lines.last().mid(9), "printed");
}

// Makes a `main` with a core application only, so the tests run without a display. The include
// after it brings in the code moc generates, which a `Q_OBJECT` class defined in a .cpp file
// needs.
QTEST_GUILESS_MAIN(ModelPathsTest)
#include "talpad_model_paths.moc"
