/*
 * Tests the background colour dialog THintergrundForm against a fake platform. init builds a fresh
 * dialog with row 1 selected for each test. cleanup checks the registered dialog answers, then
 * destroys the dialog before the platform. Modal runs go through Zeigen: it hands an action to the
 * next dialog and returns the row that ZeileWaehlen yields, or nothing. The tests cover the colour
 * table, how out-of-range row numbers are handled, how keys end the dialog, and the layout
 * geometry.
 */
#include "GuiTestMain.h"
#include "LuHintergrund.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "ModalHelfer.h"
#include "TFakePlattform.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestLuHintergrund : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    std::unique_ptr<THintergrundForm> H;

    // Shows the dialog as the main window does; AAktion works it. The row picked.
    std::optional<int> Zeigen(std::function<void(QWidget*)> AAktion)
    {
        // The action is registered before ZeileWaehlen opens the dialog, so it can reach that
        // dialog while it is shown.
        BeimNaechstenDialog(AAktion);
        return H->ZeileWaehlen(Benutzerschrift(), Qt::white);
    }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black};
        // The 125 is the button width and the 10 the margin. Anordnung checks the resulting client
        // width of 30 + 2 · 125 = 280.
        H = std::make_unique<THintergrundForm>(nullptr, 125, 10);
        // Row 1 is the starting selection that Tasten expects back after every cancelling ending.
        H->setHintergrundNr(1);
    }
    void cleanup()
    {
        DialogAntwortenPruefen();
        H.reset();
        P.reset();
    }

    // The names in order with the colours of the table, "Braun" included.
    void Farbliste()
    {
        const QList<std::pair<QString, QRgb>> Erwartet{
            {u"Schwarz"_s, 0x000000},    {u"Weiß"_s, 0xFFFFFF},       {u"Gelb"_s, 0xFFFF00},
            {u"Blau"_s, 0x0000FF},       {u"Marineblau"_s, 0x000080}, {u"Himmelblau"_s, 0xA6CAF0},
            {u"Blaugrün"_s, 0x008080},   {u"Grün"_s, 0x008000},       {u"Minzgrün"_s, 0xC0DCC0},
            {u"Gelbgrün"_s, 0x00FF00},   {u"Olivgrün"_s, 0x808000},   {u"Grau"_s, 0x808080},
            {u"Dunkelgrau"_s, 0x808080}, {u"Hellgrau"_s, 0xC0C0C0},   {u"Rot"_s, 0xFF0000},
            {u"Purpur"_s, 0x800080},     {u"Lila"_s, 0xFF00FF},       {u"Silber"_s, 0xC0C0C0},
            {u"Braun"_s, 0x2B5A8B}};
        QCOMPARE(H->ListBox1->count(), 19);
        for (int i = 0; i < 19; ++i) {
            // Each row is selected before reading HintergrundFarbe, so the instance colour and the
            // static Farbe are checked against the same table entry.
            H->setHintergrundNr(i);
            QCOMPARE(H->ListBox1->Item(i), Erwartet[i].first);
            QCOMPARE(H->HintergrundFarbe(), QColor(Erwartet[i].second));
            QCOMPARE(THintergrundForm::Farbe(i), QColor(Erwartet[i].second));
        }
        QCOMPARE(H->windowTitle(), QStringLiteral("Schrifthintergrund wählen"));
        QCOMPARE(H->Button1->text(), QStringLiteral("O&K"));
        QCOMPARE(H->Button2->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(QAccessible::queryAccessibleInterface(H->ListBox1)->text(QAccessible::Name),
                 QStringLiteral("Schrifthintergrund"));
    }

    void Zeile_data()
    {
        QTest::addColumn<int>("Geschrieben");
        QTest::addColumn<int>("Gelesen");
        // The out-of-range values 19, -1 and 1000 all read back as row 0. Row 18, the last of the
        // 19 rows, is kept as written.
        QTest::newRow("19") << 19 << 0;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("1000") << 1000 << 0;
        QTest::newRow("18") << 18 << 18;
    }
    void Zeile()
    {
        QFETCH(int, Geschrieben);
        QFETCH(int, Gelesen);
        H->setHintergrundNr(Geschrieben);
        QCOMPARE(H->HintergrundNr(), Gelesen);
        // Farbe of an out-of-range index gives row 0's colour, so it agrees with the clamped row.
        QCOMPARE(THintergrundForm::Farbe(Geschrieben), THintergrundForm::Farbe(Gelesen));
    }

    // Keys in the open dialog: Down moves, Enter takes it, Escape and the close box put it back.
    void Tasten_data()
    {
        QTest::addColumn<QString>("Ende");
        QTest::addColumn<int>("Ergebnis");
        QTest::addColumn<int>("Zeile");
        // Two Down presses move from row 1 to row 3. Only Enter accepts. Escape, the close box and
        // Alt+A keep row 1.
        QTest::newRow("Enter") << "Enter" << 1 << 3;
        QTest::newRow("Escape") << "Escape" << 0 << 1;
        QTest::newRow("Schliessfeld") << "close" << 0 << 1;
        // Alt+A reaches the "&Abbrechen" button through its mnemonic.
        QTest::newRow("Alt+A") << "Alt+A" << 0 << 1;
    }
    void Tasten()
    {
        QFETCH(QString, Ende);
        QFETCH(int, Ergebnis);
        QFETCH(int, Zeile);
        QWidget* Fokus = nullptr;
        const std::optional<int> Gesehen = Zeigen([&](QWidget* D) {
            // The focus is read when the action starts, so it shows which widget the dialog
            // focuses on opening.
            Fokus = QApplication::focusWidget();
            QTest::keyClick(H->ListBox1, Qt::Key_Down);
            QTest::keyClick(H->ListBox1, Qt::Key_Down);
            if (Ende == u"Enter")
                QTest::keyClick(H->ListBox1, Qt::Key_Return);
            else if (Ende == u"Escape")
                QTest::keyClick(H->ListBox1, Qt::Key_Escape);
            else if (Ende == u"Alt+A")
                QTest::keyClick(H->ListBox1, Qt::Key_A, Qt::AltModifier);
            else
                D->close();
        });
        QCOMPARE(Fokus, H->ListBox1);
        QCOMPARE(Gesehen.has_value(), Ergebnis == 1);
        if (Gesehen)
            QCOMPARE(*Gesehen, Zeile);
        // After a cancel the row goes back to 1, not to the 3 that the keys moved to.
        QCOMPARE(H->HintergrundNr(), Zeile);
    }

    // Client width 280 with the defaults; wider only where a large font would cut "Abbrechen".
    // The list is twenty lines of its font high.
    void Anordnung_data()
    {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("8") << 8;
        QTest::newRow("12") << 12;
        QTest::newRow("20") << 20;
    }
    void Anordnung()
    {
        QFETCH(int, Punkte);
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), Punkte);
        Zeigen([&](QWidget* W) {
            const int HK = SchalterHoehe(H->Button1->font(), TSteuerArt::Knopf);
            // B is the button width: at least 125, and wider only if "Abbrechen" needs more at
            // this font size.
            const int B = std::max(125, H->Button2->sizeHint().width());
            // At 8 and 12 points the default of 125 is enough, so the width is exactly 30 + 2 ·
            // 125 = 280.
            if (Punkte <= 12)
                QCOMPARE(W->width(), 280);
            QCOMPARE(W->width(), 30 + 2 * B);
            QCOMPARE(H->ListBox1->geometry(),
                     QRect(10, 10, W->width() - 20, 20 * SchalterHoehe(H->ListBox1->font(), TSteuerArt::Sonstige)));
            QCOMPARE(H->Button1->geometry(), QRect(10, H->ListBox1->y() + H->ListBox1->height() + 10, B, HK));
            QCOMPARE(H->Button2->geometry(), QRect(20 + B, H->Button1->y(), B, HK));
            QCOMPARE(W->height(), H->Button1->y() + HK + 10);
            // reject ends the modal run so that Zeigen returns.
            qobject_cast<QDialog*>(W)->reject();
        });
    }

    // BtnWidth and Rand lay the dialog out again.
    void KnopfBreiteUndRand()
    {
        H->setBtnWidth(150);
        H->setRand(20);
        // Three margins and two buttons: 3 · 20 + 2 · 150 = 360.
        QCOMPARE(H->width(), 3 * 20 + 2 * 150);
        // The second button starts after a margin, a button and another margin: 20 + 150 + 20 =
        // 190.
        QCOMPARE(H->Button2->x(), 2 * 20 + 150);
    }
};

MEROVAN_GUI_TEST_MAIN(TestLuHintergrund)
#include "TestLuHintergrund.moc"
