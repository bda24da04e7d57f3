/*
 * Drives the main window F through its keyboard shortcuts and menu commands, and checks the data,
 * the position display and the focus that result. The fake platform P answers question boxes in
 * order from P->Antworten and records every question, information message and sound. Each modal
 * dialog is handled by a callback registered with BeimNaechstenDialog before the key that opens
 * it, and a callback may register the next one to handle follow-up dialogs. Each test first builds
 * its data with Zeigen, then acts, then reads the data back through THauptZugang. In the entry
 * data a value such as "12" is entry 2 of day 1, and day number 42005 is shown as Do., 01. Jänner
 * 2015.
 */
#include "Felder.h"
#include "GeheDatum.h"
#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "LuDatePicker.h"
#include "ModalHelfer.h"
#include "TFakePlattform.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
using A = TPlattform::TAntwort;
}

class TestHauptAktionen : public THauptTest {
    Q_OBJECT

    void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::ControlModifier)
    {
        // The key goes to whatever widget has focus, so the shortcut passes through that widget
        // just as a user's key would; the modifier defaults to Ctrl.
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }

    // Answers the date dialog with ADatum and OK (0: Escape); then ADanach, if any, for the next dialog.
    void DatumWaehlen(int ADatum, std::function<void(QWidget*)> ADanach = {}, QList<int>* AGezeigt = nullptr)
    {
        // The callback must be registered before the action that opens the date dialog, because
        // the test has no other hook into that dialog.
        BeimNaechstenDialog([=, this](QWidget* D) {
            QCOMPARE(D, Dialogfenster<TGeheDatumForm>(*F));
            if (AGezeigt)
                *AGezeigt << int(Dialogfenster<TGeheDatumForm>(*F)->DatePicker->Datum());
            if (ADanach)
                BeimNaechstenDialog(ADanach);
            if (ADatum == 0) {
                QTest::keyClick(Dialogfenster<TGeheDatumForm>(*F)->DatePicker, Qt::Key_Escape);
                return;
            }
            // ADatum is a day number: 42005 is Do., 01. Jänner 2015, so 42009 is Mo., 05. Jänner
            // 2015.
            Dialogfenster<TGeheDatumForm>(*F)->DatePicker->setDatum(ADatum);
            QTest::keyClick(Dialogfenster<TGeheDatumForm>(*F)->DatePicker, Qt::Key_Return);
        });
    }

    // Types the names into the field names dialog, one per line, and presses OK.
    static void NamenEingeben(QWidget* D, TFelderForm* AForm, const QStringList& ANamen)
    {
        QCOMPARE(D, AForm);
        // Everything is selected first so that the typed names replace the old text instead of
        // being added to it.
        AForm->RichEdit1->selectAll();
        for (const QString& N : ANamen) {
            QTest::keyClicks(AForm->RichEdit1, N);
            // Return after each name puts every name on its own line, and each line becomes one
            // field.
            QTest::keyClick(AForm->RichEdit1, Qt::Key_Return);
        }
        AForm->Button1->click();
    }

    // Gives the texts of all question boxes shown so far, in order, so a test can count repeated
    // questions.
    QStringList Fragen() const { return P->Texte(TFakePlattform::TArt::Frage); }

private Q_SLOTS:
    // First run: Yes, two names, today: one day with one empty entry.
    void ErsterStart()
    {
        // Yes answers the first-start question, and the field names dialog follows.
        P->Antworten << A::Ja;
        BeimNaechstenDialog([this](QWidget* D) {
            QCOMPARE(D->windowTitle(), QStringLiteral("Feldbezeichnungen ändern"));
            // The date dialog opens after the names dialog, so its callback is chained from inside
            // this one.
            DatumWaehlen(42009);
            NamenEingeben(D, Dialogfenster<TFelderForm>(*F), {u"Glukose"_s, u"Insulin"_s});
        });
        F->show();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        QTRY_VERIFY(THauptZugang::Gestartet(*F));
        // "Tag: 1/1|1/1" reads as day 1 of 1, entry 1 of 1.
        QTRY_COMPARE(Position(*F), QStringLiteral("Tag: 1/1|1/1"));
        QCOMPARE(THauptZugang::Daten(*F).Felder, (QStringList{u"Glukose"_s, u"Insulin"_s}));
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).Datum, 42009);
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten(), (TTagDaten{{QString(), QString()}}));
        // Field 1 is the first value row; field 0 holds the date line.
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Beschriftung(*F, 1)->text(), QStringLiteral("Glukose"));
        QCOMPARE(Hinweis(*F), QStringLiteral("Strg+E erzeugt einen neuen Eintrag"));
        QCOMPARE(Dialogfenster<TGeheDatumForm>(*F)->windowTitle(), QStringLiteral("Neues Datum wählen"));
        QVERIFY(Kommentarknopf(*F)->isEnabled());
        QCOMPARE(P->Klaenge.size(), 3);  // entry 0 of the new day, then the two steps of the new entry
    }

    // Cancelling the date dialog of the first day takes the names just given with it;
    // cancelling the names changes nothing.
    void ErsterStartAbgebrochen()
    {
        P->Antworten << A::Ja;
        BeimNaechstenDialog([this](QWidget* D) {
            DatumWaehlen(0);
            NamenEingeben(D, Dialogfenster<TFelderForm>(*F), {u"Glukose"_s});
        });
        F->show();
        QTRY_VERIFY(THauptZugang::Gestartet(*F));
        // Escape on the date dialog undoes the whole first start, so no fields and no days remain.
        QTRY_VERIFY(!Dialogfenster<TGeheDatumForm>(*F)->isVisible());
        QVERIFY(THauptZugang::Daten(*F).Felder.isEmpty());
        QCOMPARE(THauptZugang::Daten(*F).Count(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        // Without field names, no value rows are shown and the focus stays on the date line.
        QVERIFY(!Feld(*F, 1)->isVisible());

        P->Antworten << A::Ja;
        // With no fields, Ctrl+N opens the names dialog first; escaping it stops the new day.
        BeimNaechstenDialog([](QWidget* D) { QTest::keyClick(D, Qt::Key_Escape); });
        Taste(Qt::Key_N);
        QCOMPARE(THauptZugang::Daten(*F).Count(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    // A date that is taken: No brings the dialog back on that date, Yes goes there.
    void NeuerTagAufVorhandenemDatum()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {2, 1, 3}, 3, 3));
        // The answers are used in order: Yes to create a day, No when the date is taken the first
        // time, Yes when it is taken the second time.
        P->Antworten << A::Ja << A::Nein << A::Ja;
        QList<int> Gezeigt;
        DatumWaehlen(
            42005,
            [this, &Gezeigt](QWidget*) {
                Gezeigt << int(Dialogfenster<TGeheDatumForm>(*F)->DatePicker->Datum());
                QTest::keyClick(Dialogfenster<TGeheDatumForm>(*F)->DatePicker, Qt::Key_Return);
            },
            &Gezeigt);
        Taste(Qt::Key_N);
        QCOMPARE(Fragen(),
                 (QStringList{u"Soll jetzt ein neuer Tag erstellt werden?"_s,
                              u"Do., 01. Jänner 2015 ist bereits vorhanden!\r\nSoll dieser Tag aufgerufen werden?"_s,
                              u"Do., 01. Jänner 2015 ist bereits vorhanden!\r\nSoll dieser Tag aufgerufen werden?"_s}));
        // The first dialog opens on 42009; after No it reopens on the refused date 42005, and the
        // callback confirms that date again.
        QCOMPARE(Gezeigt, (QList<int>{42009, 42005}));
        // The existing day 1 has 2 entries and is shown at entry 2 of 2; no third day is added.
        QCOMPARE(Position(*F), QStringLiteral("Tag: 1/3|2/2"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        QCOMPARE(THauptZugang::Daten(*F).Count(), 3);
    }

    void NeuerTagZwischenAnderen()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, {1, 1}, 1, 1, {42005, 42020}));
        P->Antworten << A::Ja;
        DatumWaehlen(42010);
        Taste(Qt::Key_N);
        // Days are kept in date order, so 42010 falls between 42005 and 42020 and becomes day 2 of
        // 3.
        QCOMPARE(Position(*F), QStringLiteral("Tag: 2/3|1/1"));
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).Datum, 42010);
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).TagDaten(), (TTagDaten{{QString(), QString()}}));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
    }

    void NeuerEintrag()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, {2}, 1, 1));
        Feld(*F, 2)->setFocus();
        P->Antworten << A::Nein << A::Ja;
        Taste(Qt::Key_E);
        QCOMPARE(Position(*F), QStringLiteral("Tag: 1/1|1/2"));
        // No leaves the data as it was and puts the focus back on field 2, where it was before.
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 2));  // No: where it was
        Taste(Qt::Key_E);
        QCOMPARE(Fragen(), (QStringList(2, u"Soll zum Do., 01. Jänner 2015 ein neuer Eintrag hinzugefügt werden?"_s)));
        // Yes appends the entry after the existing two and shows it as 3 of 3, with empty values
        // and the focus on the first value row.
        QCOMPARE(Position(*F), QStringLiteral("Tag: 1/1|3/3"));
        QCOMPARE(Feld(*F, 1)->text(), QString());
        QCOMPARE(Feld(*F, 2)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Hinweis(*F), QStringLiteral("Strg+E erzeugt einen neuen Eintrag"));
        QCOMPARE(P->Klaenge.size(), 2);
    }

    // Each row gives the entries per day, the day to delete, the expected position and the date
    // text shown afterwards.
    void TagLoeschen_data()
    {
        QTest::addColumn<QList<int>>("Eintraege");
        QTest::addColumn<int>("Tag");
        QTest::addColumn<QString>("Anzeige");
        QTest::addColumn<QString>("Datum");
        // Deleting a middle day moves to the following day, which now becomes day 2 and is shown
        // at its last entry 3/3.
        QTest::newRow("2 von 3") << QList<int>{1, 2, 3} << 2 << "Tag: 2/2|3/3"
                                 << "Sa., 03. Jänner 2015";
        // Deleting the last day moves back to the previous day and shows its last entry 2/2.
        QTest::newRow("3 von 3") << QList<int>{1, 2, 3} << 3 << "Tag: 2/2|2/2"
                                 << "Fr., 02. Jänner 2015";
        // Deleting the only day leaves one empty day dated 42009, Mo., 05. Jänner 2015.
        QTest::newRow("der einzige") << QList<int>{2} << 1 << "Tag: 1/1|1/1"
                                     << "Mo., 05. Jänner 2015";
    }
    void TagLoeschen()
    {
        QFETCH(QList<int>, Eintraege);
        QFETCH(int, Tag);
        QFETCH(QString, Anzeige);
        QFETCH(QString, Datum);
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, Eintraege, Tag, 1));
        // The comment is set so the only-day row can check that the replacement day does not keep
        // it.
        THauptZugang::Daten(*F).Tag(Tag - 1).Kommentar = QStringLiteral("weg");
        Feld(*F, 1)->setFocus();
        P->Antworten << A::Ja;
        // The popup handler runs as it does when the context menu opens, and then the delete-day
        // command is triggered directly.
        F->PopupMenu1Popup();
        Befehl(*F, "PuLoescheTag")->trigger();
        QCOMPARE(Fragen().value(0),
                 QStringLiteral("Soll der %1 und all seine Einträge wirklich gelöscht werden?")
                     .arg(DatumText(42005 + Tag - 1)));
        QCOMPARE(Position(*F), Anzeige);
        QCOMPARE(Feld(*F, 0)->text(), Datum);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
        const bool EinzigerS = Eintraege.size() == 1;
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information),
                 EinzigerS ? QStringList{u"Alle Daten wurden gelöscht!"_s} : QStringList());
        // Only when the last day is deleted does an information message appear; the field names
        // survive and the day is reset to one empty entry without a comment.
        if (EinzigerS) {
            QCOMPARE(THauptZugang::Daten(*F).Tag(0).Kommentar, QString());
            QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten(), (TTagDaten{{QString(), QString()}}));
            QCOMPARE(THauptZugang::Daten(*F).Felder.size(), 2);
        }
    }

    // Ctrl+Delete wins over the field box; the only entry asks the delete-day question.
    void EintragLoeschen()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {5, 1}, 1, 5));
        Feld(*F, 1)->setFocus();
        // No to the first Ctrl+Delete keeps all 5 entries; Yes to the second deletes entry 5.
        P->Antworten << A::Nein << A::Ja;
        Taste(Qt::Key_Delete);
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).Count(), 5);
        Taste(Qt::Key_Delete);
        QCOMPARE(Fragen(),
                 (QStringList(2, u"Soll der Eintrag 5 von Do., 01. Jänner 2015 wirklich gelöscht werden?"_s)));
        QCOMPARE(Position(*F), QStringLiteral("Tag: 1/2|4/4"));
        // After entry 5 is deleted, the display moves to entry 4 of day 1, whose value is "14".
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("14"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));

        // Ctrl+Up moves on to day 2, which has one entry, so Ctrl+Delete there asks the delete-day
        // question; No keeps both days.
        Taste(Qt::Key_Up);
        P->Antworten << A::Nein;
        Taste(Qt::Key_Delete);
        QCOMPARE(Fragen().last(),
                 QStringLiteral("Soll der Fr., 02. Jänner 2015 und all seine Einträge wirklich gelöscht werden?"));
        QCOMPARE(THauptZugang::Daten(*F).Count(), 2);
    }

    // Moving onto its own date is refused, then the dialog comes back; a free later date makes it the last day.
    void TagVerschieben()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1, 2, 1}, 1, 1));
        Feld(*F, 1)->setFocus();
        QList<int> Gezeigt;
        // The dialog opens on the day's own date 42005, and choosing that date again is refused
        // with an information message.
        DatumWaehlen(
            42005,
            [&](QWidget* D) {
                Gezeigt << int(Dialogfenster<TGeheDatumForm>(*F)->DatePicker->Datum());
                // The second time, the callback picks the free date 42100, which is later than
                // every other day.
                Dialogfenster<TGeheDatumForm>(*F)->DatePicker->setDatum(42100);
                QTest::keyClick(D, Qt::Key_Return);
            },
            &Gezeigt);
        Taste(Qt::Key_V);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information),
                 QStringList{u"Do., 01. Jänner 2015 kann nicht auf sich selbst verschoben werden!"_s});
        QCOMPARE(Gezeigt, (QList<int>{42005, 42005}));
        QCOMPARE(Dialogfenster<TGeheDatumForm>(*F)->windowTitle(),
                 QStringLiteral("Neues Datum zum Verschieben wählen"));
        QCOMPARE(Position(*F), QStringLiteral("Tag: 3/3|1/1"));
        QCOMPARE(THauptZugang::Datum(*F), 42100);
        // The moved day leaves index 0, so the former day 2, dated 42006, becomes the first day.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).Datum, 42006);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    // Copying onto a taken date, Yes: the target holds its entries and then the copied ones.
    void TagKopierenAufVorhandenes()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {2, 1}, 1, 1));
        Feld(*F, 1)->setFocus();
        // No to the first taken-date question brings the dialog back; the callback confirms 42006
        // again and the second answer, Yes, copies.
        P->Antworten << A::Nein << A::Ja;
        DatumWaehlen(42006, [this](QWidget* D) { QTest::keyClick(D, Qt::Key_Return); });
        Taste(Qt::Key_C);
        const QString Frage = QStringLiteral("Fr., 02. Jänner 2015 ist bereits vorhanden! \r\nSollen alle Einträge von "
                                             "Do., 01. Jänner 2015 in Fr., 02. Jänner 2015 kopiert werden?");
        QCOMPARE(Fragen(), (QStringList{Frage, Frage}));
        // The copied entries 11 and 12 are added after the target's own entry 21, and the source
        // day keeps its entries.
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).TagDaten(), (TTagDaten{{u"21"_s}, {u"11"_s}, {u"12"_s}}));
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten(), (TTagDaten{{u"11"_s}, {u"12"_s}}));
        QCOMPARE(Position(*F), QStringLiteral("Tag: 2/2|3/3"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    void TagKopierenAufFreiesDatum()
    {
        // Day 2 (42006, entry "21") is shown when the copy to 42000 is made.
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {2, 1}, 2, 1));
        DatumWaehlen(42000);
        Taste(Qt::Key_C);
        // The copy's date 42000 lies before every other day, so it becomes day 1 of 3, and the
        // source day moves to index 2.
        QCOMPARE(Position(*F), QStringLiteral("Tag: 1/3|1/1"));
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).Datum, 42000);
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten(), (TTagDaten{{u"21"_s}}));
        QCOMPARE(THauptZugang::Daten(*F).Tag(2).Datum, 42006);
    }

    // The comment: the caption names the day, the text comes back trimmed with CR LF;
    // even an unchanged comment without CR LF counts as a change.
    void Kommentar()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        THauptZugang::Daten(*F).Tag(0).Kommentar = QStringLiteral("alt");
        // The saved copy is made equal to the data, so the data counts as unchanged before the
        // dialog opens.
        THauptZugang::SaveDaten(*F).Assign(THauptZugang::Daten(*F));
        Feld(*F, 1)->setFocus();
        BeimNaechstenDialog([this](QWidget* D) {
            QCOMPARE(D->windowTitle(), QStringLiteral("Kommentar zum Do., 01. Jänner 2015"));
            QCOMPARE(Dialogfenster<TFelderForm>(*F)->Text(), QStringLiteral("alt"));
            Dialogfenster<TFelderForm>(*F)->Button1->click();
        });
        Taste(Qt::Key_K);
        // Confirming "alt" unchanged stores "alt\r\n", and the save command becomes enabled
        // because that differs from the saved copy.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).Kommentar, QStringLiteral("alt\r\n"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QVERIFY(Freigegeben(*F, "MenuDatei", Befehl(*F, "MenuDateiSpeichern")));

        // The button: space on it, text typed, Escape leaves the comment.
        Kommentarknopf(*F)->setFocus();
        BeimNaechstenDialog([this](QWidget*) {
            // Ctrl+End puts the cursor after the existing text, so the typed text is appended.
            QTest::keyClick(Dialogfenster<TFelderForm>(*F)->RichEdit1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(Dialogfenster<TFelderForm>(*F)->RichEdit1, QStringLiteral("  neu  "));
            QTest::keyClick(Dialogfenster<TFelderForm>(*F)->RichEdit1, Qt::Key_Escape);
        });
        QTest::keyClick(Kommentarknopf(*F), Qt::Key_Space);
        // Escape throws away the typed "  neu  ", and the focus goes back to the button.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).Kommentar, QStringLiteral("alt\r\n"));
        QTRY_COMPARE(QApplication::focusWidget(), Kommentarknopf(*F));
        BeimNaechstenDialog([this](QWidget*) {
            QTest::keyClick(Dialogfenster<TFelderForm>(*F)->RichEdit1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(Dialogfenster<TFelderForm>(*F)->RichEdit1, QStringLiteral("neu  "));
            Dialogfenster<TFelderForm>(*F)->Button1->click();
        });
        QTest::keyClick(Kommentarknopf(*F), Qt::Key_Space);
        // "neu  " follows "alt\r\n"; the trailing spaces are trimmed and CR LF is added, which
        // gives "alt\r\nneu\r\n".
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).Kommentar, QStringLiteral("alt\r\nneu\r\n"));
    }

    // New names relabel the rows and pad every entry; the focus goes to the date line.
    void FeldnamenAendern()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {2}, 1, 1));
        Feld(*F, 1)->setFocus();
        P->Antworten << A::Ja;
        BeimNaechstenDialog([this](QWidget* D) {
            // The dialog opens with the current names, one per line, each ending in CR LF.
            QCOMPARE(Dialogfenster<TFelderForm>(*F)->Text(), QStringLiteral("A\r\n"));
            NamenEingeben(D, Dialogfenster<TFelderForm>(*F), {u"Glukose"_s, u"Insulin"_s});
        });
        Taste(Qt::Key_B);
        // Going from one name to two asks this question; Yes keeps the new names.
        QCOMPARE(Fragen(), QStringList{u"Felderanzahl hat sich geändert! Trotzdem fortfahren?"_s});
        QCOMPARE(THauptZugang::Daten(*F).Felder, (QStringList{u"Glukose"_s, u"Insulin"_s}));
        // Each entry is padded with an empty value for the new second field, so "11" becomes
        // {"11", ""}.
        QCOMPARE(THauptZugang::Daten(*F).Tag(0).TagDaten(), (TTagDaten{{u"11"_s, QString()}, {u"12"_s, QString()}}));
        QCOMPARE(Beschriftung(*F, 2)->text(), QStringLiteral("Insulin"));
        QVERIFY(Feld(*F, 2)->isVisible());
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("11"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    // What the update enables, and that a disabled command's shortcut does nothing.
    void Freigaben()
    {
        // With no fields and no days, only the first of the 15 MenuAkt commands is enabled.
        QVERIFY(Zeigen(*F, *P, {}, {}, 0, 0));
        QCOMPARE(MenuFreigaben(*F, "MenuAkt"),
                 (QList<bool>{true, false, false, false, false, false, false, false, false, false, false, false, false,
                              false, false}));
        Taste(Qt::Key_E);
        Taste(Qt::Key_K);
        Taste(Qt::Key_B);
        Taste(Qt::Key_F);
        Taste(Qt::Key_T);
        Taste(Qt::Key_W);
        Taste(Qt::Key_A);
        Taste(Qt::Key_R);
        Taste(Qt::Key_H);
        // None of these shortcuts may act while its command is disabled, so no message box
        // appears.
        QVERIFY(P->Meldungen.isEmpty());

        // A new window is created so the second check starts without the state left by the first.
        F = std::make_unique<TForm1>();
        // One field and one day with no entries, shown at entry 0, enable every command except the
        // 13th.
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {0}, 1, 0));
        QCOMPARE(
            MenuFreigaben(*F, "MenuAkt"),
            (QList<bool>{true, true, true, true, true, true, true, true, true, true, true, true, false, true, true}));
    }
};

// Qt needs the moc output included below, because this Q_OBJECT class is declared in a .cpp file.
MEROVAN_GUI_TEST_MAIN(TestHauptAktionen)
#include "TestHauptAktionen.moc"
