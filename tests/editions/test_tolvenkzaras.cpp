// The Tolvenk job bag's close checks: the list for each case, in order,
// and the question built from it.
#include "editions/tolvenk/tolvenkzaras.h"

#include <gtest/gtest.h>

#include <functional>

namespace test_tolvenkzaras {

using namespace TolvenkZaras;

namespace {

// A job bag that passes every check: one part with its material charge and
// a matching sketch, the dispatch equal to the copies, a known partner.
TTaska Rendben()
{
    TTaska t;
    // State 10 is neither 0, which is reported as a job bag not in the program, nor 99, which
    // waives the category.
    t.Allapot = 10;
    t.Kateg = 3;
    t.VanAnyagle = true;
    // The number has to be the Kod of the part below: with 7 in the list the part counts as having
    // no charge.
    t.Anyagigeny = QList<int>{1};
    t.DiszpoPld = 5000;
    t.Pld = 5000;
    t.PldText = QStringLiteral("5000");
    // A partner's 2nd and 10th job bags each add a line; the 20th adds none.
    t.Hanyadik = 20;
    t.Cim = QStringLiteral("Prospektus");
    TTag g;
    g.Kod = 1;
    g.Oldal = 16;
    g.Papirnev = QString::fromUtf8("Nyomó fényes 115");
    g.Tipusnev = QString::fromUtf8("Belív");
    g.GepNev = QStringLiteral("B1 8W");
    g.Szalirany = QStringLiteral("h");
    g.Maxoldal = 16;
    g.MeretX = 210;
    g.MeretY = 297;
    g.VagottX = 700;
    g.VagottY = 1000;
    // The fields go by position. Width 210 lies within 200 to 220 and height 297 within 290 to
    // 300, and the sheet of 1000 x 700 matches the cut size 700 x 1000 although the two sides are
    // swapped.
    g.Vazlat = TVazlat{QStringLiteral("V16"), 16, false, 0, 200, 220, 290, 300, 1000, 700, false};
    t.Tagok = {g};
    return t;
}

TEST(TolvenkZaras, ProblemListPerCase)
{
    const QString vazlat = QString::fromUtf8("- A montírvázlat paraméterei eltérnek! - Belív>V16");
    const struct {
        const char* Nev;
        std::function<void(TTaska&)> Valtoztat;
        QStringList Vart;
    } esetek[] = {
        {"nothing wrong", [](TTaska&) {}, {}},
        {"no deadline, state 0, no charges, surplus, no grain, plain paper",
         [](TTaska& t) {
             t.VanAnyagle = false;
             t.Allapot = 0;
             // No list at all gives one general line; a list that lacks the part's number gives a
             // line naming the part instead.
             t.Anyagigeny.reset();
             t.Tobblet = 5;
             // The name says neither fényes nor matt, and that alone brings the line about the
             // paper type.
             t.Tagok[0].Papirnev = QString::fromUtf8("Ofszet nyomó");
         },
         {QString::fromUtf8("- Az anyagleadási határidő nincs megadva"),
          QString::fromUtf8("- A táska nincs a programban (állapot)"), QString::fromUtf8("- Nincs anyagigénylés"),
          QString::fromUtf8("- A többlet információ nincs kitöltve"),
          QString::fromUtf8("- Belív: nem adott meg papírtipust (fényes/matt)")}},
        {"poster on B1 along the grain, part without charge",
         [](TTaska& t) {
             t.Cim = QString::fromUtf8("Nagy PLAKÁT");
             t.Anyagigeny = QList<int>{7};
         },
         {QString::fromUtf8("- BelívB/1 gépen plakát KERESZT SZÁLIRÁNY!"), QString::fromUtf8("- Belív: nincs anyagigénylés")}},
        {"sketch differs everywhere",
         [](TTaska& t) {
             TTag& g = t.Tagok[0];
             g.Maxoldal = 8;
             g.Sw = true;
             g.Kiloves = 1;
             g.MeretX = 230;
             // 640 x 1000 fits 1000 x 700 in neither direction. The paper size line puts the
             // part's name after its text, so it is spelled out in full below.
             g.VagottX = 640;
             g.Dupla = true;
         },
         {vazlat + QString::fromUtf8(" - íven lévő oldalak száma"), vazlat + QStringLiteral(" - SW üzemmód"),
          vazlat + QString::fromUtf8(" - kilövés"), vazlat + QString::fromUtf8(" - méret"),
          QString::fromUtf8("- A montírvázlat paraméterei eltérnek! - papír méretBelív>V16 - "),
          vazlat + QStringLiteral(" - dupla prod")}},
        {"cost warnings, creep, dispatch, a new partner",
         [](TTaska& t) {
             t.Tagok[0].Sorok = {{QStringLiteral("Irka tűzés"), QStringLiteral("Tűzés: drót!")}};
             t.Tagok[0].Oldal = 24;
             t.MunkaSorok = {{QStringLiteral("Csomagolás"), QStringLiteral("Fóliába!")}};
             t.DiszpoPld = 4000;
             // The message shows this text as it stands, whereas the dispatch count 4000 is
             // formatted to 4 000.
             t.PldText = QStringLiteral("5 000");
             t.Hanyadik = 2;
         },
         {QString::fromUtf8("Tűzés: drót!"),
          QString::fromUtf8("- A diszpón szereplő mennyiség eltér a táska példányszámtól! (4 000 - 5 000)"),
          QString::fromUtf8("Fóliába!"), QString::fromUtf8("- Ez a megrendelő 2. táskája, ezért kp-s."),
          QStringLiteral("- Figyeljen a kitolásra!")}},
        {"23 pages of creep are not enough; a partner of 10 job bags",
         [](TTaska& t) {
             // An empty second string puts no warning of its own in the list. 24 pages bring the
             // creep line, 23 do not.
             t.Tagok[0].Sorok = {{QStringLiteral("Irka"), QString()}};
             t.Tagok[0].Oldal = 23;
             t.Hanyadik = 10;
         },
         {QString::fromUtf8("- Ez a megrendelő 10. táskája.")}},
        {"a book at 27 %, no order number",
         [](TTaska& t) {
             t.Cim = QString::fromUtf8("Szakácskönyv");
             t.Afa = 27;
             t.Poszam = true;
         },
         {QString::fromUtf8("- Ellenőrizze a VTSz számot és az ÁFA-t!"),
          QString::fromUtf8("- A Rendelési szám nincs kitöltve! ")}},
        {"a planned job bag skips the detailed checks",
         [](TTaska& t) {
             // The missing deadline and the partner's first job bag go unreported here; the order
             // number is still checked.
             t.Terv = true;
             t.VanAnyagle = false;
             t.Hanyadik = 1;
             t.Poszam = true;
         },
         {QString::fromUtf8("- A Rendelési szám nincs kitöltve! ")}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TTaska t = Rendben();
        e.Valtoztat(t);
        const TEredmeny r = ZarasEllenorzes(t);
        EXPECT_FALSE(r.KategoriaHiany);
        // The whole lists are compared, so a line too many or in another place fails as well.
        EXPECT_EQ(r.Hibak, e.Vart) << r.Hibak.join(QLatin1Char('|')).toStdString();
    }
}

TEST(TolvenkZaras, CategoryPaymentWarningAndQuestion)
{
    TTaska t = Rendben();
    t.Kateg = 0;
    EXPECT_TRUE(ZarasEllenorzes(t).KategoriaHiany);
    t.Allapot = 99;  // a finished job bag needs none
    EXPECT_FALSE(ZarasEllenorzes(t).KategoriaHiany);

    // Starts again from the good job bag, as the value above still has category 0 and state 99.
    t = Rendben();
    // 3 is the last job bag with the payment warning, 4 the first without.
    t.Hanyadik = 3;
    EXPECT_TRUE(ZarasEllenorzes(t).FizetesiFigyelmeztetes);
    t.Hanyadik = 4;
    EXPECT_FALSE(ZarasEllenorzes(t).FizetesiFigyelmeztetes);

    EXPECT_EQ(ZarasKerdes({QStringLiteral("- a"), QStringLiteral("- b")}),
              QString::fromUtf8("Hibalista:\r\n- a\r\n- b\r\n\r\nValóban bezárja a táskát?"));
}

}  // namespace

}  // namespace test_tolvenkzaras
