/*
 * Creates the calculated fields of a job data set and fills them for a row at a time. Name tables
 * drive AddMunkatablaMezok, which adds a float field for each name with its display format;
 * AddMunkaOszlopokEsMezok first turns the stored columns into persistent fields, then calls it and
 * hooks MunkaCalcFields to OnCalcFields. That handler works from costs to margins, commission and
 * surcharges, sums them into the total, and derives prices per piece and shares from the same
 * local values. The fields must be added before the handler runs, because Set uses the field it
 * looks up without a check.
 */
#include "gyekdata_munkacalc.h"

#include "gyekdatamodule.h"
#include "kalkmotor.h"
#include "kalkszamok.h"

#include "base/kxdstools.h"
#include "framework/tervixcommontools.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>

using KalkSzamok::F;
using KalkSzamok::I;
using KalkSzamok::S;
using KalkSzamok::Van;

namespace GyekDataModule {

QString MunkaPenzFormatum = QStringLiteral("# ### ##0");
QString MunkaEgysegarFormatum = QStringLiteral("# ### ##0.00");

namespace {

const char* const PenzMezok[] = {
    "muvelet", "kiosszes", "fed", "total", "termekdijft", "muvfed", "muvfed2", "branyag", "branyag2", "bralv",
    "bralv2", "alvfed", "anyagfed", "netto", "kategfelar", "Kiajanl", "EgyebAr2", "jut", "brFixmuv", "brFixanyag",
    "brFixalv", "Sco_MuvFed", "Sco_Branyag", "Sco_Bralv"};
const char* const EgysegarMezok[] = {
    "m2ar", "EKategfelar", "EKiajanl", "EEgyebAr", "eelo", "ekot", "enyom", "emuv", "efed", "ealv", "eanyag", "ear",
    "emuvfed", "ebranyag", "ebralv", "emuvfed2", "ebranyag2", "ebralv2", "ealvfed", "eanyagfed", "etermekar",
    "ejut", "ekekar", "enetto", "valtMuv", "valtAnyag", "valtAlv", "eSco_MuvFed", "eSco_Branyag", "eSco_Bralv"};
const char* const SzazalekMezok[] = {"MuvPer", "anyagPer", "AlvPer"};

// A name that the data set lacks, or whose field is not numeric, is skipped quietly, so the
// callers can list columns that a given query does not select. An empty Edit leaves the field's
// edit format as it was.
void Formatum(TDataSet* DS, const QString& Name, const QString& Display, const QString& Edit = QString())
{
    auto* f = qobject_cast<TNumericField*>(DS->FindField(Name));
    if (!f)
        return;
    f->SetDisplayFormat(Display);
    if (!Edit.isEmpty())
        f->SetEditFormat(Edit);
}

// Rounds by the current floating-point mode, which by default sends ties to the even neighbour:
// 2.5 becomes 2 and 3.5 becomes 4.
double Rnd(double X) { return std::nearbyint(X); }

void Set(TDataSet* DS, const char* Name, double Value) { DS->FieldByName(QLatin1String(Name))->SetAsFloat(Value); }

// Stops the calculation of the row with an exception. The job's kod is looked up with FindField,
// so a query without that column still gets the message, with "?" in its place.
[[noreturn]] void MunkaHiba(const TDataSet* DS, const QString& Mezo, double Ertek)
{
    const TField* kod = DS->FindField(QStringLiteral("kod"));
    throw EKalkHiba(QStringLiteral("A(z) %1. kalkuláció hibás: %2 = %3 (100-nál kisebb érték kell)")
                            .arg(kod ? kod->AsString() : QStringLiteral("?"), Mezo, QString::number(Ertek)));
}

}  // namespace

void AddMunkatablaMezok(TDataSet* DS, QObject* Owner)
{
    // The formats are copied when the fields are made; a later change of the two globals does not
    // reach fields that already exist.
    const QString m = MunkaPenzFormatum;
    const QString u = MunkaEgysegarFormatum;
    // Formats stay only on fields that live while the data set is closed.
    if (DS->FieldCount() == 0) {
        if (DS->FieldDefs().Count() == 0)
            DS->FieldDefs().Update();
        kxdstools::CreateFieldsFromDefs(DS, Owner);
    }
    Formatum(DS, QStringLiteral("pld"), QStringLiteral("# ### ###"), QStringLiteral("#"));
    for (const char* n : {"elokeszit", "nyomas", "koteszet", "anyag", "alvall", "termekar"})
        Formatum(DS, QLatin1String(n), m);
    Formatum(DS, QStringLiteral("kitotal"), QStringLiteral("# ##0.00###"), QStringLiteral("0.#####"));
    Formatum(DS, QStringLiteral("suly"), QStringLiteral("# ##0.0"));
    auto add = [&](const char* name, const QString& format) {
        TField* f = kxdstools::AddCalculatedField(DS, Owner, QLatin1String(name), TFloatField::Create, 0);
        if (auto* nf = qobject_cast<TNumericField*>(f))
            nf->SetDisplayFormat(format);
    };
    for (const char* n : PenzMezok)
        add(n, m);
    add("sulyTDhez", QStringLiteral("# ### ###"));
    for (const char* n : EgysegarMezok)
        add(n, u);
    for (const char* n : SzazalekMezok)
        add(n, QStringLiteral("##0.00"));
}

void AddMunkaOszlopokEsMezok(TDataSet* DS, QObject* Owner)
{
    DS->FieldDefs().Update();
    for (int i = 0; i < DS->FieldDefs().Count(); ++i) {
        const TFieldDef& d = DS->FieldDefs()[i];
        // AddMunkatablaMezok adds kiosszes as a calculated field, so a stored field of that name
        // would clash with it. Column names are compared without regard to case.
        if (d.Name.compare(QLatin1String("kiosszes"), Qt::CaseInsensitive) != 0)
            kxdstools::AddFieldOfType(DS, Owner, d.Name, d.DataType, d.Size, false);
    }
    // Once the loop has added fields, FieldCount is above 0 and AddMunkatablaMezok skips its own
    // creation from the definitions, which would bring the stored kiosszes back.
    AddMunkatablaMezok(DS, Owner);
    DS->OnCalcFields = [](TDataSet* d) { MunkaCalcFields(d); };
}

void MunkaCalcFields(TDataSet* DataSet)
{
    TDataSet* d = DataSet;
    auto f = [d](const char* n) { return F(d, QLatin1String(n)); };
    using namespace TervixCommonTools;
    const int nyomda = Nyomda.kod;
    const bool nyomda1 = Nyomda1Kod() == nyomda;
    const bool nyomda431 = Nyomda431Kod() == nyomda;

    const double elokeszit = f("elokeszit"), nyomas = f("nyomas"), koteszet = f("koteszet");
    const double anyag = f("anyag"), alvall = f("alvall");
    const double muvelet = elokeszit + nyomas + koteszet;
    // Margins are rounded to whole money before they are added on, so the later sums build on the
    // rounded amounts. With muvelet 1000 and fedezet 20, fed is 200 and muvfed becomes 1200.
    const double fed = Rnd(f("fedezet") * muvelet / 100);
    const double alvfed = Rnd(f("fedalv") * alvall / 100);
    const double anyagfed = Rnd(f("afedezet") * anyag / 100);
    double branyag = Rnd(anyagfed + anyag);
    double bralv = Rnd(alvfed + alvall);
    double muvfed = muvelet + fed;

    bool vanJut = true;
    double jut = 0;
    if (nyomda1) {
        const double jut1 = f("Jut1"), jut3 = f("Jut3");
        if (jut1 == 100)
            MunkaHiba(d, QStringLiteral("Jut1"), jut1);
        if (jut3 == 100)
            MunkaHiba(d, QStringLiteral("Jut3"), jut3);
        const double s = muvelet + fed + branyag + bralv;
        // Each percentage is taken on the price that already contains it, hence the division by
        // 100 minus it. With s 10000, Jut1 10 and Jut3 20 the product is 10000 * 10/90 * 20/80,
        // about 277.78, to which Jut4 and Jut2 are added as amounts.
        jut = f("Jut4") + f("Jut2") + s * jut1 / (100 - jut1) * jut3 / (100 - jut3);
    } else {
        // Jutalek is a percentage for type 0, an amount for the whole job for type 1 and an amount
        // per piece for type 2. For other types the jut field is not set, and the total counts 0
        // for it.
        switch (I(d, QStringLiteral("JutTipus"))) {
        case 0: jut = Rnd(f("Jutalek") / 100 * (muvfed + branyag + bralv)); break;
        case 1: jut = f("Jutalek"); break;
        case 2: jut = I(d, QStringLiteral("pld")) * f("Jutalek"); break;
        default: vanJut = false; break;
        }
    }
    const double kiajanl = muvfed + branyag + bralv;
    double kategfelar = 0;
    if ((nyomda == 107 || nyomda == Nyomda369Kod() || nyomda == Nyomda379Kod()) && Van(d, QStringLiteral("KATEGFED")))
        kategfelar = Rnd(f("KATEGFED") * kiajanl / 100);
    const double egyeb = f("egyeb");
    const double g = egyeb + 100;
    double branyag2 = Rnd(branyag * g / 100);
    double bralv2 = Rnd(bralv * g / 100);
    double muvfed2 = Rnd(muvfed * g / 100);
    // Holds only the increase that egyeb brings. With muvfed 1000, branyag and bralv 500 each,
    // kategfelar 200 and egyeb 10, the raised parts sum to 2200, the category adds 20, and taking
    // off kiajanl 2000 leaves 220.
    double egyebAr2 = Rnd(muvfed2 + branyag2 + bralv2 + egyeb * kategfelar / 100 - kiajanl);

    double scoMuvFed = 0, scoBranyag = 0, scoBralv = 0;
    double brFixmuv = 0, brFixanyag = 0, brFixalv = 0;
    if (nyomda431) {
        scoMuvFed = Rnd(f("sco_muv") * muvfed / 100);
        // Each Sco amount goes into its raised part here and into egyebAr2 below. Both are needed:
        // the total is built from egyebAr2, the shares and variable costs from the raised parts.
        muvfed2 += scoMuvFed;
        scoBranyag = Rnd(f("sco_anyag") * branyag / 100);
        branyag2 += scoBranyag;
        scoBralv = Rnd(f("sco_alv") * bralv / 100);
        bralv2 += scoBralv;
        egyebAr2 += scoMuvFed + scoBranyag + scoBralv;
        // The fixed costs get the same margin and surcharges as the parts they are later taken
        // from, but without rounding. Fixmuv 100 with fedezet 20, egyeb 5 and sco_muv 5 gives 100
        // * 1.2 * 1.1 = 132. For other installations they stay 0, so nothing is deducted.
        brFixmuv = f("Fixmuv") * (f("fedezet") + 100) / 100 * (egyeb + f("sco_muv") + 100) / 100;
        brFixanyag = f("Fixanyag") * (f("afedezet") + 100) / 100 * (egyeb + f("sco_anyag") + 100) / 100;
        brFixalv = f("Fixalv") * (f("fedalv") + 100) / 100 * (egyeb + f("sco_alv") + 100) / 100;
        Set(d, "Sco_MuvFed", scoMuvFed);
        Set(d, "Sco_Branyag", scoBranyag);
        Set(d, "Sco_Bralv", scoBralv);
        Set(d, "brFixmuv", brFixmuv);
        Set(d, "brFixanyag", brFixanyag);
        Set(d, "brFixalv", brFixalv);
    }
    const double total = muvfed + branyag + bralv + kategfelar + egyebAr2 + jut;
    const double netto = muvelet + anyag + alvall;

    Set(d, "muvelet", muvelet);
    Set(d, "fed", fed);
    Set(d, "alvfed", alvfed);
    Set(d, "anyagfed", anyagfed);
    Set(d, "branyag", branyag);
    Set(d, "bralv", bralv);
    Set(d, "muvfed", muvfed);
    if (vanJut)
        Set(d, "jut", jut);
    Set(d, "Kiajanl", kiajanl);
    Set(d, "kategfelar", kategfelar);
    Set(d, "branyag2", branyag2);
    Set(d, "bralv2", bralv2);
    Set(d, "muvfed2", muvfed2);
    Set(d, "EgyebAr2", egyebAr2);
    Set(d, "total", total);
    Set(d, "netto", netto);

    const int pld = I(d, QStringLiteral("pld"));
    // Guards the divisions by pld; with no copies the per-piece and per-thousand fields are not
    // set here.
    if (pld > 0) {
        // Scale for rounding unit prices: two decimals, or four when Euros is set. A total of
        // 12346 for 1000 pieces gives 12.35 with 100 and 12.346 with 10000.
        const double p = Nyomda.Euros ? 10000 : 100;
        auto e = [&](const char* name, double source) { Set(d, name, Rnd(source / pld * p) / p); };
        e("eelo", elokeszit);
        e("enyom", nyomas);
        e("ekot", koteszet);
        e("efed", fed);
        e("emuv", muvelet);
        e("ealv", alvall);
        e("eanyag", anyag);
        e("ear", total);
        e("emuvfed", muvfed);
        e("ebranyag", branyag);
        e("ebralv", bralv);
        e("emuvfed2", muvfed2);
        e("ebranyag2", branyag2);
        e("ebralv2", bralv2);
        e("eanyagfed", anyagfed);
        e("ealvfed", alvfed);
        e("enetto", netto);
        e("EEgyebAr", egyebAr2);
        e("EKiajanl", kiajanl);
        e("EKategfelar", kategfelar);
        if (GyekDataModule::TechnologiaKapcsolok[3])
            e("etermekar", f("termekar"));
        if (nyomda1)
            e("ekekar", f("kekar"));
        if (nyomda431) {
            e("eSco_MuvFed", scoMuvFed);
            e("eSco_Branyag", scoBranyag);
            e("eSco_Bralv", scoBralv);
        }
        const double ezer = pld / 1000.0;
        // Cost per thousand pieces without the fixed part. With pld 500, ezer is 0.5, so muvfed2
        // 3000 less brFixmuv 1000 gives 4000.
        Set(d, "valtMuv", Rnd((muvfed2 - brFixmuv) / ezer * p) / p);
        Set(d, "valtAnyag", Rnd((branyag2 - brFixanyag) / ezer * p) / p);
        Set(d, "valtAlv", Rnd((bralv2 - brFixalv) / ezer * p) / p);
    }
    // The three shares need not add up to 100, since the total also contains jut and kategfelar.
    if (total > 0) {
        Set(d, "MuvPer", muvfed2 / total * 100);
        Set(d, "anyagPer", branyag2 / total * 100);
        Set(d, "AlvPer", bralv2 / total * 100);
    }
    if (Van(d, QStringLiteral("osszm2")) && f("osszm2") != 0)
        Set(d, "m2ar", Rnd(total / f("osszm2") * 100) / 100);
    if (!S(d, QStringLiteral("Kime")).isEmpty())
        Set(d, "kiosszes", f("kitotal") * pld);
    Set(d, "sulyTDhez", f("suly") - f("mun_suly2"));
}

}  // namespace GyekDataModule
