/*
 * Chooses the delivery-note layout for the installation code, keeps its instance in a map and runs
 * notes through it. Printing and PDF export both pass SzallitoElokeszites, which stores the
 * datasets in the layout, rebinds its texts and hands the note number to the layout's own queries.
 * The instance is reused between runs and still holds the last run's Fo, Al and Proba, so that
 * preparation has to come before the report is used.
 */
#include "dispatch/notes/rszallitobase.h"

#include "ui/frmnyomtasicelvalasztasa.h"
#include "dispatch/notes/rszallitoalap.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"
#include "platform/report/quickrep.h"
#include "ui/kephtml.h"
#include "ui/kxquickreptools.h"

#include <QCoreApplication>
#include <QPointer>

#include <map>
#include "platform/core/utf8.h"

TRSzallitoBaseForm::TRSzallitoBaseForm(QObject* AOwner) : QObject(AOwner) {}

TRSzallitoBaseForm::~TRSzallitoBaseForm() = default;

// Compares addresses: a run counts as the layout's own when Fo is the very object SzallitoSQL
// returns. The null test keeps a layout without a query, where both sides would be null, from
// passing.
bool TRSzallitoBaseForm::SajatAdat()
{
    return Fo != nullptr && Fo == static_cast<TDataSet*>(SzallitoSQL());
}

void TRSzallitoBaseForm::Kotes()
{
    TQuickRep* r = SzallitoReport();
    if (r == nullptr)
        return;
    // Repeated for each run, because the reused texts would otherwise still point at the previous
    // caller's datasets. Texts with another tag keep the dataset they have.
    for (TQRBand* b : r->Bands()) {
        for (TQRPrintable* c : b->Controls()) {
            auto* t = qobject_cast<TQRDBText*>(c);
            if (t != nullptr && t->Tag == 1)
                t->SetDataSet(Fo);
            else if (t != nullptr && t->Tag == 2)
                t->SetDataSet(Al);
        }
    }
}

QString TRSzallitoBaseForm::PeldanyNev(int Pld) const
{
    return Pld >= 1 && Pld <= peldanynevek.size() ? peldanynevek.at(Pld - 1) : QString();
}

void TRSzallitoBaseForm::PeldanyBeallitasok(int AlapPld)
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    peldanynevek = o->ReadOption(L("SzallitoPeldanyok"), QString()).split(QLatin1Char('\n'));
    for (QString& s : peldanynevek)
        s = s.trimmed();
    // Empty names inside the list stay, since the position is the copy number: "A", "", "B", ""
    // becomes "A", "", "B", and copy 2 has no name. An unset option splits into one empty string,
    // which is dropped here and leaves an empty list.
    while (!peldanynevek.isEmpty() && peldanynevek.last().isEmpty())
        peldanynevek.removeLast();
    DefaPld = o->ReadInt(L("SzallitoPld"), AlapPld);
}

namespace RSzallito {

namespace {

std::map<TSzallitoElrendezes, QPointer<TRSzallitoBaseForm>>& ElrendezesPeldanyok()
{
    // QPointer turns null when the application object deletes its children, so an entry never
    // dangles.
    static std::map<TSzallitoElrendezes, QPointer<TRSzallitoBaseForm>> m;
    return m;
}

}  // namespace

TSzallitoElrendezes ElrendezesKodbol(int Nyomda)
{
    switch (Nyomda) {
    case 133: return seFendrok;
    case 231: return seQuendra;
    case 331: return seMolvTrax;
    case 384: return seRuketta;
    case 427: case 10427: return seHurol;
    case 1: case 111: case 1111: return seTolvenk;
    case 114: case 10114: return seMorvak;
    case 415: case 374: case 10374: return seKelmDraxQVR;
    default: return seAlap;
    }
}

QString ElrendezesNev(TSzallitoElrendezes E)
{
    // Indexed by the enum value, so the order must match TSzallitoElrendezes; a new layout needs
    // its name at the same position.
    static const char* const nevek[] = {"TRSzallitoAlapForm", "TRSzallitoFendrokForm", "TRSzallitoQuendraForm",
                                        "TRSzallitoMolvTraxForm", "TRSzallitoRukettaForm", "TRSzallitoHurolForm",
                                        "TRSzallitoTolvenkForm", "TRSzallitoMorvakForm",
                                        "TRSzallitoKelmDraxQVRForm"};
    return QString::fromLatin1(nevek[E]);
}

TRSzallitoBaseForm* SzallitoFormLetrehozasa()
{
    const TSzallitoElrendezes e = ElrendezesKodbol(TervixCommonTools::Nyomda.kod);
    QPointer<TRSzallitoBaseForm>& p = ElrendezesPeldanyok()[e];
    // True on first use, when operator[] has just inserted an empty entry, and again if the
    // instance was deleted elsewhere.
    if (p.isNull()) {
        p = UjElrendezes(e, QCoreApplication::instance());
        p->setObjectName(ElrendezesNev(e));
    }
    return p.data();
}

void SzallitoElokeszites(TDataSet* Al, TDataSet* Fo, bool Proba, int Szam)
{
    TRSzallitoBaseForm* f = SzallitoFormLetrehozasa();
    f->Proba = Proba;
    f->Al = Al;
    f->Fo = Fo;
    if (Al != nullptr && Al->Active())
        Al->First();
    f->Kotes();
    // With a caller's datasets Szam goes unused and their state is left alone, apart from the
    // rewind of Al.
    if (f->SajatAdat()) {
        for (TTervixQuery* q : {f->SzallitoSQL(), f->SzallitoSQLAl()}) {
            q->Close();
            q->ParamByName(L("szam"))->SetAsInteger(Szam);
        }
    }
    f->SzallitoReport()->ClearPrepared();
}

void SzallitoReportNyomtatas(TDataSet* Al, TDataSet* Fo, bool Proba, bool Nyomtat, int Szam)
{
    SzallitoElokeszites(Al, Fo, Proba, Szam);
    TQuickRep* r = SzallitoFormLetrehozasa()->SzallitoReport();
    TEgyediTalcasNyomtatoBeallito b;
    b.Beallit(r, L("SZALLITOLEVEL_ALAP_NYOMTATO"));
    if (Nyomtat)
        r->Print();
    else
        kxquickreptools::PreviewReportModal(r);
}

void SzallitoNyomtatas(int Szam, bool Nyomtat)
{
    TRSzallitoBaseForm* f = SzallitoFormLetrehozasa();
    // Passing the layout's own queries is what makes SajatAdat true, so that Szam reaches their
    // parameter.
    SzallitoReportNyomtatas(f->SzallitoSQLAl(), f->SzallitoSQL(), false, Nyomtat, Szam);
}

bool SzallitoPdfbe(int Szam, const QString& Fajl)
{
    TRSzallitoBaseForm* f = SzallitoFormLetrehozasa();
    SzallitoElokeszites(f->SzallitoSQLAl(), f->SzallitoSQL(), false, Szam);
    return f->SzallitoReport()->ExportToPDF(Fajl);
}

QString Azonosito(int Fajta, int Szam)
{
    QString id;
    if (!kephtml::HexAzonositoOsszeggel(TervixCommonTools::Nyomda.kod, Fajta, Szam, id))
        return QString();
    return id;
}

void Felszabaditas()
{
    // Form pointers obtained earlier are invalid after this; the next SzallitoFormLetrehozasa
    // builds a new instance.
    for (auto& [e, p] : ElrendezesPeldanyok())
        delete p.data();
    ElrendezesPeldanyok().clear();
}

}  // namespace RSzallito
