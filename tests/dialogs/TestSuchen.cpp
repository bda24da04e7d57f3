/*
 * Tests the comment search dialog TSuchenForm through the keyboard and mouse, much as a user works
 * it. Each test gets a new fake platform, a fixed user font, a new form and a diary refilled with
 * comment days in init. Zeigen queues an action with BeimNaechstenDialog and then calls TagSuchen,
 * so the action runs while the dialog is open. Values the action records in lambda locals are
 * compared only after TagSuchen has returned the picked day or nullopt. cleanup checks the queued
 * dialog answers, then destroys the form and the platform.
 */
#include "GuiTestMain.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "ModalHelfer.h"
#include "Suchen.h"
#include "TDaten.h"
#include "TFakePlattform.h"
#include "Tagebuecher.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestSuchen : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    // One form serves every showing within a test, so WiederOeffnen can show it twice and see
    // which state it keeps.
    std::unique_ptr<TSuchenForm> S;
    TListBox* Liste = nullptr;  // the hit list, as a user finds it
    TDaten Daten;

    // Shows the dialog as the main window does; AAktion works it. The day picked.
    std::optional<int> Zeigen(std::function<void(QWidget*)> AAktion)
    {
        // The action has to be queued before TagSuchen, because TagSuchen returns only once the
        // dialog has closed.
        BeimNaechstenDialog(AAktion);
        return S->TagSuchen(Daten);
    }

    QStringList Zeilen() const
    {
        // Rows are read through Item(i) in row order, so a comparison also checks that the hits
        // come oldest first.
        QStringList Z;
        for (int i = 0; i < Liste->count(); ++i)
            Z << Liste->Item(i);
        return Z;
    }

    static QString Name(QWidget* W) { return QAccessible::queryAccessibleInterface(W)->text(QAccessible::Name); }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>(42009);
        // A fixed 12-point font makes pixel checks such as the 125-pixel buttons in Anordnung
        // reproducible.
        Benutzerschrift() = TSchriftart{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black};
        S = std::make_unique<TSuchenForm>();
        // The list is looked up by object name; the QVERIFY ends the test in init if it is
        // missing, before any test uses Liste.
        Liste = S->findChild<TListBox*>(QStringLiteral("ListBox1"));
        QVERIFY(Liste);
        Daten.Clear();
        // The tests rely on this diary: "zucker" matches two days in Jänner 2015, and "Zucker"
        // with exact matching matches one.
        KommentartageAnfuegen(Daten);
    }
    void cleanup()
    {
        // The answers are checked while the form still exists; the form is then destroyed before
        // the platform, the reverse of creation.
        DialogAntwortenPruefen();
        S.reset();
        P.reset();
    }

    void Grundeinstellungen()
    {
        QCOMPARE(S->windowTitle(), QStringLiteral("Suche Kommentar"));
        QCOMPARE(S->Label1->text(), QStringLiteral("K&ommentar:"));
        QCOMPARE(S->CheckBox1->text(), QStringLiteral("&Genaue Übereinstimmung"));
        QCOMPARE(S->Button1->text(), QStringLiteral("S&uchen"));
        QCOMPARE(S->Button2->text(), QStringLiteral("O&K"));
        QCOMPARE(S->Button3->text(), QStringLiteral("&Schließen"));
        // No button is a default button, so Enter in the edit box or on the check box starts a
        // search instead of pressing a button.
        for (QPushButton* K : {S->Button1, S->Button2, S->Button3})
            QVERIFY(!K->isDefault());
        QVERIFY(!S->CheckBox1->isChecked());
        QVERIFY(S->SuchStr.isEmpty());
        // Suchen and OK start disabled because the box is empty and nothing has been found yet.
        QVERIFY(!S->Button1->isEnabled());
        QVERIFY(!S->Button2->isEnabled());
        // The edit box's accessible name is the label text without its mnemonic ampersand.
        QCOMPARE(Name(S->Edit1), QStringLiteral("Kommentar:"));
    }

    // Enter in the edit box searches: the hits oldest first, the first selected, the list named by the count.
    void SucheMitEnter()
    {
        QStringList Gefunden;
        QWidget* Fokus = nullptr;
        QString ListenName;
        const std::optional<int> Ergebnis = Zeigen([&](QWidget*) {
            QCOMPARE(QApplication::focusWidget(), S->Edit1);
            QTest::keyClicks(S->Edit1, QStringLiteral("zucker"));
            QVERIFY(S->Button1->isEnabled());
            // Return in the edit box runs the search and moves the focus to the list, whose first
            // row is then current.
            QTest::keyClick(S->Edit1, Qt::Key_Return);
            Gefunden = Zeilen();
            Fokus = QApplication::focusWidget();
            ListenName = Name(Liste);
            QVERIFY(S->Button2->isEnabled());
            QCOMPARE(Liste->currentRow(), 0);
            QTest::keyClick(Liste, Qt::Key_Down);
            // Down makes the second hit current, and Return on the list closes the dialog with
            // that hit's day.
            QTest::keyClick(Liste, Qt::Key_Return);
        });
        QCOMPARE(Ergebnis, 2);  // the second hit, the third day
        QCOMPARE(Gefunden, (QStringList{u"Mo., 05. Jänner 2015"_s, u"Mi., 07. Jänner 2015"_s}));
        QCOMPARE(Fokus, Liste);
        QCOMPARE(ListenName, QStringLiteral("2 Tage gefunden"));
        QCOMPARE(Liste->currentRow(), 1);
        QCOMPARE(S->SuchStr, QStringLiteral("zucker"));
        QVERIFY(P->Meldungen.isEmpty());
    }

    // Enter on the check box searches too, now case-sensitive; Alt+O leads back to the edit box.
    void SucheVomKontrollkaestchen()
    {
        QStringList Gefunden;
        QString ListenName;
        QWidget* NachAltO = nullptr;
        Zeigen([&](QWidget* D) {
            QTest::keyClicks(S->Edit1, QStringLiteral("Zucker"));
            QTest::keyClick(S->Edit1, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), S->CheckBox1);
            // Space checks the box, so the Return that follows searches case-sensitively and only
            // the capitalised "Zucker" matches.
            QTest::keyClick(S->CheckBox1, Qt::Key_Space);
            QTest::keyClick(S->CheckBox1, Qt::Key_Return);
            Gefunden = Zeilen();
            ListenName = Name(Liste);
            // Alt+O is the label's mnemonic "K&ommentar:", which leads to the edit box from
            // wherever the focus is.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
            NachAltO = QApplication::focusWidget();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QVERIFY(S->CheckBox1->isChecked());
        QCOMPARE(Gefunden, QStringList{u"Mo., 05. Jänner 2015"_s});
        QCOMPARE(ListenName, QStringLiteral("1 Tag gefunden"));
        QCOMPARE(NachAltO, S->Edit1);
    }

    // Nothing found: the message names the text, the focus is back in the box, all selected, OK stays off.
    // A diary without days finds nothing either.
    void NichtGefunden_data()
    {
        QTest::addColumn<bool>("LeerS");
        QTest::newRow("kein Treffer") << false;
        QTest::newRow("keine Tage") << true;
    }
    void NichtGefunden()
    {
        QFETCH(bool, LeerS);
        // With the diary cleared, "zucker" finds nothing, although in the "kein Treffer" row it
        // would find two days.
        if (LeerS)
            Daten.Clear();
        QWidget* Fokus = nullptr;
        QString Markiert;
        bool OkS = true;
        const std::optional<int> Ergebnis = Zeigen([&](QWidget*) {
            QTest::keyClicks(S->Edit1, LeerS ? QStringLiteral("zucker") : QStringLiteral("Insulin"));
            QTest::keyClick(S->Edit1, Qt::Key_Return);
            Fokus = QApplication::focusWidget();
            Markiert = S->Edit1->selectedText();
            OkS = S->Button2->isEnabled();
            QTest::keyClick(S->Edit1, Qt::Key_Return);  // searches again; OK is not reached by Enter
            QTest::keyClick(S->Edit1, Qt::Key_Escape);
        });
        const QString Text = LeerS ? QStringLiteral("zucker") : QStringLiteral("Insulin");
        QCOMPARE(Ergebnis, std::nullopt);
        // Two identical messages are expected because Enter was pressed twice and each press
        // searched again.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information),
                 QStringList(2, QStringLiteral("Der Kommentar \"%1\" wurde nicht gefunden!").arg(Text)));
        QCOMPARE(Fokus, S->Edit1);
        QCOMPARE(Markiert, Text);
        QVERIFY(!OkS);
    }

    // Blanks alone cannot be searched: Suchen is off and Enter does nothing.
    void NurBlanks()
    {
        bool SuchenS = true;
        Zeigen([&](QWidget* D) {
            // The box holds only blanks, which keep Suchen disabled; SuchStr stays empty, as
            // checked afterwards.
            QTest::keyClicks(S->Edit1, QStringLiteral("   "));
            SuchenS = S->Button1->isEnabled();
            QTest::keyClick(S->Edit1, Qt::Key_Return);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QVERIFY(!SuchenS);
        QVERIFY(P->Meldungen.isEmpty());
        QVERIFY(S->SuchStr.isEmpty());
    }

    // Shown again: the last text, all selected; the list empty and unnamed by a count; OK off; the check box kept.
    void WiederOeffnen()
    {
        Zeigen([&](QWidget* D) {
            QTest::keyClicks(S->Edit1, QStringLiteral("sport"));
            S->CheckBox1->setChecked(true);
            S->CheckBox1->setChecked(false);
            // setChecked true and then false leaves the box unchecked, so this click checks it and
            // the search is case-sensitive.
            S->CheckBox1->click();
            QTest::keyClick(S->CheckBox1, Qt::Key_Return);  // case-sensitive: nothing found
            // The second click unchecks the box again, so the next search finds the one day and
            // the box stays unchecked.
            S->CheckBox1->click();
            QTest::keyClick(S->CheckBox1, Qt::Key_Return);
            QCOMPARE(Liste->count(), 1);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QString Text, Markiert, ListenName;
        int Zeilenzahl = -1;
        bool OkS = true, SuchenS = false;
        // This second showing uses the same form and finds the text kept, the list emptied and OK
        // disabled again.
        const std::optional<int> Ergebnis = Zeigen([&](QWidget* D) {
            Text = S->Edit1->text();
            Markiert = S->Edit1->selectedText();
            Zeilenzahl = Liste->count();
            ListenName = Name(Liste);
            OkS = S->Button2->isEnabled();
            SuchenS = S->Button1->isEnabled();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(Text, QStringLiteral("sport"));
        QCOMPARE(Markiert, QStringLiteral("sport"));
        QCOMPARE(Zeilenzahl, 0);
        QCOMPARE(ListenName, QStringLiteral("Gefundene Tage"));
        QVERIFY(!OkS);
        QVERIFY(SuchenS);
        QVERIFY(!S->CheckBox1->isChecked());
        QCOMPARE(Ergebnis, std::nullopt);
    }

    void Tabulatorfolge()
    {
        QList<QWidget*> Folge;
        Zeigen([&](QWidget* D) {
            QTest::keyClicks(S->Edit1, QStringLiteral("a"));
            QTest::keyClick(S->Edit1, Qt::Key_Return);  // hits: the list and OK take part
            QCOMPARE(QApplication::focusWidget(), Liste);
            // Six Tabs pass the focus through all six controls and bring it back to the list.
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                Folge << QApplication::focusWidget();
            }
            QTest::keyClick(D, Qt::Key_Escape);
        });
        QCOMPARE(Folge, (QList<QWidget*>{S->Button1, S->Button2, S->Button3, S->Edit1, S->CheckBox1, Liste}));
    }

    // Enter on a focused button presses that button, never another one.
    void EnterAufKnopf()
    {
        std::optional<int> Ergebnis = Zeigen([&](QWidget*) {
            QTest::keyClicks(S->Edit1, QStringLiteral("abc"));
            // Schließen closes without a day, even though a search text was typed.
            S->Button3->setFocus();
            QTest::keyClick(S->Button3, Qt::Key_Return);
        });
        QCOMPARE(Ergebnis, std::nullopt);
        Ergebnis = Zeigen([&](QWidget*) {
            QTest::keyClicks(S->Edit1, QStringLiteral("abc"));
            S->Button1->setFocus();
            // With the focus on Suchen, Return searches, moves the focus to the list, and enables
            // OK.
            QTest::keyClick(S->Button1, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), Liste);
            S->Button2->setFocus();
            // OK returns the day of the current hit, which is 3 for "abc".
            QTest::keyClick(S->Button2, Qt::Key_Return);
        });
        QCOMPARE(Ergebnis, 3);
    }

    void Anordnung_data()
    {
        QTest::addColumn<int>("Punkte");
        // A small and a large font: the exact widths are checked only at 12 points or less.
        QTest::newRow("10") << 10;
        QTest::newRow("36") << 36;
    }
    void Anordnung()
    {
        QFETCH(int, Punkte);
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), Punkte);
        Zeigen([&](QWidget* W) {
            const int B = S->Button1->width();
            const int H = SchalterHoehe(S->Button1->font(), TSteuerArt::Knopf);
            if (Punkte <= 12)
                QCOMPARE(B, 125);
            for (QPushButton* K : {S->Button1, S->Button2, S->Button3}) {
                QVERIFY(K->width() >= K->sizeHint().width());
                QCOMPARE(K->size(), QSize(B, H));
            }
            QCOMPARE(S->Edit1->y(), 10);
            QCOMPARE(S->Edit1->height(), S->Edit1->sizeHint().height());
            QCOMPARE(S->Label1->x(), 10);
            QCOMPARE(S->Edit1->x(),
                     S->Label1->x() + S->Label1->width()
                         + std::max(5, S->Label1->fontMetrics().horizontalAdvance(u' ')));
            QCOMPARE(S->Label1->y(), S->Edit1->y() + (S->Edit1->height() - S->Label1->height()) / 2);
            QCOMPARE(S->CheckBox1->geometry(),
                     QRect(10, S->Edit1->y() + S->Edit1->height() + 10, W->width() - 20,
                           SchalterHoehe(S->CheckBox1->font(), TSteuerArt::Kontrollkaestchen)));
            // Ten button heights, less where the screen is not that high: the list scrolls.
            const int ListenOben = S->CheckBox1->y() + S->CheckBox1->height() + 10;
            // The list is ten button heights tall, cut where the available screen height leaves
            // less room under the list for a row of buttons and the margins.
            const int L = std::min(10 * H, VerfuegbareHoehe(W) - ListenOben - 20 - H);
            QCOMPARE(Liste->geometry(), QRect(H, ListenOben, W->width() - 2 * H, L));
            QVERIFY(W->height() <= VerfuegbareHoehe(W));
            const int Oben = Liste->y() + Liste->height() + 10;
            // The screen width less the window frame's borders is the widest the client area can
            // be.
            const int Schirmbreite = W->screen()->geometry().width() - (W->frameGeometry().width() - W->width());
            // The gap lies between 10 and half a button width. With B = 125, the cap B / 2 = 62
            // applies, so the width is 4 × 62 + 3 × 125 = 623.
            const int G = std::min(B / 2, std::max(10, (Schirmbreite - 3 * B) / 4));
            QCOMPARE(S->Button1->pos(), QPoint(G, Oben));
            QCOMPARE(S->Button2->pos(), QPoint(2 * G + B, Oben));
            QCOMPARE(S->Button3->pos(), QPoint(S->Button2->x() + G + B, Oben));
            QCOMPARE(W->width(), S->Button3->x() + B + G);  // 623 with the usual buttons
            if (Punkte <= 12)
                QCOMPARE(W->width(), 623);
            QCOMPARE(S->Edit1->x() + S->Edit1->width(), W->width() - 10);
            QCOMPARE(W->height(), Oben + H + 10);
            QCOMPARE(S->Edit1->font().pointSize(), Punkte);
            QCOMPARE(Liste->font().pointSize(), Punkte);
            // The window is closed through reject, so this showing ends without a day.
            qobject_cast<QDialog*>(W)->reject();
        });
    }
};

// The macro builds the test program's main function for this class.
MEROVAN_GUI_TEST_MAIN(TestSuchen)
#include "TestSuchen.moc"
