/*
 * Prints the pallet sheets of a delivery from a dataset in memory, one record and one page per
 * sheet. The constructor lays out the page, Elokeszites fills the records from the delivery's
 * header and from PalettaLapok, and only then may the report be previewed, as PalettaLapNyomtatas
 * does.
 */
#include "purchasing/subcontracting/rbeszallit.h"

#include "costing/editor/riportelemek.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "purchasing/subcontracting/beszallitasinfo.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

// Gives an empty text for a closed or empty dataset, so the report's value callbacks and the
// header lookup need no check of their own.
QString Mezo(const TDataSet* d, const char* n)
{
    return d->Active() && !d->IsEmpty() ? d->FieldByName(QString::fromLatin1(n))->AsString() : QString();
}

}  // namespace

namespace RBeszallit {

void PalettaLapNyomtatas(int Szam, int Darab)
{
    // The form lives on the stack: the preview is modal, so report and data last until it is
    // closed.
    TRBeszallitForm f;
    f.Elokeszites(Szam, Darab);
    f.Report->PreviewModal();
}

}  // namespace RBeszallit

TRBeszallitForm::TRBeszallitForm(QObject* AOwner) : QObject(AOwner)
{
    Lapok = new TClientDataSet(this);
    Lapok->setObjectName(QStringLiteral("Lapok"));
    for (const char* n : {"beszallito", "nev", "kelt", "memo", "terulet", "szam"})
        Lapok->FieldDefs().Add(QString::fromLatin1(n), ftString, 250);
    Lapok->CreateDataSet();
    Report = new TQuickRep(this);
    Report->SetName(QStringLiteral("Report"));
    Report->SetDataSet(Lapok);
    TQRBand* b = Report->CreateBand(rbDetail, QStringLiteral("Lap"));
    b->Height = 620;
    // The detail band runs once per record, so this is what puts each sheet on a page of its own.
    b->ForceNewPage = true;
    TDataSet* d = Lapok;
    struct TSor {
        const char* Felirat;
        const char* Mezo;
        double Meret;
    };
    const TSor sorok[] = {{"Beszállító:", "beszallito", 18}, {"Táska:", "nev", 24},      {"Dátum:", "kelt", 16},
                          {"Leírás:", "memo", 16},           {"Terület:", "terulet", 20}, {"Palettaszám:", "szam", 36}};
    double y = 0;
    for (const TSor& s : sorok) {
        RiportElemek::Felirat(b, 0, y + 6, 180, TervixCommonTools::CrossTrans(L(s.Felirat)), 12);
        // The callback runs later, when the page is printed, so it captures this pointer by value;
        // it points to a string literal and stays valid after the loop.
        const char* mezo = s.Mezo;
        RiportElemek::Ertek(b, 180, y, 538, [d, mezo] { return Mezo(d, mezo); }, s.Meret);
        // The step grows with the font: size 18 takes 18 x 1.6 + 16 = 44.8. The six rows add up to
        // 304, within the band's 620.
        y += s.Meret * 1.6 + 16;
    }
    // a long name or note prints smaller within its line
    QrElemek::Illeszkedok(b);
}

TRBeszallitForm::~TRBeszallitForm() = default;

void TRBeszallitForm::Elokeszites(int Szam, int Darab)
{
    // Old sheets go first, so preparing a second delivery on the same form does not add to the
    // first.
    Lapok->EmptyDataSet();
    std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(
        nullptr, QStringLiteral("select b.kelt, p.company from beszallito b left join partner p on p.code = b.partner"
                                " where b.szam = :szam")));
    fej->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    fej->Open();
    const QString partner = Mezo(fej.get(), "company");
    // A missing header or an empty date prints as nothing rather than as a zero date.
    const QString kelt = fej->IsEmpty() || fej->FieldByName(QStringLiteral("kelt"))->IsNull()
                             ? QString()
                             : FormatDateTime(QStringLiteral("yyyy.mm.dd."),
                                              fej->FieldByName(QStringLiteral("kelt"))->AsDateTime());
    for (const BeszallitasInfo::TPalettaLap& l : BeszallitasInfo::PalettaLapok(Szam, Darab)) {
        Lapok->Append();
        Lapok->FieldByName(QStringLiteral("beszallito"))->SetAsString(partner);
        Lapok->FieldByName(QStringLiteral("nev"))->SetAsString(l.Nev);
        Lapok->FieldByName(QStringLiteral("kelt"))->SetAsString(kelt);
        Lapok->FieldByName(QStringLiteral("memo"))->SetAsString(l.Memo);
        Lapok->FieldByName(QStringLiteral("terulet"))->SetAsString(l.Terulet);
        Lapok->FieldByName(QStringLiteral("szam"))->SetAsString(l.Szam);
        Lapok->Post();
    }
    // After the appends the dataset stands on the last sheet; the report should start at the
    // first.
    Lapok->First();
    Report->ReportTitle = TervixCommonTools::CrossTrans(L("Paletta lap"));
}
