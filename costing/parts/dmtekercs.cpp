/*
 * Turns roll-fed parts into cost lines, paper request rows and paper description rows.
 * Regisztralas installs the cost builders for technologies 10, 12 and 14 and two callbacks for the
 * other outputs. The builders read amounts stored on the part row, take paper variants from
 * tagpapir where they use them, and append through Sor; MontirEsMasolas and LeporelloElso supply
 * the shared opening lines. The press speed is checked before a builder writes its first line,
 * because the printing line divides by it.
 */
#include "costing/parts/dmtekercs.h"

#include "costing/editor/igenyles.h"
#include "costing/editor/igenyleslista.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "ui/guidatamodule.h"

#include <cmath>
#include <memory>
#include "hooks/tagszerkesztohooks.h"
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::PozitivOszto;
using KalkSzamok::S;
using KalkSzamok::TagHiba;
using KoltsegLista::TagAnyag;
using KoltsegLista::TKiiras;
using KoltsegLista::TSor;
using TervixUtils::EzresTagoltEgesz;

namespace dmTekercs {

namespace {

// Rounds up to a whole number, returned as double so that later divisions keep their fraction.
double Fel(double x) { return double(Felfele(x)); }
QString Szam(double x) { return FloatToStr(x); }
QString Forditas(const QString& s) { return kxsimpletranstools::GlobalTransTool()->CrossTransEx(s); }
// Gives the field's text in its own display format, where Szam prints the plain number.
QString Kijelzes(TDataSet* t, const char* Mezo) { return t->FieldByName(L(Mezo))->DisplayText(); }

// Weight in kg of s sheets of x by y mm at g g/m2.
double Kg(double s, double x, double y, double g) { return s * (x / 1000) * (y / 1000) * (g / 1000); }

using TervixRovid::Nyit;

// PerDb stays 1 except on printing lines that are divided by the press speed, which pass that
// speed.
void Sor(TDataSet* Ktg, int Tag, int Muvelet, double Mennyiseg, const QString& Nev, double Ar, const QString& Me,
         double Total, TKiiras Kiiras, double PerDb = 1)
{
    TSor s;
    s.Tag = Tag;
    s.Muvelet = Muvelet;
    s.Mennyiseg = Mennyiseg;
    s.Nev = Nev;
    s.Ar = Ar;
    s.Me = Me;
    s.Total = Total;
    s.PerDb = PerDb;
    KoltsegLista::Hozzafuz(Ktg, s, Kiiras);
}

// The press speed of the part's printing line, ⌈nyomasiv × tnyomasmod⌉;
// a speed of 0 cannot divide the printing quantity.
double Sebesseg(TDataSet* t)
{
    // Rounding comes before the test: 4001 × 0.5 gives 2001, and even a product of 0.2 passes as
    // 1. Only a product of zero or below is refused.
    const double s = Fel(F(t, L("nyomasiv")) * F(t, L("tnyomasmod")));
    if (!(s > 0))
        TagHiba(t, L("nyomasiv"), F(t, L("nyomasiv")), L("a gép sebessége (nyomasiv × tnyomasmod) nem 0 kell legyen"));
    return s;
}

QString LevezetesNev(TDataSet* t) { return GetLevezetesNev(I(t, L("levezetes"))); }

// Lines 1 and 2 of every roll part: mounting and plate copying.
void MontirEsMasolas(TDataSet* t, TDataSet* Ktg, int Kod)
{
    // Replacement plates are copied and charged like the first set: 4 plates and 2 replacements
    // make 6. Mounting has its own count, flmontir.
    const double lemezek = F(t, L("lemez")) + F(t, L("lemezcsere"));
    if (B(t, L("montir")))
        Sor(Ktg, Kod, 1, F(t, L("flmontir")), L("Montírozás"), F(t, L("montirar")), L("montír"),
            F(t, L("flmontir")) * F(t, L("montirar")), KoltsegLista::kiPozitiv);
    if (B(t, L("masol")))
        Sor(Ktg, Kod, 1, lemezek, L("Lemezmásolás"), F(t, L("masolar")), L("lemez"), lemezek * F(t, L("masolar")),
            KoltsegLista::kiPozitiv);
}

// Lines 1 to 5 of the two continuous-form parts.
void LeporelloElso(TDataSet* t, TDataSet* Ktg, int Kod)
{
    MontirEsMasolas(t, Ktg, Kod);
    const double lemezek = F(t, L("lemez")) + F(t, L("lemezcsere"));
    // lanyag only decides whether the plate line appears; its amount is calculated from the plate
    // count and lemezar.
    if (F(t, L("lanyag")) > 0)
        Sor(Ktg, TagAnyag, 7, lemezek, L("Lemez"), F(t, L("lemezar")), L("db"), lemezek * F(t, L("lemezar")),
            KoltsegLista::kiMindig);
    // One flag governs both lines, the set-up hours at the printing price and the fixed price
    // beforgar.
    if (B(t, L("nobeig"))) {
        Sor(Ktg, Kod, 2, F(t, L("beigido")), L("Beigazítási idő-gépóra díja"), F(t, L("nyomasar")), L("óra"),
            F(t, L("beigido")) * F(t, L("nyomasar")), KoltsegLista::kiPozitiv);
        Sor(Ktg, Kod, 2, 1, L("Saját forma"), F(t, L("beforgar")), L("db"), F(t, L("beforgar")),
            KoltsegLista::kiPozitiv);
    }
}

// The width column of lane i (1 to 4); a part of more lanes than columns
// is an error, not a missing field.
QString SzelessegMezo(TDataSet* t, int Palya)
{
    // Lane 1 uses Papirx without a number and lane 2 uses Papirx2; lane 5 is refused before a
    // column name is built for it.
    if (Palya > 4)
        TagHiba(t, L("palya"), F(t, L("palya")), L("legfeljebb 4 pálya lehet"));
    return Palya == 1 ? L("Papirx") : L("Papirx%1").arg(Palya);
}

}  // namespace

QString GetLevezetesNev(int Kod)
{
    // An unknown code gives an empty text, so the cost line only lacks that part of its name.
    const auto q = Nyit(L("select nev from levezetes where kod=:kod"), Kod);
    return q->IsEmpty() ? QString() : S(q.get(), L("nev"));
}

void ListTekercsTagktg(TDataSet* t, TDataSet* Ktg)
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const int kod = I(t, L("kod"));
    const double rate = GetGyekData()->GetMunkaArfolyam(I(t, L("munka")));
    const double speed = Sebesseg(t);
    // A fractional lane count is rounded up: 2.5 lanes need three width columns.
    const int palyak = int(Fel(F(t, L("palya"))));
    const auto papir = Nyit(L("select * from tagpapir where tag=:kod order by kod"), kod);
    // Everything a line divides by or reads is checked before the first line.
    if (papir->IsEmpty()) {
        // Vagas and the lane widths are used only when the part has no paper variants, since a
        // variant carries its own size. They are therefore checked only in that case.
        PozitivOszto(t, L("Vagas"));
        // SzelessegMezo is called for its check alone and its result is dropped; lane 1 needs no
        // check.
        for (int i = 2; i <= palyak; ++i)
            SzelessegMezo(t, i);
    }
    const double lemezek = F(t, L("lemez")) + F(t, L("lemezcsere"));
    const double nyomasar = F(t, L("nyomasar")), ford = F(t, L("ford"));
    const QString lev = LevezetesNev(t), gep = S(t, L("gepnev"));
    const bool csere431 = p.Csalad431();

    MontirEsMasolas(t, Ktg, kod);
    if (B(t, L("nobeig")))
        Sor(Ktg, kod, 2, F(t, L("beigido")), L("Beigazítás"), nyomasar, L("óra"), F(t, L("beigido")) * nyomasar,
            KoltsegLista::kiPozitiv);
    // This line adds nothing to the cost: quantity and total are 0, and the replacement count
    // appears only in the text.
    if (csere431 && B(t, L("nobeig")) && F(t, L("lemezcsere")) > 0)
        Sor(Ktg, kod, 2, 0, L("(") + Szam(F(t, L("lemezcsere"))) + L(" db lemezcsere - csak a végárban szerepel!)"),
            nyomasar, L("db"), 0, KoltsegLista::kiMindig);
    // The fixed share charges press time: 10000 sheets at a speed of 4000 and an hourly price of
    // 9000 give 22500. The result is rounded up to a whole amount.
    Sor(Ktg, kod, 2, ford,
        L("Nyomás -") + gep + L("-") + lev + L(" - fix @") + EzresTagoltEgesz(speed) + L(" ") +
            FormatFloat(L("##0.00"), F(t, L("nyomasido"))) + L(" óra"),
        nyomasar, L("ív"), Fel(nyomasar * ford / speed), KoltsegLista::kiPozitiv, speed);
    // The variable share is charged per sheet and does not depend on speed: 10001 sheets at 0.5
    // give 5000.5, rounded up to 5001.
    Sor(Ktg, kod, 2, ford, L("Nyomás -") + gep + L(" ") + lev + L(" - változó"), F(t, L("fordulatar")), L("ív"),
        Fel(F(t, L("fordulatar")) * ford), KoltsegLista::kiPozitiv);
    if (B(t, L("mosaskell")))
        Sor(Ktg, kod, 1, F(t, L("mosasdb")), L("Gépmosás"), F(t, L("mosasft")), L("db"),
            F(t, L("mosasdb")) * F(t, L("mosasft")), KoltsegLista::kiPozitiv);

    // Paper: one line per paper variant, else one per lane.
    const double papirar = F(t, L("papirar"));
    // With Csalad427 the price is used per kg as it stands. Otherwise it is divided by 1000 and
    // multiplied by the job's rate: 900 at a rate of 400 becomes 360 per kg.
    const auto kgAr = [&](double Ar) { return p.Csalad427() ? Ar : Ar / 1000 * rate; };
    if (!papir->IsEmpty()) {
        for (papir->First(); !papir->Eof(); papir->Next()) {
            TDataSet* v = papir.get();
            // The three sheet counts are added before the weight is rounded up: 10500 sheets of
            // 500 by 700 mm at 90 g weigh 330.75 kg and are charged as 331.
            const double kg = Fel(Kg(F(v, L("Niv")) + F(v, L("Nhozalek")) + F(v, L("Khozalek")), F(v, L("PapirX")),
                                     F(v, L("PapirY")), F(v, L("Papirsuly"))));
            Sor(Ktg, TagAnyag, 1, kg,
                S(v, L("papirnev")) + L(" ") + Kijelzes(v, "papirsuly") + L(" g (") + Szam(F(v, L("papirx"))) +
                    L(" mm) ") + Szam(kg) + L(" kg"),
                F(v, L("papirar")), L("kg"), kg * kgAr(F(v, L("papirar"))), KoltsegLista::kiMindig);
        }
    } else {
        // Sheets before cutting, rounded up: 10001 over 4 gives 2501. Vagas was checked at the top
        // for exactly this branch.
        const double ivek = Fel(F(t, L("BIv")) / F(t, L("Vagas")));
        const double papiry = F(t, L("Papiry")), suly = F(t, L("Papirsuly"));
        const auto palya = [&](int i) {
            const double x = F(t, SzelessegMezo(t, i));
            const double suly_kg = Kg(ivek, x, papiry, suly);
            // Multiplying by the percent plus 100 and dividing after the rounding keeps two
            // decimals, rounded up: 123.456 kg with 3 percent becomes 127.16 kg. Without this
            // profile setting the weight stays unrounded.
            const double m = p.TekercsPapirCsomagolassal() ? Fel(suly_kg * (F(t, L("csomagolas")) + 100)) / 100
                                                           : suly_kg;
            const QString nev = S(t, L("papirnev")) + L(" ") + Szam(suly) + L(" g (") + Szam(x) + L("x") +
                                Szam(papiry) + L(") ");
            // ar is only the unit price printed on the line; the total is calculated from papirar
            // through kgAr in either case.
            const double ar = i == 1 && p.TekercsPapirArForintban() ? papirar * rate / 1000 : papirar;
            Sor(Ktg, TagAnyag, 7, m, i == 1 ? nev : QString::number(i) + L(". pálya: ") + nev, ar, L("kg"),
                m * kgAr(papirar), KoltsegLista::kiMindig);
        };
        // A lane count of 0 still produces one paper line, from Papirx.
        for (int i = 1; i <= std::max(palyak, 1); ++i)
            palya(i);
        // Packaging gets its own line only when the lane weights do not include it already,
        // otherwise it would be charged twice. Its base is the part's PAnyag: 3 percent of 50010
        // is 1500.3, rounded up to 1501.
        if (!p.TekercsPapirCsomagolassal() && F(t, L("csomagolas")) > 0) {
            const double ar = Fel(F(t, L("csomagolas")) * F(t, L("PAnyag")) / 100);
            Sor(Ktg, TagAnyag, 7, 1, L("Csomagolási veszteség"), ar, QString(), ar, KoltsegLista::kiMindig);
        }
    }

    // When packaging is included in the paper weight, ink and plates are booked under the part's
    // own code instead of TagAnyag.
    const int anyagTag = p.TekercsPapirCsomagolassal() ? kod : TagAnyag;
    // fanyag is both the condition and the total; the converted ink price is only shown.
    if (F(t, L("fanyag")) > 0)
        Sor(Ktg, anyagTag, 7, ford, L("Festék"), F(t, L("festekar")) * rate, L("ív"), F(t, L("fanyag")),
            KoltsegLista::kiMindig);
    if (F(t, L("lanyag")) > 0)
        Sor(Ktg, anyagTag, 7, lemezek, L("Lemez"), F(t, L("lemezar")), L("db"), F(t, L("lemezar")) * lemezek,
            KoltsegLista::kiMindig);
    if (csere431) {
        // Each field holds a finished amount, so it is written as one piece at that price. Muvelet
        // assigns it to preparation, printing or material, and all five belong to the part's own
        // code.
        const struct {
            const char* Mezo;
            int Muvelet;
            const char* Nev;
        } kopas[] = {{"lcsElo", 1, "Lemez kopás - előkészítés"},
                     {"lcsNyom", 2, "Lemez kopás - beigazítás"},
                     {"lcsPapir", 7, "Lemez kopás - papír"},
                     {"lcsLemez", 7, "Lemez kopás - lemez"},
                     {"lcsFestek", 7, "Lemez kopás - festék"}};
        for (const auto& k : kopas) {
            const double v = F(t, L(k.Mezo));
            if (v > 0)
                Sor(Ktg, kod, k.Muvelet, 1, L(k.Nev), v, L("db"), v, KoltsegLista::kiMindig);
        }
    }
}

void ListLeporelloTagKtg(TDataSet* t, TDataSet* Ktg)
{
    const int kod = I(t, L("kod"));
    const double speed = Sebesseg(t);
    LeporelloElso(t, Ktg, kod);
    Sor(Ktg, kod, 2, F(t, L("ford")), L("Nyomás -") + S(t, L("gepnev")) + L(" ") + LevezetesNev(t),
        F(t, L("nyomasar")), L("ív (24\")"), Fel(I(t, L("Ford")) / speed * F(t, L("Nyomasar"))),
        KoltsegLista::kiPozitiv, speed);
    const auto papir = Nyit(L("select * from tagpapir where tag=:kod order by kod"), kod);
    // The rate is looked up only when there are variants to price; the 1 is never used, as the
    // loop below then has no rows. Such a part gets no paper line here.
    const double rate = papir->IsEmpty() ? 1 : GetGyekData()->GetMunkaArfolyam(I(t, L("munka")));
    for (papir->First(); !papir->Eof(); papir->Next()) {
        TDataSet* v = papir.get();
        const double ivek = F(v, L("Niv")) + F(v, L("Nhozalek")) + F(v, L("Khozalek"));
        const double k = Fel(Kg(ivek, F(v, L("PapirX")), F(v, L("PapirY")), F(v, L("Papirsuly"))));
        // The quantity shown is sheets, but the total goes by weight: 331 kg at 900 per 1000 kg
        // and a rate of 400 cost 119160.
        Sor(Ktg, TagAnyag, 1, Fel(ivek),
            S(v, L("papirnev")) + L(" ") + Kijelzes(v, "papirsuly") + L(" g (") + Szam(F(v, L("papirx"))) + L(" mm) ") +
                Szam(k) + L(" kg"),
            F(v, L("papirar")), L("ív"), k * F(v, L("Papirar")) / 1000 * rate, KoltsegLista::kiMindig);
    }
}

void ListDBLeporelloTagKtg(TDataSet* t, TDataSet* Ktg)
{
    const int kod = I(t, L("kod"));
    const double rate = GetGyekData()->GetMunkaArfolyam(I(t, L("munka")));
    const double speed = Sebesseg(t);
    LeporelloElso(t, Ktg, kod);
    // speed is a double, so the hours keep their fraction: 5000 sheets at 2000 take 2.5 hours.
    const double h = I(t, L("Ford")) / speed;
    // The quantity of this printing line is hours; the sheet count moves into the name.
    Sor(Ktg, kod, 2, h,
        L("Nyomás -") + S(t, L("gepnev")) + L(" ") + LevezetesNev(t) + L(": ") + EzresTagoltEgesz(F(t, L("ford"))) +
            L(" ív (24\")"),
        F(t, L("nyomasar")), L("óra"), Fel(F(t, L("Nyomasar")) * h), KoltsegLista::kiPozitiv, speed);
    // Paper comes from the part row itself, since this builder does not read tagpapir.
    const double k = Fel(Kg(F(t, L("Biv")), F(t, L("papirx")), F(t, L("papiry")), F(t, L("papirsuly"))));
    Sor(Ktg, TagAnyag, 1, k,
        S(t, L("papirnev")) + L(" ") + Kijelzes(t, "papirsuly") + L(" g (") + Szam(F(t, L("papirx"))) + L(" mm) ") +
            EzresTagoltEgesz(F(t, L("Biv"))) + L(" ív"),
        F(t, L("papirar")) * rate / 1000, L("kg"), rate * (k * F(t, L("Papirar")) / 1000), KoltsegLista::kiMindig);
    // Ink is taken from the part's szitatag rows, one line for each, and its price is used without
    // the job's rate.
    const auto festek = Nyit(L("select szitatag.* from szitatag where szitatag.tag=:kod order by kod"), kod);
    for (festek->First(); !festek->Eof(); festek->Next()) {
        TDataSet* f = festek.get();
        Sor(Ktg, TagAnyag, 7, F(f, L("festekKg")),
            L("Festék - ") + S(f, L("nev")) + L(" ") + Szam(F(f, L("telitett"))) + L(" % ") +
                Szam(F(f, L("terulet"))) + L(" g/m2)"),
            F(f, L("festekar")), L("kg"), F(f, L("festekKg")) * F(f, L("festekar")), KoltsegLista::kiPozitiv);
    }
}

// Works in two passes: first technology 10 parts without paper variants, then every variant of the
// job. The variants are opened first because the first pass needs them to decide which parts to
// skip.
void ListTekercsIgenyles(TIgenylesLista& Lista, int MunkaKod)
{
    const auto variansok = Nyit(L("select tagpapir.*, tag.tipus, gep.nev as gepnev from munka"
                                  " inner join tag on tag.munka=munka.kod left join gep on gep.kod=tag.gep"
                                  " inner join tagpapir on tag.kod=tagpapir.tag where munka.kod=:kod order by tag, kod"),
                                MunkaKod);
    const auto tagok = Nyit(L("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep"
                              " where tag.munka=:kod and tag.techkod=10 order by tag.kod"),
                            MunkaKod);
    for (tagok->First(); !tagok->Eof(); tagok->Next()) {
        TDataSet* t = tagok.get();
        const int kod = I(t, L("kod"));
        // Locate moves the cursor of variansok; the second pass starts with First and so does not
        // depend on where it was left.
        if (variansok->Locate(L("tag"), kod))
            continue;
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(t, tipus);
        // w is the width in mm of the strip requested and n the number of lanes of that width. X
        // keeps the part's basic width even when w differs.
        const auto sor = [&](double w, double n) {
            TIgenylesSor r;
            r.TAG = kod;
            r.papir = true;
            r.X = F(t, L("Papirx"));
            r.Y = 0;
            r.TIPUS = tipus;
            r.SULY = F(t, L("Papirsuly"));
            r.NEV = S(t, L("papirnev"));
            r.VagottX = w;
            r.vagotty = 0;
            r.VAGAS = 1;
            r.me = L("kg");
            // The net weight is rounded up first and the packaging share is rounded up separately:
            // 331 kg with 3 percent adds 10 and requests 341. mennyiseg2 keeps the 331.
            const double kg = Fel(F(t, L("Biv")) * (w / 1000) * n * (F(t, L("PapirY")) / 1000) *
                                  (F(t, L("Papirsuly")) / 1000));
            double db = kg;
            if (F(t, L("csomagolas")) > 0)
                db += Fel(kg * F(t, L("csomagolas")) / 100);
            r.DB = db;
            r.mennyiseg2 = kg;
            r.me2 = L("kg");
            r.leiras = S(t, L("gepnev"));
            Lista.Hozzaad(r);
        };
        const double palya = F(t, L("palya"));
        // With fixed widths each lane becomes a row of its own, because Papirx2 to Papirx4 can
        // differ from Papirx.
        if (palya != 1 && B(t, L("fixpapirx"))) {
            sor(F(t, L("papirx")), 1);
            for (int i = 2; i <= int(Fel(palya)); ++i)
                sor(F(t, SzelessegMezo(t, i)), 1);
        } else {
            // Whole lanes share one row and the remainder becomes a narrower strip: 2.5 lanes of
            // 300 mm give 300 mm twice and one row of 150 mm.
            const double egesz = std::trunc(palya);
            sor(F(t, L("papirx")), egesz);
            if (palya > egesz)
                sor(Fel(F(t, L("papirx")) * (palya - egesz)), 1);
        }
    }
    for (variansok->First(); !variansok->Eof(); variansok->Next()) {
        TDataSet* v = variansok.get();
        TIgenylesSor r;
        r.TAG = I(v, L("tag"));
        r.papir = true;
        r.X = F(v, L("papirx"));
        r.Y = F(v, L("papiry"));
        r.NEV = S(v, L("papirnev"));
        r.SULY = F(v, L("papirsuly"));
        r.me = L("kg");
        // No packaging is added to a variant, so DB and mennyiseg2 are equal.
        r.DB = Fel(Kg(F(v, L("Niv")) + F(v, L("Nhozalek")) + F(v, L("Khozalek")), F(v, L("PapirX")),
                      F(v, L("PapirY")), F(v, L("Papirsuly"))));
        r.VagottX = F(v, L("papirx"));
        r.vagotty = F(v, L("papiry"));
        r.leiras = S(v, L("gepnev"));
        r.mennyiseg2 = r.DB;
        r.me2 = L("kg");
        Lista.Hozzaad(r);
    }
}

// Appends and posts one row per paper variant, so Levelal must be open and writable; a part
// without variants adds nothing.
void TagPapirLevelTetelek(TDataSet* Tag, TDataSet* Levelal)
{
    const auto q = Nyit(L("select tagpapir.*, tagtip.nev as tipnev from tagpapir"
                          " left join tagtip on tagtip.kod=tagpapir.tipus where tag=:kod order by tagpapir.kod"),
                        I(Tag, L("kod")));
    for (q->First(); !q->Eof(); q->Next()) {
        Levelal->Append();
        // The kod column receives the job's code, not the part's.
        Levelal->FieldByName(L("kod"))->SetAsInteger(I(Tag, L("munka")));
        Levelal->FieldByName(L("tipus"))->SetAsString(Forditas(S(q.get(), L("tipnev"))));
        Levelal->FieldByName(L("papir"))->SetAsString(
            Forditas(S(q.get(), L("papirnev")) + L(" ") + Szam(F(q.get(), L("Papirsuly"))) + L(" g")));
        Levelal->FieldByName(L("szin"))->SetAsString(S(Tag, L("SZIN1")) + L("+") + S(Tag, L("SZIN2")) + L(" szín"));
        Levelal->Post();
    }
}

void Regisztralas()
{
    // The lambdas drop the middle dataset, because these builders need only the part row and the
    // cost table.
    KoltsegLista::RegisterTagKtgLista(10, [](TDataSet* t, TDataSet*, TDataSet* k) { ListTekercsTagktg(t, k); });
    KoltsegLista::RegisterTagKtgLista(12, [](TDataSet* t, TDataSet*, TDataSet* k) { ListLeporelloTagKtg(t, k); });
    KoltsegLista::RegisterTagKtgLista(14, [](TDataSet* t, TDataSet*, TDataSet* k) { ListDBLeporelloTagKtg(t, k); });
    // Both callbacks are single slots: a later assignment elsewhere would replace these
    // procedures, not join them.
    TagSzerkesztoHooks.TekercsIgenylesProc = ListTekercsIgenyles;
    TechnologiaRegisztracio::TagPapirLevelTetelekProc = TagPapirLevelTetelek;
}

}  // namespace dmTekercs
