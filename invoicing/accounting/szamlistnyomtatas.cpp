/*
 * Lays out the printed invoice lists, full and simplified, and the printout of payments as band
 * reports built in code, and holds two small dialogs. A constructor creates the report and its
 * detail queries; Init then receives the caller's data set, sets the detail SQL for the kind of
 * invoice and places the bands. During printing the head row's BeforePrint reopens the item and
 * payment queries with the key of the current invoice, and the sub-detail bands below it print
 * what they find. Init must therefore come before printing, and before Csoportositas, which works
 * on the bands it made.
 */
#include "invoicing/accounting/szamlistnyomtatas.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "invoicing/data/szdata.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"

#include <initializer_list>
#include <vector>

namespace {

using TervixRovid::Ford;

// Mask of whole forint amounts; currency amounts get masks with two decimals where they are
// placed.
const char* const Forint = "# ### ##0";

// Puts one field of D on the band, with left edge and width in pixels. A mask marks the field as a
// number and also aligns it to the right. The control is returned so that the caller can attach an
// OnPrint or change its wrapping.
TQRDBText* Adat(TQRBand* B, TDataSet* D, const char* Mezo, double X, double W, const char* Maszk = nullptr)
{
    auto* t = B->Add<TQRDBText>();
    t->SetDataSet(D);
    t->DataField = QString::fromLatin1(Mezo);
    t->SetBounds(X, 1, W, 14);
    t->Font.PointSize = 7.5;
    if (Maszk) {
        t->Mask = QString::fromLatin1(Maszk);
        t->Alignment = Qt::AlignRight;
    }
    return t;
}

// A bold total or count evaluated by the report. Nullaz clears it after printing: group footers
// pass true, so each group starts from zero, while the summary passes false and keeps adding to
// the end of the report.
TQRExpr* Kifejezes(TQRBand* B, const QString& Kif, double X, double W, const char* Maszk, bool Nullaz)
{
    auto* e = B->Add<TQRExpr>();
    e->Expression = Kif;
    e->SetBounds(X, 1, W, 14);
    e->Font.PointSize = 7.5;
    e->Font.Bold = true;
    e->Alignment = Qt::AlignRight;
    if (Maszk)
        e->Mask = QString::fromLatin1(Maszk);
    e->ResetAfterPrint = Nullaz;
    return e;
}

// The items and payments of the current head, by its key.
void Reszletek(TDataSet* Fej, TTervixQuery* Q)
{
    // The parameter is changed on a closed query and takes effect when it is opened again. The SQL
    // must already be set by Init, and it has to contain :kod.
    Q->Close();
    Q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Fej->FieldByName(QStringLiteral("kod"))->AsInteger());
    Q->Open();
}

// A space stands for outgoing invoices and gives the plain name; any other letter becomes a
// prefix, so B with szamal gives bszamal and P with fizetes gives pfizetes.
QString Tabla(QChar Jel, const char* Nev)
{
    return (Jel == u' ' ? QString() : QString(Jel).toLower()) + QString::fromLatin1(Nev);
}

// Page footer shared by both invoice lists: the print time and the company on the left 70 percent,
// the page number on the last 20 percent of the width W.
void Lablec(TQuickRep* R, double W)
{
    TQRBand* lab = R->CreateBand(rbPageFooter, QStringLiteral("PageFooterBand1"));
    lab->Height = 16;
    auto* ny = QrElemek::Felirat(lab, QString(), QRectF(0, 1, W * 0.7, 14), {.Pont = 7.5});
    // The text is put together while the footer is printing, so it carries the time of printing
    // and not the time when the report was laid out.
    ny->OnPrint = [](TQRPrintable*, QString& v) {
        v = QStringLiteral("Nyomtatva: ") + FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn"), Now()) + QStringLiteral(" - ")
            + SzData::AktivCegNev();
    };
    auto* oldal = lab->Add<TQRSysData>();
    oldal->Data = qrsPageNumber;
    oldal->SetBounds(W * 0.8, 1, W * 0.2, 14);
    oldal->Font.PointSize = 7.5;
    oldal->Alignment = Qt::AlignRight;
    // The page number arrives in v and the word is appended to it, giving for example "3. oldal".
    oldal->OnPrint = [](TQRPrintable*, QString& v) { v += QStringLiteral(". oldal"); };
}

}  // namespace

TSzLParamForm::TSzLParamForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // The modal results tie the buttons to the outcome of the dialog, so the caller can tell
    // acceptance from cancelling.
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TSzLParamForm::~TSzLParamForm() = default;

TTetelExportForm::TTetelExportForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TTetelExportForm::~TTetelExportForm() = default;

// An unticked box gives an empty text, and TetelExportSQL takes that as no filter on the
// statistical number. A ticked box with an empty choice has the same effect.
QString TTetelExportForm::StatSzam() const { return cbStatSzam->isChecked() ? cmbStatSzam->currentText() : QString(); }

// ------------------------------------------------------------- the full list

TRSzamListForm::TRSzamListForm(QObject* AOwner) : QObject(AOwner)
{
    TervixNaplo::Naploz(L("Számla lista létrehozás kezdete."));
    Report = new TQuickRep(this);
    Report->ReportTitle = QStringLiteral("Számla lista");
    Report->Page.Orientation = poLandscape;
    // the note band follows its own switch also when the currency band is off
    Report->ChildBandsAlways = true;
    // Both queries start without text, because their table names depend on the kind of invoice,
    // which is known only in Init.
    Tetelek = CreateTervixQuery(this, QString());
    Kiegyenlitesek = CreateTervixQuery(this, QString());
    // The event query reads the same tables for every kind of invoice, so its text is fixed here;
    // only its two parameters change from row to row.
    QString esemeny = QStringLiteral("select crm.*, partner.company, u.nev as usernev from crm left join partner on"
                                     " partner.code = crm.partner left join usertabla u on u.kod = crm.userkod"
                                     " where crm.adattipus = :adattipus and crm.adat = :adat order by crm.datum, crm.kod");
    // The text is converted in place, so this has to happen before the query is created from it.
    TervixUserData::ConvertLegacySQLText(esemeny);
    Esemenyek = CreateTervixQuery(this, esemeny);
    TervixNaplo::Naploz(L("Számla lista létrehozás vége."));
}

TRSzamListForm::~TRSzamListForm() = default;

// Fej is the head data set, expected to have the columns that FejLekerdezes produces, such as
// total, tartozik, nap and jel. The bands and handlers keep the pointer, so the data set must live
// until the printing is over.
void TRSzamListForm::Init(TDataSet* Fej, QChar Jel, const TSzamListOpciok& O)
{
    TervixNaplo::Naploz(L("Inicializálás kezdete."));
    // Kept in the object because the row handler needs it later, when Init has long returned.
    FJel = Jel;
    const bool bejovo = Jel == u'B';
    TQuickRep* R = Report;
    R->SetDataSet(Fej);
    const double w = R->PrintAreaPx().width();
    // One percent of the printable width. All positions below are given in percent and multiplied
    // by it, so the layout follows the paper size.
    const double c = w / 100;
    // Incoming lines refer to their head by bszamfo and have a kod of their own to sort by; the
    // other kinds refer to it by kod and sort by id. Payments hang on kod for every kind.
    Tetelek->SetSQLText(QStringLiteral("select * from ") + Tabla(Jel, "szamal") + QStringLiteral(" where ")
                        + (bejovo ? QStringLiteral("bszamfo = :kod order by kod") : QStringLiteral("kod = :kod order by id")));
    Kiegyenlitesek->SetSQLText(QStringLiteral("select * from ") + Tabla(Jel, "fizetes")
                               + QStringLiteral(" where kod = :kod order by id"));

    TQRBand* fej = R->CreateBand(rbPageHeader, QStringLiteral("PageHeaderBand1"));
    fej->Height = 34;
    QRLabel1 = QrElemek::Felirat(fej, Ford("Listázás"), QRectF(0, 1, w, 14), {.Pont = 7.5, .Felkover = true});
    QRLabel1->Font.PointSize = 11;
    QRLabel1->SetBounds(0, 0, w, 18);
    struct TOszlop {
        const char* Fejlec;
        double X, W;
        bool Jobbra;
    };
    // Left edge and width are percentages, and the last column ends at 97.1 + 2.9 = 100. The
    // detail row below repeats the same numbers, so moving a column means changing both places,
    // and the subtotals and totals as well.
    const TOszlop oszlopok[] = {{"Számlaszám", 0, 10, false}, {"Vevő", 10, 20, false},   {"Kelt", 30, 7, false},
                                {"Teljesítés", 37, 7, false}, {"Fiz.hat.", 44, 7, false}, {"Nettó", 51, 8, true},
                                {"ÁFA", 59, 7, true},         {"Bruttó", 66, 8, true},    {"Fizetett", 74, 8, true},
                                {"Tartozik", 82, 8, true},    {"Ikt.szám", 90, 3.8, false}, {"Napja", 93.8, 3.3, true},
                                {"Nap", 97.1, 2.9, true}};
    for (const TOszlop& o : oszlopok) {
        TQRLabel* l =
            QrElemek::Felirat(fej, Ford(o.Fejlec), QRectF(o.X * c, 1, o.W * c, 14),
                              {.Pont = 7.5, .Felkover = true, .Igazitas = o.Jobbra ? Qt::AlignRight : Qt::AlignLeft});
        l->Top = 19;
        // The comparison uses the caption as written in the table, before Ford, so the column is
        // found whatever text Ford returns.
        if (QLatin1String(o.Fejlec) == QLatin1String("Vevő")) {
            QRLabel3 = l;
            l->Caption = bejovo ? Ford("Szállító") : Ford("Vevő");
        }
        // The registration number exists for incoming invoices only. On the others the same column
        // carries the short cancellation mark of the jel field, without a heading.
        if (QLatin1String(o.Fejlec) == QLatin1String("Ikt.szám"))
            l->Enabled = bejovo;
    }

    // With zero height the group header takes no room; the group is there to reset and print the
    // footers when its expression changes.
    Csoport = R->CreateGroup(QStringLiteral("QRGroup1"));
    Csoport->Height = 0;

    TQRBand* sor = R->CreateBand(rbDetail, QStringLiteral("QRBand2"));
    sor->Height = 15;
    Adat(sor, Fej, "szamlaszam", 0, 10 * c);
    Adat(sor, Fej, "nev", 10 * c, 20 * c);
    Adat(sor, Fej, "kelt", 30 * c, 7 * c);
    Adat(sor, Fej, "teljesites", 37 * c, 7 * c);
    Adat(sor, Fej, "fizetes", 44 * c, 7 * c);
    Adat(sor, Fej, "netto", 51 * c, 8 * c, Forint);
    Adat(sor, Fej, "afa", 59 * c, 7 * c, Forint);
    Adat(sor, Fej, "total", 66 * c, 8 * c, Forint);
    Adat(sor, Fej, "fizetett", 74 * c, 8 * c, Forint);
    Adat(sor, Fej, "tartozik", 82 * c, 8 * c, Forint);
    if (bejovo)
        Adat(sor, Fej, "szam", 90 * c, 3.8 * c);
    else
        Adat(sor, Fej, "jel", 90 * c, 3.8 * c);
    // "Napja" is wider than the day count it heads
    Adat(sor, Fej, "nap", 93.8 * c, 3.3 * c, "0");
    Adat(sor, Fej, "nap2", 97.1 * c, 2.9 * c, "0");
    // Runs before each invoice row, so the details are loaded by the time the sub-detail bands
    // print. Only the queries of the options asked for are opened. O is copied into the handler,
    // since the reference given to Init may be gone by then.
    sor->BeforePrint = [this, Fej, O](TQRBand*, bool&) {
        TervixNaplo::Naploz(L("QRBand2 nyomtatás kezdete."));
        try {
            if (O.Tetelekkel)
                Reszletek(Fej, Tetelek);
            if (O.Kiegyenlitessel)
                Reszletek(Fej, Kiegyenlitesek);
            if (O.Esemenyekkel) {
                Esemenyek->Close();
                Esemenyek->ParamByName(QStringLiteral("adattipus"))->SetAsInteger(FJel == u'B' ? 4 : 3);
                Esemenyek->ParamByName(QStringLiteral("adat"))->SetAsString(Fej->FieldByName(QStringLiteral("szamlaszam"))->AsString());
                Esemenyek->Open();
            }
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(ExceptionMessage(e));
        }
        TervixNaplo::Naploz(L("QRBand2 nyomtatás vége."));
    };
    // Second row of an invoice with its amounts in currency, placed under the matching forint
    // columns.
    TQRBand* deviza = sor->CreateChild();
    deviza->Height = 15;
    deviza->Enabled = O.Devizaban;
    Adat(deviza, Fej, "dev", 44 * c, 7 * c);
    Adat(deviza, Fej, "dnetto", 51 * c, 8 * c, "# ### ##0.00");
    Adat(deviza, Fej, "dafa", 59 * c, 7 * c, "# ### ##0.00");
    Adat(deviza, Fej, "dbrutto", 66 * c, 8 * c, "# ### ##0.00");
    Adat(deviza, Fej, "dfizetett", 74 * c, 8 * c, "# ### ##0.00");
    Adat(deviza, Fej, "dtartozik", 82 * c, 8 * c, "# ### ##0.00");
    Adat(deviza, Fej, "arfolyam", 90 * c, 10 * c, "0.00##");
    // The note hangs on the currency band and not on the row itself, which puts it below the
    // currency amounts. ChildBandsAlways, set in the constructor, lets it print even when the
    // currency band is disabled.
    TQRBand* megj = deviza->CreateChild();
    megj->Height = 15;
    megj->Enabled = O.Megjegyzessel;
    Adat(megj, Fej, "megjegyzes", 10 * c, 80 * c);

    // Prints one row for each payment loaded by the row handler. The band is enabled by the same
    // option that makes the handler open the query, so the two always go together.
    TQRSubDetail* kiegy = R->CreateSubDetail(QStringLiteral("QRSubDetail1"));
    kiegy->SetDataSet(Kiegyenlitesek);
    kiegy->Height = 15;
    kiegy->Enabled = O.Kiegyenlitessel;
    // Incoming payments keep the number and the date of the bank statement in other fields than
    // the rest do; the amount is ertek for both.
    Adat(kiegy, Kiegyenlitesek, bejovo ? "bankszam" : "szam", 10 * c, 20 * c);
    Adat(kiegy, Kiegyenlitesek, bejovo ? "bankdatum" : "datum", 30 * c, 7 * c);
    Adat(kiegy, Kiegyenlitesek, "ertek", 74 * c, 8 * c, Forint);

    TQRSubDetail* tetel = R->CreateSubDetail(QStringLiteral("QRSubDetail2"));
    tetel->SetDataSet(Tetelek);
    tetel->Height = 15;
    tetel->Enabled = O.Tetelekkel;
    Adat(tetel, Tetelek, "nev", 10 * c, 34 * c);
    Adat(tetel, Tetelek, "db", 44 * c, 7 * c, "# ##0.##");
    Adat(tetel, Tetelek, "me", 51 * c, 5 * c);
    Adat(tetel, Tetelek, "netto", 56 * c, 10 * c, "# ### ##0.00");
    Adat(tetel, Tetelek, "taska", 67 * c, 7 * c);
    Adat(tetel, Tetelek, "khkod", 74 * c, 8 * c);

    // Events belong to the invoice through its number and a type code, not through its key, so
    // this band depends on the separate query of the constructor.
    TQRSubDetail* esemeny = R->CreateSubDetail(QStringLiteral("QRSubDetail3"));
    esemeny->SetDataSet(Esemenyek);
    esemeny->Height = 15;
    esemeny->Enabled = O.Esemenyekkel;
    Adat(esemeny, Esemenyek, "datum", 10 * c, 7 * c);
    Adat(esemeny, Esemenyek, "cim", 17 * c, 20 * c);
    Adat(esemeny, Esemenyek, "company", 37 * c, 15 * c);
    Adat(esemeny, Esemenyek, "usernev", 52 * c, 10 * c);
    Adat(esemeny, Esemenyek, "memo", 62 * c, 38 * c);

    // Subtotal of one partner. Its phone and bank account are plain fields of the head data set,
    // with the caption put in front of the value as it prints.
    PartnerLab = R->CreateBand(rbGroupFooter, QStringLiteral("PartnerFooterBand"));
    PartnerLab->Height = 15;
    QrElemek::Felirat(PartnerLab, Ford("Rész összesen:"), QRectF(0, 1, 10 * c, 14), {.Pont = 7.5, .Felkover = true});
    Kifejezes(PartnerLab, QStringLiteral("COUNT"), 10 * c, 4 * c, "0", true);
    auto* tel = Adat(PartnerLab, Fej, "tel", 15 * c, 15 * c);
    tel->OnPrint = [](TQRPrintable*, QString& v) { v = QStringLiteral("Tel: ") + v; };
    Kifejezes(PartnerLab, QStringLiteral("SUM(netto)"), 51 * c, 8 * c, Forint, true);
    Kifejezes(PartnerLab, QStringLiteral("SUM(afa)"), 59 * c, 7 * c, Forint, true);
    Kifejezes(PartnerLab, QStringLiteral("SUM(total)"), 66 * c, 8 * c, Forint, true);
    Kifejezes(PartnerLab, QStringLiteral("SUM(fizetett)"), 74 * c, 8 * c, Forint, true);
    Kifejezes(PartnerLab, QStringLiteral("SUM(tartozik)"), 82 * c, 8 * c, Forint, true);
    auto* bank = Adat(PartnerLab, Fej, "bankszamlaszam", 30 * c, 20 * c);
    bank->OnPrint = [](TQRPrintable*, QString& v) { v = QStringLiteral("Bank.: ") + v; };

    // Subtotal of one currency, over the currency amounts and in their columns. It is the
    // alternative to the partner footer, and Csoportositas decides which of the two prints.
    DevizaLab = R->CreateBand(rbGroupFooter, QStringLiteral("DevizaFooterBand"));
    DevizaLab->Height = 15;
    Adat(DevizaLab, Fej, "dev", 44 * c, 7 * c);
    // The field name is put into the expression, so dnetto becomes SUM(dnetto); position and width
    // are again percentages that match the currency row.
    for (auto [m, x, sz] : {std::tuple{"dnetto", 51.0, 8.0}, std::tuple{"dafa", 59.0, 7.0}, std::tuple{"dbrutto", 66.0, 8.0},
                            std::tuple{"dfizetett", 74.0, 8.0}, std::tuple{"dtartozik", 82.0, 8.0}})
        Kifejezes(DevizaLab, QStringLiteral("SUM(%1)").arg(QString::fromLatin1(m)), x * c, sz * c, "# ### ##0.00", true);

    // Grand totals of the whole list in two rows: the sums of the columns, then the open debt once
    // more beside its own caption, moved down by setting Top to 15.
    TQRBand* ossz = R->CreateBand(rbSummary, QStringLiteral("SummaryBand1"));
    ossz->Height = 30;
    auto* db = Kifejezes(ossz, QStringLiteral("COUNT"), 0, 10 * c, "0", false);
    db->Alignment = Qt::AlignLeft;
    // The count comes in as v and the words are added after it, so 12 invoices print as "12 db
    // számla".
    db->OnPrint = [](TQRPrintable*, QString& v) { v += QStringLiteral(" db számla"); };
    QrElemek::Felirat(ossz, Ford("Összesen:"), QRectF(30 * c, 1, 21 * c, 14),
                      {.Pont = 7.5, .Felkover = true, .Igazitas = Qt::AlignRight});
    Kifejezes(ossz, QStringLiteral("SUM(netto)"), 51 * c, 8 * c, Forint, false);
    Kifejezes(ossz, QStringLiteral("SUM(afa)"), 59 * c, 7 * c, Forint, false);
    Kifejezes(ossz, QStringLiteral("SUM(total)"), 66 * c, 8 * c, Forint, false);
    Kifejezes(ossz, QStringLiteral("SUM(fizetett)"), 74 * c, 8 * c, Forint, false);
    Kifejezes(ossz, QStringLiteral("SUM(tartozik)"), 82 * c, 8 * c, Forint, false);
    TQRLabel* t = QrElemek::Felirat(ossz, Ford("Tartozik:"), QRectF(30 * c, 1, 21 * c, 14),
                                    {.Pont = 7.5, .Felkover = true, .Igazitas = Qt::AlignRight});
    t->Top = 15;
    Kifejezes(ossz, QStringLiteral("SUM(tartozik)"), 51 * c, 15 * c, Forint, false)->Top = 15;
    Lablec(R, w);
    // Starts without subtotals. It can be called only here, when the group and both footers
    // already exist; the caller may choose another grouping afterwards.
    Csoportositas(0);
    // a long name or item prints smaller within its column
    QrElemek::Illeszkedok(R);
    TervixNaplo::Naploz(L("Inicializálás vége."));
}

// Takes the same order codes as RendezesMezok. Order 5 groups by currency with the currency
// subtotal, order 1 by partner with the partner subtotal. Every other order leaves the group on
// the partner but disables both footers, so no subtotals appear. A group ends when its value
// changes from one row to the next, so the data must already arrive in that order.
void TRSzamListForm::Csoportositas(int Rendezes)
{
    const bool deviza = Rendezes == 5;
    Csoport->Expression = deviza ? QStringLiteral("dev") : QStringLiteral("partner");
    Csoport->FooterBand = deviza ? DevizaLab : PartnerLab;
    PartnerLab->Enabled = Rendezes == 1;
    DevizaLab->Enabled = deviza;
}

// ------------------------------------------------------- the simplified list

TRSzamList2Form::TRSzamList2Form(QObject* AOwner) : QObject(AOwner)
{
    Report = new TQuickRep(this);
    Report->ReportTitle = QStringLiteral("Számla lista");
    Tetelek = CreateTervixQuery(this, QString());
    Kiegyenlitesek = CreateTervixQuery(this, QString());
}

TRSzamList2Form::~TRSzamList2Form() = default;

// A narrower list on the same principle as the full one, with six headed columns, no currency row
// and no events. The grouping is always by partner, so there is no counterpart of Csoportositas.
void TRSzamList2Form::Init(TDataSet* Fej, QChar Jel, const TSzamListOpciok& O)
{
    TervixNaplo::Naploz(L("Inicializálás."));
    const bool bejovo = Jel == u'B';
    TQuickRep* R = Report;
    R->SetDataSet(Fej);
    const double w = R->PrintAreaPx().width();
    const double c = w / 100;
    // The same key rule holds as in the full list: incoming lines are found by bszamfo, the others
    // by kod.
    Tetelek->SetSQLText(QStringLiteral("select * from ") + Tabla(Jel, "szamal") + QStringLiteral(" where ")
                        + (bejovo ? QStringLiteral("bszamfo = :kod order by kod") : QStringLiteral("kod = :kod order by id")));
    Kiegyenlitesek->SetSQLText(QStringLiteral("select * from ") + Tabla(Jel, "fizetes")
                               + QStringLiteral(" where kod = :kod order by id"));
    TQRBand* fej = R->CreateBand(rbPageHeader, QStringLiteral("PageHeaderBand1"));
    fej->Height = 34;
    QRLabel1 = QrElemek::Felirat(fej, Ford("Listázás"), QRectF(0, 1, w, 14), {.Pont = 7.5, .Felkover = true});
    QRLabel1->Font.PointSize = 11;
    QRLabel1->SetBounds(0, 0, w, 18);
    // Percentages again, and once more they have to agree with the fields of the detail row. The
    // gap between 84 and 86 is left for the cancellation mark, which has no heading.
    const std::tuple<const char*, double, double, bool> oszlopok[] = {
        {"Számlaszám", 0, 15, false}, {"Vevő", 15, 35, false},    {"Kelt", 50, 10, false},
        {"Fiz.hat.", 60, 10, false},  {"Bruttó", 70, 14, true},   {"Tartozik", 86, 14, true}};
    for (const auto& [f, x, sz, j] : oszlopok) {
        TQRLabel* l =
            QrElemek::Felirat(fej, Ford(f), QRectF(x * c, 1, sz * c, 14),
                              {.Pont = 7.5, .Felkover = true, .Igazitas = j ? Qt::AlignRight : Qt::AlignLeft});
        l->Top = 19;
        if (QLatin1String(f) == QLatin1String("Vevő")) {
            QRLabel3 = l;
            l->Caption = bejovo ? Ford("Szállító") : Ford("Vevő");
        }
    }
    // The header has no height here either; it exists to close each partner with the footer
    // assigned to it below.
    TQRGroup* csoport = R->CreateGroup(QStringLiteral("QRGroup1"));
    csoport->Height = 0;
    csoport->Expression = QStringLiteral("partner");
    TQRBand* sor = R->CreateBand(rbDetail, QStringLiteral("QRBand2"));
    sor->Height = 15;
    Adat(sor, Fej, "szamlaszam", 0, 15 * c);
    Adat(sor, Fej, "nev", 15 * c, 35 * c);
    Adat(sor, Fej, "kelt", 50 * c, 10 * c);
    Adat(sor, Fej, "fizetes", 60 * c, 10 * c);
    Adat(sor, Fej, "total", 70 * c, 14 * c, "# ### ###");
    Adat(sor, Fej, "jel", 84 * c, 2 * c);
    Adat(sor, Fej, "tartozik", 86 * c, 14 * c, "# ### ###");
    // Loads the items and payments of the invoice about to print, each only when its option is on.
    // The copy of O keeps the options available after Init has returned.
    sor->BeforePrint = [this, Fej, O](TQRBand*, bool&) {
        if (O.Tetelekkel)
            Reszletek(Fej, Tetelek);
        if (O.Kiegyenlitessel)
            Reszletek(Fej, Kiegyenlitesek);
    };
    TQRBand* megj = sor->CreateChild();
    megj->Height = 15;
    megj->Enabled = O.Megjegyzessel;
    Adat(megj, Fej, "megjegyzes", 15 * c, 85 * c);
    // Payments stand under the columns of the head row: the number under the name, the date under
    // the issue date, the amount under the gross total.
    TQRSubDetail* kiegy = R->CreateSubDetail(QStringLiteral("QRSubDetail1"));
    kiegy->SetDataSet(Kiegyenlitesek);
    kiegy->Height = 15;
    kiegy->Enabled = O.Kiegyenlitessel;
    Adat(kiegy, Kiegyenlitesek, bejovo ? "bankszam" : "szam", 15 * c, 35 * c);
    Adat(kiegy, Kiegyenlitesek, bejovo ? "bankdatum" : "datum", 50 * c, 10 * c);
    Adat(kiegy, Kiegyenlitesek, "ertek", 70 * c, 14 * c, "# ### ###");
    TQRSubDetail* tetel = R->CreateSubDetail(QStringLiteral("QRSubDetail2"));
    tetel->SetDataSet(Tetelek);
    tetel->Height = 15;
    tetel->Enabled = O.Tetelekkel;
    // a long item name wraps and its row grows
    TQRDBText* tetelNev = Adat(tetel, Tetelek, "nev", 15 * c, 35 * c);
    tetelNev->WordWrap = tetelNev->AutoStretch = true;
    Adat(tetel, Tetelek, "db", 50 * c, 8 * c, "# ##0.##");
    Adat(tetel, Tetelek, "me", 58 * c, 5 * c);
    Adat(tetel, Tetelek, "netto", 63 * c, 12 * c, "# ### ##0.00");
    Adat(tetel, Tetelek, "taska", 76 * c, 9 * c);
    // Partner subtotal with the number of invoices, the phone, the gross total and the debt. The
    // sums are cleared after each print, so the next partner starts from zero.
    QRBand6 = R->CreateBand(rbGroupFooter, QStringLiteral("QRBand6"));
    QRBand6->Height = 15;
    csoport->FooterBand = QRBand6;
    QrElemek::Felirat(QRBand6, Ford("Rész összesen:"), QRectF(0, 1, 15 * c, 14), {.Pont = 7.5, .Felkover = true});
    Kifejezes(QRBand6, QStringLiteral("COUNT"), 15 * c, 5 * c, "0", true);
    auto* tel = Adat(QRBand6, Fej, "tel", 21 * c, 29 * c);
    tel->OnPrint = [](TQRPrintable*, QString& v) { v = QStringLiteral("Tel: ") + v; };
    Kifejezes(QRBand6, QStringLiteral("SUM(total)"), 70 * c, 14 * c, "# ### ###", true);
    Kifejezes(QRBand6, QStringLiteral("SUM(tartozik)"), 86 * c, 14 * c, "# ### ###", true);
    TQRBand* ossz = R->CreateBand(rbSummary, QStringLiteral("SummaryBand1"));
    ossz->Height = 30;
    auto* db = Kifejezes(ossz, QStringLiteral("COUNT"), 0, 15 * c, "0", false);
    db->Alignment = Qt::AlignLeft;
    db->OnPrint = [](TQRPrintable*, QString& v) { v += QStringLiteral(" db számla"); };
    QrElemek::Felirat(ossz, Ford("Összesen:"), QRectF(50 * c, 1, 20 * c, 14),
                      {.Pont = 7.5, .Felkover = true, .Igazitas = Qt::AlignRight});
    Kifejezes(ossz, QStringLiteral("SUM(total)"), 70 * c, 14 * c, "# ### ###", false);
    // Caption of the second summary row; like its amount it is created at the usual height and
    // then moved down to 15.
    TQRLabel* t = QrElemek::Felirat(ossz, Ford("Tartozik:"), QRectF(50 * c, 1, 20 * c, 14),
                                    {.Pont = 7.5, .Felkover = true, .Igazitas = Qt::AlignRight});
    t->Top = 15;
    Kifejezes(ossz, QStringLiteral("SUM(tartozik)"), 86 * c, 14 * c, "# ### ###", false)->Top = 15;
    Lablec(R, w);
    // Comes last, because it works on the bands already placed in the report.
    QrElemek::Illeszkedok(R);
    TervixNaplo::Naploz(L("Inicializálás vége."));
}

// ------------------------------------------------------ the payment printouts

TRKiegyStatForm::TRKiegyStatForm(QObject* AOwner, bool Bejovo) : QObject(AOwner), FBejovo(Bejovo)
{
    // The direction is fixed when the object is created, and Init chooses its columns by it.
    Report = new TQuickRep(this);
    Report->ReportTitle = QStringLiteral("Kiegyenlítések");
    Report->Page.Orientation = poLandscape;
}

TRKiegyStatForm::~TRKiegyStatForm() = default;

// K holds the payments with the fields named in the column tables below. DevSzures tells whether
// the list was narrowed by currency, which decides if totals of currency amounts are printed.
void TRKiegyStatForm::Init(TDataSet* K, const QString& Cim, bool DevSzures)
{
    TQuickRep* R = Report;
    R->SetDataSet(K);
    const double w = R->PrintAreaPx().width();
    const double c = w / 100;
    TQRBand* fej = R->CreateBand(rbPageHeader, QStringLiteral("PageHeaderBand1"));
    fej->Height = 36;
    QRLabelCim = QrElemek::Felirat(fej, Cim, QRectF(0, 1, 80 * c, 14), {.Pont = 7.5, .Felkover = true});
    QRLabelCim->Font.PointSize = 11;
    QRLabelCim->SetBounds(0, 0, 80 * c, 18);
    auto* oldal = fej->Add<TQRSysData>();
    oldal->Data = qrsPageNumber;
    oldal->SetBounds(80 * c, 1, 20 * c, 14);
    oldal->Font.PointSize = 7.5;
    oldal->Alignment = Qt::AlignRight;
    oldal->OnPrint = [](TQRPrintable*, QString& v) { v += QStringLiteral(". oldal"); };
    // the columns: caption, field, left, width, mask
    struct TOszlop {
        const char *Felirat, *Mezo;
        double X, W;
        const char* Maszk;
    };
    // One table drives both the heading and the detail row, so a column is moved or added in a
    // single place. An empty caption means a field without a heading, and a mask makes both
    // heading and value align to the right.
    const std::vector<TOszlop> oszlopok =
        FBejovo ? std::vector<TOszlop>{{"Számlaszám", "szamlaszam", 0, 12, nullptr},
                                       {"Érték", "ertek", 12, 10, "# ### ##0"},
                                       {"Banki szám", "bankszam", 23, 12, nullptr},
                                       {"Ikt.szám", "szam", 35, 9, nullptr},
                                       {"", "nev", 44, 16, nullptr},
                                       {"A számlát rögzítette", "szamla_usernev", 60, 12, nullptr},
                                       {"Deviza", "dertek", 72, 9, "# ### ##0.00"},
                                       {"", "dev", 82, 4, nullptr},
                                       {"A kiegyenlítést rögzítette", "fizet_usernev", 86, 14, nullptr}}
                : std::vector<TOszlop>{{"Számlaszám", "szamlaszam", 0, 12, nullptr},
                                       {"Érték", "ertek", 12, 10, "# ### ##0"},
                                       {"Banki szám", "szam", 23, 12, nullptr},
                                       {"A számlát rögzítette", "szamla_usernev", 35, 12, nullptr},
                                       {"Vevő", "nev", 47, 20, nullptr},
                                       {"Deviza", "dertek", 67, 9, "# ### ##0.00"},
                                       {"", "dev", 77, 4, nullptr},
                                       {"A kiegyenlítést rögzítette", "fizet_usernev", 81, 19, nullptr}};
    TQRBand* sor = R->CreateBand(rbDetail, QStringLiteral("DetailBand1"));
    sor->Height = 15;
    for (const TOszlop& o : oszlopok) {
        // Tests the first character, so an empty caption creates no label while its field is still
        // placed.
        if (*o.Felirat)
            QrElemek::Felirat(
                fej, Ford(o.Felirat), QRectF(o.X * c, 1, o.W * c, 14),
                {.Pont = 7.5, .Felkover = true, .Igazitas = o.Maszk != nullptr ? Qt::AlignRight : Qt::AlignLeft})
                ->Top = 20;
        TQRDBText* t = Adat(sor, K, o.Mezo, o.X * c, o.W * c, o.Maszk);
        // On outgoing payments the name of the user is followed by the time of recording. It is
        // read from the current record while the row prints, so K needs an x_ins_date field in
        // this case only.
        if (!FBejovo && QLatin1String(o.Mezo) == QLatin1String("fizet_usernev"))
            t->OnPrint = [K](TQRPrintable*, QString& v) {
                v += QStringLiteral(" - ")
                     + FormatDateTime(QStringLiteral("yy.mm.dd hh:nn"), K->FieldByName(QStringLiteral("x_ins_date"))->AsDateTime());
            };
    }
    TQRBand* memo = sor->CreateChild();
    memo->Height = 15;
    Adat(memo, K, "memo", 12 * c, 88 * c);
    // The note row is printed only when it has something besides blanks; otherwise the payments
    // follow each other without gaps.
    memo->BeforePrint = [K](TQRBand*, bool& Nyomtat) {
        Nyomtat = !K->FieldByName(QStringLiteral("memo"))->AsString().trimmed().isEmpty();
    };

    TQRGroup* csoport = R->CreateGroup(QStringLiteral("QRGroup1"));
    csoport->Height = 0;
    // The subtotal prints each time partnerkod changes between two rows, so the payments of a
    // partner have to stand together in K.
    csoport->Expression = QStringLiteral("partnerkod");
    TQRBand* lab = R->CreateBand(rbGroupFooter, QStringLiteral("PartnerFooterBand"));
    lab->Height = 15;
    csoport->FooterBand = lab;
    Kifejezes(lab, QStringLiteral("SUM(ertek)"), 12 * c, 10 * c, "# ### ##0", true);
    // Must equal the left edge of the Deviza column in the table above, 72 for incoming and 67 for
    // outgoing, or the totals would not stand under their amounts.
    const double devX = FBejovo ? 72 : 67;
    // Incoming lists always show the currency subtotal of a partner, outgoing ones only when the
    // list was narrowed by currency.
    if (FBejovo || DevSzures)
        Kifejezes(lab, QStringLiteral("SUM(dertek)"), devX * c, 9 * c, "# ### ##0.00", true);

    TQRBand* ossz = R->CreateBand(rbSummary, QStringLiteral("SummaryBand1"));
    ossz->Height = 32;
    QrElemek::Felirat(ossz, Ford("Összesen:"), QRectF(0, 1, 12 * c, 14), {.Pont = 7.5, .Felkover = true});
    Kifejezes(ossz, QStringLiteral("SUM(ertek)"), 12 * c, 10 * c, "# ### ###", false);
    // The condition is stricter than for the subtotals: the grand total in currency appears only
    // on incoming lists narrowed by currency.
    if (FBejovo && DevSzures)
        Kifejezes(ossz, QStringLiteral("SUM(dertek)"), devX * c, 9 * c, "# ### ###.00", false);
    // Stands in the second row of the summary, which is 32 high to make room for it. The text is
    // filled in at printing, so it shows the actual print time.
    TQRLabel* ny = QrElemek::Felirat(ossz, QString(), QRectF(0, 1, 40 * c, 14), {.Pont = 7.5});
    ny->Top = 16;
    ny->OnPrint = [](TQRPrintable*, QString& v) {
        v = QStringLiteral("Nyomtatva: ") + FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn"), Now());
    };
}
