// The VQNX edition's costing data: the article-number formats, the
// semi-finished numbers of a chain, the line table and the production tools
// with their structures on the test server.
#include "editions/vqnx/vqnxdata.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <random>

namespace test_vqnxdata {

namespace {

// Joins the named fields of the current row with |. The names are split at bare commas and used
// untrimmed, so the list must hold no spaces. Numbers come with a decimal comma, which the
// expected rows follow.
QString Sor(TDataSet* m, const char* mezok)
{
    QStringList r;
    for (const QString& f : QString::fromLatin1(mezok).split(u','))
        r << m->FieldByName(f)->AsString();
    return r.join(u'|');
}

// Walks the whole dataset and leaves the cursor at its end; a test that reads a single row
// afterwards has to move it first.
QStringList Sorok(TDataSet* m, const char* mezok)
{
    QStringList r;
    for (m->First(); !m->Eof(); m->Next())
        r << Sor(m, mezok);
    return r;
}

std::string S(const QStringList& l) { return l.join(u'\n').toStdString(); }
std::string S(const QString& s) { return s.toStdString(); }

TEST(VqnxFormats, ArticleNumberParts)
{
    // F follows the first part, and the last part is brought to two characters: 7 becomes 07 and
    // 1234 becomes 12.
    EXPECT_EQ(VQNXData::CikkszamElotag(QStringLiteral("V"), QStringLiteral("0201-0007"), QStringLiteral("7")),
              u"VF0201-0007-07-");
    EXPECT_EQ(VQNXData::CikkszamElotag(QString(), QStringLiteral("0201-0007"), QStringLiteral("1234")),
              u"F0201-0007-12-");
    // Short text is filled with zeros from the left, long text keeps its first characters.
    EXPECT_EQ(VQNXData::Illesztett(QStringLiteral("5"), 3), u"005");
    EXPECT_EQ(VQNXData::Illesztett(QStringLiteral("ABCDE"), 3), u"ABC");

    const struct {
        const char* be;
        const char* ki;
    } csonkok[] = {
        {"EAA-1234", "AA-1234"},          // EAA becomes AA
        {"FAA-1234", "AA-1234"},
        {"EAAFAA-12", "AAAA-12"},         // both, the first of each
        {"AA-700x1000", "AA"},            // an X: from the last "-" on
        {"AA-12-700X1000", "AA-12"},
        {"PAPX", "PAPX"},                 // an X but no "-"
        {"PAP-130", "PAP-130"},
    };
    for (const auto& c : csonkok) {
        SCOPED_TRACE(c.be);
        EXPECT_EQ(VQNXData::Csonk(QString::fromLatin1(c.be)), QString::fromLatin1(c.ki));
    }

    // The value is cut, not rounded, and towards zero: 2.999 gives 2.99 and -1.239 gives -1.23.
    // 4.5 * 1.1 has no exact binary form, and the cut must not turn it into 4.94.
    for (auto [x, v] : {std::pair{1.005, 1.0}, std::pair{2.999, 2.99}, std::pair{0.0, 0.0}, std::pair{-1.239, -1.23},
                        std::pair{4.5 * 1.1, 4.95}}) {
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(VQNXData::KetTizedesreVag(x), v);
    }
}

TEST(VqnxFormats, LineNamesStayWithinFortyCharacters)
{
    // The product name gives way, so what follows it stays whole: its first 33 characters, a space
    // and the 6 of Nyomás make 40. A part name equal to the short name but for case and a trailing
    // space is left out, and without a short name the first 12 characters of the full name stand
    // in.
    const QString hosszu = QStringLiteral("Értékpapír nyomtatvány hosszú terméknévvel, sok szöveggel");
    const struct {
        const char* nevbe;
        const char* rovid;
        const char* nev;
        const char* ki;
    } cases[] = {
        {"", "Nyomás", "", "Értékpapír nyomtatvány hosszú ter Nyomás"},
        {"Borító", "Nyomás", "", "Értékpapír nyomtatvány hos Borító Nyomás"},
        {"Borító", "BORÍTÓ ", "", "Értékpapír nyomtatvány hosszú te BORÍTÓ "},
        {"", "", "Ofszetnyomás négy színnel", "Értékpapír nyomtatvány hoss Ofszetnyomás"},   // the first 12
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ki);
        const QString n =
            VQNXData::CikkNev(hosszu, QString::fromUtf8(c.nevbe), QString::fromUtf8(c.rovid), QString::fromUtf8(c.nev));
        EXPECT_EQ(S(n), c.ki);
        EXPECT_LE(n.size(), 40);
    }
    EXPECT_EQ(VQNXData::CikkNev(QStringLiteral("PRÓBA"), QString(), QStringLiteral("Vágás"), QString()), u"PRÓBA Vágás");
}

// Gives each test its own TVQNXData with one part row and one job row held in memory, so a test
// can change a loss or a sheet count without touching the server. Messages that would go to the
// user are gathered in Hibak.
class VqnxData : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // Set before the object is made, as its constructor hands over the name.
        InterfacesHooks.KZWFelhasznaloProc = [this](const QString& n) { Felhasznalo = n; };
        D = std::make_unique<TVQNXData>();
        D->HibaUzenet = [this](const QString& s) { Hibak << s; };
        D->Init();
        Tag.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        Tag.FieldDefs().Add(QStringLiteral("plushoz"), ftFloat);
        Tag.FieldDefs().Add(QStringLiteral("vqnx_tagveszteseg"), ftFloat);
        Tag.FieldDefs().Add(QStringLiteral("biv"), ftFloat);
        Tag.FieldDefs().Add(QStringLiteral("tag_kepszam"), ftInteger);
        Tag.CreateDataSet();
        Tag.Append();
        // 77 is also the part that the rows of VqnxTools belong to, so the part in memory and
        // those on the server go together.
        Tag.FieldByName(QStringLiteral("kod"))->SetAsInteger(77);
        // 1000 gross sheets and 4 images: a built-in item at 2 a part then comes to 2 x 1000 / 4 =
        // 500.
        Tag.FieldByName(QStringLiteral("biv"))->SetAsFloat(1000);
        Tag.FieldByName(QStringLiteral("tag_kepszam"))->SetAsInteger(4);
        Tag.Post();
        Munka.FieldDefs().Add(QStringLiteral("mun_vqnxveszteseg"), ftFloat);
        Munka.CreateDataSet();
        Munka.Append();
        Munka.Post();
        // The object keeps bare pointers to the two members, which have to outlive their use by
        // it.
        D->dsTag = &Tag;
        D->FdsMunka = &Munka;
    }
    void TearDown() override
    {
        // The object goes before the base fixture is taken down, and the hook is cleared because
        // it holds a pointer to this fixture.
        D.reset();
        InterfacesHooks.KZWFelhasznaloProc = nullptr;
        tvxtest::BusinessSuite::TearDown();
    }

    QString Felhasznalo;
    QStringList Hibak;
    TClientDataSet Tag, Munka;
    std::unique_ptr<TVQNXData> D;
};

TEST_F(VqnxData, HandsTheUsersEngineNameToTheLink)
{
    using TervixCommonTools::CurUserData;
    // An empty engine name falls back to the user's own name.
    EXPECT_EQ(Felhasznalo, CurUserData.KZWNev.isEmpty() ? CurUserData.nev : CurUserData.KZWNev);
    // The user data are shared by the whole program; the copy is put back below. EXPECT does not
    // leave the test, so a failed check in between still gets there.
    const auto regi = CurUserData;
    CurUserData.KZWNev = QStringLiteral("kzw.vera");
    TVQNXData masik;
    EXPECT_EQ(Felhasznalo, u"kzw.vera");
    CurUserData = regi;
    EXPECT_EQ(D->TermekCikkszam, u"0201-0007");
    EXPECT_EQ(D->TermekCikkNev, u"PRÓBA");
    // The mark of a chain without a product yet; the first product gets it as its predecessor.
    EXPECT_EQ(D->FAktualisCikkszam, u"--induló--");
}

TEST_F(VqnxData, SemiFinishedNumbersCountPerCodeUpToTheNinth)
{
    // The rest of a number is the code at three characters, the counter and a 0: code 12 gives
    // 01210, then 01220, and the ninth has X in the counter's place.
    D->VQNXCikkszamelo = QStringLiteral("F0201-0007-07-");
    QStringList szamok;
    for (int i = 0; i < 9; ++i) {
        szamok << D->GetVQNXFelkeszCikkszam(QStringLiteral("12"), 3, 4, 77, 2);
        D->AddKalklapsor(D->FKtgtetel, QStringLiteral("sor"));
    }
    EXPECT_EQ(szamok.first(), u"F0201-0007-07-01210");
    EXPECT_EQ(szamok.at(1), u"F0201-0007-07-01220");
    EXPECT_EQ(szamok.last(), u"F0201-0007-07-012X0");
    // Each product follows the one before it in the chain.
    EXPECT_EQ(D->FKtgtetel.elozofelkeszcikkszam, szamok.at(7));
    EXPECT_EQ(D->FFelkeszszam, 9);
    // Another code counts on its own; a tenth of the first is an error.
    EXPECT_EQ(D->GetVQNXFelkeszCikkszam(QStringLiteral("5"), 3, 4, 77, 2), u"F0201-0007-07-00510");
    try {
        // A throw skips the ADD_FAILURE below; the earlier request for code 5 shows the limit is
        // per code.
        D->GetVQNXFelkeszCikkszam(QStringLiteral("12"), 3, 4, 77, 2);
        ADD_FAILURE() << "a tenth number was issued";
    } catch (const EVQNXHiba& e) {
        EXPECT_TRUE(e.Message().contains(u"legfeljebb 9")) << e.Message().toStdString();
    }

    // A number already in the lines is skipped; Init starts the chain again.
    D->Init();
    // Clears the item, so that no field from the numbers issued above goes into the line.
    D->KtgTetelTorles();
    D->FKtgtetel.cikkszam = QStringLiteral("F0201-0007-07-01210");
    D->AddKalklapsor(D->FKtgtetel, QStringLiteral("anyagsor"));
    EXPECT_EQ(D->GetVQNXFelkeszCikkszam(QStringLiteral("12"), 3, 4, 77, 2), u"F0201-0007-07-01220");
    // The material line with that number is no product of the chain, so the predecessor is still
    // the start mark.
    EXPECT_EQ(D->FKtgtetel.elozofelkeszcikkszam, u"--induló--");
    EXPECT_EQ(D->FKtgtetel.ktghely, 3);
    EXPECT_EQ(D->FKtgtetel.raktar, 4);
    EXPECT_EQ(D->FKtgtetel.kepszam, 2);
}

TEST_F(VqnxData, LinesLinksAndLosses)
{
    // One item goes in three times, so the lines differ only in what the type and muvelet make of
    // them. The hours 1.239 are cut to 1,23 first and then priced: 2 x 1.23 = 2.46.
    TKtgtetel t;
    t.tag = 77;
    t.cikkszam = QStringLiteral("K0201-0007");
    t.mennyiseg = 1000;
    t.ar = 2;
    t.ora = 1.239;
    t.norma = 5;
    t.elozofelkeszcikkszam = QStringLiteral("előző");
    D->AddKalklapsor(t, QStringLiteral("cim"));
    // With no type given, muvelet 7 makes a material line and muvelet 1 an operation with a blank
    // type.
    t.muvelet = 7;
    D->AddKalklapsor(t, QString());
    t.muvelet = 1;
    D->AddKalklapsor(t, QString());
    D->AddLink(QStringLiteral("K0201-0007"), QString(), true, 0, -1);
    // No line has this number, so the link gets a general name; the given 0.5 is kept as the
    // quantity.
    D->AddLink(QStringLiteral("NINCS"), QString(), false, 1000, 0.5);
    EXPECT_EQ(S(Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,ora,norma,total,elozofelkeszcikkszam,Linkeles,KZWmennyiseg")),
              S(QStringList{// "cim" is stored as "sor" but valued as an operation, without the predecessor
                            "sor|K0201-0007||1000|1,23|5|2,46||F|0",
                            "anyagsor|K0201-0007||1000|1,23|5|2000||F|0",   // material: price x quantity
                            "|K0201-0007||1000|1,23|5|2,46||F|0",           // operation: price x hours
                            "anyagsor|K0201-0007||1|||||T|1",               // -1 is 1; the name of its first row
                            "anyagsor|NINCS|Előző félkész|0,5|||||T|0,5"}));

    // 2 % on the job, 1 % on the part and 0.5 % extra: 1000 becomes 1035.
    EXPECT_DOUBLE_EQ(D->VeszteseggelNovelt(1000), 1000);
    Munka.Edit();
    Munka.FieldByName(QStringLiteral("mun_vqnxveszteseg"))->SetAsFloat(2);
    Munka.Post();
    Tag.Edit();
    Tag.FieldByName(QStringLiteral("plushoz"))->SetAsFloat(0.5);
    Tag.FieldByName(QStringLiteral("vqnx_tagveszteseg"))->SetAsFloat(1);
    Tag.Post();
    // The percentages are added before they are applied: 3.5 % of 1000 is 35. One after the other
    // they would give 1035.35.
    EXPECT_DOUBLE_EQ(D->VeszteseggelNovelt(1000), 1035);
    // 333 x 1.035 is 344.655, cut to 344.65.
    EXPECT_DOUBLE_EQ(D->VeszteseggelNovelt(333), 344.65);

    // Init empties the lines too, so the title line is the only one left to compare.
    D->Init();
    D->TermekCikkszam = QStringLiteral("0301-0001");
    D->KalklapCim(2500);
    EXPECT_EQ(Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,me"), (QStringList{"sor|K0301-0001|Termék|2500|pld"}));
}

// Over random norms, rates of several kinds and dates (ties, no date), work
// centres with and without rates or engine ids and norms without a work
// centre, the norms read with each work centre's figures looked up once give
// the rows of the join per norm.
TEST_F(VqnxData, NormsWithTheirWorkCentresOnceEqualTheJoinPerNorm)
{
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    std::mt19937 r(11927);
    // The tables are emptied within this transaction and restored by the rollback at the end.
    TPgTransaction tr(Conn());
    Conn()->ExecSQL(QStringLiteral("delete from vq_brw_import; delete from vqnx_muvarak; delete from vqnx_munkahely"));
    const char* const tipusok[] = {"Gép óradíj", "Gép rezsi", "Humán óradíj"};
    // 400 rates over 40 work centres with five offsets or no date make ties on the date certain,
    // which the higher plma_id has to settle.
    for (int i = 0; i < 400; ++i)
        Conn()->ExecSQL(QStringLiteral("insert into vqnx_muvarak (plma_ktgkod, plma_ktghely, plma_ar, plma_ervenyesdatum,"
                                       " plma_ktghely_tipus) values ($1, $2, $3, date '2024-01-01' + $4::integer, $5)"),
                        {QStringLiteral("MH-%1").arg(r() % 40), int(r() % 6), int(r() % 9000),
                         r() % 7 ? QVariant(int(r() % 5) * 100) : QVariant(), QString::fromUtf8(tipusok[r() % 3])});
    // Offsets run to 400 days from the first day of a leap year, and only those of 400 lie past
    // this limit; these rates lose their date too.
    Conn()->ExecSQL(QStringLiteral("update vqnx_muvarak set plma_ervenyesdatum = null where plma_ervenyesdatum >"
                                   " date '2025-01-01'"));
    // Steps of one to three leave gaps, so some work centres have no engine id.
    for (int i = 0; i < 40; i += 1 + int(r() % 3))
        Conn()->ExecSQL(QStringLiteral("insert into vqnx_munkahely (hmh_azon, hmh_id) values ($1, $2)"),
                        {QStringLiteral("MH-%1").arg(i), int(r() % 100)});
    // The padded OP numbers are unique and sort the same as text and as numbers. Work centres
    // MH-40 to MH-49 occur only here, without rate or id, and about one norm in nine has no work
    // centre.
    for (int i = 0; i < 300; ++i)
        Conn()->ExecSQL(QStringLiteral("insert into vq_brw_import (vqbrwimp_muvelet, vqbrwimp_munkahely, vqbrwimp_jelleg,"
                                       " vqbrwimp_mennyiseg, vqbrwimp_normaido) values ($1, $2, 'Futás', 1000, 1)"),
                        {QStringLiteral("OP-%1").arg(i, 4, 10, QLatin1Char('0')),
                         r() % 9 ? QVariant(QStringLiteral("MH-%1").arg(r() % 50)) : QVariant()});
    // For each norm the newest rate of its work centre gives the machine price and the cost place,
    // and that place gives the newest overhead. Undated rates come last, missing prices become 0
    // and a missing engine id -1.
    const QString regi = QStringLiteral(
        "with z as (select distinct on (plma_ktghely) plma_ktghely, plma_ar from vqnx_muvarak"
        " where plma_ktghely_tipus = 'Gép rezsi' order by plma_ktghely, plma_ervenyesdatum desc nulls last, plma_id desc)"
        " select b.*, m.plma_ktghely as ktghely, coalesce(m.plma_ar, 0) as gepar, coalesce(z.plma_ar, 0) as geprezsi,"
        " coalesce(w.hmh_id, -1) as gepkod from vq_brw_import b left join lateral (select plma_ktghely, plma_ar"
        " from vqnx_muvarak where plma_ktgkod = b.vqbrwimp_munkahely order by plma_ervenyesdatum desc nulls last,"
        " plma_id desc limit 1) m on true left join z on z.plma_ktghely = m.plma_ktghely left join vqnx_munkahely w"
        " on w.hmh_azon = b.vqbrwimp_munkahely order by b.vqbrwimp_muvelet");
    TVQNXData d;
    // Each row is cast to text and the rows are joined, so one comparison covers the values, their
    // column order and the row order.
    const auto sorok = [](const QString& Sql) {
        return Conn()
            ->QueryValue(QStringLiteral("select string_agg(x::text, chr(10)) from (%1) x").arg(Sql))
            .toString();
    };
    const QString vart = sorok(regi);
    EXPECT_EQ(sorok(d.VQNXMuvelet->SQL()->Text()), vart);
    EXPECT_EQ(d.VQNXMuvelet->RecordCount(), 300);
    // gepkod is the last column, so ,-1) ends the text of a row without an engine id. The check
    // makes sure the random rows hold enough of them.
    EXPECT_GT(vart.count(QStringLiteral(",-1)")), 10) << "norms without an engine id";
    tr.Rollback();
}

// Adds the engine's tables to the fixture. They are filled once for the class, not for each test,
// so its tests share these rows and give their own rows other key numbers.
class VqnxTools : public VqnxData {
protected:
    static void SetUpTestSuite()
    {
        VqnxData::SetUpTestSuite();
        // GY-A holds a plate, machine time, labour and three nested tools, of which GY-OFF is
        // inactive; GY-X and GY-Y contain each other. A reference quantity of 0 marks an amount
        // that does not grow with the number of tools. MH-1 and the machine overhead each have an
        // older rate beside the newer one, and cost type 905 names the operation NINCS-OP, which
        // has no norm.
        Conn()->ExecSQL(QStringLiteral(
            "insert into vq_g_felepitesek2 (termek, termek_nev, ktgh, x_aktiv) values"
            " ('GY-A', 'Nyomóforma A', 10, true), ('GY-B', 'Forma B', 10, true), ('GY-C', 'Forma C', 10, true),"
            " ('GY-X', 'Kör X', 10, true), ('GY-Y', 'Kör Y', 10, true), ('GY-OFF', 'Régi', 10, false);"
            "insert into vq_g_felepitesek (termek, ssz, alssz, komponens, komponens_nev, mennyiseg, ref_menny, me, ar,"
            " jelleg, eroforras, eroforras_nev) values"
            " ('GY-A', 1, 0, 'LEMEZ-1', 'Lemez', 2, 1, 'db', 900, 0, null, null),"
            " ('GY-A', 2, 0, null, null, 1.5, 0, 'óra', 0, 1, 'MH-1', 'CTP gép'),"
            " ('GY-A', 3, 0, null, null, 0.5, 1, 'óra', 0, 2, 'ME-1', 'Kezelő'),"
            " ('GY-A', 4, 0, 'GY-B', 'Forma B', 1, 1, 'db', 0, 0, null, null),"
            " ('GY-A', 5, 0, 'GY-C', 'Forma C', 1, 1, 'db', 0, 0, null, null),"
            " ('GY-A', 6, 0, 'GY-OFF', 'Régi', 1, 1, 'db', 0, 0, null, null),"
            " ('GY-B', 1, 0, 'FILM-1', 'Film', 1, 1, 'db', 50, 0, null, null),"
            " ('GY-C', 1, 0, 'FILM-2', 'Film 2', 3, 0, 'db', 20, 0, null, null),"
            " ('GY-X', 1, 0, 'GY-Y', 'Kör Y', 1, 1, 'db', 0, 0, null, null),"
            " ('GY-Y', 1, 0, 'GY-X', 'Kör X', 1, 1, 'db', 0, 0, null, null);"
            "insert into vqnx_muvarak (plma_ktgkod, plma_ktghely, plma_ar, plma_ervenyesdatum, plma_ktghely_tipus) values"
            " ('MH-1', 10, 8000, '2025-01-01', 'Gép óradíj'), ('MH-1', 10, 9000, '2026-01-01', 'Gép óradíj'),"
            " ('X', 10, 1000, '2026-01-01', 'Gép rezsi'), ('X', 10, 500, '2024-01-01', 'Gép rezsi'),"
            " ('ME-1', 10, 2000, '2026-01-01', 'Humán óradíj'), ('Y', 10, 500, '2026-01-01', 'Humán rezsi');"
            "insert into vqnx_munkahely (hmh_azon, hmh_id) values ('MH-1', 41);"
            "insert into munka (kod, pld, ajanlat, taska, cim) values (2201, 1000, 0, 0, 'Beépülők');"
            "insert into tag (kod, munka, tag_masterkod, tag_parent) values (77, 2201, 77, -1), (88, 2201, 88, -1),"
            " (99, 2201, 99, -1);"
            "insert into vqnx_cikktorzs (vqnxct_cikkszam, vqnxct_nev) values ('BE-1', 'Címke');"
            "insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_tagkod, tagba_cikkszam, tagba_perdb, tagba_fixpld,"
            " tagba_ar) values (77, 1, null, 'BE-1', 2, false, 3), (77, 0, 88, null, 1.5, false, 0),"
            " (77, 0, 88, null, 10, true, 0), (77, 0, 99, null, 1, false, 0), (77, 2, null, 'GY-B', 2, false, 0);"
            "insert into partszin (id, szin, vqnx_kzwcikkszam) values (5001, 'Cián', 'FES-1'), (5002, 'Magenta', 'FES-2');"
            "insert into szitatag (tag, nev, partszin_kod, festekkg, festekar, vqnx_gperiv) values"
            " (77, 'Cián', 5001, 3, 4000, 0), (77, 'Magenta', 5002, 6, 4200, 2.5);"
            "insert into vqnx_munkaero (hme_azon, hme_id) values ('ME-1', 61);"
            "insert into vq_brw_import (vqbrwimp_muvelet, vqbrwimp_megnevezes, vqbrwimp_munkahely, vqbrwimp_jelleg,"
            " vqbrwimp_mennyiseg, vqbrwimp_normaido, vqbrwimp_munkaero_1, vqbrwimp_munkaero_db_1, vqbrwimp_munkaero_resz_1)"
            " values ('NYOM-1', 'Nyomás', 'MH-1', 'Futás', 6000, 1, 'ME-1', 2, 50),"
            " ('BEIG-1', 'Beigazítás', 'MH-1', 'Beállítás', 1, 0.75, null, 0, 0),"
            " ('NULLA', 'Üres norma', 'MH-1', 'Futás', 0, 0, null, 0, 0);"
            "insert into ktg (kod, nev, rovidnev, cikkszamresz, kzwsz_kod, ktg_vqktghely) values"
            " (905, 'Ofszetnyomás', 'Nyomás', '12', '3', 10);"
            "insert into vqnx_gepcikk (vqnxgc_gep, vqnxgc_gepkod, vqnxgc_cikkszam, vqnxgc_tipus, vqnxgc_mennyiseg, vqnxgc_ar,"
            " vqnxgc_me, vqnxgc_anyag) values (false, 905, 'BE-1', 1, 2, 10, 'kg', true),"
            " (false, 905, 'BEIG-1', 2, 0, 0, null, false), (false, 905, 'NINCS-OP', 3, 0, 0, null, false),"
            " (false, 905, 'NYOM-1', 4, 0, 0, null, false);"
            "insert into gep (kod, nev, gep_vqktghely, vqnx_kotgep) values (901, 'Heidelberg', 10, false),"
            " (902, 'Kötőgép', 10, true);"
            "insert into vqnx_gepkateg (vqnxgk_kod, vqnxgk_nev, vqnxgk_szin1, vqnxgk_nyomas, vqnxgk_munkahely) values"
            " (801, 'Ív', 'BEIG-1', 'NYOM-1', '');"));
    }
};

TEST_F(VqnxTools, ToolLinesWithRatesAndEveryNestedToolOnce)
{
    // Four tools need 4 x 2 = 8 plates and 4 x 0.5 = 2 hours of labour, while the machine time
    // with reference 0 stays at 1.5 hours.
    D->AddGyartoEszkoz(QStringLiteral("GY-A"), 4, true);
    // GY-OFF gets its line as a component but no lines of its own structure, and no message. For
    // the labour, 2000 x 1.17 + 500 = 2840.
    EXPECT_EQ(S(Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,ora,ar,gepkod,KZWmennyiseg,KZWRefMennyiseg,nemfeladott,fix")),
              S(QStringList{
                  "anyagsor|GY-A|Nyomóforma A|4|0|0|-1|4|0|F|T",
                  "anyagsor|LEMEZ-1|---Lemez|8|0|900|-1|2|1|T|T",
                  // machine: the latest rate and the latest overhead; labour: 1.17 times the rate plus overhead
                  "|MH-1|---CTP gép|1|1,5|10000|41|1,5|0|T|T",
                  "|ME-1|---Kezelő|1|2|2840|-1|0,5|1|T|T",
                  "anyagsor|GY-B|---Forma B|4|0|0|-1|1|1|T|T",
                  "anyagsor|GY-C|---Forma C|4|0|0|-1|1|1|T|T",
                  "anyagsor|GY-OFF|---Régi|4|0|0|-1|1|1|T|T",
                  // both nested tools, not only the later
                  "anyagsor|GY-B|Forma B|4|0|0|-1|4|0|T|T",
                  "anyagsor|FILM-1|---Film|4|0|50|-1|1|1|T|T",
                  "anyagsor|GY-C|Forma C|4|0|0|-1|4|0|T|T",
                  "anyagsor|FILM-2|---Film 2|3|0|20|-1|3|0|T|T",
              }));
    EXPECT_TRUE(Hibak.isEmpty());

    // A tool that contains itself through another stops before any line.
    const int elotte = D->mdVQNXCikkszamok->RecordCount();
    try {
        D->AddGyartoEszkoz(QStringLiteral("GY-X"), 1, true);
        ADD_FAILURE() << "the cycle was not seen";
    } catch (const EVQNXHiba& e) {
        // The message names the path up to the repeated tool.
        EXPECT_EQ(e.Message(), u"A gyártóeszköz önmagát tartalmazza: GY-X > GY-Y > GY-X");
    }
    // No line was added, so the search for cycles is done before the writing begins.
    EXPECT_EQ(D->mdVQNXCikkszamok->RecordCount(), elotte);

    // An unknown tool is said and still gives its line at price 0.
    D->AddGyartoEszkoz(QStringLiteral("GY-NINCS"), 2, false);
    EXPECT_EQ(Hibak, QStringList{"Ismeretlen gyártóeszköz, nincs ár: GY-NINCS!"});
    D->mdVQNXCikkszamok->Last();
    EXPECT_EQ(S(Sor(D->mdVQNXCikkszamok, "cikkszam,nev,ar,nemfeladott")), "GY-NINCS|Ismeretlen gyártóeszköz|0|T");
}

TEST_F(VqnxTools, BuiltInItemsAndInks)
{
    // The other chain's product, and an earlier one of it that is not the last.
    for (const char* c : {"F-88-ELSO", "F-88-SOR"}) {
        D->KtgTetelTorles();
        // A built-in item names the other chain by its head, 88. Of the two products put down here
        // the later one, F-88-SOR, is taken.
        D->FKtgtetel.masterkod = 88;
        D->FKtgtetel.cikkszam = QString::fromLatin1(c);
        D->FKtgtetel.nev = QStringLiteral("Betét");
        D->AddKalklapsor(D->FKtgtetel, QStringLiteral("sor"));
    }
    const int elotte = D->mdVQNXCikkszamok->RecordCount();
    D->Addbeepulo();
    QStringList sorok = Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,perdb,ar,KZWmennyiseg,KZWRefMennyiseg,fix");
    // Per-part items scale with sheets over images, 1.5 x 1000 / 4 = 375, whereas the fixed 10
    // does not.
    EXPECT_EQ(S(sorok.mid(elotte)),
              S(QStringList{
                  // 2 per part on 1000 gross sheets of 4 images: 500
                  "anyagsor|BE-1|BE-1 - Címke|500|2|3|2|1|F",
                  "anyagsor|F-88-SOR|Betét|375|1,5|0|1,5|1|F",
                  "anyagsor|F-88-SOR|Betét|10|1|0|10|0|T",   // a fixed count
                  // the chain without a product adds nothing; the tool with its structure
                  "anyagsor|GY-B|Forma B|2|0|0|2|0|T",
                  "anyagsor|FILM-1|---Film|2|0|50|1|1|T",
              }));

    // 3 kg of ink on 6000 gross sheets: 0.5 kg per 1000 sheets.
    Tag.Edit();
    Tag.FieldByName(QStringLiteral("biv"))->SetAsFloat(6000);
    Tag.Post();
    const int utana = D->mdVQNXCikkszamok->RecordCount();
    D->AddFestekek();
    sorok = Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,me,ar,KZWmennyiseg,KZWRefMennyiseg");
    // The second ink has 6 / 6000 x 1000 = 1 kg. Its 2.5 g per sheet goes into the name; the 0 of
    // the first ink leaves the name alone.
    EXPECT_EQ(S(sorok.mid(utana)), S(QStringList{"anyagsor|FES-1|Cián|3|kg|4000|0,5|1000",
                                                 "anyagsor|FES-2|Magenta 2,5 g/ív|6|kg|4200|1|1000"}));
}

TEST_F(VqnxTools, OperationLinesFromTheNorms)
{
    auto sor = [this](const char* Muvelet, double Menny, const char* Me, const char* Munkahely) {
        // AddVQnxMuveletSor takes its norm from the row the cursor is on, so Locate has to succeed
        // first. A failed ASSERT leaves only this lambda, not the test.
        ASSERT_TRUE(D->VQNXMuvelet->Locate(QStringLiteral("vqbrwimp_muvelet"), QString::fromLatin1(Muvelet)));
        D->AddVQnxMuveletSor(77, Menny, QString::fromLatin1(Me), 10, false, kzwmtipNormal, QString::fromLatin1(Munkahely));
    };
    sor("NYOM-1", 30000, "ford", "");   // 6000 an hour: 5 hours
    sor("BEIG-1", 2, "db", "");         // set-up 0.75 h twice: 1.5 h, fixed
    sor("NULLA", 100, "db", "");        // no norm: no hours
    sor("NYOM-1", 6000, "ford", "MH-X");   // a work centre without rate
    // A run is priced by the hour at machine plus labour: 10000 + 1420 = 11420, times 5 hours
    // 57100. MH-X replaces the norm's own work centre; with no machine rate only the 1420 for
    // labour remains.
    EXPECT_EQ(S(Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,mennyiseg,ora,norma,ar,total,gepkod,human1kod,human1db,"
                                           "human1resz,KZWmennyiseg,KZWRefMennyiseg,fix")),
              S(QStringList{
                  // machine 9000 + 1000 overhead; labour 2000 x 1.17 + 500 = 2840 at 50 %: 1420
                  "|NYOM-1|30000|5|6000|11420|57100|41|61|2|50|1|6000|F",
                  "|BEIG-1|2|1,5|0|10000|15000|41|-1|0|0|1,5|1|T",
                  "|NULLA|100|0|0|10000|0|41|-1|0|0|0|0|F",
                  "|NYOM-1|6000|1|6000|1420|1420|-1|61|2|50|1|6000|F",
              }));
    D->mdVQNXCikkszamok->First();
    // The name repeats the figures behind the price, G for the machine and H for labour, each as
    // rate + overhead; the factor 1.17 is not in it.
    EXPECT_EQ(S(D->mdVQNXCikkszamok->FieldByName(QStringLiteral("nev"))->AsString()),
              S(QStringLiteral("Nyomás -  G: 9 000 + 1 000 H: 2 000 + 500 MH-1 ME-1  ")));
    D->mdVQNXCikkszamok->Last();
    EXPECT_TRUE(D->mdVQNXCikkszamok->FieldByName(QStringLiteral("nev"))->AsString().contains(u"G:MH-X nincs óradíj"));

    // A cost type's articles and operations; an unknown operation stops them.
    D->Init();
    // The items are taken in order up to the unknown NINCS-OP: the two lines before it stay, and
    // the valid NYOM-1 after it is not reached. The article comes to 2 x 4000 = 8000.
    EXPECT_FALSE(D->AddVQNXGepCikk(905, 4000, 77, 10, true, kzwmtipNormal));
    EXPECT_EQ(Hibak, QStringList{"Érvénytelen művelet cikkszám: NINCS-OP !"});
    EXPECT_EQ(S(Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,ora,me")),
              S(QStringList{"anyagsor|BE-1|Címke|8000|0|kg", "|BEIG-1|Beigazítás -  G: 9 000 + 1 000 MH-1   |1|0,75|"}));
}

TEST_F(VqnxTools, MachineOperationsOfAPart)
{
    TClientDataSet t;
    const char* egeszek[] = {"kod", "gep", "tag_vqnxkateg", "szin1", "szin2", "tag_vqformaszam", "tag_vqformaszam2", "mutacio"};
    for (const char* m : egeszek)
        t.FieldDefs().Add(QString::fromLatin1(m), ftInteger);
    for (const char* m : {"lemez", "lemezcsere", "tag_lemezcsere2", "ford"})
        t.FieldDefs().Add(QString::fromLatin1(m), ftFloat);
    for (const char* m : {"nobeig", "tag_vqfixforma"})
        t.FieldDefs().Add(QString::fromLatin1(m), ftBoolean);
    for (const char* m : {"tag_vqformacikkszam", "tag_vqformacikkszam2"})
        t.FieldDefs().Add(QString::fromLatin1(m), ftWideString, 50);
    t.CreateDataSet();
    t.Append();
    // Category 801 names a make-ready for one colour only, in vqnxgk_szin1, and the part asks for
    // 5 + 4 = 9.
    for (auto [m, v] : {std::pair{"kod", 77}, std::pair{"gep", 901}, std::pair{"tag_vqnxkateg", 801},
                        std::pair{"szin1", 5}, std::pair{"szin2", 4}})
        t.FieldByName(QString::fromLatin1(m))->SetAsInteger(v);
    t.FieldByName(QStringLiteral("nobeig"))->SetAsBoolean(true);
    t.FieldByName(QStringLiteral("ford"))->SetAsFloat(30000);
    t.Post();
    // 5 + 4 colours: refused, no line at all.
    D->AddVQNXGepMuveletCikkszamok(&t);
    EXPECT_EQ(Hibak, QStringList{"Túl sok szín a beigazítási művelethez!"});
    EXPECT_EQ(D->mdVQNXCikkszamok->RecordCount(), 0);
    // A binding machine counts one colour: the one-colour make-ready, then the run.
    t.Edit();
    // Machine 902 has vqnx_kotgep set, so the colours 5 + 4 no longer matter and vqnxgk_szin1
    // applies. The run takes 30000 / 6000 = 5 hours.
    t.FieldByName(QStringLiteral("gep"))->SetAsInteger(902);
    t.Post();
    D->AddVQNXGepMuveletCikkszamok(&t);
    EXPECT_EQ(S(Sorok(D->mdVQNXCikkszamok, "cikkszam,mennyiseg,ora,me,fix")),
              S(QStringList{"BEIG-1|1|0,75|db|T", "NYOM-1|30000|5|ford|F"}));
}

TEST_F(VqnxTools, SemiFinishedProductsOfCostRowsLinkUpTheChain)
{
    TClientDataSet ds;
    for (const char* m : {"ktg", "muvelet", "tipus"})
        ds.FieldDefs().Add(QString::fromLatin1(m), ftInteger);
    for (const char* m : {"mennyiseg", "perdb", "db", "ar", "vqnx_kzwmennyiseg", "vqnx_kzwrefmennyiseg", "tktg_beigzu", "tktg_futaszu"})
        ds.FieldDefs().Add(QString::fromLatin1(m), ftFloat);
    for (const char* m : {"tktg_felkeszlesz", "fix", "kulonar"})
        ds.FieldDefs().Add(QString::fromLatin1(m), ftBoolean);
    for (const char* m : {"nev", "me", "vqnx_cikkszam", "vqnx_fixcikknev", "tktg_vqnxfixcikkszam"})
        ds.FieldDefs().Add(QString::fromLatin1(m), ftWideString, 50);
    ds.CreateDataSet();
    // Two equal rows: what differs in their lines comes from their place in the chain alone.
    for (int i = 0; i < 2; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ktg"))->SetAsInteger(905);
        ds.FieldByName(QStringLiteral("muvelet"))->SetAsInteger(2);
        ds.FieldByName(QStringLiteral("tipus"))->SetAsInteger(1);
        ds.FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(1000);
        ds.FieldByName(QStringLiteral("perdb"))->SetAsFloat(1);
        ds.FieldByName(QStringLiteral("tktg_futaszu"))->SetAsFloat(2);
        ds.FieldByName(QStringLiteral("tktg_beigzu"))->SetAsFloat(10);
        ds.FieldByName(QStringLiteral("vqnx_kzwmennyiseg"))->SetAsFloat(1);
        ds.FieldByName(QStringLiteral("vqnx_kzwrefmennyiseg"))->SetAsFloat(1);
        ds.FieldByName(QStringLiteral("tktg_felkeszlesz"))->SetAsBoolean(true);
        ds.FieldByName(QStringLiteral("me"))->SetAsString(QStringLiteral("ív"));
        ds.Post();
    }
    D->VQNXCikkszamelo = QStringLiteral("F0201-0007-07-");
    D->TermekCikkNev = QStringLiteral("Betétlap");
    // Cost-row lines only: this part has no built-in items.
    Tag.Edit();
    // The server has built-in items for part 77 only.
    Tag.FieldByName(QStringLiteral("kod"))->SetAsInteger(99);
    Tag.Post();
    // The cost place 10 in the lines comes from ktg_vqktghely of cost type 905, and the code 12 in
    // the numbers from its cikkszamresz.
    D->AddKtg(99, &ds, 3, 99, 2);
    const QStringList sorok = Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,Linkeles,felkeszszam,raktar,ktghely");
    ASSERT_GE(sorok.size(), 5);
    EXPECT_EQ(S(sorok.at(0)), "sor|F0201-0007-07-01210|Betétlap Nyomás|1000|F|1|3|10");
    // The second product takes the first as a component, then its own lines.
    EXPECT_TRUE(sorok.contains(QStringLiteral("sor|F0201-0007-07-01220|Betétlap Nyomás|1000|F|2|3|10")));
    // The link is a material line of quantity 1 under the second product, hence felkeszszam 2.
    EXPECT_TRUE(sorok.contains(QStringLiteral("anyagsor|F0201-0007-07-01210|Betétlap Nyomás|1|T|2|3|10")));
    // Each row's cost type brings its article and set-up; its unknown
    // operation is said once per row and stops that row's operations.
    EXPECT_EQ(sorok.count(QStringLiteral("anyagsor|BE-1|Címke|2000|F|1|3|10")), 1);
    EXPECT_EQ(Hibak, (QStringList{"Érvénytelen művelet cikkszám: NINCS-OP !", "Érvénytelen művelet cikkszám: NINCS-OP !"}));
}

TEST_F(VqnxTools, ProductSheetLinesOfACalculation)
{
    // Part 2411 has techkod 5 and counts as printed; 2412 has techkod 1, which leaves calculation
    // 2402 without a printed part.
    Conn()->ExecSQL(QStringLiteral(
        "insert into tagtip (kod, nev, cikkszamhoz) values (9701, 'Borító', '7') on conflict (kod) do nothing;"
        "insert into munka (kod, pld, ajanlat, taska, cim) values (2401, 1000, 0, 0, 'Termék'), (2402, 1000, 0, 0, 'Üres');"
        "insert into tag (kod, munka, techkod, tipus, tag_masterkod, tag_parent, tag_sorrend, gep, cikkszam, papirnev,"
        " papirsuly, papirx, papiry, vagottx, vagotty, vagas, biv, niv, ford, papirar, ivesar, tag_atereszto,"
        " vqnx_ateresztoivben, tag_ateresztocikkszam, papirnev2, papirsuly2, papirx2, tag_papiry2, papirar2, ivesar2)"
        " values (2411, 2401, 5, 9701, 2411, -1, 100, 901, 'PAP-1', 'Ofszet', 80, 700, 1000, 1000, 700, 1, 1000, 1000,"
        " 2000, 50, true, 2, false, 'ATE-1', 'Selyem', 90, 700, 1000, 30, true),"
        " (2412, 2402, 1, 9701, 2412, -1, 100, 901, null, null, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, false, 0, false,"
        " null, null, 0, 0, 0, 0, false)"));
    // The caller owns the query and has to keep it while the sheet is being built from its row.
    auto munka = [](int Kod) {
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = :kod")));
        TervixQuery::ReopenByParam(m.get(), QStringLiteral("kod"), Kod, true);
        return m;
    };
    D->TermekCikkszam = QStringLiteral("0301-0001");
    D->TermekCikkNev = QStringLiteral("Napló");
    auto m = munka(2401);
    D->_PrepareVQNXTermeklap(m.get(), QStringLiteral("Napló 2026"));
    // The chain has one product, and its semi-finished number gives way to the job's own article
    // number. Of the pass-through paper 1000 x 2 % = 20 sheets are needed, 20 / 1000 = 0.02 for
    // each gross sheet.
    EXPECT_EQ(S(Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,ar,KZWmennyiseg,KZWRefMennyiseg,keszcikkszam,me")),
              S(QStringList{
                  // the only product becomes the finished one
                  "sor|0301-0001|Napló 2026|2000|0|1|1|T|pld",
                  // paper priced per sheet; 1000 x 700 cut from 700 x 1000 needs no pre-cut product
                  "anyagsor|PAP-1|Ofszet 80 g (700x1000) |1000|50|1|1|F|ív",
                  // 2 % pass-through of 1000 gross sheets
                  "anyagsor|ATE-1|Áteresztő - Selyem 90 g (700x1000)|20|30|0,02|1|F|ív",
              }));
    // A calculation without printed parts: a finished line of its own, no link.
    auto u = munka(2402);
    D->_PrepareVQNXTermeklap(u.get(), QStringLiteral("Üres"));
    EXPECT_EQ(S(Sorok(D->mdVQNXCikkszamok, "tipus,cikkszam,nev,mennyiseg,keszcikkszam,Linkeles")),
              S(QStringList{"sor|0301-0001|Üres|1|T|F"}));
    // The pointer that SetUp set to the fixture's part row is cleared as well.
    EXPECT_TRUE(D->dsTag == nullptr);
}

// The sheet of calculation Munka as the parts' own reads build it: the
// preparation's steps with each part reading its rows by its own statements.
void ReszenkentElokeszitve(TVQNXData& d, TDataSet* Munka, const QString& Cim)
{
    d.Init();
    d.FdsMunka = Munka;
    // Left joins keep parts without a machine or a category. The order brings the parts of a chain
    // together, highest tag_sorrend first.
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(
        nullptr, QStringLiteral("select tag.*, gep.nev as gepnev, gep.alvall as gep_alv, vqnx_gepkateg.vqnxgk_nev as kategnev"
                                " from tag left join gep on gep.kod=tag.gep left join vqnx_gepkateg"
                                " on vqnx_gepkateg.vqnxgk_kod=tag.tag_vqnxkateg where munka=:munka"
                                " order by tag_fosorszam, tag_masterkod, tag_sorrend desc, tag.kod"),
        true, QStringLiteral("kod")));
    TervixQuery::ReopenByParam(tag.get(), QStringLiteral("munka"), Munka->FieldByName(QStringLiteral("kod"))->AsInteger(),
                               true);
    d.dsTag = tag.get();
    tag->First();
    // Both the prefix and the OFKÜ product need a part to read from; a calculation without parts
    // skips them.
    if (!tag->IsEmpty())
        d.CikkszamElotagBeallitas();
    d.OFKUCikkszam = tag->IsEmpty() ? QString() : d.CreateOFKU();
    // Until a product is numbered, this mark is what the finished line below gets as its
    // predecessor.
    d.FAktualisCikkszam = QStringLiteral("--OFKÜ--");
    for (tag->First(); !tag->Eof(); tag->Next()) {
        const int techkod = tag->FieldByName(QStringLiteral("techkod"))->AsInteger();
        if (techkod == 5 || techkod == 7)
            d.VQNXIves();
    }
    TClientDataSet* m = d.mdVQNXCikkszamok;
    const QString p = d.TermekCikkszamEloElo + d.TermekCikkszamElo + d.TermekCikkszam;
    // The type is part of the search, as a link to the product carries the same number in a
    // material line. The product's own line is then turned into the finished one instead of adding
    // another.
    if (!d.UtolsoFelkeszCikkszam.isEmpty()
        && m->Locate(QStringLiteral("cikkszam;tipus"), QVariantList{d.UtolsoFelkeszCikkszam, QStringLiteral("sor")})) {
        m->Edit();
        m->FieldByName(QStringLiteral("cikkszam"))->SetAsString(p);
        m->FieldByName(QStringLiteral("nev"))->SetAsString(Cim);
        m->FieldByName(QStringLiteral("keszcikkszam"))->SetAsBoolean(true);
        m->FieldByName(QStringLiteral("me"))->SetAsString(QStringLiteral("pld"));
        m->Post();
    } else {
        // Reached when nothing printed has given a product, or when its line is not found; only
        // the second case has something to link.
        d.FFelkeszszam += 1;
        d.KtgTetelTorles();
        d.FKtgtetel.elozofelkeszcikkszam = d.FAktualisCikkszam;
        d.FKtgtetel.cikkszam = p;
        d.FKtgtetel.mennyiseg = 1;
        d.FKtgtetel.KZWRefMennyiseg = 1;
        d.FKtgtetel.KZWMennyiseg = 1;
        d.FKtgtetel.nev = Cim;
        d.FKtgtetel.me = QStringLiteral("pld");
        d.FKtgtetel.kulonar = false;
        d.FKtgtetel.atadni = 1;
        d.FKtgtetel.keszcikkszam = true;
        d.AddKalklapsor(d.FKtgtetel, QStringLiteral("cim"));
        if (!d.UtolsoFelkeszCikkszam.isEmpty())
            d.AddLink(d.UtolsoFelkeszCikkszam, QStringLiteral("Utolsó félkész"), false, 1, -1);
    }
    // The part query is destroyed when this function returns, so the object must not keep a
    // pointer to it.
    d.dsTag = nullptr;
    d.dsTagKtg = nullptr;
}

// Every field of every line.
QStringList MindenSor(TDataSet* m)
{
    // The field name goes before each value, so a difference shows which column it is in.
    QStringList r;
    for (m->First(); !m->Eof(); m->Next()) {
        QStringList s;
        for (TField* f : m->Fields())
            s << f->FieldName() + u'=' + f->AsString();
        r << s.join(u'|');
    }
    return r;
}

TEST_F(VqnxTools, PartsRowsReadOnceForTheCalculationGiveTheSheetOfEachPartsOwnReads)
{
    TPgConnection* c = Conn();
    TPgTransaction tr(c);
    const int tiszta = TVQNXData::TisztaVagasKod;
    // Puts the shared static value back however the test ends, by return or by exception, so later
    // tests do not see 906.
    struct TVissza {
        int Kod;
        ~TVissza() { TVQNXData::TisztaVagasKod = Kod; }
    } vissza{tiszta};
    TVQNXData::TisztaVagasKod = 906;
    // Categories, cost types and articles for both good and broken references: category 802 names
    // the operation NINCS, which has no norm, and 906 is the value just given to TisztaVagasKod.
    c->ExecSQL(QStringLiteral(
        "insert into tagtip (kod, nev, cikkszamhoz, vqnx_me, vqnx_cikknevhez) values (9801, 'Belív', '3', 'ív', 'Belív'),"
        " (9802, 'Fedél', '4', null, 'Fedél') on conflict (kod) do nothing;"
        "insert into gep (kod, nev, gep_vqktghely, vqnx_kotgep, cikkszamresz, kzwsz_kod, rovidnev) values"
        " (903, 'Vágógép', 20, false, '5', '2', 'Vág');"
        "update gep set cikkszamresz = '6', kzwsz_kod = '1', rovidnev = 'Nyom' where kod = 901;"
        "insert into ktg (kod, nev, rovidnev, cikkszamresz, kzwsz_kod, ktg_vqktghely, ear, perdb) values"
        " (906, 'Elővágás', 'Vágás', '13', '4', 10, 7, 500), (907, 'OFKÜ', 'OFKÜ', '14', '5', 10, 0, 1);"
        "insert into vqnx_gepcikk (vqnxgc_gep, vqnxgc_gepkod, vqnxgc_cikkszam, vqnxgc_tipus, vqnxgc_mennyiseg, vqnxgc_ar,"
        " vqnxgc_me, vqnxgc_anyag) values (false, 906, 'BEIG-1', 1, 0, 0, null, false),"
        " (false, 907, 'BE-1', 1, 1, 5, 'db', true), (false, 907, 'NYOM-1', 2, 0, 0, null, false);"
        "insert into vqnx_gepkateg (vqnxgk_kod, vqnxgk_nev, vqnxgk_szin1, vqnxgk_szin2, vqnxgk_lcs, vqnxgk_nyomas,"
        " vqnxgk_munkahely) values (802, 'Tekercs', 'BEIG-1', 'NINCS', 'BEIG-1', 'NYOM-1', 'MH-1');"
        "insert into partner (code, company) values (4401, 'Alvállalkozó Kft');"
        "insert into vqnx_cikktorzs (vqnxct_cikkszam, vqnxct_nev, vqnxct_fazis, vqnxct_fazis_nev) values"
        " ('PAP-2', 'Papír 2', '2', 'Második fázis'), ('PAP-3', 'Papír 3', '1', 'Első fázis')"));
    std::mt19937 r(11925);
    // Picks one value at random. A value listed twice is drawn twice as often, as 5 is for
    // techkod, and an empty QVariant becomes a null in the table.
    const auto egy = [&r](std::initializer_list<QVariant> l) { return *(l.begin() + r() % l.size()); };
    for (int kor = 0; kor < 10; ++kor) {
        SCOPED_TRACE(kor);
        const int munka = 2601 + kor;
        c->ExecSQL(QStringLiteral("insert into munka (kod, pld, ajanlat, taska, cim, mun_vqnxofku) values ($1, 1000, 0, 0,"
                                  " 'Vegyes', $2)"),
                   {munka, egy({QVariant(), 907, 0})});
        const int reszek = 3 + int(r() % 5);
        // The head of the current chain and the part before; a new head gets -1 as its parent.
        int fej = 0, elozo = -1;
        for (int i = 0; i < reszek; ++i) {
            // At most 7 parts a round against steps of 20 keep the part numbers of the rounds
            // apart.
            const int kod = 26000 + kor * 20 + i;
            const bool ujlanc = i == 0 || r() % 3 == 0;
            if (ujlanc)
                fej = kod;
            const bool vagott = r() % 2;
            // Some of the codes drawn, such as machine 904, type 9999 and partner 4499, are not
            // among the rows put in above, so the lookups that find nothing are compared as well.
            // tag_sorrend falls with i, which keeps the parts of a chain in the order they were
            // made.
            c->ExecSQL(QStringLiteral(
                           "insert into tag (kod, munka, techkod, tipus, tag_masterkod, tag_parent, tag_sorrend, tag_fosorszam,"
                           " gep, tag_vqnxkateg, cikkszam, papirnev, papirsuly, papirx, papiry, vagottx, vagotty, vagas, biv,"
                           " niv, ford, papirar, ivesar, szin1, szin2, nobeig, lemez, lemezcsere, mutacio, tag_atereszto,"
                           " vqnx_ateresztoivben, tag_ateresztocikkszam, papirnev2, papirsuly2, papirx2, tag_papiry2,"
                           " papirar2, ivesar2, tag_vagas2, vqnx_alvkod, vqnx_alvar, megj, tag_kepszam)"
                           " values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, 'Ofszet', 80, 700, 1000, $12, $13, 1,"
                           " $14, $14, $15, 50, $16, $17, $18, $19, $20, $21, $22, $23, $24, 'ATE-1', 'Selyem', 90, 700,"
                           " 1000, 30, $16, $25, $26, 3, $27, $28)"),
                       {kod, munka, egy({5, 5, 7, 1}), egy({9801, 9802, 9701, 9999}), fej, ujlanc ? -1 : elozo,
                        100 - i, int(r() % 2) * 10, egy({901, 902, 903, 904}), egy({801, 802, QVariant()}),
                        egy({QStringLiteral("PAP-1"), QStringLiteral("PAP-2"), QStringLiteral("PAP-3"), QVariant()}),
                        vagott ? 350.0 : 700.0, vagott ? 500.0 : 1000.0, 500.0 + r() % 3000, 1000.0 + r() % 9000,
                        bool(r() % 2), int(r() % 5), int(r() % 5), bool(r() % 2), double(r() % 3), double(r() % 3),
                        int(r() % 2), egy({0.0, 2.0, 5.0}), bool(r() % 2), egy({0.0, 0.0, 2.0}), egy({-1, 4401, 4499}),
                        egy({QString(), QStringLiteral("bal")}), int(r() % 5)});
            elozo = kod;
            for (int k = int(r() % 4); k > 0; --k) {
                // Type 35 is given the tool GY-B as its article; other types have BE-1 or none.
                const int tipus = egy({1, 3, 34, 35}).toInt();
                c->ExecSQL(QStringLiteral(
                               "insert into tagktg (kod, ktg, nev, me, tipus, muvelet, db, perdb, fix, mennyiseg, ar,"
                               " kulonar, tktg_felkeszlesz, vqnx_cikkszam, vqnx_kzwmennyiseg, vqnx_kzwrefmennyiseg,"
                               " tktg_futaszu, tktg_beigzu) values ($1, $2, 'Sor', 'ív', $3, $4, 2, $5, $6, $7, 4, false, $8,"
                               " $9, 1, 2, 3, 5)"),
                           {kod, egy({905, 906, 998}), tipus, egy({2, 7, 1}), egy({0.0, 1.0, 4.0}), bool(r() % 2),
                            100.0 + r() % 900, bool(r() % 2),
                            tipus == 35 ? QVariant(QStringLiteral("GY-B")) : egy({QStringLiteral("BE-1"), QVariant()})});
            }
            for (int k = int(r() % 4); k > 0; --k)
                c->ExecSQL(QStringLiteral("insert into szitatag (tag, nev, partszin_kod, festekkg, festekar, vqnx_gperiv)"
                                          " values ($1, $2, $3, $4, 4000, $5)"),
                           {kod, egy({QStringLiteral("Cián"), QStringLiteral("Fekete")}), egy({5001, 5002, 5099}),
                            double(1 + r() % 9), egy({0.0, 1.5})});
            // A built-in part is drawn from those before this one, so a part does not refer to
            // itself or to a later one; for the first part r() % i would divide by zero, hence i >
            // 0.
            for (int k = int(r() % 4); k > 0 && i > 0; --k) {
                const int tipus = int(r() % 3);
                c->ExecSQL(QStringLiteral("insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_tagkod, tagba_cikkszam,"
                                          " tagba_perdb, tagba_fixpld, tagba_ar) values ($1, $2, $3, $4, $5, $6, 2)"),
                           {kod, tipus, tipus == 0 ? QVariant(26000 + kor * 20 + int(r() % i)) : QVariant(),
                            tipus == 1 ? QVariant(QStringLiteral("BE-1")) : tipus == 2 ? QVariant(QStringLiteral("GY-B")) : QVariant(),
                            double(1 + r() % 4), bool(r() % 2)});
            }
        }
        // Taken as text after both runs, so that what a run writes into the part rows is compared
        // as well as its lines.
        const auto tagok = [c, munka] {
            return c->QueryValue(QStringLiteral("select string_agg(t::text, chr(10) order by kod) from tag t where munka = $1"),
                                 {munka})
                .toString();
        };
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = :kod")));
        TervixQuery::ReopenByParam(m.get(), QStringLiteral("kod"), munka, true);
        QStringList vart, vartHibak;
        QString vartTagok;
        {
            // The reference run works inside a savepoint so that the run after it starts from the
            // same part rows; its own state of them is read before the block ends.
            TPgSavepoint sp(c);
            TVQNXData d;
            d.HibaUzenet = [&vartHibak](const QString& s) { vartHibak << s; };
            ReszenkentElokeszitve(d, m.get(), QStringLiteral("Vegyes"));
            vart = MindenSor(d.mdVQNXCikkszamok);
            vartTagok = tagok();
        }
        TVQNXData d;
        QStringList hibak;
        d.HibaUzenet = [&hibak](const QString& s) { hibak << s; };
        // The reads of the sheet do not grow with its parts: the parts'
        // query, one a table, the rates on first use and the part table's
        // catalog (a tool's structure is read per tool line, apart).
        int olvasasok = 0;
        // Counts statements that begin with select or with, leaving out the read of a tool's
        // structure.
        SetStatementHook(c, [&olvasasok](const QString& Sql) {
            const QString s = Sql.trimmed();
            if ((s.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
                 || s.startsWith(QLatin1String("with"), Qt::CaseInsensitive))
                && !s.contains(QLatin1String("from vq_g_felepitesek where termek")))
                ++olvasasok;
        });
        d._PrepareVQNXTermeklap(m.get(), QStringLiteral("Vegyes"));
        // The hook holds a reference to the local counter and is taken off before the checks,
        // whose own query in tagok() would count too.
        SetStatementHook(c, nullptr);
        // The limit is the same for 3 and for 7 parts.
        EXPECT_LE(olvasasok, 15);
        EXPECT_EQ(S(MindenSor(d.mdVQNXCikkszamok)), S(vart));
        EXPECT_EQ(hibak, vartHibak);
        EXPECT_EQ(S(tagok()), S(vartTagok));
        // Keeps two empty sheets from passing as equal.
        EXPECT_GT(vart.size(), reszek);
    }
}

}  // namespace

}  // namespace test_vqnxdata
