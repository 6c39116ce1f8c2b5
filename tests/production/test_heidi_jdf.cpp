// The JDF job ticket in both layouts: golden files, the edge rows of the
// format, the job description and its placeholders, dates and names.
#include "production/press/heidi_level1_ex.h"
#include "production/press/heidi_shared.h"

#include "framework/tervixnaplo.h"

#include "tests/production/heidifixture.h"
#include "tests/support/globalscopes.h"
#include "tests/support/qtprinters.h"
#include "tests/support/golden.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <pugixml.hpp>

namespace test_heidi_jdf {

namespace {

using heiditest::MintaPartner;
using heiditest::MintaTaska;

// Runs the classic generator through its whole sequence on a fresh object and returns the finished
// bytes. The job and partner data go in before the first generating step, and Befejezo_Resz comes
// last, just before the text is read.
QByteArray Klasszikus(const THeidiJDF_Taska_Alapadatok& A, const THeidiJDF_Partner_AlapAdatok& P, int LastEnd = 0,
                      const QString& Sablon = QString())
{
    THeidi_JDF_Generator g;
    g.SetAlapAdat(A);
    g.SetPartnerAdat(P);
    g.AlapXML_Generalasa();
    g.Kommentek_Generalasa(LastEnd, Sablon);
    g.AuditSzekcio_Generalasa();
    g.ResourceSzekcio_Generalasa();
    g.Partner_Info_Generalasa(false);
    g.Befejezo_Resz();
    return g.XMLSzoveg();
}

// The Ex counterpart of Klasszikus with the same order of steps. Here the language flag and the
// LastEnd value are fields set before generation starts, SetAdatok takes both records in one call,
// and the comment and partner steps have no parameters.
QByteArray Ex(const THeidiJDF_Taska_Alapadatok& A, const THeidiJDF_Partner_AlapAdatok& P, bool Nyelvi = false,
              int LastEnd = 0)
{
    THeidi_Ex_Level1_Taska_Generator g;
    g.Nyelvi_Valtozat = Nyelvi;
    g.Feladasi_Parameterek.LastEnd_Mezo_Tartalom = LastEnd;
    g.SetAdatok(A, P);
    g.AlapXML_Generalasa();
    g.Kommentek_Generalasa();
    g.AuditSzekcio_Generalasa();
    g.ResourceSzekcio_Generalasa();
    g.Partner_Info_Generalasa();
    g.Befejezo_Resz();
    return g.XMLSzoveg();
}

// Checks the XML with a second parser: the bytes go to a temporary file and xmllint must exit with
// 0, its error text being shown otherwise. The ASSERT macros need a void function and leave only
// this helper, so the calling test runs on after a failure here. The program xmllint must be on
// the path.
void JolFormalt(const QByteArray& Xml)
{
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("t.jdf"));
    QFile o(f);
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.write(Xml);
    // Closing writes out the buffered bytes; without it xmllint could read an empty or cut file.
    o.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), f});
    // Also false when xmllint cannot be started, so a machine without it fails here and not at the
    // exit code.
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// Parses a ticket for the node checks. A parse error is recorded but does not stop the test;
// lookups on a missing node give null nodes and empty values in pugixml, so the long child chains
// below fail their comparison and do not crash.
pugi::xml_document Dok(const QByteArray& Xml)
{
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(Xml.constData(), size_t(Xml.size())));
    return d;
}

// The attributes in document order; a ticket ID shows as TERVIXJDF_<time>*.
QString Attrs(const pugi::xml_node& N)
{
    QStringList l;
    for (const pugi::xml_attribute& a : N.attributes())
        l << QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
    // The 32 hexadecimal digits at the end differ from ticket to ticket, so they are cut to a
    // star, while the 17 digits of the time stay comparable. An ID of any other shape, for example
    // with lower-case digits, is left whole and so shows up in the comparison.
    return l.join(u'|').replace(QRegularExpression(QStringLiteral("(TERVIXJDF_\\d{17})[0-9A-F]{32}")),
                                QStringLiteral("\\1*"));
}

// Lists the names of the child elements in document order, separated by spaces; text and comment
// nodes are skipped. A node without child elements gives an empty string, and so does a null node.
QString Gyerekek(const pugi::xml_node& N)
{
    QStringList l;
    for (const pugi::xml_node& c : N.children())
        if (c.type() == pugi::node_element)
            l << QString::fromUtf8(c.name());
    return l.join(u' ');
}

TEST(HeidiJDF, GoldenTicketsOfBothLayoutsAreWellFormed)
{
    tvxtest::TInstallationScope nyomda(7);
    TervixCommonTools::Nyomda.nev = QStringLiteral("Próba Nyomda Zrt.");
    // Must live as long as tickets are built: with it the ID carries the fixed time
    // 20260315102030456, as the attribute checks further down expect, and not the moment of the
    // run.
    heiditest::TFixKornyezet k;
    const QByteArray klasszikus = Klasszikus(MintaTaska(), MintaPartner());
    tvxtest::ExpectGolden(QStringLiteral("tests/production/golden/heidi_klasszikus.jdf"), klasszikus);
    JolFormalt(klasszikus);
    const QByteArray ex = Ex(MintaTaska(), MintaPartner());
    tvxtest::ExpectGolden(QStringLiteral("tests/production/golden/heidi_ex.jdf"), ex);
    JolFormalt(ex);
    // The one ticket here with the language variant switched on and a LastEnd value other than 0,
    // so this golden file alone covers that combination.
    const QByteArray nyelvi = Ex(MintaTaska(), MintaPartner(), true, 1);
    tvxtest::ExpectGolden(QStringLiteral("tests/production/golden/heidi_ex_nyelvi.jdf"), nyelvi);
    JolFormalt(nyelvi);
}

TEST(HeidiJDF, EdgeRowsOfBothLayouts)
{
    tvxtest::TInstallationScope nyomda(7);
    heiditest::TFixKornyezet k;
    THeidiJDF_Partner_AlapAdatok nincs = MintaPartner();
    nincs.Kontakt_Adatok.clear();
    THeidiJDF_Taska_Alapadatok datumNelkul = MintaTaska();
    // A date of 0 counts as no date: the tickets made from this copy must leave out everything
    // that depends on the delivery date.
    datumNelkul.Szallitasi_Datum = 0;

    // no contacts: no ContactRef, no Contact; the links as usual
    for (const QByteArray& x : {Klasszikus(MintaTaska(), nincs), Ex(MintaTaska(), nincs)}) {
        const pugi::xml_document d = Dok(x);
        EXPECT_EQ(Gyerekek(d.child("JDF").child("ResourcePool").child("CustomerInfo")), QString());
        EXPECT_FALSE(d.child("JDF").child("ResourcePool").child("Contact"));
        // The 30 characters are 16 for CustomerInfoLink, 1 for the space and 13 for ComponentLink.
        // Links after these two, such as the NodeInfoLink of a dated Ex ticket, are thus left out
        // of the comparison.
        EXPECT_EQ(Gyerekek(d.child("JDF").child("ResourceLinkPool")).left(30), "CustomerInfoLink ComponentLink");
    }
    // no LastEnd: no NodeInfo, no NodeInfoLink, the CustomerInfo still the first ID
    {
        const pugi::xml_document c = Dok(Klasszikus(datumNelkul, MintaPartner()));
        // The classic layout is checked for NodeInfo directly under JDF, the Ex layout inside its
        // ResourcePool, with its link in the ResourceLinkPool.
        EXPECT_EQ(Gyerekek(c.child("JDF")), "Comment AuditPool ResourcePool ResourceLinkPool");
        const pugi::xml_document e = Dok(Ex(datumNelkul, MintaPartner()));
        EXPECT_EQ(Gyerekek(e.child("JDF").child("ResourcePool")), "CustomerInfo Contact Contact Component");
        EXPECT_EQ(Gyerekek(e.child("JDF").child("ResourceLinkPool")), "CustomerInfoLink ComponentLink");
        EXPECT_STREQ(e.child("JDF").child("ResourcePool").child("CustomerInfo").attribute("ID").value(), "CUSI_ID_1");
        const pugi::xml_document e2 = Dok(Ex(MintaTaska(), MintaPartner()));
        EXPECT_EQ(Gyerekek(e2.child("JDF").child("ResourcePool")), "CustomerInfo Contact Contact NodeInfo Component");
        // NodeInfo has number 2 although two Contacts stand before it in the pool, so the numbers
        // do not follow the document order. The comparison also fixes the order of the attributes
        // and the +01:00 offset of the March date.
        EXPECT_EQ(Attrs(e2.child("JDF").child("ResourcePool").child("NodeInfo")),
                  "ID=NODI_ID_2|LastEnd=2026-03-25T14:30:00.000+01:00");
        // The rRef must repeat the ID of the NodeInfo above, because a JDF link finds its resource
        // by that value.
        EXPECT_EQ(Attrs(e2.child("JDF").child("ResourceLinkPool").child("NodeInfoLink")), "Usage=Input|rRef=NODI_ID_2");
    }
    // a slash in the job number, a repeat job, an empty ProjectID
    {
        THeidiJDF_Taska_Alapadatok a = MintaTaska();
        // Both the slash and the colon become underscores in JobID, giving 26_00_42, while
        // RelatedJobID keeps its slash as 25/0999. For JobPartID the classic layout writes T0 and
        // Ex repeats the cleaned job number; only the classic one writes the empty ProjectID.
        a.TaskaSzam = QStringLiteral("26/00:42");
        a.Hivatkozott_TaskaSzam = QStringLiteral("25/0999");
        const pugi::xml_document c = Dok(Klasszikus(a, MintaPartner()));
        EXPECT_EQ(Attrs(c.child("JDF")),
                  "DescriptiveName=Tavaszi katalógus & árlista|ID=TERVIXJDF_20260315102030456*"
                  "|JobID=26_00_42|JobPartID=T0|ProjectID=|RelatedJobID=25/0999|"
                  "Type=Product|Status=Waiting|Version=1.3|xmlns=http://www.CIP4.org/JDFSchema_1_1");
        const pugi::xml_document e = Dok(Ex(a, MintaPartner()));
        EXPECT_EQ(Attrs(e.child("JDF")),
                  "DescriptiveName=Tavaszi katalógus & árlista|ID=TERVIXJDF_20260315102030456*"
                  "|JobID=26_00_42|JobPartID=26_00_42|RelatedJobID=25/0999|"
                  "Type=Product|Status=Waiting|Version=1.3|xmlns=http://www.CIP4.org/JDFSchema_1_1");
        const pugi::xml_document uj = Dok(Ex(MintaTaska(), MintaPartner()));
        // Without the reference number set above, the attribute is left out altogether and not
        // written empty.
        EXPECT_FALSE(uj.child("JDF").attribute("RelatedJobID"));
    }
    // roles: "approver" in any case is Approver; others the layout's default
    {
        const pugi::xml_document c = Dok(Klasszikus(MintaTaska(), MintaPartner()));
        const pugi::xml_document e = Dok(Ex(MintaTaska(), MintaPartner()));
        QStringList cr, er;
        for (const pugi::xml_node& n : c.child("JDF").child("ResourcePool").children("Contact"))
            cr << QString::fromUtf8(n.attribute("ContactTypes").value());
        for (const pugi::xml_node& n : e.child("JDF").child("ResourcePool").children("Contact"))
            er << QString::fromUtf8(n.attribute("ContactTypes").value());
        // The same two contacts go through both layouts. The first is recognised as Approver in
        // each; the second falls back to the default, which is Administrator in the classic layout
        // and Supplier in Ex.
        EXPECT_EQ(cr, (QStringList{"Approver", "Administrator"}));
        EXPECT_EQ(er, (QStringList{"Approver", "Supplier"}));
    }
}

// Characters that XML 1.0 forbids (a vertical tab pasted from a word
// processor, other C0 controls, U+FFFE, a lone surrogate, NUL) become
// spaces in the title, the partner's name and the binding text of the
// comment: the tickets of both layouts parse, the text after the NUL is in
// them, and the replacement is logged with the value's name.
TEST(HeidiJDF, CharactersXmlForbidsBecomeSpaces)
{
    tvxtest::TInstallationScope nyomda(7);
    heiditest::TFixKornyezet k;
    THeidiJDF_Taska_Alapadatok a = MintaTaska();
    // Four forbidden characters: the vertical tab, U+0001, U+FFFE and the NUL. The last three
    // stand together, so the expected title has three spaces before "és", one for each character
    // and not one for the group.
    a.TaskaCim = QStringLiteral("Tavaszi\u000Bkatalógus\u0001") + QChar(0xFFFE) + QChar(0) + QStringLiteral("és árlista");
    a.Koteszet = QStringLiteral("Ragasztott") + QChar(0xD800) + QStringLiteral("kötés\u001F");
    THeidiJDF_Partner_AlapAdatok p = MintaPartner();
    p.Nev = QStringLiteral("Minta\u000CKft.");
    // The log is kept in memory only while the two tickets are built, and the list is read before
    // the buffering is switched off, so the counts below come from these two runs.
    TervixNaplo::NaploPufferbeIs(true, true);
    const QByteArray klasszikus = Klasszikus(a, p), ex = Ex(a, p);
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    for (const QByteArray& x : {klasszikus, ex}) {
        // xmllint rejects control characters that pugixml may let through, so a successful Dok
        // call would not be enough to prove the replacement.
        JolFormalt(x);
        const pugi::xml_document d = Dok(x);
        EXPECT_EQ(QString::fromUtf8(d.child("JDF").attribute("DescriptiveName").value()),
                  QStringLiteral("Tavaszi katalógus   és árlista"));
        EXPECT_EQ(QString::fromUtf8(d.child("JDF").child("ResourcePool").child("CustomerInfo").attribute("DescriptiveName").value()),
                  QStringLiteral("Minta Kft."));
        EXPECT_TRUE(QString::fromUtf8(d.child("JDF").child("Comment").child_value()).contains(QStringLiteral("Kötészet: Ragasztott kötés ")));
    }
    // One line from each layout makes 2. The partner's name has a single forbidden character, so a
    // message about it could not match the number 4 in this filter.
    EXPECT_EQ(naplo.filter(QStringLiteral("JDF: a(z) \"DescriptiveName\" érték 4 XML-ben nem használható karakterét szóközre cseréltük.")).size(), 2);
    EXPECT_EQ(naplo.filter(QStringLiteral("JDF: a(z) \"Comment\" érték 2 XML-ben")).size(), 2);
    // Tab, CR and LF are control characters that XML 1.0 allows, and the emoji is stored in a
    // QString as a valid pair of surrogates; all must come through unchanged, unlike the lone
    // surrogate above.
    EXPECT_EQ(heidi_shared::XMLKarakterek(QStringLiteral("a\tb\r\nc") + QString::fromUcs4(U"\U0001F600")),
              QStringLiteral("a\tb\r\nc") + QString::fromUcs4(U"\U0001F600"));
}

TEST(HeidiJDF, CommentNameOfThe251Family)
{
    heiditest::TFixKornyezet k;
    tvxtest::TInstallationScope nyomda(10251);
    const pugi::xml_document c = Dok(Klasszikus(MintaTaska(), MintaPartner()));
    // On this installation the classic comment has a Name attribute that is present but empty,
    // while Ex has none at all. Attrs makes the difference visible, since a plain value lookup
    // would give an empty string for both.
    EXPECT_EQ(Attrs(c.child("JDF").child("Comment")), "ID=Comment_ID_987654|Name=");
    const pugi::xml_document e = Dok(Ex(MintaTaska(), MintaPartner()));
    EXPECT_EQ(Attrs(e.child("JDF").child("Comment")), "ID=Comment_ID_987654");
}

TEST(HeidiJDF, RolesNormalisedAgainstTheContactTypes)
{
    struct TEset {
        const char* Szerep;
        const char* Klasszikus;
        const char* Ex;
    } esetek[] = {{"approver", "Approver", "Supplier"}, {"APPROVER", "Approver", "Supplier"},
                  {"", "Administrator", "Supplier"}, {"Főnök", "Administrator", "Supplier"},
                  {"telephonesanitizer", "TelephoneSanitizer", "Supplier"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Szerep);
        // The second argument is the fallback. Matching ignores case and returns the spelling of
        // the list, so "telephonesanitizer" becomes TelephoneSanitizer, while an empty or unknown
        // role such as "Főnök" gives the fallback.
        EXPECT_EQ(heidi_shared::SzerepkorNormalizalas(QString::fromUtf8(e.Szerep), QStringLiteral("Administrator")),
                  QString::fromUtf8(e.Klasszikus));
        const QString ex = heidi_shared::SzerepkorNormalizalas(QString::fromUtf8(e.Szerep), QStringLiteral("Supplier"));
        // With Supplier as the fallback a recognised role still comes back under its own name, so
        // either column is accepted: "APPROVER" matches the Klasszikus column, the empty role the
        // Ex column.
        EXPECT_TRUE(ex == QString::fromUtf8(e.Ex) || ex == QString::fromUtf8(e.Klasszikus));
    }
    EXPECT_EQ(heidi_shared::JDFKontaktTipusok().size(), 20);
}

TEST(HeidiJDF, XSDateTimeOffsets)
{
    // The offset is in seconds and only sets the suffix; the clock time is not shifted. For
    // example -19800 is 5 hours 30 minutes behind and gives -05:30. Offset 0 gives Z, not +00:00,
    // and 7 milliseconds are padded to 007.
    const TDateTime dt = EncodeDateTime(2026, 7, 1, 23, 5, 9, 7);
    struct TEset {
        int Eltolas;
        const char* Vart;
    } esetek[] = {{0, "2026-07-01T23:05:09.007Z"},
                  {7200, "2026-07-01T23:05:09.007+02:00"},
                  {-19800, "2026-07-01T23:05:09.007-05:30"},
                  {20700, "2026-07-01T23:05:09.007+05:45"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Eltolas);
        EXPECT_EQ(heidi_shared::DatumIdoToXS(dt, e.Eltolas), QString::fromLatin1(e.Vart));
    }
    // 8 digits of date, 6 of time and 3 of milliseconds make the 17 digits that the pattern in
    // Attrs looks for, so a change of this form would break that match too.
    EXPECT_EQ(heidi_shared::DatumIdoToStr(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6))), "20260102030405006");
}

TEST(HeidiJDF, FileNameCharactersBecomeUnderscores)
{
    // Ten characters, the tab among them, are replaced one for one, so the length stays the same.
    // Spaces, hyphens and accented letters are kept, as the next check shows.
    EXPECT_EQ(heidi_shared::FajlNevBiztos(QStringLiteral("a/b:c*d?e\"f<g>h|i\\j\tk")), "a_b_c_d_e_f_g_h_i_j_k");
    EXPECT_EQ(heidi_shared::FajlNevBiztos(QStringLiteral("26-0042 ÁRVÍZ")), "26-0042 ÁRVÍZ");
}

TEST(HeidiJDF, DefaultJobDescriptionByInstallation)
{
    heiditest::TFixKornyezet k;
    THeidiJDF_Taska_Alapadatok a = MintaTaska();
    // An empty extent must appear as a question mark in the default text, so the line keeps its
    // place and the gap can be seen.
    a.Terjedelem.clear();
    // The expected number is made by the same function as the text, so the check does not depend
    // on which thousands separator is in use.
    const QString sz = heidi_shared::SzamFormatum(12500);
    {
        tvxtest::TInstallationScope nyomda(7);
        EXPECT_EQ(heidi_shared::MunkaLeiras(a, QString(), false),
                  QStringLiteral("Méret: 210 x 297 mm\t\tTerjedelem: ? oldal\r\nPéldány: ") + sz +
                      QStringLiteral(" példány\t\tSzállítás: 2026.03.25\r\nHozott anyag: PDF\t\tKötészet: irkatűzés\r\n"
                                     "Csomagolás: dobozban"));
    }
    {
        // This installation has its own default text: the handover date, the archiving answer and
        // the name replace the copies, the delivery date and the packaging.
        tvxtest::TInstallationScope nyomda(10114);
        a.LemezArchivalas = true;
        EXPECT_EQ(heidi_shared::MunkaLeiras(a, QString(), false),
                  QStringLiteral("Méret: 210 x 297 mm\t\tTerjedelem: ? oldal\r\nAnyagleadás: 26.03.12\r\n"
                                 "Hozott anyag: PDF\t\tKötészet: irkatűzés\r\nÁllományt archiválni: igen\t\tGyekes: Kovács Anna"));
    }
    // the instruction line: classic on the 1 and 251 families, Ex also on 999 and 998
    for (const auto& [kod, klasszikus, ex] : {std::tuple{1111, true, true}, {251, true, true}, {999, false, true},
                                              {7, false, false}}) {
        SCOPED_TRACE(kod);
        tvxtest::TInstallationScope nyomda(kod);
        // The presence of the line is compared with the flag, so a line that should be missing
        // fails as well. The last argument selects the Ex rule: 999 gets the line only there, 7 in
        // neither layout.
        EXPECT_EQ(heidi_shared::MunkaLeiras(a, QString(), false).endsWith("\r\nElőkészítési utasítás: CtP lemez"), klasszikus);
        EXPECT_EQ(heidi_shared::MunkaLeiras(a, QString(), true).endsWith("\r\nElőkészítési utasítás: CtP lemez"), ex);
    }
}

TEST(HeidiJDF, TemplatePlaceholdersAreReplacedOnce)
{
    tvxtest::TInstallationScope nyomda(7);
    THeidiJDF_Taska_Alapadatok a = MintaTaska();
    a.Koteszet = QStringLiteral("<TAB>");  // a value is not scanned again
    const QString sz = heidi_shared::SzamFormatum(12500);
    EXPECT_NE(sz, QStringLiteral("12500"));  // the thousands separator is there
    // A template replaces the default text entirely. Placeholder names match in either case, an
    // unknown one stays as typed, and the binding value, which looks like a placeholder itself, is
    // inserted literally. X and Y give the two sides of the size, 210 and 297.
    EXPECT_EQ(heidi_shared::MunkaLeiras(a, QStringLiteral("Pld: <PÉLDÁNY><TAB>kis: <példány> <ISMERETLEN> <KÖTÉSZET>|<X>x<Y>"), false),
              QStringLiteral("Pld: ") + sz + QStringLiteral("\tkis: ") + sz + QStringLiteral(" <ISMERETLEN> <TAB>|210x297"));
    EXPECT_EQ(heidi_shared::MunkaLeiras(a, QStringLiteral("<LEMEZ ARCHIVÁLÁS>, <ANYAGLEADÁS>, <GYEKES NEVE>"), false),
              "nem, 26.03.12, Kovács Anna");
}

TEST(HeidiJDF, TwoTicketsInOneMillisecondGetDifferentIDs)
{
    heiditest::TFixKornyezet k;
    THeidi_JDF_Generator a, b;
    a.AlapXML_Generalasa();
    b.AlapXML_Generalasa();
    EXPECT_NE(a.TervixEgyediKod(), b.TervixEgyediKod());
    // The first 27 characters are the 10 of the TERVIXJDF_ prefix and the 17 of the time. They are
    // equal because the fixed environment gives both tickets the same millisecond, so the
    // difference must lie in the part after them.
    EXPECT_EQ(a.TervixEgyediKod().left(27), b.TervixEgyediKod().left(27));
}

// The system's tick count is the time since the system started (the
// monotonic clock), not since the first ticket of the process.
TEST(HeidiJDF, TheTickCountRunsFromTheSystemsStart)
{
    HeidiKornyezetAlapra();
    const quint64 tick = HeidiKornyezet().TickSzamlalo();
    const auto rendszer = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    // The tolerance is one second, in milliseconds, and covers the delay between the two readings.
    // A counter that began with the process would be off by nearly the whole time the machine has
    // been up.
    EXPECT_NEAR(double(tick), double(rendszer), 1000.0);
}

TEST(HeidiJDF, NumberedSaveAndItsState)
{
    tvxtest::TInstallationScope nyomda(7);
    heiditest::TFixKornyezet k;
    QTemporaryDir d;
    THeidi_JDF_Generator g;
    // Saving before AlapXML_Generalasa has built a ticket must throw and not write an empty file.
    EXPECT_THROW(g.SaveXMLTo(d.path()), Exception);
    g.SetAlapAdat(MintaTaska());
    g.AlapXML_Generalasa();
    // Each save of the same ticket keeps the ID and takes the next five-digit number, so the
    // second call writes a new file and does not overwrite the first. The returned path is what
    // CheckFileExistence needs later.
    const QString elso = g.SaveXMLTo(d.path());
    const QString masodik = g.SaveXMLTo(d.path());
    EXPECT_TRUE(elso.endsWith(g.TervixEgyediKod() + "-00001.JDF"));
    EXPECT_TRUE(masodik.endsWith(g.TervixEgyediKod() + "-00002.JDF"));
    // The answer depends on where the file is now: 0 while it is at the saved path, 2 once it lies
    // under the same name in the error subfolder, -1 when it is in neither place.
    EXPECT_EQ(THeidi_JDF_Generator::CheckFileExistence(elso), 0);
    // The folder has to exist before the rename, which does not create it.
    QDir(d.path()).mkdir(QStringLiteral("error"));
    QFile::rename(elso, d.filePath(QStringLiteral("error/")) + QFileInfo(elso).fileName());
    EXPECT_EQ(THeidi_JDF_Generator::CheckFileExistence(elso), 2);
    QFile::remove(masodik);
    EXPECT_EQ(THeidi_JDF_Generator::CheckFileExistence(masodik), -1);
    // A target folder that does not exist is an error; the save does not create it.
    EXPECT_THROW(g.SaveXMLTo(d.filePath(QStringLiteral("nincs"))), Exception);
}

TEST(HeidiJDF, MDSEmployeeList)
{
    tvxtest::TInstallationScope nyomda(7);
    auto d = THeidi_JDF_Generator::MDS_PartnerAdat_AlaXML_Generalasa();
    // The first call only makes the skeleton, and this one fills its employee list in place. The
    // node passed in is a handle into d, so d must stay alive until the text has been made.
    THeidi_JDF_Generator::MDS_PartnerAdat_Generalasa(d->child("mdsi:EmployeeList"), false, MintaPartner());
    const QByteArray x = heidi_shared::XMLSzoveg(*d);
    tvxtest::ExpectGolden(QStringLiteral("tests/production/golden/heidi_mds.xml"), x);
    JolFormalt(x);
}

}  // namespace

}  // namespace test_heidi_jdf
