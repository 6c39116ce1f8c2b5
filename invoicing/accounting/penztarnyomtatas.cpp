/*
 * Builds one cash-desk voucher report and refills it for each voucher. The constructor lays out
 * title, detail and summary bands over two queries, the head and its lines, and leaves the
 * changing labels empty. Megnyitas opens both queries for a key, and Feliratok then writes the
 * labels from the open rows and the installation's settings. PenztarBizonylatNyomtatas drives this
 * on a single shared form: it previews the voucher, and for incoming money may print it again
 * under the receipt title.
 */
#include "invoicing/accounting/penztarnyomtatas.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "invoicing/data/szdata.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using TervixRovid::Ford;

// Shared by the line amounts and the total, so both group their digits alike; FormatFloat's result
// is trimmed where it becomes a caption.
const char* const Maszk = "# ### ###";

// 1.8 times its size high.
constexpr QrElemek::TKoordinatan Felirat{};

// Returned by reference so that PenztarBizonylatNyomtatas can store the form in it. The form
// belongs to the application object; once that deletes it, the QPointer reads as null instead of
// dangling.
QPointer<TRPenztarForm>& RiportPeldany()
{
    static QPointer<TRPenztarForm> r;
    return r;
}

}  // namespace

// Opens no query: both wait for the key that Megnyitas sets. The bands take their widths from the
// print area, so the page orientation is set before PrintAreaPx is read.
TRPenztarForm::TRPenztarForm(QObject* AOwner) : QObject(AOwner)
{
    Fej = CreateTervixQuery(this, QStringLiteral("select * from penztar where kod=:kod"));
    Tetelek = CreateTervixQuery(this, QStringLiteral("select * from penztaral where kod=:kod order by id"));
    Report = new TQuickRep(this);
    Report->ReportTitle = Ford("Pénztárbizonylat");
    Report->Page.Orientation = poPortrait;
    Report->SetDataSet(Tetelek);
    const double w = Report->PrintAreaPx().width();
    CimKeszites(w);
    SorKeszites(w);
    OsszesitoKeszites(w);
    // a long name, address or amount in words prints smaller within its box
    QrElemek::Illeszkedok(Report);
}

void TRPenztarForm::CimKeszites(double w)
{
    // One percent of the print width; positions and widths across are given in percent, heights in
    // fixed units.
    const double c = w / 100;
    TQRBand* cim = Report->CreateBand(rbTitle, QStringLiteral("TitleBand1"));
    cim->Height = 200;
    QRLabelCim = Felirat(cim, 0, 0, 60 * c, QString(), 14, true);
    Felirat(cim, 62 * c, 2, 10 * c, Ford("Kelt:"));
    QRLabelKelt = Felirat(cim, 72 * c, 2, 28 * c, QString());
    Felirat(cim, 62 * c, 20, 10 * c, Ford("Sorszám:"));
    QRLabelSzam = Felirat(cim, 72 * c, 20, 28 * c, QString(), 9, true);
    QRLabelKod = Felirat(cim, 72 * c, 38, 28 * c, QString());
    // The three issuer lines sit at heights 34, 51 and 68, the first one bold.
    for (int i = 0; i < 3; ++i)
        QRLabelKiallito[i] = Felirat(cim, 0, 34 + i * 17, 60 * c, QString(), 9, i == 0);
    QRLabelPartner = Felirat(cim, 0, 100, 12 * c, QString());
    QRLabelPartnerNev = Felirat(cim, 12 * c, 100, 88 * c, QString(), 9, true);
    // The column heads take 25, 22, 33 and 20 percent, together the full width. SorKeszites
    // repeats the starts 47 and 80, so a column moved here must be moved there too.
    Felirat(cim, 0, 175, 25 * c, Ford("Készpénzforgalmi jelzőszám"), 7.5, true);
    Felirat(cim, 25 * c, 175, 22 * c, Ford("Könyvelési számlaszám"), 7.5, true);
    Felirat(cim, 47 * c, 175, 33 * c, Ford("Szöveg"), 7.5, true);
    TQRLabel* osszeg = Felirat(cim, 80 * c, 175, 20 * c, Ford("Összeg (Ft)"), 7.5, true);
    osszeg->Alignment = Qt::AlignRight;
}

void TRPenztarForm::SorKeszites(double w)
{
    const double c = w / 100;
    TQRBand* sor = Report->CreateBand(rbDetail, QStringLiteral("DetailBand1"));
    sor->Height = 18;
    auto* szoveg = sor->Add<TQRDBText>();
    szoveg->SetDataSet(Tetelek);
    szoveg->DataField = QStringLiteral("szoveg");
    szoveg->SetBounds(47 * c, 1, 33 * c, 16);
    auto* ertek = sor->Add<TQRDBText>();
    ertek->SetDataSet(Tetelek);
    ertek->DataField = QStringLiteral("ertek");
    ertek->Mask = QString::fromLatin1(Maszk);
    ertek->Alignment = Qt::AlignRight;
    ertek->SetBounds(80 * c, 1, 20 * c, 16);
}

void TRPenztarForm::OsszesitoKeszites(double w)
{
    const double c = w / 100;
    TQRBand* osszesito = Report->CreateBand(rbSummary, QStringLiteral("SummaryBand1"));
    osszesito->Height = 230;
    Felirat(osszesito, 47 * c, 4, 20 * c, Ford("Összesen:"), 9, true);
    QRLabelOsszesen = Felirat(osszesito, 80 * c, 4, 20 * c, QString(), 9, true);
    QRLabelOsszesen->Alignment = Qt::AlignRight;
    QRLabelBetuvel = Felirat(osszesito, 0, 26, w, QString());
    Felirat(osszesito, 0, 48, 14 * c, Ford("Melléklet:"));
    QRLabelMelleklet = Felirat(osszesito, 14 * c, 48, 86 * c, QString());
    QRLabelAlairas = Felirat(osszesito, 0, 76, w, QString());
    QRLabelAlairo = Felirat(osszesito, 0, 96, w, QString());
    const char* const dobozok[] = {"Kiállító:", "Ellenőr:", "Utalványozó:", "Könyvelő:", "Pénztáros:"};
    // Five signature boxes at a step of 20 percent, each 19 wide, which leaves a gap of 1 percent
    // between neighbours.
    for (int i = 0; i < 5; ++i) {
        auto* doboz = osszesito->Add<TQRShape>();
        doboz->SetBounds(i * 20 * c, 130, 19 * c, 80);
        Felirat(osszesito, i * 20 * c + 4, 134, 18 * c, Ford(dobozok[i]), 7.5);
    }
    // the issuer's stamp is not asked for
    Felirat(osszesito, 0, 214, 40 * c, Ford("A kiállító bélyegzője:"), 7.5)->Enabled = false;
}

TRPenztarForm::~TRPenztarForm() = default;

// The head is opened first: for an unknown key the method returns before it touches the lines or
// labels, which still hold the previous voucher.
bool TRPenztarForm::Megnyitas(int Kod)
{
    Fej->Close();
    Fej->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    Fej->Open();
    if (Fej->IsEmpty())
        return false;
    Tetelek->Close();
    Tetelek->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    Tetelek->Open();
    // Needs both queries open, as it adds up the lines for the total.
    Feliratok();
    Report->ClearPrepared();
    return true;
}

void TRPenztarForm::Feliratok()
{
    // A value of 1 means money received; anything else is worded as a payment.
    const bool be = Fej->FieldByName(QStringLiteral("be"))->AsInteger() == 1;
    QRLabelCim->Caption = be ? (Nyugta ? Ford("Nyugta") : Ford("BEVÉTELI PÉNZTÁRBIZONYLAT")) : Ford("KIADÁSI PÉNZTÁRBIZONYLAT");
    QRLabelPartner->Caption = be ? Ford("Befizető:") : Ford("Átvevő:");
    QRLabelAlairas->Caption = be ? Ford("Az összeg befizetőjének aláírása, személyi igazolvány száma:")
                                 : Ford("Az összeg átvevőjének aláírása, személyi igazolvány száma:");
    QRLabelKelt->Caption = TervixUtils::DatumSzovegesen(DateTimeToQDate(Fej->FieldByName(QStringLiteral("datum"))->AsDateTime()));
    QRLabelSzam->Caption = Fej->FieldByName(QStringLiteral("szam"))->AsString();
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    QRLabelKod->Caption = ny.PenztarBizonylatKod() ? Fej->FieldByName(QStringLiteral("kod"))->AsString() : QString();
    // Takes ceg, or company where ceg is null or empty. The max and the outer coalesce give one
    // row with an empty text even for an unknown partner.
    QRLabelPartnerNev->Caption =
        DefaultPgConnection()
            ->QueryValue(QStringLiteral("select coalesce(max(coalesce(nullif(ceg, ''), company)), '') from partner where code = $1"),
                         {Fej->FieldByName(QStringLiteral("partner"))->AsInteger()})
            .toString();
    const TervixCommonTools::TNyomda& nyomda = TervixCommonTools::Nyomda;
    QString ceg = nyomda.nev;
    if (nyomda.SzamlaTobbCeg) {
        // the voucher's company by its place in the group's list
        const int k = Fej->FieldByName(QStringLiteral("cegkod"))->AsInteger();
        // cegkod counts from 1 and the list from 0: code 2 takes element 1. A code outside the
        // list leaves the name blank.
        ceg = k >= 1 && k <= nyomda.CegNevekLista.size() ? nyomda.CegNevekLista.at(k - 1) : QString();
    }
    const bool kiallito = !ny.PenztarKiallitoNelkul();
    QRLabelKiallito[0]->Caption = kiallito ? ceg : QString();
    QRLabelKiallito[1]->Caption = kiallito ? nyomda.Cim1 : QString();
    QRLabelKiallito[2]->Caption = kiallito ? nyomda.Cim2 : QString();
    qint64 osszesen = 0;
    // The total comes from the lines, the rounding line included: 1003 and +2 give 1005, in
    // figures and in words. The loop leaves the cursor at the end, hence the First() after it.
    for (Tetelek->First(); !Tetelek->Eof(); Tetelek->Next())
        osszesen += Tetelek->FieldByName(QStringLiteral("ertek"))->AsLargeInt();
    Tetelek->First();
    QRLabelOsszesen->Caption = FormatFloat(QString::fromLatin1(Maszk), double(osszesen)).trimmed();
    QRLabelBetuvel->Caption = Ford("azaz ") + TervixUtils::SzamBetuvel(osszesen) + QStringLiteral(" Ft");
    QRLabelMelleklet->Caption = Fej->FieldByName(QStringLiteral("melleklet"))->AsString();
    QRLabelAlairo->Caption = Fej->FieldByName(QStringLiteral("alairo"))->AsString();
}

namespace PenztarNyomtatas {

TRPenztarForm* PenztarNyomtatvany() { return RiportPeldany().data(); }

void PenztarBizonylatNyomtatas(int Kod, bool Nyugta)
{
    TervixNaplo::Naploz(L("Pénztár bizonylat nyomtatásának kezdete."));
    if (!RiportPeldany()) {
        TervixNaplo::Naploz(L("Létrehozás."));
        // Built at the first voucher and reused by the later calls.
        RiportPeldany() = new TRPenztarForm(QCoreApplication::instance());
    }
    TRPenztarForm* r = RiportPeldany();
    TervixNaplo::Naploz(L("Tétel megnyitása. Kód: ") + QString::number(Kod));
    TervixNaplo::Naploz(L("Paraméter állítás."));
    // Cleared before Megnyitas, because Feliratok picks the title by this flag and the preview
    // must show the voucher's own title.
    r->Nyugta = false;
    if (!r->Megnyitas(Kod)) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Ismeretlen pénztárbizonylat!"));
        return;
    }
    TervixNaplo::Naploz(L("Kontroll állítás."));
    TervixNaplo::Naploz(L("Megtekintés."));
    r->Report->PreviewModal();
    TervixNaplo::Naploz(L(" - kész."));
    // Asked after the preview has closed. The question comes last in the condition, so the user
    // sees it just when the caller offers a receipt, the setting allows it and the money came in.
    if (Nyugta && SzData::Rekord().Nyugta && r->Fej->FieldByName(QStringLiteral("be"))->AsInteger() == 1
        && frmTervixMsgDialog::TervixQuestion(Ford("Nyomtat nyugtát?"))) {
        TervixNaplo::Naploz(L("Nyugta nyomtatás."));
        // The flag changes nothing by itself: Feliratok has to rewrite the title and ClearPrepared
        // drop the previewed pages before Print. Afterwards flag and labels go back to the
        // voucher's form, since the same object serves the next call.
        r->Nyugta = true;
        r->Feliratok();
        // the pages again, under the receipt's title
        r->Report->ClearPrepared();
        r->Report->Print();
        r->Nyugta = false;
        r->Feliratok();
        TervixNaplo::Naploz(L(" - kész."));
    }
    TervixNaplo::Naploz(L("Pénztár bizonylat nyomtatásának vége."));
}

}  // namespace PenztarNyomtatas
