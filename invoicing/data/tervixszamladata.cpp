#include "invoicing/data/tervixszamladata.h"

#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

const QString KOD = QStringLiteral("kod");

void Formatum(TDataSet* ds, const QStringList& Mezok, const QString& Formatum)
{
    for (const QString& m : Mezok)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(m)))
            f->SetDisplayFormat(Formatum);
}

double Szam(const TDataSet* ds, const QString& Mezo)
{
    TField* f = ds->FindField(Mezo);
    return f ? f->AsFloat() : 0.0;
}

QPointer<TTervixQuery> g_fizmod;

}  // namespace

// --- Items ---------------------------------------------------------------------------

TTervixSzamlaTetel::TTervixSzamlaTetel(QObject* AOwner) : TTervixQuery(AOwner)
{
    SetReadOnly(false);
    SetDatabaseName(QStringLiteral("tervix"));
    SetSessionName(QStringLiteral("default"));
    SetKeyFields(QStringLiteral("id"));
    OnCalcFields = [this](TDataSet*) { CalcFields(); };
}

double TTervixSzamlaTetel::daNetto() const { return Szam(this, QStringLiteral("netto")); }
double TTervixSzamlaTetel::daNTotal() const { return Szam(this, QStringLiteral("Ntotal")); }
double TTervixSzamlaTetel::daBrutto() const { return Szam(this, QStringLiteral("brutto")); }
double TTervixSzamlaTetel::daAFATotal() const { return daBrutto() - daNTotal(); }

void TTervixSzamlaTetel::DoBeforeOpen()
{
    if (!FMezokLetrehozva) {
        AddAllFields();
        AddCalcField(QStringLiteral("Ntotal"), &TFloatField::Create, 0);
        AddCalcField(QStringLiteral("AfaTotal"), &TFloatField::Create, 0);
        AddCalcField(QStringLiteral("brutto"), &TFloatField::Create, 0);
        Formatum(this, {QStringLiteral("Ntotal"), QStringLiteral("AfaTotal"), QStringLiteral("brutto")},
                 QStringLiteral(",##0.00"));
        Formatum(this, {QStringLiteral("netto")}, QStringLiteral(",##0.00####"));
        Formatum(this, {QStringLiteral("db")}, QStringLiteral(",##0.####"));
        FMezokLetrehozva = true;
    }
    TTervixQuery::DoBeforeOpen();
}

void TTervixSzamlaTetel::DoBeforePost()
{
    if (!FSzamfo || FSzamfo->daKod() < 1)
        throw Exception(QStringLiteral("A számla tétel kódja nem lehet 1-nél kisebb!"));
    FBN(KOD)->SetAsInteger(FSzamfo->daKod());
    TTervixQuery::DoBeforePost();
}

void TTervixSzamlaTetel::CalcFields()
{
    double netto = 0, brutto = 0;
    TervixSzamlaData::TetelErtekSzamitas(FSzamfo, this, false, netto, brutto);
    FBN(QStringLiteral("Ntotal"))->SetAsFloat(netto);
    FBN(QStringLiteral("brutto"))->SetAsFloat(brutto);
    FBN(QStringLiteral("AfaTotal"))->SetAsFloat(brutto - netto);
}

// --- Heads ---------------------------------------------------------------------------

TTervixSzamlaData::TTervixSzamlaData(const QString& aPrefix, QObject* AOwner)
    : TTervixQuery(AOwner), Fprefix(aPrefix)
{
    SetReadOnly(false);
    SetDatabaseName(QStringLiteral("tervix"));
    SetSessionName(QStringLiteral("default"));
    SetSQLText(QStringLiteral("select * from ") + Fprefix + QStringLiteral("szamfo where kod=:kod"));
    SetKeyFields(KOD);
    SetKeySequence(Fprefix + QStringLiteral("szamfo_kod_seq"));
    OnCalcFields = [this](TDataSet*) { CalcFields(); };
    FdsTetelek = new TTervixSzamlaTetel(this);
    FdsTetelek->FSzamfo = this;
    FdsTetelek->SetSQLText(QStringLiteral("select * from ") + Fprefix + QStringLiteral("szamal where kod=:kod order by id"));
    FdsTetelek->SetKeySequence(Fprefix + QStringLiteral("szamal_id_seq"));
}

TTervixSzamlaData::~TTervixSzamlaData() = default;

bool TTervixSzamlaData::Megnyitas(int aKod)
{
    TParam* p = ParamByName(KOD);
    if (Active() && !p->IsNull() && p->AsInteger() == aKod)
        return Letezik();
    Close();
    p->SetAsInteger(aKod);
    Open();
    return Letezik();
}

bool TTervixSzamlaData::Megnyitas(const QString& aSzamlaszam, int aCegKod)
{
    QVariant kod;
    TervixQuery::GetSQLValue(QStringLiteral("select kod from ") + Fprefix + QStringLiteral("szamfo where cegkod = :ceg and ")
                                 + (Fprefix == QLatin1String("b") ? QStringLiteral("szam") : QStringLiteral("szamlaszam"))
                                 + QStringLiteral(" = :szam"),
                             {QStringLiteral("ceg"), QStringLiteral("szam")}, {aCegKod, aSzamlaszam}, KOD, kod);
    return Megnyitas(kod.isNull() ? -1 : kod.toInt());
}

void TTervixSzamlaData::Megnyitas2(int aKod)
{
    if (!Megnyitas(aKod))
        throw Exception(Format(QStringLiteral("Nem található számla a megadott kóddal (%d)!"), {aKod}));
}

bool TTervixSzamlaData::Letezik() const { return Active() && !IsEmpty(); }

TTervixSzamlaTetel* TTervixSzamlaData::dsTetelek(bool aForceRefresh)
{
    TParam* p = FdsTetelek->ParamByName(KOD);
    if (!aForceRefresh && FdsTetelek->Active() && !p->IsNull() && p->AsInteger() == daKod())
        return FdsTetelek;
    FdsTetelek->Close();
    p->SetAsInteger(daKod());
    FdsTetelek->Open();
    return FdsTetelek;
}

void TTervixSzamlaData::TetelReset()
{
    FdsTetelek->Close();
    dsTetelek(true);
}

void TTervixSzamlaData::DoBeforeClose()
{
    FdsTetelek->Close();
    TTervixQuery::DoBeforeClose();
}

void TTervixSzamlaData::DoBeforeOpen()
{
    if (!FMezokLetrehozva) {
        AddAllFields();
        AddCalcField(QStringLiteral("fizmodnev"), &TWideStringField::Create, 50);
        AddCalcField(QStringLiteral("jel"), &TWideStringField::Create, 30);
        for (const char* m : {"tartozik", "dtartozik", "brutto", "dbrutto"})
            AddCalcField(QString::fromLatin1(m), &TFMTBCDField::Create, 2);
        Formatum(this,
                 {QStringLiteral("netto"), QStringLiteral("afa"), QStringLiteral("brutto"), QStringLiteral("fizetett"),
                  QStringLiteral("tartozik")},
                 QStringLiteral("# ### ###"));
        Formatum(this,
                 {QStringLiteral("dnetto"), QStringLiteral("dafa"), QStringLiteral("dbrutto"),
                  QStringLiteral("dfizetett"), QStringLiteral("dtartozik")},
                 QStringLiteral("# ### ###.##"));
        FMezokLetrehozva = true;
    }
    TTervixQuery::DoBeforeOpen();
}

void TTervixSzamlaData::CalcFields()
{
    FBN(QStringLiteral("fizmodnev"))->SetAsString(daFizmodnev());
    FBN(QStringLiteral("jel"))->SetAsString(daStatusz());
    FBN(QStringLiteral("tartozik"))->SetAsBCD(daTartozas());
    FBN(QStringLiteral("dtartozik"))->SetAsBCD(daDevTartozas());
    FBN(QStringLiteral("brutto"))->SetAsBCD(daBrutto());
    FBN(QStringLiteral("dbrutto"))->SetAsBCD(daDevBrutto());
}

double TTervixSzamlaData::Float(const char* aMezo) const { return Szam(this, QString::fromLatin1(aMezo)); }

TBcd TTervixSzamlaData::Bcd(const char* aMezo) const
{
    TField* f = FindField(QString::fromLatin1(aMezo));
    return f ? f->AsBCD() : TBcd();
}

int TTervixSzamlaData::daKod() const { return Active() ? FBN(KOD)->AsInteger() : 0; }
QString TTervixSzamlaData::daSzamlaszam() const { return FBN(QStringLiteral("szamlaszam"))->AsString(); }
int TTervixSzamlaData::daCegkod() const { return FBN(QStringLiteral("cegkod"))->AsInteger(); }
int TTervixSzamlaData::daPartner() const { return FBN(QStringLiteral("partner"))->AsInteger(); }
QString TTervixSzamlaData::daNev() const { return FBN(QStringLiteral("nev"))->AsString(); }
int TTervixSzamlaData::daTipus() const { return FBN(QStringLiteral("tipus"))->AsInteger(); }
TDateTime TTervixSzamlaData::daKelt() const { return FBN(QStringLiteral("kelt"))->AsDateTime(); }
TDateTime TTervixSzamlaData::daTeljesites() const { return FBN(QStringLiteral("teljesites"))->AsDateTime(); }
TDateTime TTervixSzamlaData::daFizetes() const { return FBN(QStringLiteral("fizetes"))->AsDateTime(); }
int TTervixSzamlaData::daFizmod() const { return FBN(QStringLiteral("fizmod"))->AsInteger(); }

QString TTervixSzamlaData::daFizmodnev() const
{
    TTervixQuery* q = TervixSzamlaData::FizmodAdatok(daFizmod());
    return q->IsEmpty() ? QString() : q->FBN(QStringLiteral("nev"))->AsString();
}

QString TTervixSzamlaData::daDev() const { return FBN(QStringLiteral("dev"))->AsString(); }
double TTervixSzamlaData::daArfolyam() const { return Float("arfolyam"); }
TBcd TTervixSzamlaData::daNetto() const { return Bcd("netto"); }
TBcd TTervixSzamlaData::daAFA() const { return Bcd("afa"); }
TBcd TTervixSzamlaData::daBrutto() const { return daNetto() + daAFA(); }
TBcd TTervixSzamlaData::daFizetett() const { return Bcd("fizetett"); }
TBcd TTervixSzamlaData::daTartozas() const { return daBrutto() - daFizetett(); }
TBcd TTervixSzamlaData::daDNetto() const { return Bcd("dnetto"); }
TBcd TTervixSzamlaData::daDAFA() const { return Bcd("dafa"); }
TBcd TTervixSzamlaData::daDevBrutto() const { return daDNetto() + daDAFA(); }
TBcd TTervixSzamlaData::daDevTartozas() const { return daDevBrutto() - Bcd("dfizetett"); }

// --- Outgoing invoices ---------------------------------------------------------------

TTervixKimenoSzamlaData::TTervixKimenoSzamlaData(QObject* AOwner) : TTervixSzamlaData(QString(), AOwner) {}

bool TTervixKimenoSzamlaData::daStorno() const { return FBN(QStringLiteral("storno"))->AsBoolean(); }

bool TTervixKimenoSzamlaData::daAktiv() const
{
    return !daStorno() && !FBN(QStringLiteral("stornozott"))->AsBoolean();
}

QString TTervixKimenoSzamlaData::daStatusz() const
{
    if (FBN(QStringLiteral("stornozott"))->AsBoolean())
        return QStringLiteral("Sztornózott");
    return daStorno() ? QStringLiteral("Sztornó") : QString();
}

// --- Routines ------------------------------------------------------------------------

namespace TervixSzamlaData {

double KerekitesFillerre(double X) { return double(TervixUtils::BiztonsagosTrunc(X * 100)) / 100; }

void TetelErtekKeplet(double aDb, double aNetto, double aEng, double aFelar, double aAfa, double aArfolyam, bool aHuf,
                      double& oNetto, double& oBrutto)
{
    double netto = aDb * aNetto * (100 - aEng + aFelar) / 100;
    double brutto = netto * (100 + aAfa) / 100;
    if (aHuf) {
        netto *= aArfolyam;
        brutto *= aArfolyam;
    }
    oNetto = KerekitesFillerre(netto);
    oBrutto = KerekitesFillerre(brutto);
}

void TetelErtekSzamitas(const TTervixSzamlaData* aFej, const TDataSet* aTetel, bool aHuf, double& oNetto,
                        double& oBrutto)
{
    const double arfolyam = aFej && aFej->Letezik() ? aFej->daArfolyam() : 1;
    TetelErtekKeplet(Szam(aTetel, QStringLiteral("db")), Szam(aTetel, QStringLiteral("netto")),
                     Szam(aTetel, QStringLiteral("eng")), Szam(aTetel, QStringLiteral("felar")),
                     Szam(aTetel, QStringLiteral("afa")), arfolyam, aHuf, oNetto, oBrutto);
}

TTervixQuery* FizmodAdatok(int aKod, bool aFrissit)
{
    if (!g_fizmod)
        g_fizmod = CreateTervixQuery(QCoreApplication::instance(), QStringLiteral("select * from fizmod where kod=:kod"));
    TParam* p = g_fizmod->ParamByName(KOD);
    if (aFrissit || !g_fizmod->Active() || p->IsNull() || p->AsInteger() != aKod) {
        g_fizmod->Close();
        p->SetAsInteger(aKod);
        g_fizmod->Open();
    }
    return g_fizmod.data();
}

}  // namespace TervixSzamlaData
