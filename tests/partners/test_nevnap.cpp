// The name-day list: the built-in table, a supplied full list, the two
// look-ups and the dialog's day list.
#include "partners/nevnap.h"

#include "platform/core/codepage.h"
#include "platform/gui/dialogs.h"
#include "tests/support/qtprinters.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace test_nevnap {

namespace {

// Name look-ups run in both directions: a date gives that day's names, joined by commas, and a
// first name gives the days whose line holds it, as comma-joined MMDD values.
TEST(Nevnap, BuiltInTableLookUps)
{
    // The release comes before the reference is taken, so Lista() loads afresh and nothing from an
    // earlier test is left in it.
    Nevnap::ListaFelszabaditas();
    const TNevnap& l = Nevnap::Lista();
    EXPECT_EQ(l.MaiNevnapok(QDate(2024, 1, 1)), "Fruzsina");
    EXPECT_EQ(l.MaiNevnapok(QDate(2024, 1, 3)), "Genovéva,Benjámin");
    EXPECT_EQ(l.MaiNevnapok(QDate(2023, 2, 22)), "") << "22 February has no line";
    EXPECT_EQ(l.MaiNevnapok(QDate(2024, 2, 29)), "Elemér");
    EXPECT_EQ(l.MaiNevnapok(QDate(2024, 12, 31)), "Szilveszter");

    struct Case { const char* nev; const char* datumok; };
    const Case cases[] = {
        {"Elemér", "0228,0229"},    // on two days, in calendar order
        {"elemér", "0228,0229"},    // case ignored
        {"Anna", "0219,0726"},      // a plain substring: Zsuzsanna too
        {"Xénia", ""},              // nowhere
        {"Ákos", "0228"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        EXPECT_EQ(l.NevnapDatumok(QString::fromUtf8(c.nev)), QString::fromUtf8(c.datumok));
    }
}

// An empty first name is in every line of text, but names no day.
TEST(Nevnap, EmptyFirstNameFindsNoDay)
{
    // Without a check of its own, an empty text would match as a substring everywhere and return
    // the whole calendar.
    EXPECT_EQ(Nevnap::Lista().NevnapDatumok(QString()), "");
}

TEST(Nevnap, SuppliedFullListIsReadInPlaceOfTheBuiltInTable)
{
    const QString fajl = Nevnap::AdatFajl();
    // The list is read from a fixed path, so the folder has to exist before the test can put its
    // own file there.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fajl).path()));
    {
        QFile f(fajl);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The last line has no CRLF, so the reader must also accept an entry that ends with the
        // data. The block closes the file before the list is loaded.
        f.write(codepage::EncodeAnsi(QStringLiteral("0101=Fruzsina\r\n0102=Ábel\r\n0103=Genovéva,Benjámin")));
    }
    Nevnap::ListaFelszabaditas();
    const int db = Nevnap::Lista().Count();
    const QString abel = Nevnap::Lista().MaiNevnapok(QDate(2025, 1, 2));
    // Both results are already copied out, so the file can go and the list be released before the
    // checks; later tests then get the built-in table.
    QFile::remove(fajl);
    Nevnap::ListaFelszabaditas();
    EXPECT_EQ(db, 3);
    EXPECT_EQ(abel, "Ábel") << "windows-1250 text";
    EXPECT_GT(Nevnap::Lista().Count(), 3) << "without the file, the built-in table";
}

TEST(Nevnap, MalformedLineRaises)
{
    TNevnap l;
    // The first line is well formed, so the exception comes from the second, whose key "13" is not
    // a month and day.
    EXPECT_THROW(l.Betoltes(QByteArray("0101=Fruzsina\r\n13=Rossz")), std::exception);
    EXPECT_THROW(l.BetoltesFajlbol(QStringLiteral("/nonexistent/nevnap.txt")), std::exception);
}

TEST(Nevnap, DialogListsTheDaysAndPreselectsASingleOne)
{
    TNevnapForm f;
    // Setting the edit text refills the day list at once, with no event loop running; a stored
    // 1229 is shown as "12.29".
    f.cbKeresztnev->setEditText(QStringLiteral("Tamara"));
    ASSERT_EQ(f.cbNap->count(), 1);
    EXPECT_EQ(f.cbNap->currentText(), "12.29") << "month, point and day";
    f.cbKeresztnev->setEditText(QStringLiteral("Elemér"));
    EXPECT_EQ(f.cbNap->count(), 2);
    EXPECT_EQ(f.cbNap->currentIndex(), -1) << "two days: none chosen";
    f.cbKeresztnev->setEditText(QStringLiteral("Xénia"));
    EXPECT_EQ(f.cbNap->count(), 0);
    EXPECT_EQ(f.cbNap->currentText(), "");
}

TEST(Nevnap, ContactNamePreselectsTheSecondWord)
{
    struct Case { const char* nev; const char* keresztnev; const char* nap; };
    const Case cases[] = {{"Kovács Tamara", "Tamara", "12.29"}, {"Ábel", "Ábel", "01.02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        TDialogScript script;
        QString elso;
        // The callback runs while the dialog is up, and reads the first item there because the
        // form is out of reach afterwards. Returning mrOk accepts the preselected values.
        script.ExpectForm(QStringLiteral("TNevnapForm"), [&](TForm* f) {
            elso = static_cast<TNevnapForm*>(f)->cbKeresztnev->itemText(0);
            return mrOk;
        });
        QString keresztnev, nap;
        EXPECT_TRUE(Nevnap::NevnapValasztas(QString::fromUtf8(c.nev), keresztnev, nap));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(keresztnev, QString::fromUtf8(c.keresztnev));
        EXPECT_EQ(nap, QString::fromUtf8(c.nap));
        // The name's first word stays the first item even when the second is chosen: "Kovács
        // Tamara" offers "Kovács" first but returns "Tamara".
        EXPECT_EQ(elso, QString::fromUtf8(c.nev).split(' ').first());
    }
}

}  // namespace

}  // namespace test_nevnap
