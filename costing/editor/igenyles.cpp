/*
 * Gathers the materials of a calculation into one list and lets the user charge its rows to stock.
 * Igenyles::Anyagok reopens the list, walks the parts of the calculation and adds rows through the
 * small helpers, then adds cost lines, articles, boxes and the profile-dependent extras.
 * TIgenylesForm owns the list, shows it in cxGrid1 and hands it to StockItemsHooks.UjTerhelesProc,
 * one row at a time or in a batch. The dataset cursor is the shared state: MindClick moves it from
 * row to row, and UjIgenyles can end a batch by moving it to the last one.
 */
#include "costing/editor/igenyles.h"

#include "costing/editor/igenyleslista.h"
#include "costing/engine/gyekdata_mennyisegek.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/munkadobozok.h"
#include "costing/engine/techkontrollerunit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include "hooks/stockitemshooks.h"
#include "hooks/tagszerkesztohooks.h"
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;
using TervixNaplo::Naploz;
using TervixUtils::FelfeleKerekit;

namespace Igenyles {

namespace {

using TervixRovid::Nyit;

// These short readers take a column that has to be in the query; columns that may be absent are
// looked up with FindField and tested for null instead.
double F(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsFloat(); }
int I(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsInteger(); }
using TervixRovid::S;
bool B(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsBoolean(); }
// The whole part of a size, weight or count.
double Egesz(double x) { return std::isfinite(x) ? std::trunc(x) : 0; }
double Fel(double x) { return double(FelfeleKerekit(x)); }

// Without GuiAdatmodul the text falls back to the tipusnev column, and to an empty string if the
// dataset has no such column.
QString TipusSzoveg(TDataSet* Tag)
{
    QString s;
    if (GuiAdatmodul)
        GuiAdatmodul->TagTipusLeiras(Tag, s);
    else if (TField* f = Tag->FindField(L("tipusnev")))
        s = f->AsString();
    return s;
}

// The quantity of a cost line: its own amount without a per-piece count,
// else the engine's per-piece rule.
double KtgMennyiseg(TDataSet* Sor)
{
    // Every dataset given to this function therefore needs both perdb and mennyiseg. With perdb 0
    // and mennyiseg 12 the result is 12; from perdb 1 upwards the engine decides.
    if (F(Sor, "perdb") < 1)
        return F(Sor, "mennyiseg");
    return GyekDataModule::KtgTablaMennyiseg(Sor);
}

// Adds the row of the part's own substrate. The quantity is settled in up to three steps, the
// later one winning: raw sheets from NyersIv, then the rule of the techkod, then the weight for a
// part with ivesites set under Csalad1.
void HordozoSor(TIgenylesLista& Lista, TDataSet* t, const TNyomdaProfil& p)
{
    const int techkod = I(t, "techkod");
    TIgenylesSor s;
    s.TAG = I(t, "kod");
    s.X = F(t, "papirx");
    s.Y = F(t, "papiry");
    if (p.Csomagolo())
        s.z = F(t, "papirz");
    s.TIPUS = TipusSzoveg(t);
    s.SULY = F(t, "papirsuly");
    s.NEV = S(t, "papirnev");
    TField* cikkszam = t->FindField(L("cikkszam"));
    if (p.Csalad238() && cikkszam && !cikkszam->AsString().isEmpty())
        s.NEV = cikkszam->AsString() + L(" - ") + s.NEV;
    s.VagottX = Egesz(F(t, "vagottx"));
    s.vagotty = Egesz(F(t, "vagotty"));
    s.VAGAS = int(Egesz(F(t, "vagas")));
    // A null article code is not written, so the row keeps its initial value.
    if (TField* c = t->FindField(L("cikkkod")); c && !c->IsNull())
        s.cikkkod = c->AsInteger();
    s.papir = true;
    s.SZALIRANY = S(t, "szi");
    if (p.Csalad238()) {
        s.leiras = FormatFloat(L("0.00"), F(t, "papirsuly") * F(t, "volumen")) + L(" mm/1000 ív");
    } else if (TervixCommonTools::Nyomda.IgenylesenGepnev) {
        // With no colour on either side (szin1 + szin2 below 1) the binding caption stands in
        // place of the machine name, or nothing under Csalad1.
        if (I(t, "szin1") + I(t, "szin2") < 1)
            s.leiras = p.Csalad1() ? QString() : CrossTrans(TervixCommonTools::KoteszetFelirat);
        else
            s.leiras = S(t, "gepnev");
    }
    // This figure survives for techkod 42, which changes only the unit, and for the default case.
    s.DB = NyersIv(F(t, "biv"), F(t, "vagas"));
    switch (techkod) {
    case 22:
    case 24:
        if (p.Csalad369()) {
            s.me = L("m");
            s.DB = F(t, "biv") * F(t, "vagotty") / 100;
        } else {
            s.me = L("m2");
            s.DB = F(t, "papirm");
        }
        break;
    case 42:
        s.me = L("m");
        break;
    case 45:
        // The width is divided by 1000 before it is multiplied by biv: papirx 330 and biv 2000
        // give 660 m2.
        s.DB = Fel(F(t, "papirx") / 1000 * F(t, "biv"));
        s.me = L("m2");
        break;
    default:
        s.me = CrossTrans(L("ív"));
        s.me2 = L("kg");
        // Sheet rows carry a second quantity, the weight in kg, beside the sheet count.
        s.mennyiseg2 = double(TervixCommonTools::PapirSulyKg(t));
    }
    // Has to follow the switch, since it replaces both DB and me whatever the techkod has put
    // there. The second quantity is left as it was.
    if (p.Csalad1()) {
        if (TField* iv = t->FindField(L("ivesites")); iv && iv->AsBoolean()) {
            s.DB = double(TervixCommonTools::PapirSulyKg(t));
            s.me = L("kg");
        }
    }
    s.szi2 = VagottSzalirany(s.SZALIRANY, B(t, "szipara"), p.Csalad1());
    Lista.Hozzaad(s);
}

// Adds the laminating materials of a part whose quantity runs on bmeter. These rows carry a fixed
// IgenylesJel mark in TAG instead of the part code, so they cannot be traced back to the part
// through TAG.
void FlexoSorok(TIgenylesLista& Lista, TDataSet* t, const TNyomdaProfil& p)
{
    const QString tipus = TipusSzoveg(t);
    if (B(t, "laminalas")) {
        TIgenylesSor s;
        s.TAG = IgenylesJel::Kasiranyag;
        s.X = Egesz(F(t, "papirx2"));
        s.NEV = S(t, "papirnev2");
        s.TIPUS = tipus;
        // Length times width over 1000 gives m2, and times the weight over 1000 gives kg: bmeter
        // 1000, papirx2 330 and papirsuly2 50 make 16.5 before Fel. Each factor is cut to its
        // whole part first, so 49.9 counts as 49.
        s.DB = Fel(Egesz(F(t, "bmeter")) * Egesz(F(t, "papirx2")) / 1000 * Egesz(F(t, "papirsuly2")) / 1000);
        s.me = L("kg");
        s.VagottX = s.X;
        Lista.Hozzaad(s);
    }
    // The table flxkasiranyag is read only where the profile has technology 37; the laminating row
    // above does not depend on it.
    if (!p.Technologia(37))
        return;
    auto k = Nyit(L("select * from flxkasiranyag where tag=:kod order by kod"), L("kod"), I(t, "kod"));
    for (k->First(); !k->Eof(); k->Next()) {
        TIgenylesSor s;
        s.TAG = IgenylesJel::FlexoKasiranyag;
        s.X = Egesz(F(k.get(), "papirx"));
        s.NEV = S(k.get(), "nev");
        s.TIPUS = tipus;
        const double m2 = Egesz(F(t, "bmeter")) * s.X / 1000;
        // The same area is charged as it stands for techkod 45 and turned into weight otherwise:
        // 330 m2 stays 330 m2, or with papirsuly 20 becomes 6.6 kg before Fel.
        if (I(t, "techkod") == 45) {
            s.DB = Fel(m2);
            s.me = L("m2");
        } else {
            s.DB = Fel(m2 * Egesz(F(k.get(), "papirsuly")) / 1000);
            s.me = L("kg");
        }
        s.VagottX = s.X;
        Lista.Hozzaad(s);
    }
}

// Adds at most one row: the first record with a usable box article is listed and the loop returns.
void BoritekSor(TIgenylesLista& Lista, TDataSet* t, double Pld)
{
    auto b = Nyit(L("select bortag.* from bortag where tag=:tag"), L("tag"), I(t, "kod"));
    for (b->First(); !b->Eof(); b->Next()) {
        // The box article's code is kept as text; a cleared box is empty.
        const int doboz = S(b.get(), "dobozcikk").trimmed().toInt();
        // Empty or non-numeric text converts to 0, so this one test drops cleared boxes as well as
        // bad codes.
        if (doboz <= 0)
            continue;
        TIgenylesSor s;
        s.TAG = I(t, "kod");
        s.cikkkod = doboz;
        s.NEV = S(b.get(), "doboznev");
        s.TIPUS = TipusSzoveg(t);
        const double dobozban = F(b.get(), "dobozban");
        // Guards the division. Pld 1000 with 250 in a box gives 4; with dobozban 0 the row is
        // still added, with DB at its initial value.
        if (dobozban > 0)
            s.DB = Fel(Pld / dobozban);
        s.me = L("DB");
        Lista.Hozzaad(s);
        return;
    }
}

// Adds one row per component of the recipe whose key is in tag_termektipus. TAG is minus the part
// code, the same sign that KtgSorok uses for part cost lines.
void ReceptSorok(TIgenylesLista& Lista, TDataSet* t)
{
    auto r = Nyit(L("select komponensek.*, receptkomponens.* from receptkomponens "
                    " left join komponensek on komp_kod=komponenskod where receptkod=:kod "
                    "order by receptkomponens.kod"),
                  L("kod"), I(t, "tag_termektipus"));
    const double nyomasmod = F(t, "nyomasmod");
    for (r->First(); !r->Eof(); r->Next()) {
        TIgenylesSor s;
        s.TAG = -I(t, "kod");
        // The component's share of the total: arany 20, nyomasmod 100 and biv 500 give 100 kg. A
        // nyomasmod of zero or less gives 0 instead of a division by zero.
        s.DB = nyomasmod <= 0 ? 0 : F(r.get(), "arany") / nyomasmod * F(t, "biv");
        s.NEV = S(r.get(), "komp_nev");
        s.me = L("kg");
        // The left join keeps a recipe line whose component record is gone, so the article code is
        // taken over only when it is positive.
        if (I(r.get(), "komp_cikkkod") > 0)
            s.cikkkod = I(r.get(), "komp_cikkkod");
        Lista.Hozzaad(s);
    }
}

// Adds the sheet laminated onto the part and, for kasirmod 1, a second row for the unprinted
// counter sheet. Only the first kasirtag record is read, and a part without one adds nothing.
void KasirSorok(TIgenylesLista& Lista, TDataSet* t)
{
    auto k = Nyit(L("select kasirtag.*, (select kasirgep.nev from kasirgep where kasirgep.kod=kasirtag.kasirgep) "
                    "as gepnev, (select kasirfo.nev from kasirfo where kasirfo.kod=kasirtag.kasirpapir) as "
                    "anyagnev from kasirtag where tag=:kod"),
                  L("kod"), I(t, "kod"));
    if (k->IsEmpty())
        return;
    const QString tipus = TipusSzoveg(t);
    TIgenylesSor s;
    s.TAG = IgenylesJel::Kasiranyag;
    s.X = F(k.get(), "kasirx");
    s.Y = F(k.get(), "kasiry");
    s.NEV = S(k.get(), "anyagnev");
    if (s.NEV.isEmpty())
        s.NEV = L("Ismeretlen papír");
    s.TIPUS = tipus;
    s.DB = NyersIv(F(k.get(), "kasiriv"), F(k.get(), "kasirvagas"));
    s.me = L("ív");
    // A cut size that is not filled in means the sheet is used whole, so the full size is taken;
    // in the same way VAGAS never falls below 1.
    s.VagottX = F(k.get(), "vagottx") > 0 ? F(k.get(), "vagottx") : s.X;
    s.vagotty = F(k.get(), "vagotty") > 0 ? F(k.get(), "vagotty") : s.Y;
    s.VAGAS = F(k.get(), "kasirvagas") >= 1 ? int(Egesz(F(k.get(), "kasirvagas"))) : 1;
    s.SZALIRANY = S(k.get(), "kasirszi");
    Lista.Hozzaad(s);
    if (I(k.get(), "kasirmod") != 1)
        return;
    TIgenylesSor e;
    e.TAG = IgenylesJel::Kasiranyag;
    e.X = F(t, "papirx");
    e.Y = F(t, "papiry");
    e.NEV = L("Nyomatlan ellenkasír - ") + S(t, "papirnev");
    e.TIPUS = tipus;
    // The counter sheet is the part's own paper, so the part's sheet count, waste and cuts apply:
    // niv 1000, khozalek 50 and vagas 2 give 525.
    e.DB = NyersIv(F(t, "niv") + F(t, "khozalek"), F(t, "vagas"));
    e.me = L("ív");
    e.VagottX = F(t, "vagottx");
    e.vagotty = F(t, "vagotty");
    e.VAGAS = int(Egesz(F(t, "vagas")));
    e.SZALIRANY = S(t, "szi");
    Lista.Hozzaad(e);
}

// Adds the reel material of a bltag record and, when laminated, its film. Both rows set papir, so
// the substrate batch of MindClick(2) picks them up.
void FuzetSorok(TIgenylesLista& Lista, TDataSet* t)
{
    auto b = Nyit(L("select bltag.*, (select nev from gep where gep.kod=bltag.gep) as gepnev from bltag "
                    "where tag=:tag"),
                  L("tag"), I(t, "kod"));
    if (b->IsEmpty())
        return;
    const double hossz = F(b.get(), "bhossz");
    const double szel1 = F(b.get(), "papir1x");
    // The length has no column of its own in the row, so it goes into the name in brackets. The
    // width is both X and VagottX, as a reel is not cut into sheets here.
    auto sor = [&](double Szel, const QString& Nev) {
        TIgenylesSor s;
        s.papir = true;
        s.TAG = I(t, "kod");
        s.X = Szel;
        s.NEV = Nev + L(" (") + FloatToStr(hossz) + L(" m)");
        s.TIPUS = TipusSzoveg(t);
        // The film is reckoned on the first material's width too.
        s.DB = Fel(szel1 * hossz / 1000);
        s.me = L("m2");
        s.VagottX = Szel;
        Lista.Hozzaad(s);
    };
    sor(szel1, S(b.get(), "papir1nev"));
    if (B(b.get(), "laminalas"))
        sor(F(b.get(), "papir2x"), S(b.get(), "papir2nev"));
}

// Material cost lines whose cost item has no article: a part's (Tagos)
// owned by minus the part code, the calculation's by 0.
void KtgSorok(TIgenylesLista& Lista, TDataSet* k, bool Tagos)
{
    for (k->First(); !k->Eof(); k->Next()) {
        // Lines whose cost item has an article are listed by CikkSorok with the article's own
        // data; taking them here as well would count them twice.
        if (I(k, "ktg_cikkkod") != 0)
            continue;
        TIgenylesSor s;
        s.TAG = Tagos ? -I(k, "kod") : 0;
        s.NEV = S(k, "nev");
        s.SZALIRANY = L("-");
        s.me = S(k, "me");
        s.DB = KtgMennyiseg(k);
        Lista.Hozzaad(s);
    }
}

// Adds the hardcover materials from ktabla. TAG holds minus the row's tipus, not a part code, so a
// negative TAG in the list has to be read together with its source.
void KemenytablaSorok(TIgenylesLista& Lista, int Munka)
{
    auto k = Nyit(L("select * from ktabla where munka=:kod order by kod"), L("kod"), Munka);
    for (k->First(); !k->Eof(); k->Next()) {
        const int tipus = I(k.get(), "tipus");
        TIgenylesSor s;
        // Never below 1, and cut to a whole number: kiad 0 gives 1 and 2.7 gives 2. Tipus 11
        // ignores kiad altogether.
        s.VAGAS = tipus == 11 ? 1 : int(Egesz(std::max(F(k.get(), "kiad"), 1.0)));
        s.TAG = -tipus;
        s.DB = F(k.get(), "db");
        s.NEV = S(k.get(), "nev");
        // Only these types are sheet materials with a size. The size and kiad are also added to
        // the name, as in "..., 700x1000 (kiad:4)"; the other types keep their plain name.
        if (tipus == 1 || tipus == 2 || tipus == 4 || tipus == 7 || tipus == 9 || tipus == 12) {
            s.X = F(k.get(), "meretx");
            s.Y = F(k.get(), "merety");
            s.SZALIRANY = S(k.get(), "szalirany");
            s.SULY = Egesz(F(k.get(), "suly"));
            s.NEV += L(", ") + FloatToStr(s.X) + L("x") + FloatToStr(s.Y) + L(" (kiad:") +
                     FloatToStr(F(k.get(), "kiad")) + L(")");
        }
        s.leiras = S(k.get(), "megjegyzes");
        s.me = S(k.get(), "me");
        if (TField* c = k->FindField(L("cikkkod")); c && !c->IsNull())
            s.cikkkod = c->AsInteger();
        Lista.Hozzaad(s);
    }
}

// Lists the cost lines that have an article, first those of the parts, then those of the
// calculation itself; the inner joins drop the lines without one. UNION ALL matters, because a
// plain UNION would merge two equal lines and lose one quantity. The same :kod serves both halves.
// Both halves must select the columns KtgMennyiseg reads.
void CikkSorok(TIgenylesLista& Lista, int Munka)
{
    auto c =
        Nyit(L("SELECT ktg.ktg_cikkkod, cikk.cikkszam, cikk.nev, cikk.x, cikk.y, cikk.suly, cikk.szalirany, cikk.me, "
               "tagktg.mennyiseg, tagktg.perdb, tagktg.kerekites FROM tag inner JOIN tagktg ON tagktg.kod=tag.kod "
               "INNER join ktg ON ktg.kod=tagktg.ktg inner join cikk ON cikk.kod=ktg.ktg_cikkkod WHERE tag.munka=:kod "
               "UNION ALL SELECT ktg.ktg_cikkkod, cikk.cikkszam, cikk.nev, cikk.x, cikk.y, cikk.suly, cikk.szalirany, "
               "cikk.me, munkaktg.mennyiseg, munkaktg.perdb, munkaktg.kerekites FROM munkaktg INNER join ktg ON "
               "ktg.kod=munkaktg.ktg inner join cikk ON cikk.kod=ktg.ktg_cikkkod WHERE munkaktg.kod=:kod"),
             L("kod"), Munka);
    for (c->First(); !c->Eof(); c->Next()) {
        TIgenylesSor s;
        s.cikkkod = I(c.get(), "ktg_cikkkod");
        s.NEV = S(c.get(), "cikkszam") + L(" - ") + S(c.get(), "nev");
        s.SZALIRANY = S(c.get(), "szalirany");
        s.X = F(c.get(), "x");
        s.Y = F(c.get(), "y");
        s.SULY = F(c.get(), "suly");
        s.me = S(c.get(), "me");
        s.DB = KtgMennyiseg(c.get());
        Lista.Hozzaad(s);
    }
}

}  // namespace

// Raw sheets needed for Biv cut sheets: 1001 with 4 cuts is 250.25, which Fel then rounds. A Vagas
// below 1 counts as uncut and returns Biv unrounded, which also avoids dividing by zero.
double NyersIv(double Biv, double Vagas)
{
    if (Vagas < 1)
        return Biv;
    return Fel(Biv / Vagas);
}

// Grain direction after cutting. H and K change places, in either letter case, and any other text
// gives an empty result. With Szipara or Nyomda1 the input comes back untouched.
QString VagottSzalirany(const QString& Szi, bool Szipara, bool Nyomda1)
{
    if (Nyomda1 || Szipara)
        return Szi;
    const QString u = Szi.toUpper();
    if (u == L("H"))
        return CrossTrans(L("K"));
    if (u == L("K"))
        return CrossTrans(L("H"));
    return QString();
}

// Fills Lista for the calculation that Munka stands on. An empty EllenorzoKod skips the comparison
// of codes; a different one is logged, reported and thrown as EIgenylesKodElteres before any row
// is added.
void Anyagok(TDataSet* Munka, const QString& EllenorzoKod, TIgenylesLista& Lista)
{
    const int kod = Munka->FieldByName(L("kod"))->AsInteger();
    const QString kodSzoveg = QString::number(kod);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    Naploz(L("Az anyagigény lista előkészítése a munkához. Munka rekordszám: ") +
           QString::number(Munka->RecordCount()));
    Naploz(L("Kódja: ") + kodSzoveg);
    Lista.Ujranyitas();
    // A list for another calculation would be charged to the wrong job bag.
    if (!EllenorzoKod.isEmpty() && EllenorzoKod != kodSzoveg) {
        const QString uzenet = L("Az ellenőrző és aktuális munkakód eltér:\r%1 <> %2").arg(EllenorzoKod, kodSzoveg);
        TervixNaplo::NaplozHiba(uzenet);
        TervixCommonTools::LevelAFejlesztoknek(L("HIBA: táska és anyagigény munka kódja eltér."));
        throw EIgenylesKodElteres(uzenet);
    }
    Naploz(L("Tagok megnyitása."));
    auto tag = Nyit(L("select tag.*, gep.nev as gepnev  from tag  left join gep on (gep.kod = tag.gep)  "
                      "where munka=:munka order by tag.kod"),
                    L("munka"), kod);
    Naploz(L("Rekordszám: ") + QString::number(tag->RecordCount()));
    Naploz(L("Memóriatábla újranyitása."));
    Naploz(L("Tag feltöltés kezdete."));
    const double pld = Munka->FieldByName(L("pld"))->AsFloat();
    for (tag->First(); !tag->Eof(); tag->Next()) {
        const int techkod = I(tag.get(), "techkod");
        Naploz(L("Tag kód: ") + S(tag.get(), "kod"));
        Naploz(L("Tech. kód: ") + QString::number(techkod));
        // These three have no substrate row. Techkod 104 gets its recipe components further down
        // instead.
        if (techkod != 10 && techkod != 12 && techkod != 104) {
            Naploz(L("Új tétel létrehozása."));
            HordozoSor(Lista, tag.get(), p);
            Naploz(L(" - kész."));
        }
        if (techkod == 40 || techkod == 45 || techkod == 46)
            FlexoSorok(Lista, tag.get(), p);
        else if (techkod == 100)
            BoritekSor(Lista, tag.get(), pld);
        else if (techkod == 104)
            ReceptSorok(Lista, tag.get());
        // Runs for any techkod once the profile has the technology; the helper itself returns
        // without a row when the part has no record. The same holds for FuzetSorok.
        if (p.Technologia(11))
            KasirSorok(Lista, tag.get());
        if (p.Technologia(10))
            FuzetSorok(Lista, tag.get());
    }
    Naploz(L("Tag feltöltés vége."));
    Naploz(L("Ktg. lista feltöltés kezdete."));
    Naploz(L("1. lista. Munka kódja: ") + kodSzoveg);
    {
        // Only cost lines with muvelet 7 count as material here. The inner braces release this
        // query before the next one is opened.
        auto k = Nyit(L("select tagktg.*, ktg.ktg_cikkkod from tag inner join tagktg on tagktg.kod=tag.kod and "
                        "tagktg.muvelet=7 left join ktg ON ktg.kod=tagktg.ktg where tag.munka=:munka"),
                      L("munka"), kod);
        KtgSorok(Lista, k.get(), true);
    }
    Naploz(L("2. lista. Munka kódja: ") + kodSzoveg);
    {
        auto k = Nyit(L("select munkaktg.*, ktg.ktg_cikkkod from munkaktg left join ktg ON ktg.kod = "
                        "munkaktg.ktg where munkaktg.kod=:munka and munkaktg.muvelet=7"),
                      L("munka"), kod);
        KtgSorok(Lista, k.get(), false);
    }
    Naploz(L("3. lista. Munka kódja: ") + kodSzoveg);
    CikkSorok(Lista, kod);
    // From here on, some contributors write straight into the dataset behind the list instead of
    // going through Hozzaad.
    MunkaDobozok::MunkaDobozokAnyagLista(Lista.Adatok(), kod);
    // The hook may be unset, so it is tested together with the technologies.
    if ((p.Technologia(6) || p.Technologia(9)) && TagSzerkesztoHooks.TekercsIgenylesProc)
        TagSzerkesztoHooks.TekercsIgenylesProc(Lista, kod);
    if (p.Technologia(1))
        KemenytablaSorok(Lista, kod);
    // Comes last, so it receives a dataset that already holds the rows added above; without a
    // controller the step is left out.
    if (GyekDataModule::TechKontroller)
        GyekDataModule::TechKontroller->MunkaTerhelesList()->Execute(Lista.Adatok(), Munka, false);
    Naploz(L("Ktg. lista feltöltés vége."));
    Naploz(L("Az anyagigény lista előkészítése véget ért."));
}

// Day on which a charge is booked. Under Csalad431 a valid Anyagle wins even if it has passed;
// otherwise the latest of today, Anyagle and Nyomasd is taken, so the result is never before
// today. With Ma on the 10th, Anyagle on the 8th and Nyomasd on the 12th, the first rule gives the
// 8th and the second the 12th.
QDateTime TerhelesDatum(const TNyomdaProfil& Profil, const QDate& Ma, const QDateTime& Anyagle,
                        const QDateTime& Nyomasd)
{
    const QDateTime ma(Ma, QTime(0, 0));
    if (Profil.Csalad431())
        return Anyagle.isValid() ? Anyagle : ma;
    QDateTime d = ma;
    for (const QDateTime& x : {Anyagle, Nyomasd})
        if (x.isValid() && x > d)
            d = x;
    return d;
}

}  // namespace Igenyles


// The list is created in the initializer because dsTterhel needs its dataset at once. dsTerhel
// gets no dataset here, which is why TerhelesekFrissites tests for null. Init comes last, as the
// grid views are bound to both sources.
TIgenylesForm::TIgenylesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), tterhel(std::make_unique<TIgenylesLista>(this))
{
    SetPosition(poScreenCenter);
    dsTterhel = new TDataSource(this);
    dsTterhel->setObjectName(L("dsTterhel"));
    dsTterhel->SetDataSet(tterhel->Adatok());
    dsTerhel = new TDataSource(this);
    dsTerhel->setObjectName(L("dsTerhel"));
    Init();
}

TIgenylesForm::~TIgenylesForm() = default;

// The design is igenyles.ui; the grids' columns are made here.
void TIgenylesForm::Init()
{
    setupUi(this);
    const bool csomagolo = TNyomdaProfil::Aktualis().Csomagolo();
    struct TOszlop {
        const char *Mezo, *Felirat;
        bool Csomagolo = false;
    };
    // Z only for packaging.
    auto oszlopok = [csomagolo](std::initializer_list<TOszlop> Lista) {
        TGridColumns l;
        for (const TOszlop& o : Lista)
            l.push_back({L(o.Mezo), CrossTrans(L(o.Felirat)), {}, 0, !o.Csomagolo || csomagolo});
        return l;
    };
    // Columns of the requirement list; the texts pass through CrossTrans in the lambda, so plain
    // literals belong here.
    const TGridColumns TableView1Oszlopok = oszlopok({{"TIPUS", "Típus"},
                                                      {"NEV", "Megnevezés"},
                                                      {"X", "X"},
                                                      {"Y", "Y"},
                                                      {"z", "Z", true},
                                                      {"SULY", "Súly"},
                                                      {"SZALIRANY", "Sz.i."},
                                                      {"VAGAS", "V."},
                                                      {"VagottX", "VágottX"},
                                                      {"vagotty", "VágottY"},
                                                      {"szi2", "V.sz.i."},
                                                      {"DB", "Mennyiség"},
                                                      {"me", "M.e."}});
    // Columns of the charges already made, read from dsTerhel.
    const TGridColumns TableView2Oszlopok = oszlopok({{"DATUM", "Dátum"},
                                                      {"SULY", "Súly"},
                                                      {"NEV", "Megnevezés"},
                                                      {"SZALIRANY", "Sz.i."},
                                                      {"X", "X"},
                                                      {"Y", "Y"},
                                                      {"z", "Z", true},
                                                      {"DB", "Mennyiség"},
                                                      {"me", "M.e."},
                                                      {"VagottX", "VágottX"},
                                                      {"VAGOTTY", "VágottY"},
                                                      {"szi2", "V.Sz.i."},
                                                      {"Cikkszam", "Cikkszám"},
                                                      {"CikkNev", "Utalványozva"},
                                                      {"DBOK", "Kiadva"},
                                                      {"AllapotNev", "Állapot"},
                                                      {"leiras", "Megjegyzés"},
                                                      {"rendelesre", "Rendeléshez"}});
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), dsTterhel, TableView1Oszlopok,
                                {.ReadOnly = true, .ColumnPrefix = L("TableView1")});
    TableView2 = CreateGridView(cxGrid2, L("TableView2"), dsTerhel, TableView2Oszlopok,
                                {.ReadOnly = true, .ColumnPrefix = L("TableView2")});
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    // The tags mirror the numbers passed to MindClick below. The handlers pass constants and do
    // not read the property, so both places have to change together.
    btnMind->setProperty("tag", 1);
    btnNyomathordozok->setProperty("tag", 2);
    connect(btnUjIgenyles, &QPushButton::clicked, this, [this] { UjIgenyles(0); });
    connect(btnMind, &QPushButton::clicked, this, [this] { MindClick(1); });
    connect(btnNyomathordozok, &QPushButton::clicked, this, [this] { MindClick(2); });
    // The callback is tested at the click, so it can be assigned after the form is built; until
    // then the button does nothing. Deletion works the same way.
    connect(btnModositas, &QPushButton::clicked, this, [this] {
        if (ModositasProc)
            ModositasProc();
    });
    connect(btnTorles, &QPushButton::clicked, this, [this] {
        if (TorlesProc)
            TorlesProc();
    });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { Close(); });
}

void TIgenylesForm::Anyagok(TDataSet* Munka, const QString& EllenorzoKod)
{
    Igenyles::Anyagok(Munka, EllenorzoKod, *tterhel);
}

// Once the list is closed, UjIgenyles and MindClick return at their Active test until the list has
// been opened again.
void TIgenylesForm::DoClose(TCloseAction& Action)
{
    tterhel->Adatok()->Close();
    TTervixDevExForm::DoClose(Action);
}

// Rereads the charges and moves to the last one; nothing happens while no dataset is attached or
// it is closed.
void TIgenylesForm::TerhelesekFrissites()
{
    if (TDataSet* t = dsTerhel->DataSet(); t && t->Active()) {
        t->Refresh();
        t->Last();
    }
}

// Charges the row the list cursor stands on. Tag is 0 for a single charge, 1 for the batch of all
// rows and 2 for the substrate batch. Without an open, non-empty list and a Taska it returns
// silently.
void TIgenylesForm::UjIgenyles(int Tag)
{
    TDataSet* lista = tterhel->Adatok();
    if (!lista->Active() || lista->IsEmpty() || !Taska)
        return;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // A missing or null field gives an invalid QDateTime, which TerhelesDatum passes over.
    auto datum = [this](const char* n) {
        TField* f = Taska->FindField(L(n));
        return f && !f->IsNull() ? DateTimeToQDateTime(f->AsDateTime()) : QDateTime();
    };
    const QDateTime d = Igenyles::TerhelesDatum(p, QDate::currentDate(), datum("anyagle"), datum("nyomasd"));
    const bool kereses = Tag == 2 && !p.Csalad431();
    // An unset hook counts as not saved. For Tag 2 that moves the cursor to the last row, so the
    // Next in MindClick reaches the end and the loop stops; for Tag 1 the batch goes on with the
    // next row.
    const bool mentve = StockItemsHooks.UjTerhelesProc &&
                        StockItemsHooks.UjTerhelesProc(lista, Taska->FieldByName(L("szam"))->AsInteger(), kereses, d);
    // A cancelled charge ends the substrate batch.
    if (Tag == 2 && !mentve)
        lista->Last();
    // A batch skips this refresh, since MindClick does it once after its loop.
    if (Tag == 0)
        TerhelesekFrissites();
}

void TIgenylesForm::MindClick(int Tag)
{
    TDataSet* lista = tterhel->Adatok();
    if (!lista->Active())
        return;
    // The loop walks the same cursor that UjIgenyles reads, so whatever is called inside must
    // leave it on the current row unless it means to end the batch. For Tag 2 only rows marked
    // papir are charged.
    for (lista->First(); !lista->Eof(); lista->Next())
        if (Tag != 2 || lista->FieldByName(L("papir"))->AsBoolean())
            UjIgenyles(Tag);
    TerhelesekFrissites();
}
