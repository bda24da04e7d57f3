/*
 * Tests the TFelderForm dialog in both of its uses: entering field names through FelderEingeben
 * and entering a comment through KommentarEingeben. init builds a fake platform and a fresh form
 * for each test. Oeffnen registers the test's action with BeimNaechstenDialog, so that the action
 * runs while the modal dialog is open. The fake platform's Antworten queue answers the dialog's
 * questions in order, and Meldungen records every message and question shown. cleanup calls
 * DialogAntwortenPruefen, then destroys the form before the platform it was built after.
 */
#include "Felder.h"
#include "GuiTestMain.h"
#include "LuLayout.h"
#include "ModalHelfer.h"
#include "TFakePlattform.h"
#include "TTag.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestFelder : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    // Recreated in each init, so no text or state carries over from one test to the next.
    std::unique_ptr<TFelderForm> F;

    // Opens the dialog as the main window does, with the names or the comment AText, and runs
    // AAktion on it; on OK the names taken (each followed by CR LF) or the comment, else none.
    std::optional<QString> Oeffnen(bool AFelderS, const QString& AText, std::function<void(QWidget*)> AAktion)
    {
        // The action has to be registered before the call, because the call blocks until the
        // dialog closes.
        BeimNaechstenDialog(AAktion);
        if (!AFelderS)
            return F->KommentarEingeben(QStringLiteral("Kommentar zum Mo., 05. Jänner 2015"), AText);
        // AText is split into lines by TextZeilen; nullopt means the dialog was cancelled.
        // Otherwise ZeilenText joins the names with CR LF after each one, for example
        // "A\r\nB\r\n".
        const std::optional<QStringList> Felder = F->FelderEingeben(TextZeilen(AText));
        if (!Felder)
            return std::nullopt;
        return ZeilenText(*Felder);
    }

    // Types the lines into the editor in place of its text, each ended by Enter.
    void Tippen(const QStringList& AZeilen)
    {
        // Selecting all and pressing Delete empties the editor, so Tippen({}) leaves it empty.
        F->RichEdit1->selectAll();
        QTest::keyClick(F->RichEdit1, Qt::Key_Delete);
        for (const QString& Z : AZeilen) {
            QTest::keyClicks(F->RichEdit1, Z);
            QTest::keyClick(F->RichEdit1, Qt::Key_Return);
        }
    }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black};
        F = std::make_unique<TFelderForm>();
    }
    void cleanup()
    {
        DialogAntwortenPruefen();
        F.reset();
        P.reset();
    }

    void Grundeinstellungen()
    {
        QCOMPARE(F->Button1->text(), QStringLiteral("O&K"));
        QCOMPARE(F->Button2->text(), QStringLiteral("&Abbrechen"));
        QVERIFY(F->Button1->isDefault());
        // In names mode OK starts disabled while the editor is empty; this is checked before any
        // opening.
        QVERIFY(!F->Button1->isEnabled());  // ready for names, and there are none
        QCOMPARE(F->RichEdit1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QStringList Kontext;
        for (QAction* A : F->PopupMenu1->actions())
            Kontext << A->text() + u'|' + A->shortcut().toString(QKeySequence::NativeText);
        QCOMPARE(Kontext,
                 (QStringList{u"Kopieren|Strg+C"_s, u"Ausschneiden|Strg+X"_s, u"Einfügen|Strg+V"_s,
                              u"Alles &markieren|Strg+A"_s}));
    }

    // Pasted into the dialog, OK: the names taken, and the cleaned list is what the editor shows.
    // Blanks alone leave OK off.
    void Bereinigung_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Felder");
        QTest::addColumn<bool>("OkS");
        // Twelve lines F1 to F12, of which only ten are expected back, so the cleaning keeps at
        // most ten names.
        QString Zwoelf;
        for (int i = 1; i <= 12; ++i)
            Zwoelf += QStringLiteral("F%1\n").arg(i);
        QTest::newRow("zwölf Zeilen") << Zwoelf << "F1\r\nF2\r\nF3\r\nF4\r\nF5\r\nF6\r\nF7\r\nF8\r\nF9\r\nF10\r\n"
                                      << true;
        // The two leading blanks are dropped and the 30 x are cut to 25, so names are trimmed and
        // limited to 25 characters.
        QTest::newRow("Blanks, 30 Zeichen") << u"  "_s + QString(30, u'x') << QString(25, u'x') + u"\r\n"_s << true;
        // Empty and blank-only lines are dropped, and tabs and trailing blanks are trimmed away.
        QTest::newRow("Lücken") << "A\n\n   \n\tB  \n\n"
                                << "A\r\nB\r\n"
                                << true;
        // Nothing remains after cleaning, so OK stays off; the dialog is closed with Escape and
        // gives nullopt.
        QTest::newRow("nur Blanks") << " \n \n"
                                    << "" << false;
    }
    void Bereinigung()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Felder);
        QFETCH(bool, OkS);
        // FreiS starts opposite to the expected value, so the comparison fails if the action never
        // ran.
        bool FreiS = !OkS;
        const std::optional<QString> Ergebnis = Oeffnen(true, QString(), [&](QWidget* D) {
            QApplication::clipboard()->setText(Text);
            QTest::keyClick(F->RichEdit1, Qt::Key_V, Qt::ControlModifier);
            FreiS = F->Button1->isEnabled();
            if (FreiS)
                F->Button1->click();
            else
                QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(FreiS, OkS);
        QCOMPARE(Ergebnis.has_value(), OkS);
        if (OkS) {
            QCOMPARE(*Ergebnis, Felder);
            // After OK the editor holds the cleaned list, not the pasted text.
            QCOMPARE(F->Text(), Felder);
        }
        QVERIFY(P->Meldungen.isEmpty());
    }

    // Names need a line that is not blank; a comment may be empty.
    void OkNurMitText()
    {
        QList<bool> Frei;
        Oeffnen(true, QString(), [&](QWidget* D) {
            // Two blank lines leave OK off in names mode; one visible word turns it on. In comment
            // mode, OK stays on with an empty editor.
            Tippen({u"  "_s, u" "_s});
            Frei << F->Button1->isEnabled();
            QTest::keyClicks(F->RichEdit1, QStringLiteral("Glukose"));
            Frei << F->Button1->isEnabled();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        Oeffnen(false, QStringLiteral("x"), [&](QWidget*) {
            Tippen({});
            Frei << F->Button1->isEnabled();
            F->Button1->click();
        });
        QCOMPARE(Frei, (QList<bool>{false, true, true}));
    }

    // Opened with three names: three changed ones close without a question; four ask,
    // and Nein keeps the dialog open on the cleaned list.
    void AnzahlGeaendert()
    {
        // The answers are taken in order: the first question gets Nein and the second gets Ja.
        P->Antworten << TPlattform::TAntwort::Nein << TPlattform::TAntwort::Ja;
        QString NachNein;
        bool OffenS = false;
        // The dialog starts with three names. The typed lines X, "  Y", "", "Z" and W clean to
        // four names, so the count differs and OK asks first.
        const std::optional<QString> Ergebnis = Oeffnen(true, QStringLiteral("A\r\nB\r\nC\r\n"), [&](QWidget*) {
            F->RichEdit1->selectAll();
            QTest::keyClicks(F->RichEdit1, QStringLiteral("X"));
            QTest::keyClick(F->RichEdit1, Qt::Key_Return);
            for (const char* Zeile : {"  Y", "", "Z"}) {
                QTest::keyClicks(F->RichEdit1, QString::fromLatin1(Zeile));
                QTest::keyClick(F->RichEdit1, Qt::Key_Return);
            }
            QTest::keyClicks(F->RichEdit1, QStringLiteral("W"));
            // Alt+K is the access key of O&K.
            QTest::keyClick(F->RichEdit1, Qt::Key_K, Qt::AltModifier);
            // QTRY_COMPARE waits for the question, because the click from the access key arrives
            // only after a short delay.
            QTRY_COMPARE(P->Meldungen.size(), 1);  // an access key clicks a little later
            OffenS = F->isVisible();
            // After Nein the editor shows the cleaned list, with the focus in the editor and the
            // caret at the start.
            NachNein = F->Text();
            QCOMPARE(QApplication::focusWidget(), F->RichEdit1);
            QCOMPARE(F->RichEdit1->textCursor().position(), 0);
            // The second OK asks again; the queued Ja closes the dialog with the cleaned list.
            QTest::keyClick(F->RichEdit1, Qt::Key_K, Qt::AltModifier);
        });
        QCOMPARE(Ergebnis, QStringLiteral("X\r\nY\r\nZ\r\nW\r\n"));
        QVERIFY(OffenS);
        QCOMPARE(NachNein, QStringLiteral("X\r\nY\r\nZ\r\nW\r\n"));
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage),
                 (QStringList{u"Felderanzahl hat sich geändert! Trotzdem fortfahren?"_s,
                              u"Felderanzahl hat sich geändert! Trotzdem fortfahren?"_s}));

        // Meldungen is cleared, so the final isEmpty check covers only the openings below.
        P->Meldungen.clear();
        QCOMPARE(Oeffnen(true, QStringLiteral("A\r\nB\r\nC\r\n"),
                         [&](QWidget*) {
                             // Three names replaced by three others keep the count, so nothing is
                             // asked.
                             Tippen({u"D"_s, u"E"_s, u"F"_s});
                             QTest::keyClick(F->RichEdit1, Qt::Key_K, Qt::AltModifier);
                         }),
                 QStringLiteral("D\r\nE\r\nF\r\n"));
        // Without names at the start nothing is asked; Abbrechen never asks.
        QCOMPARE(Oeffnen(true, QString(),
                         [&](QWidget*) {
                             Tippen({u"D"_s, u"E"_s});
                             QTest::keyClick(F->RichEdit1, Qt::Key_K, Qt::AltModifier);
                         }),
                 QStringLiteral("D\r\nE\r\n"));
        QCOMPARE(Oeffnen(true, QStringLiteral("A\r\n"),
                         [&](QWidget*) {
                             Tippen({u"D"_s, u"E"_s});
                             // Alt+A is the access key of Abbrechen. The dialog cancels without
                             // asking, although the count went from one name to two.
                             QTest::keyClick(F->RichEdit1, Qt::Key_A, Qt::AltModifier);
                         }),
                 std::nullopt);
        QVERIFY(P->Meldungen.isEmpty());
    }

    // The comment keeps its lines whole, and its line breaks come back as CR LF.
    void KommentarWirdNichtBereinigt()
    {
        // At 40 characters this line is longer than the 25-character limit on names, and it must
        // stay whole.
        const QString Lang = QString(40, u'k');
        const std::optional<QString> Ergebnis
            = Oeffnen(false, QStringLiteral("erste\r\n\r\n") + Lang + QStringLiteral("\r\n"), [&](QWidget*) {
                  // Ctrl+End puts the caret after the final CR LF, so " und" forms a last line
                  // with no line break after it.
                  QTest::keyClick(F->RichEdit1, Qt::Key_End, Qt::ControlModifier);
                  QTest::keyClicks(F->RichEdit1, QStringLiteral(" und"));
                  QTest::keyClick(F->RichEdit1, Qt::Key_K, Qt::AltModifier);
              });
        QCOMPARE(Ergebnis, QStringLiteral("erste\r\n\r\n") + Lang + QStringLiteral("\r\n und"));
        QCOMPARE(F->Text(), *Ergebnis);
        QVERIFY(P->Meldungen.isEmpty());
    }

    void EscapeBrichtAb_data()
    {
        QTest::addColumn<bool>("FelderS");
        QTest::newRow("Feldnamen") << true;
        QTest::newRow("Kommentar") << false;
    }
    void EscapeBrichtAb()
    {
        QFETCH(bool, FelderS);
        // In both modes, Escape pressed in the editor cancels the dialog.
        QCOMPARE(
            Oeffnen(FelderS, QStringLiteral("A\r\n"), [&](QWidget*) { QTest::keyClick(F->RichEdit1, Qt::Key_Escape); }),
            std::nullopt);
    }

    // The caption names the editor for the screen reader; the editor has the focus, the
    // caret at the start; Tab leaves the editor, Enter stays in it.
    void FokusUndName()
    {
        QWidget* Fokus = nullptr;
        QString Name;
        int Caret = -1;
        QList<QWidget*> Folge;
        Oeffnen(false, QStringLiteral("Heute\r\nviel gelaufen\r\n"), [&](QWidget* D) {
            Fokus = QApplication::focusWidget();
            Caret = F->RichEdit1->textCursor().position();
            Name = QAccessible::queryAccessibleInterface(F->RichEdit1)->text(QAccessible::Name);
            // With the caret at position 0, Return puts a line break before the text, which the
            // check of F->Text() at the end shows, and the focus stays in the editor.
            QTest::keyClick(F->RichEdit1, Qt::Key_Return);
            Folge << QApplication::focusWidget();
            // Three Tabs go from the editor to OK, to Abbrechen and back to the editor. No tab
            // character is typed, as the final text shows.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                Folge << QApplication::focusWidget();
            }
            qobject_cast<QDialog*>(D)->reject();
        });
        QCOMPARE(Fokus, F->RichEdit1);
        QCOMPARE(Caret, 0);
        QCOMPARE(Name, QStringLiteral("Kommentar zum Mo., 05. Jänner 2015"));
        QCOMPARE(Folge, (QList<QWidget*>{F->RichEdit1, F->Button1, F->Button2, F->RichEdit1}));
        QCOMPARE(F->Text(), QStringLiteral("\r\nHeute\r\nviel gelaufen\r\n"));
    }

    // The context menu's items follow the selection and the clipboard, and act on the editor.
    void Kontextmenue()
    {
        const auto Frei = [this] {
            // PopupMenu1Popup sets the items' enabled states the way they are set when the menu
            // opens, so Frei calls it after each step.
            F->PopupMenu1Popup();
            return QList<bool>{F->PuKopieren->isEnabled(), F->PuAusschneiden->isEnabled(), F->PuEinfuegen->isEnabled(),
                               F->PuAllesMarkieren->isEnabled()};
        };
        QList<bool> Leer, Markiert;
        QString Ausgeschnitten;
        const std::optional<QString> Ergebnis = Oeffnen(false, QString(), [&](QWidget*) {
            // With the clipboard cleared and the editor empty, all four items are off.
            QApplication::clipboard()->clear();
            Leer = Frei();
            QTest::keyClicks(F->RichEdit1, QStringLiteral("Glukose"));
            Frei();
            F->PuAllesMarkieren->trigger();
            Frei();
            F->PuKopieren->trigger();
            // After Select all and Copy, both the selection and the clipboard hold text, so all
            // four items are on.
            Markiert = Frei();
            // Cut empties the editor and leaves "Glukose" on the clipboard; the two pastes then
            // give "GlukoseGlukose".
            F->PuAusschneiden->trigger();
            Ausgeschnitten = F->Text();
            Frei();
            F->PuEinfuegen->trigger();
            F->PuEinfuegen->trigger();
            F->Button1->click();
        });
        QCOMPARE(Leer, (QList<bool>{false, false, false, false}));
        QCOMPARE(Markiert, (QList<bool>{true, true, true, true}));
        QCOMPARE(Ausgeschnitten, QString());
        QCOMPARE(Ergebnis, QStringLiteral("GlukoseGlukose"));
    }

    void Anordnung_data()
    {
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<bool>("FesteBreiteS");
        QTest::newRow("8") << 8 << true;
        QTest::newRow("14") << 14 << true;
        // At 8 and 14 points both buttons are the fixed 125 wide; at 36 points they grow to fit
        // their text.
        QTest::newRow("36") << 36 << false;  // "Abbrechen" needs more than 125
    }
    void Anordnung()
    {
        QFETCH(int, Punkte);
        QFETCH(bool, FesteBreiteS);
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), Punkte);
        Oeffnen(true, QStringLiteral("A\r\n"), [&](QWidget* D) {
            const int W = F->Button1->width();
            if (FesteBreiteS)
                QCOMPARE(W, 125);
            else
                QVERIFY(W > 125);
            for (QPushButton* K : {F->Button1, F->Button2}) {
                QVERIFY(K->width() >= K->sizeHint().width());
                QCOMPARE(K->font().pointSize(), Punkte);
            }
            QCOMPARE(F->RichEdit1->font().pointSize(), Punkte);
            const int H = SchalterHoehe(F->Button1->font(), TSteuerArt::Knopf);
            // The usual gaps where the row fits the screen, else narrower ones, never less than 10.
            const int Schirmbreite = D->screen()->geometry().width() - (D->frameGeometry().width() - D->width());
            const int G = F->Button1->x();
            // The gap equals the button width when five button widths fit the screen, else it is a
            // third of what the two buttons leave, at least 10. With W = 125 on a screen of at
            // least 625, G = 125 and the dialog is 625 wide.
            QCOMPARE(G, 5 * W <= Schirmbreite ? W : std::max(10, (Schirmbreite - 2 * W) / 3));
            QCOMPARE(D->width(), 3 * G + 2 * W);
            // The editor is ten button heights high, but capped so that editor, button row and 30
            // pixels of gaps fit the available height.
            const int E = std::min(10 * H, VerfuegbareHoehe(D) - H - 30);
            QCOMPARE(F->RichEdit1->geometry(), QRect(10, 10, D->width() - 20, E));
            QCOMPARE(F->Button1->geometry(), QRect(G, 10 + E + 10, W, H));
            QCOMPARE(F->Button2->geometry(), QRect(2 * G + W, F->Button1->y(), W, H));
            // The height is 10 + E + 10 + H + 10, which equals the E + H + 30 that the cap on E
            // allows for.
            QCOMPARE(D->height(), F->Button1->y() + H + 10);
            qobject_cast<QDialog*>(D)->reject();
        });
    }
};

MEROVAN_GUI_TEST_MAIN(TestFelder)
#include "TestFelder.moc"
