/*
 * Works out what the part rows of a quote version show and hold: calculated fields, defaults for a
 * new part, checks before a post, and cell styles and marks. It keeps no data between calls, so
 * each function works from the part and version rows or plain values handed to it. SzamitottMezok
 * must have set up the calculated fields before Szamitas can fill them. UjTag gives a new row its
 * starting values, and PostElott completes or refuses the row when it is posted.
 */
#include "editions/tolvenk/tolvenkajanlattagok.h"

#include "costing/engine/gyekdata_leirasok.h"
#include "editions/tolvenk/tolvenkadatlap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"

#include <cmath>

namespace {

TField* AMezo(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n)); }
// A null, closed or empty dataset all count as "no row", so callers can test the version once
// before reading its fields.
bool AVan(TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }

}  // namespace

namespace TolvenkAjanlatTagok {

void SzamitottMezok(TTervixQuery* Tag)
{
    Tag->AddAllFields();
    Tag->AddCalcField(L("bruttokg"), &TFloatField::Create, 0);
    Tag->AddCalcField(L("leiras"), &TStringField::Create, 500);
    Tag->AddCalcField(L("leiras2"), &TStringField::Create, 10);
    Tag->AddCalcField(L("kilovesnev"), &TStringField::Create, 10);
    Tag->AddCalcField(L("jel"), &TStringField::Create, 1);
    Tag->AddCalcField(L("iv"), &TFloatField::Create, 0);
    for (const char* n : {"niv", "biv", "db"})
        if (auto* f = dynamic_cast<TNumericField*>(Tag->FindField(QString::fromLatin1(n)))) {
            f->SetDisplayFormat(L("### ### ###"));
            f->SetEditFormat(L("#########"));
        }
    for (const char* n : {"panyag", "lanyag"})
        if (auto* f = dynamic_cast<TNumericField*>(Tag->FindField(QString::fromLatin1(n))))
            f->SetDisplayFormat(L("## ### ###"));
    // These two are calculated fields, so this loop has to come after the AddCalcField calls; a
    // name that is not found is skipped without a message.
    for (const char* n : {"iv", "bruttokg"})
        if (auto* f = dynamic_cast<TNumericField*>(Tag->FindField(QString::fromLatin1(n))))
            f->SetDisplayFormat(L("# ### ###"));
}

// Gross weight of the big sheets: Biv / Vagas sheets, sizes divided by 1000 twice for the area,
// then weight per area divided by 1000. With Biv 1000, Vagas 2, 700 x 1000 and 90 the product is
// 31.5 before the truncation. Vagas of 0 or less gives 0 instead of a division by zero.
double BruttoKg(double Biv, int Vagas, double PapirX, double PapirY, double PapirSuly)
{
    if (Vagas <= 0)
        return 0;
    return double(TervixUtils::BiztonsagosTrunc(Biv / Vagas * PapirX / 1000 * PapirY / 1000 * PapirSuly / 1000));
}

// With Fixpld, Db is the whole quantity; otherwise it is multiplied by Pld. Db 2, Pld 1000, Oldal
// 8, Maxoldal 16 gives 1000, but 1 when fixed. An exact half goes to the even number in the
// default rounding mode, so 2.5 becomes 2.
double Ivek(double Db, bool Fixpld, double Pld, int Oldal, int Maxoldal)
{
    if (Maxoldal <= 0)
        return 0;
    return std::nearbyint(Db * (Fixpld ? 1 : Pld) * Oldal / Maxoldal);
}

QString KilovesNev(double Kiloves)
{
    switch (int(std::nearbyint(Kiloves))) {
    case 0: return L("S/W");
    case 1: return L("Bef");
    case 2: return L("Bukt");
    default: return QString();
    }
}

// Without a version row pld counts as 0, the descriptions stay empty and iv is 0 unless the part
// has a fixed quantity.
void Szamitas(TDataSet* Tag, TDataSet* Verzio)
{
    const bool v = AVan(Verzio);
    const double pld = v ? AMezo(Verzio, "pld")->AsFloat() : 0;
    AMezo(Tag, "bruttokg")
        ->SetAsFloat(BruttoKg(AMezo(Tag, "biv")->AsFloat(), AMezo(Tag, "vagas")->AsInteger(), AMezo(Tag, "papirx")->AsFloat(),
                              AMezo(Tag, "papiry")->AsFloat(), AMezo(Tag, "papirsuly")->AsFloat()));
    QString leiras;
    // Both page counts must be above 0 before a description is asked for; a half-filled part
    // simply shows none.
    if (v && AMezo(Tag, "maxoldal")->AsInteger() > 0 && AMezo(Tag, "oldal")->AsInteger() > 0) {
        try {
            leiras = GyekDataModule::GetTolvenkTagLeiras(Tag, Verzio);
        } catch (const std::exception&) {
            // a part the description cannot read shows none
            leiras.clear();
        }
    }
    AMezo(Tag, "leiras")->SetAsString(leiras);
    AMezo(Tag, "leiras2")->SetAsString(v && AMezo(Verzio, "sorszam")->AsInteger() > 0 ? L(" SORSZ") : QString());
    AMezo(Tag, "kilovesnev")->SetAsString(KilovesNev(AMezo(Tag, "kiloves")->AsFloat()));
    TolvenkAdatlap::TJelTag t;
    t.Fixpld = AMezo(Tag, "fixpld")->AsBoolean();
    t.Db = AMezo(Tag, "db")->AsFloat();
    t.MeretX = AMezo(Tag, "meretx")->AsFloat();
    t.MeretY = AMezo(Tag, "merety")->AsFloat();
    t.Montir = AMezo(Tag, "montir")->AsBoolean();
    t.Masol = AMezo(Tag, "masol")->AsBoolean();
    t.Nobeig = AMezo(Tag, "nobeig")->AsBoolean();
    t.Csomagolas = AMezo(Tag, "csomagolas")->AsInteger();
    t.Plushoz = AMezo(Tag, "plushoz")->AsFloat();
    t.Plushoz2 = AMezo(Tag, "plushoz2")->AsFloat();
    t.Mutacio = AMezo(Tag, "mutacio")->AsInteger();
    t.Mutacio2 = AMezo(Tag, "mutacio2")->AsInteger();
    t.Mutacio3 = AMezo(Tag, "mutacio3")->AsInteger();
    t.Lemezcsere = AMezo(Tag, "lemezcsere")->AsInteger();
    const bool jel = TolvenkAdatlap::TagJel(t, pld, v ? AMezo(Verzio, "meretx")->AsFloat() : 0,
                                            v ? AMezo(Verzio, "merety")->AsFloat() : 0);
    AMezo(Tag, "jel")->SetAsString(jel ? L("!") : QString());
    AMezo(Tag, "iv")->SetAsFloat(Ivek(t.Db, t.Fixpld, pld, AMezo(Tag, "oldal")->AsInteger(), AMezo(Tag, "maxoldal")->AsInteger()));
}

// Reads the version directly, so a current version row is a precondition.
void UjTag(TDataSet* Tag, TDataSet* Verzio)
{
    AMezo(Tag, "munka")->SetAsInteger(AMezo(Verzio, "kod")->AsInteger());
    AMezo(Tag, "db")->SetAsFloat(1);
    AMezo(Tag, "fixpld")->SetAsBoolean(false);
    // A version with a non-zero meretz does not pass its size on here; PostElott still fills a
    // size left at 0 when the part is posted.
    if (AMezo(Verzio, "meretz")->AsFloat() == 0) {
        AMezo(Tag, "meretx")->SetAsFloat(AMezo(Verzio, "meretx")->AsFloat());
        AMezo(Tag, "merety")->SetAsFloat(AMezo(Verzio, "merety")->AsFloat());
    }
    // Fields in this list may be absent from the dataset and are then passed over, unlike those in
    // the other lists.
    for (const char* n : {"sf", "lsorszam", "gepilakk1", "gepilakk2", "noraallas", "ivesar", "sw", "boritek"})
        if (TField* f = Tag->FindField(QString::fromLatin1(n)))
            f->SetAsBoolean(false);
    for (const char* n : {"gep", "gep2", "szin12", "szin22", "tipus", "kiloves"})
        AMezo(Tag, n)->SetAsInteger(0);
    AMezo(Tag, "nyomasiv")->SetAsInteger(1);
    for (const char* n : {"nobeig", "nobeig2", "masol", "masol2", "montir", "montir2", "phoziv", "phoziv2"})
        AMezo(Tag, n)->SetAsBoolean(true);
    AMezo(Tag, "futo")->SetAsInteger(3);
    AMezo(Tag, "vagas")->SetAsInteger(1);
    AMezo(Tag, "szi")->SetAsString(L("?"));
}

void PostElott(TDataSet* Tag, TDataSet* Verzio)
{
    // Written only when it changes: a write marks the quote for recalculation.
    const bool sf = AMezo(Tag, "kiloves")->AsInteger() > 0;
    if (AMezo(Tag, "sf")->IsNull() || AMezo(Tag, "sf")->AsBoolean() != sf)
        AMezo(Tag, "sf")->SetAsBoolean(sf);
    if (AVan(Verzio)) {
        if (AMezo(Tag, "meretx")->AsFloat() == 0)
            AMezo(Tag, "meretx")->SetAsFloat(AMezo(Verzio, "meretx")->AsFloat());
        if (AMezo(Tag, "merety")->AsFloat() == 0)
            AMezo(Tag, "merety")->SetAsFloat(AMezo(Verzio, "merety")->AsFloat());
    }
    // An odd page count shows the message and Abort stops the post; 0 passes. The values written
    // above stay in the row being edited.
    if (AMezo(Tag, "oldal")->AsInteger() % 2 != 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Az oldalszám mindig páros!"));
        Abort();
    }
}

// Tells whether a change of this field calls for a new costing; upper and lower case are equal.
// The list includes sf, which is why PostElott avoids needless writes to it, but not meretx or
// merety.
bool UjraszamolasMezo(const QString& Mezo)
{
    static const QStringList mezok = {
        L("papirar"),  L("vagas"),    L("szin1"),    L("szin2"),    L("mutacio"),  L("gepilakk1"), L("gepilakk2"),
        L("oldal"),    L("maxoldal"), L("sf"),       L("nhozalek"), L("khozalek"), L("lemezcsere"), L("montir"),
        L("ivesar"),   L("nobeig"),   L("kiloves"),  L("phoziv"),   L("plushoz"),  L("db"),        L("lakkszor"),
        L("sw"),       L("gep2"),     L("szin12"),   L("szin22"),   L("montir2"),  L("masol2"),    L("nobeig2"),
        L("mutacio2"), L("noraallas"), L("plushoz2"), L("phoziv2"), L("sorszam")};
    return mezok.contains(Mezo, Qt::CaseInsensitive);
}

TCella CellaStilus(const QString& Mezo, const TErtek& Ertek, TDataSet* Verzio)
{
    const QString m = Mezo.toLower();
    // Null counts as 0 and fractions are dropped, so sizes 210.4 and 210 compare as equal below,
    // while an empty db differs from 1 and is highlighted.
    const auto egesz = [](const QVariant& V) { return V.isNull() ? 0 : qint64(std::trunc(V.toDouble())); };
    if (m == L("gep") || m == L("gep2")) {
        const qint64 g = egesz(Ertek(m == L("gep") ? "gep" : "gep2"));
        return g == 37 || g == 38 ? TCella::PirosBold : TCella::Normal;
    }
    if (m == L("papirar"))
        return Ertek("ivesar").toBool() ? TCella::PirosBold : TCella::Normal;
    if (m == L("maxoldal"))
        return Ertek("dupla").toBool() ? TCella::PirosBold : TCella::Normal;
    if (m == L("db"))
        return egesz(Ertek("db")) != 1 ? TCella::Kitty : TCella::Normal;
    if (m == L("tipusnev") && AVan(Verzio))
        return egesz(Ertek("meretx")) != egesz(AMezo(Verzio, "meretx")->AsVariant()) ||
                       egesz(Ertek("merety")) != egesz(AMezo(Verzio, "merety")->AsVariant())
                   ? TCella::Kitty
                   : TCella::Normal;
    return TCella::Normal;
}

// Both marks can appear together: a fixed line with a description gives "!?".
QString SorJel(bool Fix, const QString& Leiras)
{
    return (Fix ? L("!") : QString()) + (Leiras.isEmpty() ? QString() : L("?"));
}

// Red is tested first and includes its limits: for Ar 1000, a Kiar of 800 or 1500 is red, 801
// yellow and 1000 normal. With Ar 0 the ratio test is skipped, so any non-zero Kiar is yellow.
TCella KiarStilus(double Ar, double Kiar)
{
    if (Ar != 0 && (Kiar <= 0.8 * Ar || Kiar >= 1.5 * Ar))
        return TCella::PirosBold;
    return Kiar != Ar ? TCella::SargaBold : TCella::Normal;
}

}  // namespace TolvenkAjanlatTagok
