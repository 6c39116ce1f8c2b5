// The portal upload of a stored offer letter: the document against its
// golden iso-8859-2 bytes, the rows of versions whose flags are off, the
// recipient's language, and the upload through the portal link with the
// failed upload told to the user and queued for a retry.
#include "quotes/letters/levelportal.h"

#include "communication/letters/vissza.h"
#include "platform/core/exceptions.h"
#include "tests/quotes/levelfixture.h"
#include "ui/kxxmltools.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>
#include "hooks/portalhooks.h"

namespace test_levelportal {

namespace {

using tvxtest::LevelSuite;

class LevelPortalTeszt : public LevelSuite {
protected:
    // The expiry setting is made after the base set-up, so nothing done there can replace it. It
    // is part of the state in which the golden document is compared.
    void SetUp() override
    {
        LevelSuite::SetUp();
        TervixCommonTools::Nyomda.AjanlatLejar = 30;
    }
    // Both hooks are globals, and some cases install lambdas that refer to their own local
    // variables. Clearing them here keeps a later case from calling into variables that no longer
    // exist.
    void TearDown() override
    {
        PortalHooks.LevelFeltoltesProc = nullptr;
        PortalHooks.QWXmlSzolgaltatasCimProc = nullptr;
        LevelSuite::TearDown();
    }
    // Gives the document as text, before any encoding to bytes. The upload cases compare the text
    // that was sent or queued with this result.
    static QString Xml(int Kod = 901)
    {
        QString xml;
        EXPECT_TRUE(LevelPortal::LevelPortalXML(Kod, xml));
        return xml;
    }
    // The display rows of the document: label|value|levelen per row.
    static QStringList Sorok(const QString& Xml, const char* Stilus = nullptr)
    {
        pugi::xml_document d;
        kxxmltools::ParseXMLText(d, Xml);
        QStringList r;
        for (pugi::xml_node fo : d.document_element().children("levelfo"))
            for (pugi::xml_node s : fo.children("levelsor")) {
                // With no style given, rows of all styles are returned.
                if (Stilus && QString::fromUtf8(s.child("sorstyle").text().get()) != Stilus)
                    continue;
                // The item's code comes first, giving entries such as "912:Size|A4|false", so that
                // equal rows of two items can be told apart. An element that is absent reads as
                // empty text in pugixml, so it looks the same here as an empty one.
                r << QString::fromUtf8(fo.child("tervix_id").text().get()) + ":"
                         + QString::fromUtf8(s.child("cimke").text().get()) + "|"
                         + QString::fromUtf8(s.child("adat").text().get()) + "|"
                         + QString::fromUtf8(s.child("levelen").text().get());
            }
        return r;
    }
};

TEST_F(LevelPortalTeszt, DocumentMatchesTheGoldenIso88592Bytes)
{
    const QString xml = Xml();
    // The encoding is a separate step from building the document, and the declaration at the start
    // of the bytes has to name the encoding really used.
    const QByteArray bajtok = kxxmltools::EncodeXMLText(xml, "iso-8859-2");
    GoldenEgyezik("ajanlatlevel_portal.xml", bajtok);
    EXPECT_TRUE(bajtok.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-2\"?>"));
    // "ő" and "ű" are single bytes of iso-8859-2
    EXPECT_TRUE(bajtok.contains("irkaf\xfbz\xe9s"));
    // A hexadecimal escape in C++ takes in all hex digits that follow it. Here the space ends it,
    // as the letters z and s do in the check above.
    EXPECT_TRUE(bajtok.contains("F\xf5 u. 1."));
}

// A version whose flag is off still gets the row, but with the earlier version's value and levelen
// false. Its own stored values, A5 and ragasztókötés, must therefore appear nowhere in the
// document.
TEST_F(LevelPortalTeszt, RowsOfFlagsThatAreOffRepeatTheEarlierVersionNotShown)
{
    const QStringList adat = Sorok(Xml(), "sor_adat");
    // the second version's size and finishing repeat the first's, not shown
    EXPECT_TRUE(adat.contains("912:Size|A4|false"));
    EXPECT_TRUE(adat.contains("912:Kötészet|irkafűzés|false"));
    EXPECT_FALSE(adat.join(",").contains("A5"));
    EXPECT_FALSE(adat.join(",").contains("ragasztókötés"));
    // the quantity is always the version's own
    EXPECT_TRUE(adat.contains("912:Példányszám|2 000 db|true"));
    // the part rows of the last version that showed them
    const QStringList tag = Sorok(Xml(), "sor_tag");
    // The four rows of item 911 come back for 912 with the same texts and false as the last field.
    // The whole list is compared, so order and the blank row between printing and paper count too.
    EXPECT_EQ(tag, QStringList({"911:Print|Belív: 16 4+4 szín lakk|true", "911:|  |true",
                                "911:Anyag|Belív: Magno 115 g <matt>|true", "911:|Karton 250 g|true",
                                "912:Print|Belív: 16 4+4 szín lakk|false", "912:|  |false",
                                "912:Anyag|Belív: Magno 115 g <matt>|false", "912:|Karton 250 g|false"}));
}

TEST_F(LevelPortalTeszt, FirstVersionWithItsSizeOffHasNoSizeRow)
{
    Db().Exec("update levelfo set lmeret = false where kod = 911");
    // There is no earlier version to take a size from, so the row is left out instead of being
    // sent empty. The search covers both items, so 912 must not bring its own size in either.
    EXPECT_FALSE(Sorok(Xml()).join(",").contains("Size|"));
}

TEST_F(LevelPortalTeszt, VersionWithoutPriceLinesAndExtraPriceHasOnePriceRow)
{
    EXPECT_EQ(Sorok(Xml(), "sor_ar").filter("912:").size(), 2);  // its price and its one price line
    Db().Exec("delete from levelarak where kod = 912");
    EXPECT_EQ(Sorok(Xml(), "sor_ar").filter("912:"), QStringList({"912:Ár|99 Ft|true"}));
}

TEST_F(LevelPortalTeszt, RowKeysDifferAcrossVersions)
{
    pugi::xml_document d;
    kxxmltools::ParseXMLText(d, Xml());
    QStringList kulcsok;
    for (pugi::xml_node fo : d.document_element().children("levelfo"))
        for (pugi::xml_node s : fo.children("levelsor"))
            kulcsok << QString::fromUtf8(s.child("tervix_id").text().get());
    // Stops the case on a short list: first() needs at least one element, and an empty list would
    // have no duplicates to find.
    ASSERT_GT(kulcsok.size(), 20);
    EXPECT_EQ(kulcsok.first(), "91101");
    // removeDuplicates() returns how many entries it took out, so 0 means that all keys differ. It
    // changes the list, which is why it comes last.
    EXPECT_EQ(kulcsok.removeDuplicates(), 0);
}

// Person 799 has neither language nor phone to show: the language falls back to HUN, the phone is
// empty, and the code from the letter is still sent.
TEST_F(LevelPortalTeszt, RecipientLanguageDefaultsToHun)
{
    struct Eset {
        int nev;
        const char *nyelv, *telefon;
    } const esetek[] = {{711, "ENG", "+36 30 123"}, {712, "HUN", "+36 1 444"}, {799, "HUN", ""}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        Db().Exec("update level set nev = " + QString::number(e.nev));
        pugi::xml_document d;
        kxxmltools::ParseXMLText(d, Xml());
        pugi::xml_node c = d.document_element().child("cimzett");
        // The parser returns C strings, so their contents are compared here; EXPECT_EQ would
        // compare the pointers.
        EXPECT_STREQ(c.child("nyelv").text().get(), e.nyelv);
        EXPECT_STREQ(c.child("telefon").text().get(), e.telefon);
        EXPECT_EQ(QString::fromUtf8(c.child("tervix_id").text().get()), QString::number(e.nev));
    }
}

// Two failures with different outcomes: an unknown partner raises an exception carrying its code,
// while an unknown letter gives a message and a false result.
TEST_F(LevelPortalTeszt, MissingPartnerRaisesAndMissingLetterIsToldOfWithoutUpload)
{
    Db().Exec("update level set partner = 699");
    QString xml;
    try {
        LevelPortal::LevelPortalXML(901, xml);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Nem található partner az adott kóddal (699)!");
    }
    int hivas = 0;
    // Counts its calls and would report success, so a call made by mistake shows in the counter
    // and not as an upload error.
    PortalHooks.LevelFeltoltesProc = [&hivas](int, const QString&, QString&) { return ++hivas > 0; };
    {
        TDialogScript s;
        s.Expect("A levél nem található!", "OK", TDialogScript::Exact);
        EXPECT_FALSE(LevelPortal::LevelPortalFeltoltes(998));
    }
    EXPECT_EQ(hivas, 0);
    // No document was built, so there is nothing to queue for a retry either.
    EXPECT_EQ(Db().QueryValue("select count(*) from qw_xmldirektkuldes"), "0");
}

TEST_F(LevelPortalTeszt, UploadHandsTheDocumentToThePortalLink)
{
    int nyomda = 0;
    QString kuldott;
    PortalHooks.LevelFeltoltesProc = [&](int Nyomda, const QString& Doc, QString&) {
        nyomda = Nyomda;
        kuldott = Doc;
        return true;
    };
    TDialogScript s;  // no window
    EXPECT_TRUE(LevelPortal::LevelPortalFeltoltes(901));
    EXPECT_EQ(nyomda, 300);
    // The hook gets the same text that LevelPortalXML returns, not the iso-8859-2 bytes.
    EXPECT_EQ(kuldott, Xml());
    EXPECT_EQ(Db().QueryValue("select count(*) from qw_xmldirektkuldes"), "0");
}

// The queued row holds what a retry needs: the service address with /ajanlatok/submit added, an
// identifier made from the letter's code, and the document itself.
TEST_F(LevelPortalTeszt, FailedUploadIsShownAndQueuedForARetry)
{
    PortalHooks.QWXmlSzolgaltatasCimProc = [] { return QString("https://qw.proba.hu/xml"); };
    PortalHooks.LevelFeltoltesProc = [](int, const QString&, QString& Hiba) {
        Hiba = "A(z) levél feltöltés során hiba történt. A hibaüzenet:\r\nHTTP 503";
        return false;
    };
    {
        TDialogScript s;
        // Expected without Exact, unlike the message for an unknown letter, because the portal's
        // own error text is shown in the same window and is checked separately.
        s.Expect("A levél feltöltése a portálra nem sikerült", "OK");
        s.Inspect([](const TDialogRequest& r) { EXPECT_TRUE(r.Text.contains("HTTP 503")); });
        EXPECT_FALSE(LevelPortal::LevelPortalFeltoltes(901));
    }
    EXPECT_EQ(Db().QueryRows("select url, objazo from qw_xmldirektkuldes"),
              QStringList({"https://qw.proba.hu/xml/ajanlatok/submit|ajanlatlevel-901"}));
    EXPECT_EQ(Db().QueryValue("select xmldata from qw_xmldirektkuldes"), Xml());
    // without a portal link the upload fails the same way
    PortalHooks.LevelFeltoltesProc = nullptr;
    {
        TDialogScript s;
        s.Expect("Nincs portál kapcsolat.", "OK");
        EXPECT_FALSE(LevelPortal::LevelPortalFeltoltes(901));
    }
    // The second failure adds a row of its own, although the same letter is already queued.
    EXPECT_EQ(Db().QueryValue("select count(*) from qw_xmldirektkuldes"), "2");
}

}  // namespace

}  // namespace test_levelportal
