/*
 * Tests the report window TReAnsichtForm by showing it modally with a text and running an action
 * inside the open window. A fake platform answers the file, print and message dialogs from queues
 * filled before each showing; the window saves through these answers into a temporary folder. init
 * builds the platform, the user font and a new form for each test function and each data row.
 * Values are gathered inside the action and compared only after the modal call returns. Written
 * RTF and PDF files are read back with external tools; those checks are guarded by LeserDa or
 * PDF_LESER_NOETIG.
 */
#include "CsvTabelle.h"
#include "GuiTestMain.h"
#include "LuLayout.h"
#include "LuZugang.h"
#include "Mithoeren.h"
#include "ModalHelfer.h"
#include "PdfLeser.h"
#include "Praxisbericht.h"
#include "ReAnsicht.h"
#include "TDaten.h"
#include "TFakePlattform.h"
#include "Tagebuecher.h"
#include "Tmpfs.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

using namespace PdfLeser;

namespace {

// A report of a few days, as the week overview builds it: three days, two fields, comments.
QString WochenBericht()
{
    // Day C (serial 42007) is added with the comment Sport; the listing above Vorlesen_data shows
    // it as the first day of the report, "Tag: Sa.", because the report puts the newest day first.
    TDaten D = Beispieltage(QStringLiteral("Feiertag"));
    TTag C(42007);
    C.Kommentar = QStringLiteral("Sport");
    C.Add(QStringList{u"101"_s, u"2"_s});
    D.Add(C);
    return D.TabellenStr();
}

// Three days of two fields as the week overview chooses them; the second without entries.
std::unique_ptr<TDaten> WochenTage()
{
    // Day A's comment carries a semicolon and \r\n line breaks, and its second entry leaves
    // Insulin empty, so the table written in Tabelle has to carry all of these.
    auto D = std::make_unique<TDaten>();
    D->Felder = QStringList{u"Blutzucker"_s, u"Insulin"_s};
    TTag A(42005);
    A.Kommentar = QStringLiteral("Feiertag;\r\nnüchtern\r\n");
    A.Add(QStringList{u"120"_s, u"0"_s});
    A.Add(QStringList{u"95"_s, u""_s});
    D->Add(A);
    TTag B(42006);
    B.Kommentar = QStringLiteral("krank\r\n");
    D->Add(B);
    TTag C(42007);
    C.Add(QStringList{u"101"_s, u"2"_s});
    D->Add(C);
    return D;
}

// The format a saved file was written in, told by its first bytes.
TBerichtFilter Geschrieben(const QString& ADatei)
{
    // Only the first 16 bytes are read. A file that cannot be opened, or that has none of the
    // known starts, yields TBerichtFilter(0), which equals no format in the EndungWaehltFormat
    // rows.
    QFile F(ADatei);
    if (!F.open(QIODevice::ReadOnly))
        return TBerichtFilter(0);
    const QByteArray Anfang = F.read(16);
    if (Anfang.startsWith("{\\rtf"))
        return TBerichtFilter::Rtf;
    if (Anfang.startsWith("%PDF"))
        return TBerichtFilter::Pdf;
    // CSV is recognised by the mark bytes followed by the table header "Datum;", the same start
    // that the empty table in Tabelle begins with.
    if (Anfang.startsWith(QByteArray("\xEF\xBB\xBF") + "Datum;"))
        return TBerichtFilter::Csv;
    // FF FE is the UTF-16 little-endian byte-order mark that the Unicode text save writes, as
    // HundertJahreGespeichert checks.
    if (Anfang.startsWith("\xFF\xFE"))
        return TBerichtFilter::Unicode;
    // ANSI text has no mark, so it is known only by a report that begins with "Tag:", as the text
    // used in EndungWaehltFormat does.
    return Anfang.startsWith("Tag:") ? TBerichtFilter::Ansi : TBerichtFilter(0);
}

// Where line ANr of the text begins, its lines parted by "\n".
int Zeilenanfang(const QString& AText, int ANr)
{
    // Each step jumps to just past the next "\n". For "A\nBC\nD" and ANr 2, the first step finds
    // the break at 1 and gives 2, the second finds the break at 4 and gives 5, the start of "D".
    // With too few breaks, indexOf gives -1 and Ort falls back to 0.
    int Ort = 0;
    for (int i = 0; i < ANr; ++i)
        Ort = int(AText.indexOf(u'\n', Ort)) + 1;
    return Ort;
}

// Numbers the lines from 1 through %1 and ends each with \r\n; Zeilen(2, "Zeile %1") gives "Zeile
// 1\r\nZeile 2\r\n".
QString Zeilen(int AAnzahl, const QString& AMuster)
{
    QString T;
    for (int i = 1; i <= AAnzahl; ++i)
        T += AMuster.arg(i) + QStringLiteral("\r\n");
    return T;
}

}

// Each test shows the form one or more times through Zeigen, with the fake platform P in place of
// the real dialogs and the temporary folder Ordner as the target of every saved or printed file.
class TestReAnsicht : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    // The form is rebuilt in init, so within one test function its state, such as the remembered
    // file type entry or the days set by setTage, carries over from one Zeigen to the next;
    // Speichern depends on this.
    std::unique_ptr<TReAnsichtForm> R;
    // Ordner is created once for the whole test object, so all test functions share it and reuse
    // names such as b.rtf; Praxisbericht therefore removes its file before it checks whether the
    // file was written.
    QTemporaryDir Ordner;

    // Shows the report as the main window does and runs AAktion in the open window.
    void Zeigen(const QString& AText, std::function<void(QWidget*)> AAktion,
                const QString& ATitel = QStringLiteral("Übersicht einer Woche"))
    {
        // The title is set before the text. The default title is what JedesZeigen expects as the
        // editor's accessible name and what GedruckteSeiten finds in the PDF job name "Drucke
        // Übersicht einer Woche".
        R->setWindowTitle(ATitel);
        // SchriftartZuweisen runs on every showing, so a change to Benutzerschrift made after
        // init, as in Anordnung, reaches the editor.
        R->SchriftartZuweisen();
        R->setText(AText);
        // The action is registered before the modal call blocks. Every action here ends by closing
        // the window with Escape or reject, so that ModalZeigen returns.
        BeimNaechstenDialog(AAktion);
        ModalZeigen(*R);
    }

    QString Pfad(const char* AName) const { return Ordner.filePath(QLatin1String(AName)); }

    // Prints AText through the print path into a PDF file; the file.
    QString Drucken(const QString& AText, const char* AName, int AVon = 0, int ABis = 0)
    {
        // DruckVon and DruckBis give the page range chosen in the print dialog: 0 and 0, the
        // default, print every page, as GedruckteSeiten shows; 2 and 2 print page 2 alone, as in
        // Seitenbereich.
        const QString Datei = Pfad(AName);
        P->DruckDatei = Datei;
        P->DruckVon = AVon;
        P->DruckBis = ABis;
        // Queues one accepted print dialog for the single Ctrl+P below.
        P->Drucke << true;
        Zeigen(AText, [this](QWidget* D) {
            QTest::keyClick(R->RichEdit1, Qt::Key_P, Qt::ControlModifier);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        return Datei;
    }

private Q_SLOTS:
    void init()
    {
        // Both the platform and the user font are set before the form is created, and a fresh form
        // per test keeps the settings of one test out of the next.
        P = std::make_unique<TFakePlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black};
        R = std::make_unique<TReAnsichtForm>();
    }
    void cleanup()
    {
        // DialogAntwortenPruefen runs while the form and the platform still exist. The form is
        // released before the platform it was used with.
        DialogAntwortenPruefen();
        R.reset();
        P.reset();
    }

    void Grundeinstellungen()
    {
        QCOMPARE(R->Button1->text(), QStringLiteral("&Drucken..."));
        QCOMPARE(R->Button2->text(), QStringLiteral("S&peichern..."));
        QCOMPARE(R->Button3->text(), QStringLiteral("&Schließen"));
        QVERIFY(R->Button1->isDefault());
        QCOMPARE(R->RichEdit1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(R->RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QStringList Kontext;
        // Each menu entry becomes "text|shortcut". NativeText gives the shortcut names as they are
        // displayed, which the expected list gives in German (Strg).
        for (QAction* A : R->PopupMenu1->actions())
            Kontext << A->text() + u'|' + A->shortcut().toString(QKeySequence::NativeText);
        QCOMPARE(Kontext,
                 (QStringList{u"&Seitenumbruch einfügen|Strg+S"_s, u"Seitenumbrüche entfernen|"_s, u"Kopieren|Strg+C"_s,
                              u"Ausschneiden|Strg+X"_s, u"Einfügen|Strg+V"_s, u"Alles &markieren|Strg+A"_s,
                              u"Rückgängig|Strg+Z"_s, u"&Drucken...|Strg+P"_s, u"Speichern &unter...|Strg+U"_s}));
        // Entries count from 1 in this order, so 1 is RTF, 2 ANSI text, 3 Unicode text, 4 PDF and
        // 5 CSV; the filter numbers queued in the tests below use the same numbering.
        QCOMPARE(R->SaveDialog1.Filter,
                 QStringLiteral("Rich Text Format (*.RTF);;Textdokument (*.TXT);;"
                                "Unicode-Textdokument (*.TXT);;PDF-Dokument (*.PDF);;CSV-Tabelle (*.CSV)"));
        QCOMPARE(R->SaveDialog1.StandardEndung, QStringLiteral("RTF"));
        QCOMPARE(R->SaveDialog1.FilterIndex, 1);
        QVERIFY(R->SaveDialog1.UeberschreibenFragenS);
    }

    // Buttons and menu items: print, save, remove breaks, select all, insert break.
    void Freigaben_data()
    {
        // Frei lists, in order, print, save, remove breaks, select all and insert break; the first
        // two are also the states of Button1 and Button2. Inserting a break is expected to stay
        // enabled in every row, even on an empty text.
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QList<bool>>("Frei");
        QTest::newRow("leer") << "" << QList<bool>{false, false, false, false, true};
        // Text made only of blanks and breaks cannot be printed but can be saved, and its "\f"
        // enables removing breaks.
        QTest::newRow("nur Blanks und Umbrüche") << "  \r\n \f\r\n" << QList<bool>{false, true, true, true, true};
        QTest::newRow("Text ohne Seitenumbruch") << "A\r\n" << QList<bool>{true, true, false, true, true};
    }
    void Freigaben()
    {
        QFETCH(QString, Text);
        QFETCH(QList<bool>, Frei);
        QList<bool> Knoepfe, Menue;
        Zeigen(Text, [&](QWidget* D) {
            // The item states are read only after PopupMenu1Popup has run, and the expected values
            // are the ones found after it.
            R->PopupMenu1Popup();
            Knoepfe = {R->Button1->isEnabled(), R->Button2->isEnabled()};
            Menue = {R->PuDrucken->isEnabled(), R->PuSpeichern->isEnabled(), R->PuSeitenumbruchEntfernen->isEnabled(),
                     R->PuAllesMarkieren->isEnabled(), R->PuSeitenumbruch->isEnabled()};
            QTest::keyClick(D, Qt::Key_Escape);
        });
        // The two buttons must match the first two menu states.
        QCOMPARE(Knoepfe, Frei.mid(0, 2));
        QCOMPARE(Menue, Frei);
        // Disabled, Ctrl+P does not reach the print dialog (an unasked one would fail the test).
        if (!Frei[0])
            Zeigen(Text, [this](QWidget* D) {
                QTest::keyClick(R->RichEdit1, Qt::Key_P, Qt::ControlModifier);
                QTest::keyClick(D, Qt::Key_Escape);
            });
    }

    // Every showing: the caret at the start, the focus in the editor, nothing to undo; Escape closes.
    void JedesZeigen()
    {
        // The first showing changes the text, which makes undo available and moves the caret; the
        // second showing has to reset all of this.
        Zeigen(QStringLiteral("Erste\r\n"), [this](QWidget*) {
            QTest::keyClick(R->RichEdit1, Qt::Key_End);
            QTest::keyClicks(R->RichEdit1, QStringLiteral("xyz"));
            // Escape is sent to the editor, not to the window, and still closes the window, as the
            // next check shows.
            QTest::keyClick(R->RichEdit1, Qt::Key_Escape);
        });
        QVERIFY(!R->isVisible());
        int Position = -1;
        bool RueckS = true;
        QWidget* Fokus = nullptr;
        QString Name;
        Zeigen(QStringLiteral("Zweite\r\nZeile\r\n"), [&](QWidget* D) {
            // Name, caret, undo state and focus are read in the second window, the one whose reset
            // is being tested.
            Name = QAccessible::queryAccessibleInterface(R->RichEdit1)->text(QAccessible::Name);
            Position = R->RichEdit1->textCursor().position();
            RueckS = R->RichEdit1->document()->isUndoAvailable();
            Fokus = QApplication::focusWidget();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(Name, QStringLiteral("Übersicht einer Woche"));
        QCOMPARE(Position, 0);
        QVERIFY(!RueckS);
        QCOMPARE(Fokus, R->RichEdit1);
        // Text() gives back the report with \r\n line ends, exactly as it was set; the typed "xyz"
        // from the first showing is gone.
        QCOMPARE(R->Text(), QStringLiteral("Zweite\r\nZeile\r\n"));
    }

    // What the screen reader gets of the report: each line as it stands, with "\n" for every line
    // break, at the offsets of the text. The report's lines (newest day first):
    //   0 Tag: Sa., 1 Blutzucker, 2 Insulin, 3 [Sport], 4 (empty), 5 Tag: Fr., 6 Blutzucker,
    //   7 Insulin, 8 (empty), 9 Tag: Do., 10 Blutzucker, 11 Insulin, 12 [Feiertag], 13 (empty, the end)
    void Vorlesen_data()
    {
        QTest::addColumn<QString>("Frage");  // at, before, after
        QTest::addColumn<int>("Zeile");
        // Together with Zeile this is turned into a text offset at the start of Vorlesen.
        QTest::addColumn<int>("Spalte");  // −1: at the line's end
        QTest::addColumn<int>("Antwort");  // the line answered; −1: none
        QTest::newRow("erste Zeile") << "bei" << 0 << 0 << 0;
        QTest::newRow("Anfang eines Tages") << "bei" << 5 << 0 << 5;
        QTest::newRow("Mitte eines Tages") << "bei" << 6 << 5 << 6;
        QTest::newRow("Ende einer Zeile im Tag") << "bei" << 6 << -1 << 6;
        QTest::newRow("Ende eines Tages") << "bei" << 12 << -1 << 12;
        QTest::newRow("Leerzeile zwischen Tagen") << "bei" << 8 << 0 << 8;
        QTest::newRow("Ende des Textes") << "bei" << 13 << 0 << 13;
        QTest::newRow("nach einer Zeile im Tag") << "nach" << 10 << 3 << 11;
        QTest::newRow("nach dem Ende eines Tages") << "nach" << 7 << 2 << 8;
        QTest::newRow("nach der Leerzeile") << "nach" << 8 << 0 << 9;
        QTest::newRow("vor einer Zeile im Tag") << "vor" << 11 << 4 << 10;
        QTest::newRow("vor dem Anfang eines Tages") << "vor" << 9 << 0 << 8;
        QTest::newRow("vor der Leerzeile") << "vor" << 4 << 0 << 3;
        // Asking before offset 3 of the first line finds no line before it, so the answer is an
        // empty text with offsets -1 and -1.
        QTest::newRow("vor der ersten Zeile") << "vor" << 0 << 3 << -1;
        QTest::newRow("nach der letzten Zeile") << "nach" << 13 << 0 << -1;
    }
    void Vorlesen()
    {
        QFETCH(QString, Frage);
        QFETCH(int, Zeile);
        QFETCH(int, Spalte);
        QFETCH(int, Antwort);
        const QString Bericht = WochenBericht();
        // The accessible offsets count each line break as one "\n", so the expected text swaps
        // \r\n for \n. Splitting gives 14 parts, the last one empty because the report ends with a
        // line break.
        const QString Text = QString(Bericht).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const QStringList Zeilen = Text.split(u'\n');
        QCOMPARE(Zeilen.size(), 14);
        const int Ort = Zeilenanfang(Text, Zeile) + (Spalte < 0 ? int(Zeilen[Zeile].size()) : Spalte);
        QString Gehoert;
        // -2 differs from the -1 meaning "no line", so a call that sets neither offset cannot pass
        // as the empty answer.
        int Von = -2, Bis = -2;
        Zeigen(Bericht, [&](QWidget* D) {
            QAccessibleTextInterface* T = QAccessible::queryAccessibleInterface(R->RichEdit1)->textInterface();
            if (Frage == u"bei")
                Gehoert = T->textAtOffset(Ort, QAccessible::LineBoundary, &Von, &Bis);
            else if (Frage == u"vor")
                Gehoert = T->textBeforeOffset(Ort, QAccessible::LineBoundary, &Von, &Bis);
            else
                Gehoert = T->textAfterOffset(Ort, QAccessible::LineBoundary, &Von, &Bis);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        if (Antwort < 0) {
            QCOMPARE(Gehoert, QString());
            QCOMPARE(Von, -1);
            QCOMPARE(Bis, -1);
            return;
        }
        QCOMPARE(Gehoert, Zeilen[Antwort]);
        QCOMPARE(Von, Zeilenanfang(Text, Antwort));
        // The line's end offset stops before its "\n"; the break itself is not part of the answer.
        QCOMPARE(Bis, Von + int(Zeilen[Antwort].size()));
    }

    // Pieces of the text across line breaks, within a day and between days: "\n" for each, one
    // character for one; the count is that of the text.
    void VorleseText_data()
    {
        QTest::addColumn<int>("Zeile");
        QTest::addColumn<int>("Laenge");  // from three characters before the line's end
        QTest::newRow("ueber einen Zeilenumbruch im Tag") << 1 << 8;
        QTest::newRow("ueber das Ende eines Tages") << 3 << 12;
        QTest::newRow("ueber einen ganzen Tag") << 4 << 60;
        QTest::newRow("bis zum Ende") << 12 << 6;
    }
    void VorleseText()
    {
        QFETCH(int, Zeile);
        QFETCH(int, Laenge);
        const QString Bericht = WochenBericht();
        const QString Text = QString(Bericht).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // The start of the next line less 4 lies three characters before this line's "\n". If line
        // Zeile+1 starts at 20, its break is at 19 and Von is 16.
        const int Von = Zeilenanfang(Text, Zeile + 1) - 4;
        QString Stueck, Ganz;
        int Anzahl = -1;
        Zeigen(Bericht, [&](QWidget* D) {
            QAccessibleTextInterface* T = QAccessible::queryAccessibleInterface(R->RichEdit1)->textInterface();
            Stueck = T->text(Von, Von + Laenge);
            Anzahl = T->characterCount();
            Ganz = T->text(0, Anzahl);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(Stueck, Text.mid(Von, Laenge));
        // The character count must equal the \n-based text and the editor's plain text, which
        // shows that the editor holds "\n" where the report has \r\n.
        QCOMPARE(Anzahl, int(Text.size()));
        QCOMPARE(Anzahl, int(R->RichEdit1->toPlainText().size()));
        QCOMPARE(Ganz, Text);
    }

    // Down reads line after line: the caret's line is the next line of the text, across a day's end.
    void ZeileFuerZeile()
    {
        const QString Bericht = WochenBericht();
        const QStringList Zeilen = QString(Bericht).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
        QStringList Gehoert;
        Zeigen(Bericht, [&](QWidget* D) {
            QAccessibleTextInterface* T = QAccessible::queryAccessibleInterface(R->RichEdit1)->textInterface();
            // One pass per line, the empty last line included: the line at the caret is read, then
            // Down is pressed. On the last line Down has no line to go to.
            for (int i = 0; i < Zeilen.size(); ++i) {
                int Von = 0, Bis = 0;
                Gehoert << T->textAtOffset(T->cursorPosition(), QAccessible::LineBoundary, &Von, &Bis);
                QTest::keyClick(R->RichEdit1, Qt::Key_Down);
            }
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(Gehoert, Zeilen);
    }

    // A report of many days, as long as several pages: every line is heard as it stands, at, after
    // and before each line's start and on Down, wherever the editor parts the text inside.
    void LangerBericht()
    {
        TDaten D;
        D.Felder = QStringList{u"Blutzucker"_s, u"Insulin"_s};
        for (int i = 0; i < 60; ++i) {
            TTag T(42005 + i);
            // Every day with i % 3 == 1 gets no comment, so days of different line counts follow
            // each other.
            if (i % 3 != 1)
                T.Kommentar = QStringLiteral("Kommentar %1").arg(i);
            T.Add(QStringList{QString::number(100 + i), QString::number(i % 9)});
            D.Add(T);
        }
        const QString Bericht = D.TabellenStr();
        const QString Text = QString(Bericht).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const QStringList Zeilen = Text.split(u'\n');
        // More than 250 lines makes sure the report runs over many screens and pages.
        QVERIFY(Zeilen.size() > 250);
        QStringList Bei, Nach, Vor, Unten, Erwartet, ErwartetNach, ErwartetVor;
        QString Ganz;
        Zeigen(Bericht, [&](QWidget* Dlg) {
            QAccessibleTextInterface* T = QAccessible::queryAccessibleInterface(R->RichEdit1)->textInterface();
            for (int i = 0; i < Zeilen.size(); ++i) {
                const int Ort = Zeilenanfang(Text, i);
                int Von = 0, Bis = 0;
                const QString Hier = T->textAtOffset(Ort, QAccessible::LineBoundary, &Von, &Bis);
                // Text and offsets are joined into one string, so a failed comparison shows the
                // line and its offsets in one entry.
                Bei << QStringLiteral("%1 %2 %3").arg(Hier).arg(Von).arg(Bis);
                Erwartet << QStringLiteral("%1 %2 %3").arg(Zeilen[i]).arg(Ort).arg(Ort + Zeilen[i].size());
                Nach << T->textAfterOffset(Ort, QAccessible::LineBoundary, &Von, &Bis);
                // There is no line after the last one and none before the first, so empty texts
                // are expected there.
                ErwartetNach << (i + 1 < Zeilen.size() ? Zeilen[i + 1] : QString());
                Vor << T->textBeforeOffset(Ort, QAccessible::LineBoundary, &Von, &Bis);
                ErwartetVor << (i > 0 ? Zeilen[i - 1] : QString());
                Unten << T->textAtOffset(T->cursorPosition(), QAccessible::LineBoundary, &Von, &Bis);
                QTest::keyClick(R->RichEdit1, Qt::Key_Down);
            }
            Ganz = T->text(0, T->characterCount());
            QTest::keyClick(Dlg, Qt::Key_Escape);
        });
        QCOMPARE(Bei, Erwartet);
        QCOMPARE(Nach, ErwartetNach);
        QCOMPARE(Vor, ErwartetVor);
        QCOMPARE(Unten, Zeilen);
        QCOMPARE(Ganz, Text);
        QCOMPARE(R->Text(), Bericht);
    }

    // A lifetime's report, saved as Unicode text, is the report text.
    void HundertJahreGespeichert()
    {
        TDaten Roh;
        for (int f = 0; f < 10; ++f)
            Roh.Felder << QStringLiteral("Feld %1").arg(f + 1);
        // 36,500 days with six entries of ten fields each. The field where f equals i % 11 stays
        // empty (none does when i % 11 is 10), and the other values lie between 0 and 399.
        for (int i = 0; i < 36500; ++i) {
            auto T = std::make_unique<TTag>(42005 + i);
            T->Kommentar = QStringLiteral("Kommentar zum Tag %1").arg(i);
            for (int e = 0; e < 6; ++e) {
                QStringList Sl;
                for (int f = 0; f < 10; ++f)
                    Sl << (i % 11 == f ? QString() : QString::number((i * 7 + e * 13 + f * 31) % 400));
                T->TagDaten() << Sl;
            }
            // Days are put straight into Liste with their entries filled through TagDaten, not
            // through Add.
            Roh.Liste.push_back(std::move(T));
        }
        const QString Bericht = Roh.TabellenStr();
        P->Dateien << Pfad("hundert.txt");
        // Entry 3 is the Unicode text.
        P->Filter << 3;
        Zeigen(Bericht, [this](QWidget* D) {
            R->Button2->click();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QFile Datei(Pfad("hundert.txt"));
        QVERIFY(Datei.open(QIODevice::ReadOnly));
        const QByteArray Inhalt = Datei.readAll();
        QVERIFY(Inhalt.startsWith("\xFF\xFE"));
        // Two bytes for the mark and two for each UTF-16 unit of the report; a report of 10
        // characters would give 22 bytes.
        QCOMPARE(Inhalt.size(), 2 + 2 * Bericht.size());
        QVERIFY(QString::fromUtf16(reinterpret_cast<const char16_t*>(Inhalt.constData() + 2), Bericht.size())
                == Bericht);
    }

    // Ctrl+S puts one form feed in place of the selection, or at the caret.
    void SeitenumbruchEinfuegen()
    {
        QString MitAuswahl, OhneAuswahl;
        Zeigen(QStringLiteral("AAA\r\nBBB\r\n"), [&](QWidget* D) {
            // Right puts the caret after the first A, and Shift+Right selects the second A, which
            // Ctrl+S replaces with "\f".
            QTest::keyClick(R->RichEdit1, Qt::Key_Right);
            QTest::keyClick(R->RichEdit1, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(R->RichEdit1, Qt::Key_S, Qt::ControlModifier);
            MitAuswahl = R->Text();
            QTest::keyClick(R->RichEdit1, Qt::Key_Down);
            // Down and Home go to the start of the second line, where no text is selected, so
            // Ctrl+S only inserts.
            QTest::keyClick(R->RichEdit1, Qt::Key_Home);
            QTest::keyClick(R->RichEdit1, Qt::Key_S, Qt::ControlModifier);
            OhneAuswahl = R->Text();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(MitAuswahl, QStringLiteral("A\fA\r\nBBB\r\n"));
        QCOMPARE(OhneAuswahl, QStringLiteral("A\fA\r\n\fBBB\r\n"));
    }

    void SeitenumbruecheEntfernen_data()
    {
        QTest::addColumn<bool>("JaS");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }
    void SeitenumbruecheEntfernen()
    {
        QFETCH(bool, JaS);
        // Queues the answer to the question that asks whether all breaks should be removed.
        P->Antworten << (JaS ? TPlattform::TAntwort::Ja : TPlattform::TAntwort::Nein);
        int Position = -1;
        Zeigen(QStringLiteral("A\r\n\fB\r\n"), [&](QWidget* D) {
            // End puts the caret after "A", at position 1. It stays there on No and goes back to 0
            // on Yes.
            QTest::keyClick(R->RichEdit1, Qt::Key_End);
            R->PopupMenu1Popup();
            R->PuSeitenumbruchEntfernen->trigger();
            Position = R->RichEdit1->textCursor().position();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        // The question is asked in both rows; the information that breaks were removed comes only
        // after Yes.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage), QStringList{u"Sollen alle Seitenumbrüche entfernt werden?"_s});
        QCOMPARE(R->Text(), JaS ? QStringLiteral("A\r\nB\r\n") : QStringLiteral("A\r\n\fB\r\n"));
        QCOMPARE(Position, JaS ? 0 : 1);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information),
                 JaS ? QStringList{u"Es wurden alle Seitenumbrüche entfernt!"_s} : QStringList{});
    }

    // Each filter entry writes its format, read back by readers we did not write; the chosen entry
    // and name are offered at the next save, and the focus comes back to where it was.
    void Speichern()
    {
        const QString Text = QStringLiteral("Tag: Mo., 05. Jänner 2015\r\nBlutzucker 110\r\n");
        const QList<std::pair<int, QString>> Formate{
            {1, Pfad("b.rtf")}, {2, Pfad("b-ansi.txt")}, {3, Pfad("b-unicode.txt")}, {4, Pfad("b.pdf")}};
        QList<int> Gezeigt;
        QList<QWidget*> Fokus;
        // Each pass queues one file name and one filter entry for one save through Button2.
        for (const auto& [Index, Datei] : Formate) {
            P->Dateien << Datei;
            P->Filter << Index;
            Zeigen(Text, [&](QWidget* D) {
                R->Button2->setFocus();
                // Space on the focused button starts the save, and the focus is read right after
                // it.
                QTest::keyClick(R->Button2, Qt::Key_Space);
                Fokus << QApplication::focusWidget();
                QTest::keyClick(D, Qt::Key_Escape);
            });
            // The entry shown in each save dialog is the one used by the save before it, so the
            // four dialogs show 1, 1, 2 and 3. The last dialog is offered the name b-unicode.txt
            // from the save before it.
            Gezeigt << P->DateiDialoge.last().FilterIndex;
        }
        QCOMPARE(Gezeigt, (QList<int>{1, 1, 2, 3}));
        QCOMPARE(P->DateiDialoge.last().Dateiname, Pfad("b-unicode.txt"));
        QCOMPARE(Fokus, QList<QWidget*>(4, R->Button2));
        QVERIFY(P->Meldungen.isEmpty());
        if (LeserDa("unrtf")) {
            const QString Unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
            const QString Html = Ausgabe(Unrtf, {QStringLiteral("--html"), Pfad("b.rtf")});
            // unrtf writes the ä as the HTML entity &auml;, and the font face must be the user
            // font set in init.
            QVERIFY2(Html.contains(QStringLiteral("J&auml;nner 2015<br>")), qPrintable(Html));
            QVERIFY2(Html.contains(QStringLiteral("face=\"Liberation Sans\"")), qPrintable(Html));  // the user font
        }
        QFile Ansi(Pfad("b-ansi.txt"));
        QVERIFY(Ansi.open(QIODevice::ReadOnly));
        // The ANSI file holds ä as the single byte 0xE4, keeps the \r\n line ends and has no mark
        // at its start.
        QCOMPARE(Ansi.readAll(), QByteArray("Tag: Mo., 05. J\xE4nner 2015\r\nBlutzucker 110\r\n"));
        QFile Unicode(Pfad("b-unicode.txt"));
        QVERIFY(Unicode.open(QIODevice::ReadOnly));
        // After the mark, the first character "T" stands as two bytes, the low byte first.
        QVERIFY(Unicode.readAll().startsWith("\xFF\xFET\0"));
        if (LeserDa("pdftotext"))
            QVERIFY(Ausgabe(QStringLiteral("pdftotext"), {Pfad("b.pdf"), QStringLiteral("-")})
                        .contains(QStringLiteral("Blutzucker 110")));
    }

    // The table is written from the report's days, not from the text, changed or not; the confirmation
    // says so. The view lets the days go when it closes, and a report without days has only the header.
    void Tabelle()
    {
        // The expected table comes from a second, equal set of days, because the form takes
        // ownership of the set passed to setTage.
        const std::unique_ptr<TDaten> Tage = WochenTage();
        const QByteArray Erwartet = CsvTabelle(*Tage);
        R->setTage(WochenTage());
        // Only one filter entry is queued; the second save, into leer.CSV, is expected to be CSV
        // as well, which the file's header checks.
        P->Dateien << Pfad("woche.CSV") << Pfad("leer.CSV");
        P->Filter << int(TBerichtFilter::Csv);
        QString Zeile;
        QWidget* Fokus = nullptr;
        Zeigen(Tage->TabellenStr(), [&](QWidget* D) {
            // Delete and the typed "999" change the text, and Ctrl+U saves; the table must still
            // match the unchanged days.
            QTest::keyClick(R->RichEdit1, Qt::Key_Delete);
            QTest::keyClicks(R->RichEdit1, QStringLiteral("999"));
            QTest::keyClick(R->RichEdit1, Qt::Key_U, Qt::ControlModifier);
            Fokus = QApplication::focusWidget();
            // The confirmation counts the days written: the three days of WochenTage.
            Zeile = R->Meldung->Zeile()->text();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        // After the window closes the form holds no days, so the second showing has none to write.
        QCOMPARE(R->Tage(), nullptr);
        Zeigen(QStringLiteral("A\r\n"), [&](QWidget* D) {
            QTest::keyClick(R->RichEdit1, Qt::Key_U, Qt::ControlModifier);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(P->Meldungen.size(), 0);
        QFile Woche(Pfad("woche.CSV"));
        QVERIFY(Woche.open(QIODevice::ReadOnly));
        const QByteArray Inhalt = Woche.readAll();
        QCOMPARE(Inhalt, Erwartet);
        QVERIFY(!Inhalt.contains("999"));
        QCOMPARE(Zeile, QStringLiteral("Gespeichert: woche.CSV, 3 Tage aus dem Tagebuch"));
        QCOMPARE(Fokus, R->RichEdit1);
        QFile Leer(Pfad("leer.CSV"));
        QVERIFY(Leer.open(QIODevice::ReadOnly));
        // With no days, only the mark and the header line are written.
        QCOMPARE(Leer.readAll(), QByteArray("\xEF\xBB\xBF") + "Datum;Eintrag;Kommentar\r\n");
    }

    // A typed extension that names one format picks it, whatever entry the file type box shows, and
    // the next save dialog shows that entry; .TXT names two, so there, as without a known extension,
    // the entry decides.
    void EndungWaehltFormat_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Eintrag");
        QTest::addColumn<int>("Format");
        // Enum values double as the entry numbers of the file type box, as the comparison of
        // SaveDialog1.FilterIndex with Format shows.
        const int Rtf = int(TBerichtFilter::Rtf), Ansi = int(TBerichtFilter::Ansi);
        const int Unicode = int(TBerichtFilter::Unicode), Pdf = int(TBerichtFilter::Pdf);
        const int Csv = int(TBerichtFilter::Csv);
        QTest::newRow("pdf bei RTF") << "tabelle.pdf" << Rtf << Pdf;
        QTest::newRow("PDF bei ANSI") << "tabelle.PDF" << Ansi << Pdf;
        QTest::newRow("rtf bei PDF") << "bericht.rtf" << Pdf << Rtf;
        QTest::newRow("Rtf bei CSV") << "bericht.Rtf" << Csv << Rtf;
        QTest::newRow("csv bei RTF") << "tabelle.csv" << Rtf << Csv;
        QTest::newRow("CSV bei Unicode") << "tabelle.CSV" << Unicode << Csv;
        QTest::newRow("txt bei ANSI") << "bericht.txt" << Ansi << Ansi;
        QTest::newRow("TXT bei Unicode") << "bericht.TXT" << Unicode << Unicode;
        // A text file, though the box shows another kind: text, in the form that keeps every character.
        QTest::newRow("txt bei RTF") << "bericht.txt" << Rtf << Unicode;
        QTest::newRow("txt bei PDF") << "bericht.Txt" << Pdf << Unicode;
        QTest::newRow("txt bei CSV") << "bericht.txt" << Csv << Unicode;
        QTest::newRow("ohne Endung") << "bericht" << Pdf << Pdf;
        QTest::newRow("unbekannte Endung") << "bericht.doc" << Unicode << Unicode;
        // The extension belongs to the folder name only, so the name has no extension and the
        // entry decides.
        QTest::newRow("Endung nur am Ordner") << "alt.pdf/bericht" << Ansi << Ansi;
        // Only the last extension counts, and .txt leaves the choice to the entry.
        QTest::newRow("pdf vor der Endung") << "bericht.pdf.txt" << Unicode << Unicode;
    }
    void EndungWaehltFormat()
    {
        QFETCH(QString, Name);
        QFETCH(int, Eintrag);
        QFETCH(int, Format);
        const QString Datei = Ordner.filePath(Name);
        // Creates the subfolder for the alt.pdf row; for every other row the path is Ordner
        // itself.
        QVERIFY(QDir().mkpath(QFileInfo(Datei).path()));
        // Days are set so that the CSV rows have a table to write.
        R->setTage(WochenTage());
        // No filter answer is queued, so the dialog keeps the entry set here, which the next check
        // confirms.
        R->SaveDialog1.FilterIndex = Eintrag;
        P->Dateien << Datei;
        Zeigen(QStringLiteral("Tag: Mo., 05. Jänner 2015\r\nBlutzucker 110\r\n"), [this](QWidget* D) {
            QTest::keyClick(R->RichEdit1, Qt::Key_U, Qt::ControlModifier);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(P->DateiDialoge.last().FilterIndex, Eintrag);
        QCOMPARE(P->Meldungen.size(), 0);
        // The format is read from the file's first bytes, not from its name.
        QCOMPARE(int(Geschrieben(Datei)), Format);
        QCOMPARE(R->SaveDialog1.FilterIndex, Format);
    }

    // A save or a print moves no focus and shows no box: it is confirmed below the buttons and said.
    // A failed save has its error box and no confirmation; the next report starts without a message.
    void Bestaetigt()
    {
        // Ohr is kept alive for the whole test while what is said is read through Gehoert().
        TMithoeren Ohr;
        QStringList Gesagt;
        QString Zeile;
        QWidget* Fokus = nullptr;
        // The second name lies in a folder that does not exist, so the second Ctrl+U has to fail.
        P->Dateien << Pfad("b.rtf") << Pfad("fehlt/b.rtf");
        P->Filter << 1 << 1;
        P->DruckDatei = Pfad("b.pdf");
        P->Drucke << true;
        Zeigen(QStringLiteral("Tag: Mo., 05. Jänner 2015\r\n"), [&](QWidget* D) {
            QTest::keyClick(R->RichEdit1, Qt::Key_U, Qt::ControlModifier);
            Fokus = QApplication::focusWidget();
            Zeile = R->Meldung->Zeile()->text();
            QTest::keyClick(R->RichEdit1, Qt::Key_P, Qt::ControlModifier);
            // After the first save and the print, their announcements are taken and the heard list
            // is cleared, so the failed save can be shown to add none.
            Gesagt = Gehoert().filter(QStringLiteral("Ansage"));
            Gehoert().clear();
            QTest::keyClick(R->RichEdit1, Qt::Key_U, Qt::ControlModifier);
            Gesagt << Gehoert().filter(QStringLiteral("Ansage"));
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(Fokus, R->RichEdit1);
        QCOMPARE(Zeile, QStringLiteral("Gespeichert: b.rtf"));
        QCOMPARE(Gesagt, (QStringList{u"Ansage Gespeichert: b.rtf"_s, u"Ansage Gedruckt in: b.pdf"_s}));
        // Only the second save shows an error box.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler).size(), 1);
        P->Meldungen.clear();
        Gehoert().clear();
        bool GezeigtS = true;
        Zeigen(QStringLiteral("A\r\n"), [&](QWidget* D) {
            // The message line of the earlier showing must be hidden when the next report opens.
            GezeigtS = R->Meldung->isVisible();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QVERIFY(!GezeigtS);
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")), QStringList{});
    }

    // A file that cannot be written: the German error names it and the reason; the window stays open with
    // the text, the focus back. On a full disk nothing is left behind.
    void SpeichernFehler_data()
    {
        QTest::addColumn<bool>("VollS");
        QTest::addColumn<QString>("Name");
        QTest::newRow("kein Ordner") << false << "b.rtf";
        QTest::newRow("voller Datenträger") << true << "b.rtf";
        QTest::newRow("Tabelle, kein Ordner") << false << "b.csv";
        QTest::newRow("Tabelle, voller Datenträger") << true << "b.csv";
    }
    void SpeichernFehler()
    {
        QFETCH(bool, VollS);
        QFETCH(QString, Name);
        QString Ziel = Ordner.filePath(QStringLiteral("fehlt/") + Name);
        if (VollS) {
            // A 4 KiB private mount stands in for a full disk. An empty path means no mount could
            // be made, and the row is skipped.
            const QString Klein = Tmpfs::Einhaengen("size=4k,mode=0700");
            if (Klein.isEmpty())
                QSKIP("no private mount namespace here");
            Ziel = Klein + u'/' + Name;
        }
        // Days enough for a table larger than the small disk; beside the table, a text that fits on it.
        const bool TabelleS = Name.endsWith(QLatin1String(".csv"));
        auto Tage = std::make_unique<TDaten>();
        Tage->Felder = QStringList{u"Blutzucker"_s};
        for (int i = 0; i < 400; ++i) {
            TTag T(42005 + i);
            T.Add(QStringList{QString::number(i)});
            Tage->Add(T);
        }
        R->setTage(std::move(Tage));
        P->Dateien << Ziel;
        bool OffenS = false;
        QWidget* Fokus = nullptr;
        const QString Text
            = TabelleS ? QStringLiteral("A\r\n") : Zeilen(400, QStringLiteral("Zeile %1 mit etwas Text"));
        Zeigen(Text, [&](QWidget* D) {
            QTest::keyClick(R->RichEdit1, Qt::Key_U, Qt::ControlModifier);
            OffenS = R->isVisible();
            Fokus = QApplication::focusWidget();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QVERIFY(OffenS);
        QCOMPARE(Fokus, R->RichEdit1);
        const QStringList Fehler = P->Texte(TFakePlattform::TArt::Fehler);
        QCOMPARE(Fehler.size(), 1);
        QVERIFY2(Fehler[0].startsWith(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.\n").arg(Ziel)),
                 qPrintable(Fehler[0]));
        // Everything after the first line is the reason, which must be more than five characters
        // long.
        QVERIFY2(Fehler[0].section(u'\n', 1).size() > 5, qPrintable(Fehler[0]));
        if (VollS) {
            QVERIFY2(Fehler[0].contains(QStringLiteral("Speicherplatz")), qPrintable(Fehler[0]));
            // Even hidden files count, so neither a partial file nor a temporary file may remain
            // on the mount.
            QVERIFY(QDir(QFileInfo(Ziel).path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }

    void KeinDrucker()
    {
        // With no printer, the print button only shows the information below.
        P->DruckerS = false;
        Zeigen(QStringLiteral("A\r\n"), [this](QWidget* D) {
            R->Button1->click();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information), QStringList{u"Es ist kein Drucker installiert!"_s});
    }

    void DruckAbgebrochen()
    {
        // The queued false cancels the print dialog.
        P->Drucke << false;
        QWidget* Fokus = nullptr;
        Zeigen(QStringLiteral("A\r\n"), [&](QWidget* D) {
            // The focus starts on Button3 and must end in the editor after the cancelled print.
            R->Button3->setFocus();
            R->Button1->click();
            Fokus = QApplication::focusWidget();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QVERIFY(P->Meldungen.isEmpty());
        QCOMPARE(Fokus, R->RichEdit1);
    }

    // The printed pages read back: a break's own line breaks print no empty line; the job name;
    // the view itself unchanged.
    void GedruckteSeiten()
    {
        // "\f\r\n" puts a line break right after the first page break, and "\r\n\r\n\f" puts an
        // empty line before the second; neither may print an empty line at the top of a page.
        const QString Text = QStringLiteral("AAA\r\n\f\r\nBBB\r\n\r\n\fCCC\r\n");
        const QString Pdf = Drucken(Text, "seiten.pdf");
        QCOMPARE(R->Text(), Text);
        PDF_LESER_NOETIG();
        QCOMPARE(Seitenzahl(Pdf), 3);
        const QList<TWort> Eins = Woerter(Pdf, 1), Zwei = Woerter(Pdf, 2), Drei = Woerter(Pdf, 3);
        QCOMPARE(Texte(Eins), QStringList{u"AAA"_s});
        QCOMPARE(Texte(Zwei), QStringList{u"BBB"_s});
        QCOMPARE(Texte(Drei), QStringList{u"CCC"_s});
        // Every page begins on its first line.
        QCOMPARE(Zwei[0].y, Eins[0].y);
        QCOMPARE(Drei[0].y, Eins[0].y);
        QVERIFY(Ausgabe(QStringLiteral("pdfinfo"), {Pdf}).contains(QStringLiteral("Drucke Übersicht einer Woche")));
        const QString Schriften = Ausgabe(QStringLiteral("pdffonts"), {Pdf});
        // Either monospaced font is accepted; it is the print font, not the Liberation Sans user
        // font.
        QVERIFY2(Schriften.contains(QStringLiteral("LiberationMono"))
                     || Schriften.contains(QStringLiteral("CourierNew")),
                 qPrintable(Schriften));
    }

    // Pages chosen in the print dialog are printed, and only those.
    void Seitenbereich()
    {
        // Three pages separated by "\f"; the range 2 to 2 must print only B.
        const QString Pdf = Drucken(QStringLiteral("A\fB\fC\r\n"), "bereich.pdf", 2, 2);
        PDF_LESER_NOETIG();
        QCOMPARE(Seitenzahl(Pdf), 1);
        QCOMPARE(Texte(Woerter(Pdf, 1)), QStringList{u"B"_s});
    }

    // Saved as PDF: the same pages as printed.
    void PdfWieGedruckt()
    {
        // One hundred lines fill two pages and "\f" puts Ende on a third, so both files must have
        // three pages.
        const QString Text = Zeilen(100, QStringLiteral("Zeile %1")) + QStringLiteral("\fEnde\r\n");
        const QString Gedruckt = Drucken(Text, "gedruckt.pdf");
        P->Dateien << Pfad("gespeichert.pdf");
        P->Filter << 4;
        Zeigen(Text, [this](QWidget* D) {
            R->Button2->click();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        PDF_LESER_NOETIG();
        QCOMPARE(Seitenzahl(Pfad("gespeichert.pdf")), 3);
        QCOMPARE(Seitenzahl(Gedruckt), 3);
        for (int s = 1; s <= 3; ++s) {
            const QList<TWort> A = Woerter(Gedruckt, s), B = Woerter(Pfad("gespeichert.pdf"), s);
            QCOMPARE(Texte(A), Texte(B));
            // The first word of each page must stand at the same height in both files, not just
            // carry the same text.
            QCOMPARE(A.first().y, B.first().y);
        }
    }

    // A statistics report with its page for the diabetes team: Ctrl+P and a PDF saved by Ctrl+U ask
    // which is meant, by two named answers; the page goes out across, the text as ever; cancelled,
    // nothing goes out. Other formats ask nothing.
    void Praxisbericht_data()
    {
        QTest::addColumn<bool>("DruckenS");
        QTest::addColumn<int>("Filter");
        QTest::addColumn<int>("Antwort");
        QTest::addColumn<QString>("Frage");
        QTest::addColumn<QString>("Inhalt");
        const auto Ja = int(TPlattform::TAntwort::Ja), Nein = int(TPlattform::TAntwort::Nein),
                   Abbrechen = int(TPlattform::TAntwort::Abbrechen);
        const QString Drucken = u"Was möchten Sie drucken?"_s, Pdf = u"Was soll das PDF-Dokument enthalten?"_s;
        QTest::newRow("drucken: die Seite") << true << 0 << Ja << Drucken << u"Bericht für die Praxis"_s;
        QTest::newRow("drucken: der Text") << true << 0 << Nein << Drucken << u"Auswertungszeile"_s;
        QTest::newRow("drucken abgebrochen") << true << 0 << Abbrechen << Drucken << QString();
        QTest::newRow("PDF: die Seite") << false << 4 << Ja << Pdf << u"Bericht für die Praxis"_s;
        QTest::newRow("PDF: der Text") << false << 4 << Nein << Pdf << u"Auswertungszeile"_s;
        QTest::newRow("PDF abgebrochen") << false << 4 << Abbrechen << Pdf << QString();
        QTest::newRow("RTF fragt nicht") << false << 1 << -1 << QString() << u"Auswertungszeile"_s;
        // The page into a folder that does not exist: said, nothing written.
        QTest::newRow("PDF: die Seite, Ordner fehlt") << false << 4 << Ja << Pdf << u"Fehler"_s;
    }
    void Praxisbericht()
    {
        QFETCH(bool, DruckenS);
        QFETCH(int, Filter);
        QFETCH(int, Antwort);
        QFETCH(QString, Frage);
        QFETCH(QString, Inhalt);
        const TDaten D = Kurztagebuch({u"Uhrzeit"_s, u"Blutzucker"_s}, {u"0|8:00;120|12:00;190"_s, u"1|8:00;60"_s});
        // The form gets a function that computes the page for the team from D; the report's own
        // days passed to it are not used.
        R->setPraxisbericht([&D](const TDaten&) {
            return PraxisberichtBerechnen(D, 1, TFeldart::BlutzuckerMgdl, 0, {Tag0(), Tag0() + 1});
        });
        const bool FehlerS = Inhalt == u"Fehler"_s;
        // The missing folder gives the error row; filter 1 saves RTF and every other row writes
        // PDF.
        const QString Datei = Pfad(FehlerS ? "fehlt/praxis.pdf" : Filter == 1 ? "praxis.rtf" : "praxis.pdf");
        // The shared folder may still hold the file from an earlier row, and the existence check
        // below depends on its absence.
        QFile::remove(Datei);
        // The RTF row has Antwort -1 and queues no answer, because no question is expected.
        if (Antwort >= 0)
            P->Antworten << TPlattform::TAntwort(Antwort);
        if (DruckenS) {
            P->DruckDatei = Datei;
            // When the question is cancelled, no print dialog is expected, so none is answered.
            if (!Inhalt.isEmpty())
                P->Drucke << true;
        } else {
            P->Dateien << Datei;
            P->Filter << Filter;
        }
        QWidget* Fokus = nullptr;
        Zeigen(u"Auswertungszeile\r\n"_s, [&](QWidget* W) {
            QTest::keyClick(R->RichEdit1, DruckenS ? Qt::Key_P : Qt::Key_U, Qt::ControlModifier);
            Fokus = QApplication::focusWidget();
            QTest::keyClick(W, Qt::Key_Escape);
        });
        QCOMPARE(Fokus, R->RichEdit1);
        // The question is asked once or, for RTF, not at all.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage), Frage.isEmpty() ? QStringList{} : QStringList{Frage});
        if (!Frage.isEmpty())
            QCOMPARE(P->Meldungen.first().Knoepfe,
                     (QStringList{u"Bericht für die &Praxis"_s, u"&Text der Auswertung"_s}));
        const QStringList Fehler = P->Texte(TFakePlattform::TArt::Fehler);
        QCOMPARE(Fehler.size(), FehlerS ? 1 : 0);
        if (FehlerS) {
            QVERIFY2(Fehler[0].startsWith(u"Die Datei \"%1\" konnte nicht gespeichert werden."_s.arg(Datei)),
                     qPrintable(Fehler[0]));
            QVERIFY(!QFile::exists(Datei));
            return;
        }
        QCOMPARE(QFile::exists(Datei), !Inhalt.isEmpty());
        // The page goes with the report and no further.
        QVERIFY(!R->Praxisbericht());
        if (Inhalt.isEmpty() || Filter == 1)
            return;
        PDF_LESER_NOETIG();
        const QString Text = Ausgabe(u"pdftotext"_s, {u"-layout"_s, Datei, u"-"_s});
        QVERIFY2(Text.contains(Inhalt), qPrintable(Text));
        if (Inhalt.startsWith(u"Bericht"_s)) {
            const QString Info = Ausgabe(u"pdfinfo"_s, {Datei});
            // Width 842 and height 595 points is A4 turned sideways, on one page.
            QVERIFY2(Info.contains(u"842 x 595 pts (A4)"_s), qPrintable(Info));
            QVERIFY2(Info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(Info));
            QVERIFY(Text.contains(u"Werte: 3 an 2 Tagen"_s));
        }
    }

    // The editor fills the width of the screen; the buttons stand in four equal gaps.
    void Anordnung_data()
    {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("12") << 12;
        QTest::newRow("30") << 30;
    }
    void Anordnung()
    {
        QFETCH(int, Punkte);
        // The new size comes after init and reaches the editor through SchriftartZuweisen in
        // Zeigen.
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), Punkte);
        Zeigen(QStringLiteral("A\r\n"), [&](QWidget* W) {
            const int B = R->Button1->width();
            const int H = SchalterHoehe(R->Button1->font(), TSteuerArt::Knopf);
            if (Punkte <= 12)
                QCOMPARE(B, 125);
            QCOMPARE(W->frameGeometry().width(), W->screen()->geometry().width());
            // Fifteen button heights, less where the screen is not that high: the editor scrolls.
            // Below the buttons a status line of the window's width.
            const int S = SchalterHoehe(R->StatusBar1->font(), TSteuerArt::Statusleiste);
            // The 30 is three 10-pixel gaps: above the editor, between editor and buttons, and
            // between buttons and status line. With H 30, S 20 and 1000 pixels available, E is
            // min(450, 920) = 450.
            const int E = std::min(15 * H, VerfuegbareHoehe(W) - H - 30 - S);
            QCOMPARE(R->RichEdit1->geometry(), QRect(10, 10, W->width() - 20, E));
            QVERIFY(W->height() <= VerfuegbareHoehe(W));
            // Three buttons leave four gaps: left, between each pair and right. With a width of
            // 1000 and B 125, (1000 − 375) / 4 gives 156 after integer division.
            const int Luecke = (W->width() - 3 * B) / 4;
            const int Oben = R->RichEdit1->y() + R->RichEdit1->height() + 10;
            QCOMPARE(R->Button1->geometry(), QRect(Luecke, Oben, B, H));
            QCOMPARE(R->Button2->pos(), QPoint(2 * Luecke + B, Oben));
            // Button3 stands one gap and one button width right of Button2.
            QCOMPARE(R->Button3->pos(), QPoint(Luecke + R->Button2->x() + B, Oben));
            QCOMPARE(R->StatusBar1->geometry(), QRect(0, Oben + H + 10, W->width(), S));
            QCOMPARE(W->height(), Oben + H + 10 + S);
            QCOMPARE(R->RichEdit1->font().pointSize(), Punkte);
            // reject closes the window in place of Escape.
            qobject_cast<QDialog*>(W)->reject();
        });
    }
};

int main(int argc, char** argv)
{
    Tmpfs::Vorbereiten();  // before Qt starts any thread
    // TTestHeim is created before the QApplication and ProgrammEinrichten runs after it, both
    // before the tests run.
    TTestHeim Heim;
    QApplication App(argc, argv);
    ProgrammEinrichten();
    TestReAnsicht Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "TestReAnsicht.moc"
