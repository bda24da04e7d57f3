// The seam: its Qt implementation with real dialogs (answered by timers, never
// left waiting), and the scripted fake that every GUI test relies on.

#include "LuLayout.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "ModalHelfer.h"
#include "QtPlattform.h"
#include "TFakePlattform.h"
#include "TestDateien.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#ifndef Q_OS_WIN
#include <QSoundEffect>
#endif
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Collects the texts of all push buttons in a dialog and sorts them, so tests compare the set of
// buttons in whatever order the style lays them out.
QStringList Knopftexte(QWidget* ADialog)
{
    QStringList L;
    for (auto* K : ADialog->findChildren<QPushButton*>())
        L << K->text();
    L.sort();
    return L;
}

}

class TestPlattform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function: an answer queued with BeimNaechstenDialog that no dialog took
    // fails that test, instead of answering a later test's dialog.
    void cleanup() { DialogAntwortenPruefen(); }

    void initTestCase()
    {
        // The German translation must load, because the button and key names checked below are
        // German.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(DeutscheUebersetzungLaden());
    }

    void DeutscheTastennamen()
    {
        // The native key text comes from the loaded translation: Ctrl reads Strg and Delete reads
        // Entf.
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), QStringLiteral("Strg+N"));
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Delete).toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+Entf"));
    }

    void Fragen_data()
    {
        QTest::addColumn<bool>("AbbrechenS");
        QTest::addColumn<QString>("Knopf");
        QTest::addColumn<int>("Antwort");
        QTest::addColumn<QStringList>("Knoepfe");
        const QStringList Zwei{u"&Ja"_s, u"&Nein"_s};
        const QStringList Drei{u"&Ja"_s, u"&Nein"_s, u"Abbrechen"_s};
        // Each row names the button to press, or Escape, and the answer expected; with AbbrechenS
        // set, a third button, Abbrechen, appears.
        QTest::newRow("Ja") << false << "&Ja" << int(TPlattform::TAntwort::Ja) << Zwei;
        QTest::newRow("Nein") << false << "&Nein" << int(TPlattform::TAntwort::Nein) << Zwei;
        QTest::newRow("Abbrechen") << true << "Abbrechen" << int(TPlattform::TAntwort::Abbrechen) << Drei;
        // Without a cancel button Escape counts as Nein; with one it counts as Abbrechen.
        QTest::newRow("Escape ohne Abbrechen") << false << "Escape" << int(TPlattform::TAntwort::Nein) << Zwei;
        QTest::newRow("Escape mit Abbrechen") << true << "Escape" << int(TPlattform::TAntwort::Abbrechen) << Drei;
    }
    void Fragen()
    {
        QFETCH(bool, AbbrechenS);
        QFETCH(QString, Knopf);
        QFETCH(int, Antwort);
        QFETCH(QStringList, Knoepfe);
        TQtPlattform P;
        QStringList Gesehen;
        QString Text, Titel;
        // The answer runs while the dialog is shown modally. It records the buttons, text and
        // title before pressing, because pressing closes the dialog.
        BeimNaechstenDialog([&](QWidget* D) {
            Gesehen = Knopftexte(D);
            auto* Box = qobject_cast<QMessageBox*>(D);
            Text = Box ? Box->text() : QString();
            Titel = D->windowTitle();
            if (Knopf == u"Escape") {
                QTest::keyClick(D, Qt::Key_Escape);
                return;
            }
            // Matches the full button text, mnemonic ampersand included, as the rows spell it.
            for (auto* K : D->findChildren<QPushButton*>()) {
                if (K->text() == Knopf)
                    K->click();
            }
        });
        QCOMPARE(int(P.Frage(QStringLiteral("Wirklich?"), AbbrechenS)), Antwort);
        QCOMPARE(Gesehen, Knoepfe);
        QCOMPARE(Text, QStringLiteral("Wirklich?"));
        // The title is ProgrammTitel, whatever the question.
        QCOMPARE(Titel, ProgrammTitel);
    }

    // The two answers named by their buttons: Return takes the first, Escape cancels.
    void Wahl_data()
    {
        QTest::addColumn<QString>("Knopf");
        QTest::addColumn<int>("Antwort");
        // Return goes to the focused widget, and that answers Ja, just as clicking the first
        // choice "3. April" does.
        QTest::newRow("Return") << "Return" << int(TPlattform::TAntwort::Ja);
        QTest::newRow("erster") << u"3. April"_s << int(TPlattform::TAntwort::Ja);
        QTest::newRow("zweiter") << u"4. März"_s << int(TPlattform::TAntwort::Nein);
        QTest::newRow("Abbrechen") << "Abbrechen" << int(TPlattform::TAntwort::Abbrechen);
        QTest::newRow("Escape") << "Escape" << int(TPlattform::TAntwort::Abbrechen);
    }
    void Wahl()
    {
        QFETCH(QString, Knopf);
        QFETCH(int, Antwort);
        TQtPlattform P;
        QStringList Gesehen;
        QString Text;
        BeimNaechstenDialog([&](QWidget* D) {
            Gesehen = Knopftexte(D);
            auto* Box = qobject_cast<QMessageBox*>(D);
            Text = Box ? Box->text() : QString();
            if (Knopf == u"Escape" || Knopf == u"Return") {
                // The key goes to the focus widget rather than to the dialog, so the dialog's
                // default-button handling runs as it would for a user.
                QTest::keyClick(QApplication::focusWidget(), Knopf == u"Escape" ? Qt::Key_Escape : Qt::Key_Return);
                return;
            }
            for (auto* K : D->findChildren<QPushButton*>()) {
                if (K->text() == Knopf)
                    K->click();
            }
        });
        QCOMPARE(int(P.Wahl(u"Ist 03.04.2026 der 3. April oder der 4. März?"_s, u"3. April"_s, u"4. März"_s)), Antwort);
        // Sorted before comparing; besides the two named choices, Wahl adds Abbrechen.
        Gesehen.sort();
        QCOMPARE(Gesehen, (QStringList{u"3. April"_s, u"4. März"_s, u"Abbrechen"_s}));
        QCOMPARE(Text, u"Ist 03.04.2026 der 3. April oder der 4. März?"_s);
    }

    void InformationUndFehler()
    {
        TQtPlattform P;
        // Both kinds of message are checked the same way; each pass queues a new answer because an
        // answer is used once.
        for (bool FehlerS : {false, true}) {
            QMessageBox::Icon Symbol = QMessageBox::NoIcon;
            QStringList Gesehen;
            BeimNaechstenDialog([&](QWidget* D) {
                Symbol = qobject_cast<QMessageBox*>(D)->icon();
                Gesehen = Knopftexte(D);
                QTest::keyClick(D, Qt::Key_Return);
            });
            if (FehlerS)
                P.Fehler(QStringLiteral("Schlecht"));
            else
                P.Information(QStringLiteral("Gut"));
            // Fehler shows the critical icon and Information the information icon, and both offer
            // only OK.
            QCOMPARE(Symbol, FehlerS ? QMessageBox::Critical : QMessageBox::Information);
            QCOMPARE(Gesehen, QStringList{u"OK"_s});
        }
    }

    void SpeichernDialogMitEndungUndOrdner()
    {
        TQtPlattform P;
        QTemporaryDir Ordner;
        TDateiDialog D{QStringLiteral("Speichern unter"),
                       QStringLiteral("Merovan-Dateien (*.MRV);;Alle Dateien (*)"),
                       QStringLiteral("MRV"),
                       Ordner.path(),
                       QString(),
                       true};
        QString Verzeichnis;
        QStringList Filter;
        BeimNaechstenDialog([&](QWidget* W) {
            auto* F = qobject_cast<QFileDialog*>(W);
            Verzeichnis = F->directory().absolutePath();
            Filter = F->nameFilters();
            // fileNameEdit is the line edit of Qt's own widget-based file dialog; the cast and the
            // lookup both depend on that dialog being shown.
            auto* Eingabe = F->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            Eingabe->setText(QStringLiteral("neu"));
            QTest::keyClick(Eingabe, Qt::Key_Return);
        });
        // The name "neu" was typed without an extension: the default extension MRV is added, and
        // the path comes back with native separators.
        const QString Datei = P.SpeichernDialog(nullptr, D);
        QCOMPARE(Verzeichnis, QDir(Ordner.path()).absolutePath());
        QCOMPARE(Filter.size(), 2);
        QCOMPARE(Datei, QDir::toNativeSeparators(Ordner.filePath(QStringLiteral("neu.MRV"))));

        // Escape cancels, and a cancelled dialog returns an empty string.
        BeimNaechstenDialog([](QWidget* W) { QTest::keyClick(W, Qt::Key_Escape); });
        QCOMPARE(P.OeffnenDialog(nullptr, D), QString());
    }

    // A folder's name and Enter open the folder, in both dialogs; a name and Enter then choose the file in it.
    void OrdnerNameOeffnetOrdner_data()
    {
        QTest::addColumn<bool>("SpeichernS");
        QTest::newRow("Öffnen") << false;
        QTest::newRow("Speichern unter") << true;
    }

    void OrdnerNameOeffnetOrdner()
    {
        QFETCH(bool, SpeichernS);
        TQtPlattform P;
        QTemporaryDir Ordner;
        QVERIFY(QDir(Ordner.path()).mkdir(QStringLiteral("Sicherungen")));
        // A file inside a subfolder, with spaces and dashes in its name.
        const QString Datei = Ordner.filePath(QStringLiteral("Sicherungen/Juni 2026-12-11 17-05-09.MRV"));
        QVERIFY(QFile(Datei).open(QIODevice::WriteOnly));
        TDateiDialog D{QStringLiteral("Öffnen"),
                       QStringLiteral("Datendateien (*.MRV)"),
                       QStringLiteral("MRV"),
                       Ordner.path(),
                       QString(),
                       true};
        QString Verzeichnis, Meldung;
        bool OffenS = false;
        BeimNaechstenDialog([&](QWidget* W) {
            auto* F = qobject_cast<QFileDialog*>(W);
            auto* Eingabe = F->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // keyClicks types key by key like a user, unlike setText, so the dialog's typing
            // handlers run.
            QTest::keyClicks(Eingabe, QStringLiteral("Sicherungen"));
            // A box saying "Sicherungen.MRV" was not found is closed, so that the test fails and does not wait.
            QTimer::singleShot(1000, F, [&Meldung] {
                // The timer fires inside the event loop of any box that opened; a modal message
                // box is recorded in Meldung and rejected, so the test goes on.
                if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    Meldung = Box->text();
                    Box->reject();
                }
            });
            // Enter on a folder's name must change into that folder with no message and leave the
            // dialog open.
            QTest::keyClick(Eingabe, Qt::Key_Return);
            QCOMPARE(Meldung, QString());
            Verzeichnis = F->directory().absolutePath();
            OffenS = F->isVisible();
            // After changing folder, the name field is empty.
            QVERIFY(Eingabe->text().isEmpty());
            QTest::keyClicks(Eingabe, QFileInfo(Datei).fileName());
            // Saving over the file asks first.
            if (SpeichernS)
                BeimNaechstenDialog([](QWidget* Frage) { QTest::keyClick(Frage, Qt::Key_J, Qt::AltModifier); });
            // Enter on a file's name now chooses that file and closes the dialog.
            QTest::keyClick(Eingabe, Qt::Key_Return);
        });
        const QString Gewaehlt = SpeichernS ? P.SpeichernDialog(nullptr, D) : P.OeffnenDialog(nullptr, D);
        QCOMPARE(Verzeichnis, QDir(Ordner.filePath(QStringLiteral("Sicherungen"))).absolutePath());
        QVERIFY(OffenS);
        QCOMPARE(Gewaehlt, QDir::toNativeSeparators(Datei));
    }

    // The extension follows the format chosen; the chosen format and name come back for the next time.
    void SpeichernDialogFormatWahl()
    {
        TQtPlattform P;
        QTemporaryDir Ordner;
        // The last field, 2, selects the second filter, so filter numbers count from 1.
        TDateiDialog D{QStringLiteral("Speichern unter"),
                       QStringLiteral("Rich Text Format (*.RTF);;Textdokument (*.TXT);;PDF-Dokument (*.PDF)"),
                       QStringLiteral("RTF"),
                       Ordner.path(),
                       QString(),
                       true,
                       2};
        QString Gezeigt;
        BeimNaechstenDialog([&](QWidget* W) {
            auto* F = qobject_cast<QFileDialog*>(W);
            Gezeigt = F->selectedNameFilter();
            // fileTypeCombo is the filter list of Qt's own file dialog; focus is set so that the
            // Down key reaches it.
            auto* Typ = F->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            Typ->setFocus();
            QTest::keyClick(Typ, Qt::Key_Down);  // as the user picks the next format
            auto* Eingabe = F->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            Eingabe->setText(QStringLiteral("bericht"));
            QTest::keyClick(Eingabe, Qt::Key_Return);
        });
        const QString Datei = P.SpeichernDialog(nullptr, D);
        QCOMPARE(Gezeigt, QStringLiteral("Textdokument (*.TXT)"));
        // The extension follows the chosen filter, PDF, even though the default extension is RTF.
        QCOMPARE(Datei, QDir::toNativeSeparators(Ordner.filePath(QStringLiteral("bericht.PDF"))));
        // The chosen third filter is written back as 3, and the full path into Dateiname, for the
        // next call to start from.
        QCOMPARE(D.FilterIndex, 3);
        QCOMPARE(D.Dateiname, Datei);
    }

    void SchriftUndDruckDialog()
    {
        TQtPlattform P;
        TSchriftart F{QFont(QStringLiteral("Liberation Mono"), 30), Qt::black, Fenstertextfarbe};
        BeimNaechstenDialog([](QWidget* W) {
            QVERIFY(qobject_cast<QFontDialog*>(W));
            QTest::keyClick(W, Qt::Key_Escape);
        });
        // Escape in the font dialog returns false and leaves the size at 30.
        QVERIFY(!P.SchriftartDialog(nullptr, F));
        QCOMPARE(F.Font.pointSize(), 30);

        // The font confirmed, the colour step follows: a named list, the system colour first and chosen.
        QStringList Zeilen;
        QString Name;
        int Gewaehlt = -1;
        // The first answer accepts the font dialog and only then queues the answer for the colour
        // step, because that dialog opens after the font dialog.
        BeimNaechstenDialog([&](QWidget* W) {
            qobject_cast<QDialog*>(W)->accept();
            BeimNaechstenDialog([&](QWidget* Farbe) {
                // Focus starts on the colour list; its rows, its accessible name and its current
                // row are read before moving.
                auto* Liste = qobject_cast<QListWidget*>(QApplication::focusWidget());
                QVERIFY(Liste);
                for (int i = 0; i < Liste->count(); ++i)
                    Zeilen << Liste->item(i)->text();
                Name = QAccessible::queryAccessibleInterface(Liste)->text(QAccessible::Name);
                Gewaehlt = Liste->currentRow();
                // Fifteen presses of Down move from row 0 to row 15.
                for (int i = 0; i < 15; ++i)
                    QTest::keyClick(Liste, Qt::Key_Down);  // to "Rot"
                QTest::keyClick(Liste, Qt::Key_Return);
                Q_UNUSED(Farbe);
            });
        });
        QVERIFY(P.SchriftartDialog(nullptr, F));
        // Twenty rows: the system's window text colour first, Braun last.
        QCOMPARE(Zeilen.size(), 20);
        QCOMPARE(Zeilen.first(), QStringLiteral("Fenstertextfarbe des Systems"));
        QCOMPARE(Zeilen.last(), QStringLiteral("Braun"));
        QCOMPARE(Name, QStringLiteral("Schriftfarbe"));
        QCOMPARE(Gewaehlt, 0);
        QCOMPARE(F.Farbe, QColor(Qt::red));
        // FarbCode keeps red in the lowest byte, so pure red gives 0x0000FF.
        QCOMPARE(FarbCode(F), 0x0000FFu);

        // Cancelled at the colour: nothing changes.
        BeimNaechstenDialog([&](QWidget* W) {
            qobject_cast<QDialog*>(W)->accept();
            BeimNaechstenDialog([](QWidget* Farbe) { QTest::keyClick(Farbe, Qt::Key_Escape); });
        });
        // Cancelling at the colour step returns false, and the colour stays the red chosen before.
        QVERIFY(!P.SchriftartDialog(nullptr, F));
        QCOMPARE(F.Farbe, QColor(Qt::red));

        QPrinter Drucker;
#ifdef Q_OS_WIN
        // Windows' print dialog is the system's own, no widget of Qt's: no key of a test reaches it,
        // so it is not opened here. It shows where the system has a printer of its own, which is what
        // the program asks first; without one it refuses at once.
        QCOMPARE(P.DruckerVorhanden(), Drucker.outputFormat() == QPrinter::NativeFormat);
        // Without a native printer, DruckDialog refuses at once and opens nothing.
        if (Drucker.outputFormat() != QPrinter::NativeFormat)
            QVERIFY(!P.DruckDialog(nullptr, Drucker));
#else
        // Off Windows, Qt's own print dialog opens, is rejected here, and DruckDialog returns
        // false.
        BeimNaechstenDialog([](QWidget* W) {
            QVERIFY(qobject_cast<QPrintDialog*>(W));
            qobject_cast<QDialog*>(W)->reject();
        });
        QVERIFY(!P.DruckDialog(nullptr, Drucker));
        P.DruckerVorhanden();  // answers without a printer system, whatever it says
#endif
    }

    void KlangWartetNichtUndSchweigtBeiFehlern()
    {
        TQtPlattform P;
        QTemporaryDir Ordner;
        const QString Kaputt = Ordner.filePath(QStringLiteral("kaputt.wav"));
        // Longer than a WAV header, so that Qt finds it is none; a shorter file it would wait on.
        QVERIFY(DateiSchreiben(Kaputt, "kein WAV, nur ein Text"));
        QElapsedTimer Uhr;
        Uhr.start();
        // A missing file, a broken file played twice, and the beep must each return at once;
        // together they must take under two seconds.
        P.WavAbspielen(Ordner.filePath(QStringLiteral("fehlt.wav")));
        P.WavAbspielen(Kaputt);
        P.WavAbspielen(Kaputt);
        P.Piep();
        QVERIFY(Uhr.elapsed() < 2000);
        // Heute gives today's date as a day number, the same as DatumZuTag.
        QCOMPARE(P.Heute(), DatumZuTag(QDate::currentDate()));
#ifndef Q_OS_WIN
        // Qt loads a sound once for all its players: one more shows where the file ended. Its loader
        // is then done, so no half-read file is left behind at the end.
        QSoundEffect Probe;
        Probe.setSource(QUrl::fromLocalFile(Kaputt));
        // QTRY_COMPARE polls until Qt has finished loading the file and reports the error.
        QTRY_COMPARE(Probe.status(), QSoundEffect::Error);
#endif
    }

    void ShellOeffnen()
    {
        TQtPlattform P;
        // Results follow the shell's convention: 2 when the file is not found, and above 32 when
        // it started.
        QCOMPARE(
            P.ShellOeffnen(nullptr, QStringLiteral("/gibt/es/nicht"), {}, {}, QStringLiteral("open"), SW_SHOWNORMAL),
            2);
        QTemporaryDir Ordner;
        const QString Marke = Ordner.filePath(QStringLiteral("gelaufen"));
#ifdef Q_OS_WIN
        // The command interpreter makes the file in the working folder it was given.
        QVERIFY(P.ShellOeffnen(nullptr, qEnvironmentVariable("ComSpec"), QStringLiteral("/c type nul > gelaufen"),
                               Ordner.path(), QStringLiteral("open"), SW_SHOWNORMAL)
                > 32);
#else
        // touch receives the marker path; ShellOeffnen does not wait for it to finish.
        QVERIFY(P.ShellOeffnen(nullptr, QStringLiteral("/usr/bin/touch"), Marke, Ordner.path(), QStringLiteral("open"),
                               SW_SHOWNORMAL)
                > 32);
#endif
        // Polls, because the started program creates the marker some time later.
        QTRY_VERIFY(QFile::exists(Marke));
#ifdef Q_OS_WIN
        // The interpreter works in the folder until it ends: the folder can go only then.
        QTRY_VERIFY(Ordner.remove());
#endif
    }

#ifdef Q_OS_WIN
    // The shell's handlers, here the test's own for two link schemes and a file type nobody else
    // has (a browser or mail program of the user's would take https and mailto), registered for the
    // user: each notes what it was asked to open in a file of its own.
    void ShellOeffnetLinksUndDokumente()
    {
        QTemporaryDir Ordner;
        // Registers the test's handlers under the given registry root, with one handler per scheme
        // or document class.
        const auto Eintragen = [&](QSettings& AKlassen) {
            const auto Handler = [&](const QString& AKlasse, const char* AProtokoll) {
                // The multi-argument arg fills %2 with a literal %1, so the command reads: ComSpec
                // /c echo %1 > protocol file, and the shell puts the opened target in place of %1.
                AKlassen.setValue(AKlasse + QStringLiteral("/shell/open/command/Default"),
                                  QStringLiteral("\"%1\" /c echo %2>\"%3\"")
                                      .arg(QDir::toNativeSeparators(qEnvironmentVariable("ComSpec")),
                                           QStringLiteral("%1"),
                                           QDir::toNativeSeparators(Ordner.filePath(QLatin1String(AProtokoll)))));
            };
            for (const char* Schema : {"merovan-probe-link", "merovan-probe-post"}) {
                // A Default description plus an empty URL Protocol value make the shell treat the
                // name as a link scheme.
                AKlassen.setValue(QLatin1String(Schema) + QStringLiteral("/Default"),
                                  QStringLiteral("URL:Merovan-Probe"));
                AKlassen.setValue(QLatin1String(Schema) + QStringLiteral("/URL Protocol"), QString());
            }
            Handler(QStringLiteral("merovan-probe-link"), "link.txt");
            Handler(QStringLiteral("merovan-probe-post"), "post.txt");
            // The extension .merovanprobe points to the class MerovanProbe.Dokument, whose handler
            // writes dokument.txt.
            AKlassen.setValue(QStringLiteral(".merovanprobe/Default"), QStringLiteral("MerovanProbe.Dokument"));
            Handler(QStringLiteral("MerovanProbe.Dokument"), "dokument.txt");
            // sync writes the entries out now, so the shell finds them before the calls below.
            AKlassen.sync();
        };
        QSettings Benutzer(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
        Eintragen(Benutzer);
        // Wine shows no user's own classes under HKEY_CLASSES_ROOT: there they go into it directly.
        QSettings Alle(QStringLiteral("HKEY_CLASSES_ROOT"), QSettings::NativeFormat);
        // If HKEY_CLASSES_ROOT does not show the entry just written for the user, it is written
        // there too and removed again afterwards.
        const bool AlleS = !Alle.contains(QStringLiteral(".merovanprobe/Default"));
        if (AlleS)
            Eintragen(Alle);
        // The guard removes all four classes on every way out, failed checks included, so no
        // registration outlives the test.
        const auto Austragen = qScopeGuard([&] {
            for (const char* Klasse :
                 {"merovan-probe-link", "merovan-probe-post", ".merovanprobe", "MerovanProbe.Dokument"}) {
                Benutzer.remove(QLatin1String(Klasse));
                if (AlleS)
                    Alle.remove(QLatin1String(Klasse));
            }
        });
        const QString Dokument = Ordner.filePath(QStringLiteral("History.merovanprobe"));
        QVERIFY(DateiSchreiben(Dokument, "Neu"));
        TQtPlattform P;
        const int Link = P.ShellOeffnen(nullptr, QStringLiteral("merovan-probe-link://example.org/merovan"), {}, {},
                                        QStringLiteral("open"), SW_SHOWNORMAL);
        const int Post = P.ShellOeffnen(nullptr, QStringLiteral("merovan-probe-post:autor@example.org"), {}, {},
                                        QStringLiteral("open"), SW_SHOWNORMAL);
        const int Text = P.ShellOeffnen(nullptr, Dokument, {}, {}, QStringLiteral("open"), SW_SHOWNORMAL);
        const QString Gesehen[3]
            = {Ordner.filePath(QStringLiteral("link.txt")), Ordner.filePath(QStringLiteral("post.txt")),
               Ordner.filePath(QStringLiteral("dokument.txt"))};
        // The handlers run on their own, so the test waits until each protocol file has content
        // before checking results.
        for (const QString& Datei : Gesehen)
            QTRY_VERIFY(!DateiLesen(Datei).isEmpty());
        QVERIFY(Link > 32 && Post > 32 && Text > 32);
        QVERIFY(DateiLesen(Gesehen[0]).contains("merovan-probe-link://example.org/merovan"));
        QVERIFY(DateiLesen(Gesehen[1]).contains("merovan-probe-post:autor@example.org"));
        QVERIFY(QString::fromLocal8Bit(DateiLesen(Gesehen[2])).contains(QStringLiteral("History.merovanprobe")));
        // A missing file of a registered type still returns 2.
        QCOMPARE(P.ShellOeffnen(nullptr, Ordner.filePath(QStringLiteral("fehlt.merovanprobe")), {}, {},
                                QStringLiteral("open"), SW_SHOWNORMAL),
                 2);
    }
#else
    void ShellOeffnetLinksUndDokumente()
    {
        // The desktop's handler, here a script that notes what it was asked to open.
        QTemporaryDir Ordner;
        const QString Protokoll = Ordner.filePath(QStringLiteral("geoeffnet.txt"));
        // A script named xdg-open placed first on PATH takes the place of the desktop's opener.
        const QString Skript = Ordner.filePath(QStringLiteral("xdg-open"));
        QVERIFY(DateiSchreiben(Skript, QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(Protokoll).toUtf8()));
        // Owner execute permission is needed for the shell to run the script.
        QFile::setPermissions(Skript, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray AlterPfad = qgetenv("PATH");
        // The folder goes in front of the old PATH, which is put back as soon as the three calls
        // are made.
        qputenv("PATH", Ordner.path().toLocal8Bit() + ':' + AlterPfad);
        const QString Dokument = Ordner.filePath(QStringLiteral("History.txt"));
        QVERIFY(DateiSchreiben(Dokument, "Neu"));
        TQtPlattform P;
        const int Link = P.ShellOeffnen(nullptr, QStringLiteral("https://example.org/merovan"), {}, {},
                                        QStringLiteral("open"), SW_SHOWNORMAL);
        const int Post = P.ShellOeffnen(nullptr, QStringLiteral("mailto:autor@example.org"), {}, {},
                                        QStringLiteral("open"), SW_SHOWNORMAL);
        const int Text = P.ShellOeffnen(nullptr, Dokument, {}, {}, QStringLiteral("open"), SW_SHOWNORMAL);
        qputenv("PATH", AlterPfad);
        QVERIFY(Link > 32 && Post > 32 && Text > 32);
        // The script appends one line per call, so the test waits for three lines.
        QTRY_COMPARE(QString::fromUtf8(DateiLesen(Protokoll)).split(u'\n', Qt::SkipEmptyParts).size(), 3);
        const QString Gesehen = QString::fromUtf8(DateiLesen(Protokoll));
        QVERIFY(Gesehen.contains(QStringLiteral("https://example.org/merovan")));
        QVERIFY(Gesehen.contains(QStringLiteral("mailto:autor@example.org")));
        // The document may reach the opener as a file URL or as a plain path; either passes.
        QVERIFY(Gesehen.contains(QUrl::fromLocalFile(Dokument).toString()) || Gesehen.contains(Dokument));
    }
#endif

    void FakeBeantwortetUndZeichnetAuf()
    {
        // Creating the fake installs it as Plattform(), with Heute fixed at 42010.
        TFakePlattform F(42010);
        QCOMPARE(&Plattform(), static_cast<TPlattform*>(&F));
        QCOMPARE(Plattform().Heute(), 42010);
        // Queued answers are used in call order: the first Frage gets Ja, the second Abbrechen.
        F.Antworten << TPlattform::TAntwort::Ja << TPlattform::TAntwort::Abbrechen;
        // An empty string answers a file dialog as if it had been cancelled.
        F.Dateien << QStringLiteral("/tmp/a.MRV") << QString();
        // std::nullopt makes the second SchriftartDialog return false and leave the font as it is.
        F.Schriften << TSchriftart{QFont(QStringLiteral("Liberation Serif"), 40)} << std::nullopt;
        F.Drucke << true;
        F.DruckerS = false;

        QCOMPARE(Plattform().Frage(QStringLiteral("Eins?"), false), TPlattform::TAntwort::Ja);
        QCOMPARE(Plattform().Frage(QStringLiteral("Zwei?"), true), TPlattform::TAntwort::Abbrechen);
        Plattform().Information(QStringLiteral("Info"));
        Plattform().Fehler(QStringLiteral("Fehler"));
        Plattform().Piep();
        Plattform().Piep();
        Plattform().WavAbspielen(QStringLiteral("NeueZeile.wav"));
        TDateiDialog D;
        D.StandardEndung = QStringLiteral("MRV");
        QCOMPARE(Plattform().OeffnenDialog(nullptr, D), QStringLiteral("/tmp/a.MRV"));
        QCOMPARE(Plattform().SpeichernDialog(nullptr, D), QString());
        TSchriftart Schrift;
        QVERIFY(Plattform().SchriftartDialog(nullptr, Schrift));
        QCOMPARE(Schrift.Font.pointSize(), 40);
        QVERIFY(!Plattform().SchriftartDialog(nullptr, Schrift));
        QCOMPARE(Schrift.Font.pointSize(), 40);
        QPrinter Drucker;
        QVERIFY(Plattform().DruckDialog(nullptr, Drucker));
        QVERIFY(!Plattform().DruckerVorhanden());
        // The fake's ShellOeffnen answers 42, above 32 and so a success.
        QCOMPARE(
            Plattform().ShellOeffnen(nullptr, QStringLiteral("https://example.org"), {}, {}, QStringLiteral("open"), 1),
            42);

        // Meldungen records every message in call order and Texte picks one kind; entry 1 is the
        // second question, asked with AbbrechenS.
        QCOMPARE(F.Texte(TFakePlattform::TArt::Frage), (QStringList{u"Eins?"_s, u"Zwei?"_s}));
        QVERIFY(F.Meldungen[1].AbbrechenS);
        QCOMPARE(F.Texte(TFakePlattform::TArt::Information), QStringList{u"Info"_s});
        QCOMPARE(F.Texte(TFakePlattform::TArt::Fehler), QStringList{u"Fehler"_s});
        QCOMPARE(F.Piepse, 2);
        QCOMPARE(F.Klaenge, QStringList{u"NeueZeile.wav"_s});
        QCOMPARE(F.DateiDialoge.size(), 2);
        QCOMPARE(F.ShellAufrufe.size(), 1);
    }

    void FakeSetztDieVorigeNachEndeZurueck()
    {
        // The installed seams are noted first, so they can be compared after the fake is gone.
        TPlattform* Vorher = &Plattform();
        TUhr* UhrVorher = &Uhr();
        {
            // The seam is the data layer's clock too, for as long as it is installed.
            TFakePlattform F(43000);
            // While installed, the fake also serves Uhr(), giving its fixed day 43000.
            QVERIFY(&Plattform() != Vorher);
            QCOMPARE(Uhr().Heute(), 43000);
        }
        // Leaving the block destroys the fake, which puts back both earlier seams; the clock then
        // gives the real today.
        QCOMPARE(&Plattform(), Vorher);
        QCOMPARE(&Uhr(), UhrVorher);
        QCOMPARE(Uhr().Heute(), DatumZuTag(QDate::currentDate()));
    }
};

QTEST_MAIN(TestPlattform)
#include "TestPlattform.moc"
