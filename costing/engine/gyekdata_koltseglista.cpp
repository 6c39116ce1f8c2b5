// The cost dataset of a job: TKtg, its row rules, and the run of
// PrepareTKtg over the parts, their stored cost rows, the controller's
// cost procedures, the job's cost rows and the job-level lists.
#include "gyekdata_koltseglista.h"

#include "gyekdatamodule.h"
#include "kalkmotor.h"
#include "kalkszamok.h"
#include "munkadobozok.h"
#include "tech/tech_dobozos.h"
#include "techkontrollerunit.h"

#include "base/kxdstools.h"
#include "framework/dmkonstansok.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "ui/guidatamodule.h"

#include <QGuiApplication>

#include <cmath>
#include <map>
#include <memory>
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;
using TervixCommonTools::IsBrokerProgram;
using TervixCommonTools::IsCsomagoloNyomda;
using TervixCommonTools::IsIvesTechKod;
using TervixCommonTools::IsNyomda488;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;
using TervixCommonTools::IsPartnerProgram;
using TervixCommonTools::IvSzam;
using TervixCommonTools::Nyomda1Kod;
using TervixCommonTools::Nyomda431Kod;
using TervixNaplo::Naploz;
using TervixQuery::ReopenByParam;
using TervixUtils::EzresTagoltEgesz;

TKtgDataSet::TKtgDataSet(QObject* AOwner) : TKXClientDataSet(AOwner) {}

namespace {

}  // namespace

namespace KoltsegLista {

namespace {

std::map<int, TTagKtgLista>& Listak()
{
    // A local static is built on first use, so lists can be registered during start-up whatever
    // the order in which the units are initialised.
    static std::map<int, TTagKtgLista> l;
    return l;
}

}  // namespace

// A second registration for the same code replaces the first. TagLista asks the registry last, so
// a code with a case of its own there never gets to the registered list.
void RegisterTagKtgLista(int Techkod, TTagKtgLista Lista) { Listak()[Techkod] = std::move(Lista); }
void ClearTagKtgListak() { Listak().clear(); }
const TTagKtgLista* TagKtgLista(int Techkod)
{
    const auto i = Listak().find(Techkod);
    // An empty function counts as not registered. The pointer leads into the registry and is no
    // longer valid after ClearTagKtgListak.
    return i == Listak().end() || !i->second ? nullptr : &i->second;
}

QString Tr(const char* Szoveg) { return kxsimpletranstools::GlobalTransTool()->CrossTransEx(L(Szoveg)); }

// A zero divisor gives 0 instead of infinity, so a missing count shows as zero in the texts.
double Oszt(double a, double b) { return b == 0 ? 0 : a / b; }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Kerekit(double x) { return std::nearbyint(x); }

QString PapirNev(TDataSet* t, const QString& Suly, bool Engedmennyel, bool Szalirannyal)
{
    // With a discount the short form is returned at once, without weight, size or grain: 5 gives
    // the name followed by " Eng.:5%". Otherwise a weight of 80, the Suly text " g" and a size of
    // 700 by 1000 give the name followed by " 80 g (700x1000)".
    if (Engedmennyel && F(t, L("papireng")) != 0)
        return S(t, L("papirnev")) + L(" Eng.:") + FloatToStr(F(t, L("papireng"))) + L("%");
    QString n = S(t, L("papirnev")) + L(" ") + QString::number(qint64(Kerekit(F(t, L("papirsuly"))))) + Suly +
                L(" (") + FloatToStr(F(t, L("Papirx"))) + L("x") + FloatToStr(F(t, L("Papiry"))) + L(")");
    if (Szalirannyal)
        n += L(" ") + S(t, L("szi"));
    return n;
}

// Appends one line from a TSor. Optional members that are not set leave the column as AfterInsert
// made it, and Kiiras decides at the end whether the line is kept.
void Hozzafuz(TDataSet* T, const TSor& s, TKiiras Kiiras)
{
    T->Append();
    T->FieldByName(L("tag"))->SetAsInteger(s.Tag);
    T->FieldByName(L("MUVELET"))->SetAsInteger(s.Muvelet);
    T->FieldByName(L("PERDB"))->SetAsFloat(s.PerDb);
    T->FieldByName(L("MENNYISEG"))->SetAsFloat(s.Mennyiseg);
    T->FieldByName(L("NEV"))->SetAsString(s.Nev);
    if (s.Ar)
        T->FieldByName(L("AR"))->SetAsFloat(*s.Ar);
    if (!s.Me.isEmpty())
        T->FieldByName(L("ME"))->SetAsString(s.Me);
    if (s.Total)
        T->FieldByName(L("TOTAL"))->SetAsFloat(*s.Total);
    if (s.Ora)
        T->FieldByName(L("ora"))->SetAsFloat(*s.Ora);
    if (s.Leir)
        T->FieldByName(L("Leir"))->SetAsString(*s.Leir);
    if (s.Leiras)
        T->FieldByName(L("LEIRAS"))->SetAsString(*s.Leiras);
    if (s.Taskara)
        T->FieldByName(L("taskara"))->SetAsString(*s.Taskara);
    if (s.Dev)
        T->FieldByName(L("dev"))->SetAsString(*s.Dev);
    // Only true has to be written, since AfterInsert has already set the column to false.
    if (s.KulonAr)
        T->FieldByName(L("kulonar"))->SetAsBoolean(true);
    // A line without a total counts as 0 and so survives with kiMindig alone. A total of -5 is
    // dropped by kiPozitiv and kept by the remaining mode.
    const double total = s.Total.value_or(0);
    const bool marad = Kiiras == kiMindig || (Kiiras == kiPozitiv ? total > 0 : total != 0);
    if (marad)
        T->Post();
    else
        T->Cancel();
}

}  // namespace KoltsegLista

using KoltsegLista::ClearTagKtgListak;
using KoltsegLista::Hozzafuz;
using KoltsegLista::Kerekit;
using KoltsegLista::Oszt;
using KoltsegLista::PapirNev;
using KoltsegLista::RegisterTagKtgLista;
using KoltsegLista::TKiiras;
using KoltsegLista::TSor;
using KoltsegLista::TTagKtgLista;
using KoltsegLista::TagAlvallalkozo;
using KoltsegLista::TagAnyag;
using KoltsegLista::TagEgyebMuvelet;
using KoltsegLista::TagKtgLista;
using KoltsegLista::Tr;
using TervixCommonTools::KoteszetFelirat;
using TervixCommonTools::Nyomda;

namespace {

bool Tolvenk() { return IsNyomda(Nyomda1Kod()); }
bool Selund() { return IsNyomdaIn({372, 3730, 6072}); }

// The three queries of one run.
struct TFutas {
    // Held together so that assigning an empty TFutas frees all three at once, which is how
    // PrepareTKtg closes them.
    std::unique_ptr<TTervixQuery> MunkaKtg, TagKtg, Tagok;
};

}  // namespace

// Defines the columns, indexes and row rules before CreateDataSet; PrepareTKtg then recreates the
// rows of this same dataset on each run. Meant to be called once per object, as a second call
// would replace TKtg while the first dataset stays behind as a child.
void TGyekData::KoltsegListaLetrehozas()
{
    TKtg = new TKtgDataSet(this);
    TKtg->setObjectName(L("TKtg"));
    struct TMezo {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
        const char* Formatum;
    };
    const bool euros = Nyomda.Euros;
    for (const TMezo& m : std::initializer_list<TMezo>{
             {"tag", ftInteger, 0, nullptr},
             {"MUVELET", ftSmallint, 0, nullptr},
             {"MENNYISEG", ftFloat, 0, "### ##0.##"},
             {"taskara", ftString, 50, nullptr},
             {"NEV", ftString, 250, nullptr},
             {"PERDB", ftFloat, 0, "### ###"},
             {"AR", ftFloat, 0, "# ##0.00"},
             {"TOTAL", ftFloat, 0, euros ? "# ### ##0.00" : "### ### ###"},
             {"ME", ftString, 10, nullptr},
             {"kulonar", ftBoolean, 0, nullptr},
             {"ear", ftFloat, 0, "# ##0.00"},
             {"ora", ftFloat, 0, nullptr},
             {"tagnev", ftMemo, 0, nullptr},
             {"Leir", ftString, 200, nullptr},
             {"LEIRAS", ftString, 200, nullptr},
             {"fixpld", ftBoolean, 0, nullptr},
             {"masterkod", ftInteger, 0, nullptr},
             {"sorrend", ftInteger, 0, nullptr},
             {"dev", ftString, 3, nullptr},
         }) {
        TField* f = kxdstools::AddFieldOfType(TKtg, TKtg, L(m.Nev), m.Tipus, m.Meret, false);
        if (auto* n = qobject_cast<TNumericField*>(f); n && m.Formatum)
            n->SetDisplayFormat(L(m.Formatum));
    }
    kxdstools::AddCalculatedField(TKtg, TKtg, L("muvnev"), &TStringField::Create, 50);
    TKtg->AddIndex(L("tag"), L("tag"));
    TKtg->AddIndex(L("TM"), L("tag;muvelet"));
    TKtg->AddIndex(L("MUVELET"), L("muvelet;tag"));
    // Keeps the parts of one master together; sorrend holds negated values, so this ascending
    // index lists the highest tag_sorrend first.
    TKtg->AddIndex(L("VqnxIndex"), L("masterkod;sorrend;tag;muvelet"));
    // Gives the flags a definite value on every new row, so code that appends a line needs to set
    // them only when they differ.
    TKtg->AfterInsert = [](TDataSet* d) {
        d->FieldByName(L("kulonar"))->SetAsBoolean(false);
        d->FieldByName(L("fixpld"))->SetAsBoolean(false);
        if (IsBrokerProgram())
            d->FieldByName(L("dev"))->SetAsString(L("HUF"));
    };
    TKtg->BeforePost = [](TDataSet* d) {
        // A row without a master becomes its own, so that in the index by masterkod it stands
        // under its own part code.
        if (d->FieldByName(L("masterkod"))->AsInteger() == 0)
            d->FieldByName(L("masterkod"))->SetAsInteger(d->FieldByName(L("tag"))->AsInteger());
    };
    TKtg->OnCalcFields = [](TDataSet* d) {
        const int m = d->FieldByName(L("MUVELET"))->AsInteger();
        d->FieldByName(L("muvnev"))->SetAsString(m == 3 ? KoteszetFelirat : dmKonstansok::MuveletTipusNev(m));
    };
    TKtg->CreateDataSet();
    TKtg->SetIndexName(L("TM"));
    TKtgSource = new TDataSource(this);
    TKtgSource->SetDataSet(TKtg);
}

namespace {

// The fixed amount of the cost row in column Oszlop as a row of its own.
void FixKtgSor(TDataSet* T, TDataSet* k, int Tag, const QString& Oszlop, const QString& AlapNev,
               const QString& FixNevMezo, int Muvelet, TDataSet* Tagok)
{
    // Oszlop is the column name without its prefix: "muvelet" reads tktg_muvelet. A zero amount
    // makes no row.
    const double osszeg = F(k, L("tktg_") + Oszlop);
    if (osszeg == 0)
        return;
    QString fixnev;
    const int ktg = I(k, L("ktg"));
    if (GyekData->KtgDataLetezik(ktg))
        fixnev = S(GyekData->KtgData(ktg), FixNevMezo);
    T->Append();
    T->FieldByName(L("tag"))->SetAsInteger(Tag);
    T->FieldByName(L("MUVELET"))->SetAsInteger(Muvelet);
    // Rows of the job itself have no part to take a master from, so they are left to the
    // BeforePost rule.
    if (IsNyomda488() && Tag != TagEgyebMuvelet && Tagok) {
        T->FieldByName(L("masterkod"))->SetAsInteger(I(Tagok, L("tag_masterkod")));
        T->FieldByName(L("sorrend"))->SetAsInteger(-I(Tagok, L("tag_sorrend")));
    }
    T->FieldByName(L("PERDB"))->SetAsFloat(1);
    T->FieldByName(L("MENNYISEG"))->SetAsFloat(1);
    // The cost type's own label for the fixed amount comes first and AlapNev stands in when it is
    // empty or the cost type is unknown, giving for example the row's name followed by "beállás".
    T->FieldByName(L("NEV"))->SetAsString(S(k, L("nev")) + L(" ") + (fixnev.isEmpty() ? AlapNev : fixnev));
    // With a quantity of 1 the price and the total are the same amount.
    T->FieldByName(L("AR"))->SetAsFloat(osszeg);
    T->FieldByName(L("TOTAL"))->SetAsFloat(osszeg);
    T->FieldByName(L("ME"))->SetAsString(L("db"));
    T->FieldByName(L("kulonar"))->SetAsBoolean(B(k, L("kulonar")) || B(k, L("tktg_fixkulonar")));
    T->Post();
}

// The rows of a cost-row query; Tagok stands on the part (nullptr for the
// job's rows).
void KtgokHozzaadasa(TDataSet* T, int Tag, TDataSet* k, TDataSet* Tagok)
{
    Naploz(L("Ktgk. hozzáadása a listához."));
    const bool partner = IsPartnerProgram(), tolvenk = Tolvenk(), vqnx = IsNyomda488();
    for (k->First(); !k->Eof(); k->Next()) {
        // The set-up amount is appended before the cost row and the fixed subcontractor and
        // material amounts after it, since rows of one part and group are listed in the order they
        // were appended.
        if (partner)
            FixKtgSor(T, k, Tag, L("muvelet"), L("beállás"), L("ktg_fixmuvnev"), 3, Tagok);
        Naploz(L("Elem beszúrása."));
        T->Append();
        int muvelet = I(k, L("muvelet"));
        int tag = Tag;
        // Operation 7 moves out of the part to the common TagAnyag heading. In the installation-1
        // family it stays with the part and is listed as operation 1 instead.
        if (muvelet == 7) {
            if (tolvenk)
                muvelet = 1;
            else
                tag = TagAnyag;
        }
        T->FieldByName(L("tag"))->SetAsInteger(tag);
        T->FieldByName(L("MUVELET"))->SetAsInteger(muvelet);
        // Tests the Tag argument and not the changed tag, so a row moved under TagAnyag still
        // carries the master and order of the part it came from.
        if (vqnx && Tag != TagEgyebMuvelet && Tagok) {
            T->FieldByName(L("masterkod"))->SetAsInteger(I(Tagok, L("tag_masterkod")));
            // Negated because the parts are read by descending tag_sorrend while the index
            // ascends: 3, 2, 1 become -3, -2, -1 and keep that order.
            T->FieldByName(L("sorrend"))->SetAsInteger(-I(Tagok, L("tag_sorrend")));
        }
        const double perdb = F(k, L("perdb"));
        T->FieldByName(L("PERDB"))->SetAsFloat(perdb);
        T->FieldByName(L("MENNYISEG"))->SetAsFloat(F(k, L("mennyiseg")));
        QString nev = S(k, L("nev"));
        // Installation 431 shows the per-piece count in the name: a perdb of 3 adds " (3)", while
        // 1 adds nothing.
        if (IsNyomda(Nyomda431Kod()) && perdb > 1)
            nev += L(" (") + FloatToStr(perdb) + L(")");
        T->FieldByName(L("NEV"))->SetAsString(nev);
        T->FieldByName(L("AR"))->SetAsFloat(F(k, L("ar")));
        T->FieldByName(L("TOTAL"))->SetAsFloat(F(k, L("total")));
        T->FieldByName(L("ME"))->SetAsString(S(k, L("me")));
        T->FieldByName(L("taskara"))->SetAsString(S(k, L("taskara")));
        T->FieldByName(L("kulonar"))->SetAsBoolean(B(k, L("kulonar")));
        T->FieldByName(L("fixpld"))->SetAsBoolean(B(k, L("FIX")));
        if (IsBrokerProgram())
            T->FieldByName(L("dev"))->SetAsString(S(k, L("tktg_Dev")));
        const int ktg = I(k, L("ktg"));
        if (GyekData->KtgDataLetezik(ktg)) {
            TDataSet* kt = GyekData->KtgData(ktg);
            double ora = F(kt, L("beigido"));
            // Hours are the make-ready time plus quantity over output: 0.5 + 1000 / 4000 = 0.75,
            // kept to two decimals below. Without an output rate only the make-ready time counts,
            // which also avoids dividing by zero.
            if (F(kt, L("gyartasido")) > 0)
                ora += F(k, L("mennyiseg")) / F(kt, L("gyartasido"));
            T->FieldByName(L("ora"))->SetAsFloat(double(Felfele(ora * 100)) / 100);
        }
        if (tolvenk) {
            T->FieldByName(L("LEIRAS"))->SetAsString(S(k, L("Leiras")));
            if (Tagok) {
                const QString tipus = S(Tagok, L("tipusnev")).trimmed();
                T->FieldByName(L("Leir"))->SetAsString(tipus == Tr("Nincs") ? L("Tag") : S(Tagok, L("tipusnev")));
                // Such a row shows its total in the name and carries 0 in TOTAL, which keeps it
                // out of sums. The text has to be taken before the field is zeroed. The stored
                // operation is tested, so a row turned from 7 to 1 above keeps its total.
                if (I(k, L("muvelet")) == 1) {
                    TField* total = T->FieldByName(L("TOTAL"));
                    T->FieldByName(L("NEV"))->SetAsString(nev + L(" - ") + total->DisplayText() + L(" Ft"));
                    total->SetAsFloat(0);
                }
            } else {
                T->FieldByName(L("Leir"))->SetAsString(L("Termék"));
            }
        }
        T->Post();
        if (partner) {
            FixKtgSor(T, k, Tag, L("alvall"), L("fix alvállalkozó"), L("ktg_fixalvnev"), 8, Tagok);
            FixKtgSor(T, k, Tag, L("anyag"), L("fix anyag"), L("ktg_fixanyagnev"), 7, Tagok);
        }
        Naploz(L(" - mentve."));
    }
    Naploz(L("Ktgk. hozzáadása a listához."));
}

QString IvEgyseg(TDataSet* t)
{
    const int tk = I(t, L("techkod"));
    return tk == 40 || tk == 42 || tk == 43 || tk == 46 ? L("m") : Tr("ív");
}

QString PapirKgSzoveg(TDataSet* t)
{
    // Weight of one sheet in kg: 700 by 1000 at 80 gives 0.7 * 1 * 0.08 = 0.056.
    double ivkg = F(t, L("PapirX")) / 1000 * F(t, L("PapirY")) / 1000 * F(t, L("PapirSuly")) / 1000;
    if (I(t, L("techkod")) == 10)
        ivkg *= F(t, L("Palya"));
    // Sheet counts are divided by Vagas before weighing: 2000 sheets at 2 per uncut sheet are 1000
    // * 0.056 = 56 kg. A Vagas of 0 gives 0 kg through Oszt.
    const auto kg = [&](double n) { return EzresTagoltEgesz(Oszt(n, F(t, L("Vagas"))) * ivkg); };
    const QString me = IvEgyseg(t);
    return EzresTagoltEgesz(F(t, L("NIv"))) + L(" nettó ") + me + L(" (") + kg(F(t, L("NIv"))) + L(" kg) + ") +
           EzresTagoltEgesz(F(t, L("nhozalek"))) + L(" ") + Tr("gépt.hoz.") + L(" (") + kg(F(t, L("nhozalek"))) +
           L(" kg) + ") + EzresTagoltEgesz(F(t, L("khozalek"))) + L(" ") + Tr("köt.hoz.") + L(" (") +
           kg(F(t, L("khozalek"))) + L(" kg) = ") + EzresTagoltEgesz(F(t, L("BIv"))) + L(" ") + me + L(" (") +
           kg(F(t, L("BIv"))) + L(" kg)");
}

// Takes the field's formatted text, so the description shows numbers in the same form as the
// field's display.
QString MezoKijelzes(TDataSet* t, const char* n) { return t->FieldByName(L(n))->DisplayText(); }

// The description of a part's row: built piece by piece; an error ends it
// with the text built so far.
QString TagLeiras(TDataSet* T, TDataSet* Tagok)
{
    const int tag = T->FieldByName(L("tag"))->AsInteger();
    // The collecting headings have no row in the part query, so they are answered before the
    // search.
    if (tag == TagEgyebMuvelet)
        return Tr("Egyéb művelet");
    if (tag == TagAnyag)
        return Tr("Anyag");
    if (tag == TagAlvallalkozo)
        return Tr("Alvállalkozók");
    QString s;
    try {
        // Locate moves the cursor of Tagok, so this function must not be called while a loop over
        // the same parts is running. An unknown part gives an empty text.
        if (!Tagok->Locate(L("KOD"), tag))
            return s;
        TDataSet* t = Tagok;
        const int tk = I(t, L("techkod"));
        QString tipus;
        // Without the GUI module the plain type name is used, so the list can also be made where
        // that module was not created.
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(t, tipus);
        else
            tipus = S(t, L("tipusnev"));
        s = tipus + L(": ") + MezoKijelzes(t, "oldal") + L(" ") + Tr("oldal") + L(" ") + S(t, L("Szin1")) + L(" + ") +
            S(t, L("Szin2")) + L(" ") + Tr("szín");
        if (tk == 10 && F(t, L("Palya")) > 1)
            s += L(" ") + S(t, L("Palya")) + L(" ") + Tr("pálya");
        if (IsIvesTechKod(tk)) {
            s += L(" ") + dmKonstansok::FordulatNev(I(t, L("kiloves")));
            if (B(t, L("sw")))
                s += L(" ") + Nyomda.SWcimke;
        }
        s += L(" ") + QString::number(IvSzam(t)) + L(" f./ ") +
             QString::number(Felfele(F(t, L("Maxoldal")) / F(t, L("oldal")))) + L(" prod. ");
        // The setting replaces the short sheet counts with the longer text that adds kilograms to
        // each count.
        if (GyekDataModule::AdmParam.kalklappapirkg) {
            s += L(" ") + PapirKgSzoveg(t);
        } else {
            const QString me = IvEgyseg(t);
            // The allowance is the difference of gross and net: 1100 gross and 1000 net read as
            // 1000 + 100 = 1100.
            s += L(" ") + EzresTagoltEgesz(F(t, L("niv"))) + L(" ") + Tr("nettó") + L(" ") + me + L(" + ") +
                 EzresTagoltEgesz(F(t, L("biv")) - F(t, L("Niv"))) + L(" ") + Tr("hozzálék") + L(" = ") +
                 EzresTagoltEgesz(F(t, L("biv"))) + L(" ") + me;
        }
        s += L(" (") + MezoKijelzes(t, "vagottx") + QChar(0x00D7) + MezoKijelzes(t, "vagotty") + L(") ") +
             S(t, L("papirnev"));
        if (F(t, L("papirsuly")) > 0)
            s += L(" ") + MezoKijelzes(t, "Papirsuly") + L(" g");
        if (tk == 10)
            s += L("(Ny: ") + MezoKijelzes(t, "TNyomasMod") + L(" F: ") + MezoKijelzes(t, "TFestekMod") + L(" H: ") +
                 MezoKijelzes(t, "THozMod") + L(")");
        if (tk == 12) {
            s += L("\r ");
            for (int i = 1; i <= 5; ++i) {
                if (B(t, L("lep") + QString::number(i)))
                    s = (s + L(" ") + dmKonstansok::KiegeszitoMuveletNev(i)).trimmed();
                if (i == 3 || i == 5)
                    s = (s + L(" ") + S(t, L("lep%1db").arg(i)) + L(" db")).trimmed();
            }
        }
        if (tk == 14) {
            s += L("\r ");
            for (int i = 1; i <= 5; ++i) {
                if (!B(t, L("lep") + QString::number(i)))
                    continue;
                // Punching (step 5) has no kind.
                TField* tipus = t->FindField(L("lep%1tipus").arg(i));
                s = (s + L(" ") + dmKonstansok::PerforacioNev(i) + L(" ") + (tipus ? tipus->AsString() : QString()))
                        .trimmed();
            }
        }
    } catch (const Exception&) {
    }
    return s;
}

// The part's own list, chosen by the installation and the technology.
void TagLista(TGyekData* g, TDataSet* t, TDataSet* dsMunka, TDataSet* T)
{
    const int tk = I(t, L("techkod"));
    // The installation is asked before the technology: the installation-1 family uses one list for
    // all its parts, and the second family leaves the switch only for sheet technologies. Other
    // parts go by code.
    if (Tolvenk()) {
        g->ListTolvenkIves(t);
        return;
    }
    if (Selund() && IsIvesTechKod(tk)) {
        g->SelundIves(t);
        return;
    }
    switch (tk) {
    case 1: case 15: case 20: g->ListIvesDigittagKtg(t); break;
    case 22: case 25: KoltsegLista::ListPlotterTagKtg(t, T); break;
    case 23: case 24: KoltsegLista::ListTablaTagKtg(t, T); break;
    case 26: g->ListHabAnyag(t); break;
    case 27: g->ListKartonAnyag(t); break;
    case 28:
        KalkMotor::DbzTagKtgLista(t, T);
        g->ListFestekek(I(t, L("kod")), 1.0);
        break;
    case 50: g->ListInfoAnyag(t); break;
    case 100: g->ListBoritek(t); break;
    case 103: g->ListIvesito(t); break;
    case 104: g->ListPufi(t, F(dsMunka, L("arfolyam"))); break;
    default:
        // A technology with neither a case nor a registered list adds no lines of its own; its
        // stored cost rows are still added by PrepareTKtg.
        if (const TTagKtgLista* l = KoltsegLista::TagKtgLista(tk))
            (*l)(t, dsMunka, T);
    }
}

}  // namespace

// Remembers how many writes the connection had sent when the object was made. Nyit compares with
// this count, so the object has to be created before the reads it is to vouch for.
KoltsegLista::TTagSorokElore::TTagSorokElore(TPgConnection* Conn, QSet<int> Tagok)
    : FConn(Conn), FTagok(std::move(Tagok)), FIrasok(Conn->WritesSent())
{
}

KoltsegLista::TTagSorokElore::~TTagSorokElore() = default;

void KoltsegLista::TTagSorokElore::Olvas(const QString& Nev, const QString& Sql, int Munkakod, const QString& Kulcs)
{
    // Sql takes the job code as $1 and returns the rows of all its parts; Kulcs names the column
    // by which they are told apart. The same Nev given again replaces the earlier read.
    FSorok.insert(Nev, std::make_shared<TPgReadAhead>(FConn, Sql, QVariantList{Munkakod}, Kulcs));
}

// Opens Query on the part's rows from the read-ahead and returns true. On false the query has not
// been touched and the caller has to open it in the ordinary way.
bool KoltsegLista::TTagSorokElore::Nyit(const QString& Nev, TTervixQuery* Query, const QString& Param, int Tag) const
{
    const auto it = FSorok.constFind(Nev);
    // Any write sent since the object was made may have changed the rows, so the rows read ahead
    // are given up from then on, as they are for an unknown name or part.
    if (it == FSorok.constEnd() || !FTagok.contains(Tag) || FConn->WritesSent() != FIrasok)
        return false;
    Query->Close();
    // The parameter is set although the rows don't come from the query's own statement, so that
    // the query agrees with what it shows.
    Query->ParamByName(Param)->SetAsInteger(Tag);
    (*it)->Open(Query, Tag);
    return true;
}

// Rebuilds TKtg for one job: first each part's own lines, its stored cost rows and the
// controller's lines, then the job's rows and the job-level lists, and last the part names.
// Returns the messages of the parts that failed; the result itself stays in TKtg, standing on the
// first row.
QStringList TGyekData::PrepareTKtg(TDataSet* dsMunka)
{
    QStringList hibak;
    TKtgDataSet* T = TKtg;
    Naploz(L("Költség adathalmaz létrehozása."));
    T->RecreateDataSet();
    T->SetIndexName(L("TM"));
    Naploz(L("Munka és tag adathalmazok létrehozása."));
    const int munkakod = I(dsMunka, L("kod"));
    TFutas f;
    f.MunkaKtg.reset(CreateTervixQuery(nullptr, L("select * from munkaktg where kod=:kod order by id")));
    f.TagKtg.reset(CreateTervixQuery(nullptr, L("select * from tagktg where kod=:kod order by id")));
    // The left join keeps parts that have no machine.
    QString tagSql = L("select tag.*, gep.nev as gepnev, gep.alvall as gep_alv from tag left join gep on "
                       "gep.kod=tag.gep where tag.munka=:kod ");
    if (IsNyomda488()) {
        // The same order that masterkod and the negated sorrend give in the cost list.
        tagSql += L("order by tag_masterkod, tag_sorrend desc, tag.kod");
        if (InterfacesHooks.VQNXKalklapInitProc)
            InterfacesHooks.VQNXKalklapInitProc();
    } else {
        tagSql += L("order by tag.kod");
    }
    f.Tagok.reset(CreateTervixQuery(nullptr, tagSql));
    bool homokora = false;
    {
        // Declared first and so run last: by then the pending row is cancelled and the read-ahead
        // is gone. The cursor is restored only if this run has set it.
        const TRestoreGuard lezaras([&] {
            Naploz(L("Lezárás."));
            if (homokora)
                QGuiApplication::restoreOverrideCursor();
            f = TFutas();
        });
        // An error can leave a half-filled row in T; it is dropped here so that the dataset is
        // left in browse state.
        TRestoreGuard cancel([T] {
            if (T->State() == dsEdit || T->State() == dsInsert)
                T->Cancel();
        });
        Naploz(L("Példány beállítása."));
        T->Tag = I(dsMunka, L("pld"));
        // Without a GUI application there is no cursor to set, and calling for one would be
        // invalid.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            homokora = true;
        }
        Naploz(L("Tagok nyitása."));
        TTervixQuery* tagok = f.Tagok.get();
        ReopenByParam(tagok, L("kod"), munkakod, true);
        // The parts' cost rows and inks in one statement each.
        std::unique_ptr<KoltsegLista::TTagSorokElore> elore;
        // With a single part the ordinary query costs no more, so reading ahead starts at two
        // parts.
        if (TPgConnection* conn = GlobalPgConnection.data(); conn && tagok->RecordCount() > 1) {
            QSet<int> kodok;
            for (tagok->First(); !tagok->Eof(); tagok->Next())
                kodok.insert(I(tagok, L("kod")));
            elore = std::make_unique<KoltsegLista::TTagSorokElore>(conn, std::move(kodok));
            elore->Olvas(L("tagktg"),
                         L("select * from tagktg where kod in (select kod from tag where munka=$1) order by kod, id"),
                         munkakod, L("kod"));
            elore->Olvas(L("szitatag"),
                         L("select * from szitatag where tag in (select kod from tag where munka=$1) order by tag, kod"),
                         munkakod, L("tag"));
            // Published for the other methods called during the run; this method itself opens just
            // the "tagktg" rows from it.
            FTagSorokElore = elore.get();
        }
        // Declared after elore, so it runs before elore is destroyed and FTagSorokElore never
        // points to a freed object.
        const TRestoreGuard eloreVege([this] { FTagSorokElore = nullptr; });
        TTechKontroller* tk = GyekDataModule::TechKontroller;
        for (tagok->First(); !tagok->Eof(); tagok->Next()) {
            Naploz(L("Tag feldolgozás kezdete."));
            const int tagkod = I(tagok, L("kod"));
            // A part whose lines cannot be made is reported and the run
            // goes on with the next part.
            try {
                TagLista(this, tagok, dsMunka, T);
            } catch (const EKalkHiba& e) {
                // Only the unfinished row is dropped: lines the part has already posted stay, and
                // its stored cost rows still follow below. Errors of another type are not caught
                // and end the run through the guards.
                if (T->State() == dsEdit || T->State() == dsInsert)
                    T->Cancel();
                hibak << e.Message();
            }
            if (GyekDataModule::TechnologiaKapcsolok[11])
                ListkasirTagktg(tagok, T);
            Naploz(L("Tagktg. megnyitása."));
            // Falls back to a query per part when there is no read-ahead or it can no longer be
            // used.
            if (!elore || !elore->Nyit(L("tagktg"), f.TagKtg.get(), L("kod"), tagkod))
                ReopenByParam(f.TagKtg.get(), L("kod"), tagkod, true);
            KtgokHozzaadasa(T, tagkod, f.TagKtg.get(), tagok);
            Naploz(L("Tech. kontroller értesítése 1."));
            if (tk && tk->OnListTagKtg())
                tk->OnListTagKtg()(tagok, T);
            Naploz(L("Tech. kontroller értesítése 2."));
            if (tk) {
                TTervixListTagKtgList* l = tk->TervixListTagKtgList();
                l->Execute(tagok, T, false);
                // The messages get the part code in front, so an error in part 12 reads "12. tag:
                // " and the text.
                for (const QString& h : l->Hibak())
                    hibak << QStringLiteral("%1. tag: %2").arg(tagkod).arg(h);
            }
            Naploz(L("Tag feldolgozás vége."));
        }
        ReopenByParam(f.MunkaKtg.get(), L("kod"), munkakod, true);
        // The job's rows go under the common "other operations" heading, with no part to describe
        // them.
        KtgokHozzaadasa(T, TagEgyebMuvelet, f.MunkaKtg.get(), nullptr);
        f.MunkaKtg->Close();
        if (IsCsomagoloNyomda() && I(dsMunka, L("mun_techkod")) == 70)
            ListKitKomponensek(munkakod);
        Naploz(L("Doboz kalkuláció."));
        if (GyekDataModule::TechnologiaKapcsolok[20])
            MunkaDobozok::MunkaDobozokKtgLista(T, munkakod);
        if (IsBrokerProgram())
            ListBrokerAnyag(munkakod, T);
        Naploz(L("Keménytábla Ktg. lista."));
        ListKTablaKtg(munkakod, T);
        Naploz(L("Fedezet."));
        if (Tolvenk())
            ListTolvenkFedezet(dsMunka);
        // Rows of one part and group in the order they were appended: the
        // index is rebuilt from the appended order.
        T->SetIndexName(QString());
        T->SetIndexName(L("TM"));
        Naploz(L("Ktg. tagnevek beállítása."));
        // A part's name is made once for all of its lines.
        QHash<int, QString> tagnevek;
        TField* tagMezo = T->FieldByName(L("tag"));
        TField* tagnevMezo = T->FieldByName(L("tagnev"));
        for (T->First(); !T->Eof(); T->Next()) {
            const int tag = tagMezo->AsInteger();
            auto nev = tagnevek.find(tag);
            // Looks the part up in tagok, which is free to move because the loop over the parts
            // has ended.
            if (nev == tagnevek.end())
                nev = tagnevek.insert(tag, TagLeiras(T, tagok));
            // Only tagnev changes, which is not part of the active index, so the rows keep their
            // places while the loop runs.
            T->Edit();
            tagnevMezo->SetAsString(*nev);
            T->Post();
        }
        Naploz(L(" - kész."));
        if (IsNyomda488() && InterfacesHooks.VQNXKalklapCimProc)
            InterfacesHooks.VQNXKalklapCimProc(I(dsMunka, L("pld")));
        // No row is pending any more; the closing guard is not dismissed and still frees the
        // queries and restores the cursor.
        cancel.Dismiss();
    }
    T->First();
    Naploz(L("Költség adathalmaz létrehozás vége."));
    return hibak;
}
