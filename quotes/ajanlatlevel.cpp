/*
 * Creates the letters of a quote and lists those already written. AjanlatiLevel is the entry for
 * an ordinary offer letter and turns to HalozatiAjanlat when the quote came over the network and
 * the user prefers to answer there. The letter editor, viewer and template are reached through
 * assignable procedures, which most callers test before use. TAjanlatLevelForm shows the letters
 * of one quote, and its buttons act on the row the list stands on.
 */
#include "quotes/ajanlatlevel.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "quotes/ajanlathivasok.h"
#include "quotes/tvxconajanlatkeres.h"
#include "quotes/quotesadat.h"
#include "ui/guidatamodule.h"

#include <QScopeGuard>
#include <QWidget>

#include <memory>
#include "hooks/portalhooks.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

using QuotesAdat::Mentes;
using QuotesAdat::Szerkesztesbe;
using TervixRovid::Nyit;

using TervixRovid::Fd;

}  // namespace

namespace Ajanlatlevel {

// Called in two ways: for a new letter with Uj true, the quote's number and Masolando -1, or for a
// copy with Uj false, quote -1 and the code of the letter to copy.
std::function<bool(bool Uj, int Partner, int Ajanlat, int Masolando, bool Gyors)> AjanlatiLevelMegnyitasProc;
// The list form passes Mod 0 from its view button and 1 from its print button.
std::function<void(int LevelKod, int Mod)> AjanlatiLevelMegtekintesProc;
std::function<void(const QString& Hiba)> LevelHibaJelentesProc;
std::function<void(const TSablonLevelAdat& Adat)> SablonLevelProc;

// Saves the quote and its version, opens the letter editor, then rereads the version. A filled
// a_token marks a quote that came over the network; answering no to the question sends the network
// answer instead and ends here.
void AjanlatiLevel(TDataSet* Ajanlat, TDataSet* Munka, bool Gyors, QWidget* Szerkeszto)
{
    if (!Fd(Ajanlat, "a_token")->AsString().trimmed().isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral(
            "Ez egy TervixConnceten érkezett megkeresés, mégis normál ajánnlatközlőt készít hozzá?")))) {
        HalozatiAjanlat(Ajanlat);
        return;
    }
    if (Szerkeszto)
        Szerkeszto->setEnabled(false);
    // The guard gives the window back on every way out, including the rethrow below; without it an
    // exception would leave the editor disabled.
    const auto vissza = qScopeGuard([Szerkeszto] {
        if (Szerkeszto)
            Szerkeszto->setEnabled(true);
    });
    try {
        Mentes(Munka);
        Mentes(Ajanlat);
        Szerkesztesbe(Ajanlat);
        if (AjanlatiLevelMegnyitasProc)
            AjanlatiLevelMegnyitasProc(true, Fd(Ajanlat, "partner")->AsInteger(), Fd(Ajanlat, "szam")->AsInteger(), -1,
                                       Gyors);
        // the letter can change version data
        if (Munka && Munka->Active()) {
            // The code is taken before the refresh so that the list can return to the same
            // version; an empty list passes an invalid value. The refresh runs whatever the letter
            // procedure returned.
            const QVariant kod = Munka->IsEmpty() ? QVariant() : Fd(Munka, "kod")->AsVariant();
            TervixUtils::DataSetFrissitesPozicioval(Munka, QStringLiteral("kod"), kod);
        }
        Szerkesztesbe(Ajanlat);
    } catch (const Exception& e) {
        // The error is reported and then passed on, so the caller still learns that the letter
        // failed.
        if (LevelHibaJelentesProc)
            LevelHibaJelentesProc(e.Message());
        throw;
    }
}

// Answers a network request in a fixed order: find the request, check for unpriced versions, make
// the letter, send it, and only then mark the request as answered. Returns true only when the
// sending succeeded; every earlier stop gives false.
bool HalozatiAjanlat(TDataSet* Ajanlat)
{
    const int szam = Fd(Ajanlat, "szam")->AsInteger();
    // Both the quote number and the token must match, so a token alone does not pick up the
    // request of another quote.
    auto kero = Nyit(QStringLiteral("select * from qc_kero where qck_ajanlat=:ajanlat and qck_token=:token"),
                     {L("ajanlat"), L("token")}, {szam, Fd(Ajanlat, "a_token")->AsString()});
    if (kero->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A megkeresés nem található!")));
        return false;
    }
    const int kerokod = Fd(kero.get(), "qck_kod")->AsInteger();
    QVariant v;
    // A request row counts as unpriced when its qckf_munka is null or below 1. With three such
    // rows the question names 3, and a no opens the request instead of making the letter.
    TervixQuery::GetSQLValue(QStringLiteral("select count(*) as db from qc_kerofo where qckf_kerokod=:kod "
                                            "and (qckf_munka is null or qckf_munka < 1)"),
                             {L("kod")}, {kerokod}, L("db"), v);
    const int ar_nelkul = v.toInt();
    if (ar_nelkul > 0
        && !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("A megkeresés ")) + QString::number(ar_nelkul)
                                               + CrossTrans(QStringLiteral(" verziójához nincs ár! Így is készít levelet?")))) {
        TvxConAjanlatkeres::AjanlatkeresMegnyitas(kerokod);
        return false;
    }
    const int partner = Fd(kero.get(), "qck_partner")->AsInteger();
    int levelkod = 0;
    // An unassigned procedure and a refused letter end the same way, before anything in the
    // request row is changed here.
    if (!AjanlatHivasok::HalozatiAjanlatLevelProc
        || !AjanlatHivasok::HalozatiAjanlatLevelProc(kerokod, Fd(kero.get(), "qck_kerokod")->AsInteger(), partner,
                                     Fd(kero.get(), "qck_ajanlat")->AsInteger(), levelkod))
        return false;
    QVariant nyomda;
    TervixQuery::GetSQLValue(QStringLiteral("select qc_nyomdakod from partner where code=:code"), {L("code")}, {partner},
                             L("qc_nyomdakod"), nyomda);
    // The request is answered only once the network took the report.
    TervixQuery::ExecSQLParams(QStringLiteral("update qc_kero set qck_feladva=false where qck_kod=:kod"), {L("kod")},
                               {kerokod});
    bool elkuldve = false;
    try {
        // A missing or non-numeric qc_nyomdakod turns into 0 here, as toInt gives 0 for text it
        // cannot read.
        elkuldve = GuiDatamodule::TvxConFeladas(nyomda.toString().trimmed().toInt(), 0, levelkod, QString(),
                                                Fd(kero.get(), "qck_cim")->AsString(), 210,
                                                TervixCommonTools::AktUserKod);
    } catch (const Exception& e) {
        // The exception stops here: the user sees its message, elkuldve stays false and the
        // function ends as with a refused sending.
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
    if (!elkuldve)
        return false;
    TervixQuery::ExecSQLParams(QStringLiteral("update qc_kero set qck_allapot=80, qck_feladva=true where qck_kod=:kod"),
                               {L("kod")}, {kerokod});
    BeszerzesSzolgaltatas::SendTvxConUzenet(CrossTrans(QStringLiteral("Árajánlat elküldve")),
                                            Fd(kero.get(), "qck_token")->AsString(), QString());
    return true;
}

// The button is set after the message window call has returned. Each procedure is tested
// separately, so either can work without the other.
void HalozatiUzenetek(TDataSet* Ajanlat, QWidget* Gomb)
{
    const QString token = Fd(Ajanlat, "a_token")->AsString();
    const int szam = Fd(Ajanlat, "szam")->AsInteger();
    if (PurchasingHooks.TvxConUzenetekMegnyitasProc)
        PurchasingHooks.TvxConUzenetekMegnyitasProc(token, QStringLiteral("AJ"), QString::number(szam), szam);
    if (PurchasingHooks.UzenetGombBeallitasaProc)
        PurchasingHooks.UzenetGombBeallitasaProc(Gomb, token);
}

// Collects the data for a template letter and hands it over in one structure. Without an assigned
// procedure it returns before running any query.
void SablonLevel(TDataSet* Ajanlat, TDataSet* Munka)
{
    if (!SablonLevelProc)
        return;
    TSablonLevelAdat a;
    auto p = Nyit(QStringLiteral("select company, tel, fax from partner where code=:code"), {L("code")},
                  {Fd(Ajanlat, "partner")->AsInteger()});
    // A partner or contact that is not found leaves its fields at their defaults, and the letter
    // is still started.
    if (!p->IsEmpty()) {
        a.Cegnev = Fd(p.get(), "company")->AsString();
        a.Telefon = Fd(p.get(), "tel")->AsString();
        a.Fax = Fd(p.get(), "fax")->AsString();
    }
    auto n = Nyit(QStringLiteral("select nev from nev where kod=:kod"), {L("kod")}, {Fd(Ajanlat, "nev")->AsInteger()});
    if (!n->IsEmpty())
        a.Cimzett = Fd(n.get(), "nev")->AsString();
    a.Iktatoszam = Fd(Ajanlat, "szam")->AsString();
    // The price is the offered one of the current version; a quote without versions gets its
    // letter with Ar left at its default.
    if (Munka && Munka->Active() && !Munka->IsEmpty())
        a.Ar = Fd(Munka, "kitotal")->AsFloat();
    SablonLevelProc(a);
}

// The form lives only for this call. A quote without letters gets a message and the window is
// never shown.
void AjanlatLevelekMegnyitas(int AjanlatSzam)
{
    TAjanlatLevelForm f;
    if (!f.Megnyitas(AjanlatSzam)) {
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("Az ajánlathoz nincs levél!")));
        return;
    }
    f.ShowModal();
}

}  // namespace Ajanlatlevel

// The data source must exist before the grid view that is bound to it, and setupUi must run before
// anything touches cxGrid1 or the buttons.
TAjanlatLevelForm::TAjanlatLevelForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // A letter can have several levelfo rows for the same quote; distinct reduces them to one
    // line. The order by date and then code is what MasolasClick relies on when it jumps to the
    // last row.
    Levelek = CreateTervixQuery(
        this, QStringLiteral("select distinct l.kod, l.kelt, l.cegnev, l.usernev, l.partner, l.torolt "
                             "from level l join levelfo f on f.level = l.kod where f.ajanlat = :ajanlat "
                             "order by l.kelt, l.kod"));
    Levelek->setObjectName(QStringLiteral("Levelek"));
    dsLevelek = new TDataSource(this);
    dsLevelek->setObjectName(QStringLiteral("dsLevelek"));
    dsLevelek->SetDataSet(Levelek);
    setupUi(this);
    const TGridColumns tvLevelekOszlopok = {
        {"kod", CrossTrans("Ikt.")},
        {"kelt", CrossTrans("Kelt")},
        {"cegnev", CrossTrans("Cég")},
        {"usernev", CrossTrans("Címzett")},
        {"torolt", CrossTrans("Törölt")},
    };
    tvLevelek = CreateGridView(cxGrid1, QStringLiteral("tvLevelek"), dsLevelek, tvLevelekOszlopok,
        {.GroupByBox = true, .Editing = false, .ColumnPrefix = "col"});
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { NyomtatasClick(); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { EmailClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnKimenoEmailek, &QPushButton::clicked, this, [this] { KimenoEmailekClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

// The query and data source are children of the form and are deleted after this body, so the grid
// lets go of the source first.
TAjanlatLevelForm::~TAjanlatLevelForm() { tvLevelek->DataController()->SetDataSource(nullptr); }

// Also sets the buttons, and returns false for an empty list so that the caller can skip showing
// the form.
bool TAjanlatLevelForm::Megnyitas(int AjanlatSzam)
{
    TervixQuery::ReopenByParam(Levelek, QStringLiteral("ajanlat"), AjanlatSzam, true);
    GombokBeallitasa();
    return !Levelek->IsEmpty();
}

// Has to run again after a refresh that may turn an empty list into a filled one or the reverse.
void TAjanlatLevelForm::GombokBeallitasa()
{
    const bool van = Levelek->Active() && !Levelek->IsEmpty();
    for (TButton* b : {btnMegnez, btnNyomtatas, btnEmail, btnMasolas, btnTorles, btnKimenoEmailek})
        b->setEnabled(van);
}

// 0 stands for no current letter; the button handlers test for a code above 0 before acting.
int TAjanlatLevelForm::LevelKod() const
{
    return Levelek->Active() && !Levelek->IsEmpty() ? Levelek->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
}

void TAjanlatLevelForm::MegnezClick()
{
    if (LevelKod() > 0 && Ajanlatlevel::AjanlatiLevelMegtekintesProc)
        Ajanlatlevel::AjanlatiLevelMegtekintesProc(LevelKod(), 0);
}

void TAjanlatLevelForm::NyomtatasClick()
{
    if (LevelKod() > 0 && Ajanlatlevel::AjanlatiLevelMegtekintesProc)
        Ajanlatlevel::AjanlatiLevelMegtekintesProc(LevelKod(), 1);
}

bool TAjanlatLevelForm::EmailClick()
{
    return LevelKod() > 0 && Ajanlatlevel::AjanlatiLevelEmailKuldesProc(LevelKod());
}

void TAjanlatLevelForm::MasolasClick()
{
    if (LevelKod() <= 0 || !Ajanlatlevel::AjanlatiLevelMegnyitasProc)
        return;
    // False means that no copy was made, so the list and the position in it stay as they were.
    if (!Ajanlatlevel::AjanlatiLevelMegnyitasProc(false, Levelek->FieldByName(QStringLiteral("partner"))->AsInteger(),
                                                  -1, LevelKod(), false))
        return;
    TervixUtils::DataSetFrissites(Levelek);
    // By the query's order this is the letter with the latest date and, among equal dates, the
    // highest code.
    Levelek->Last();
    GombokBeallitasa();
}

// The letter is only marked, with the user and the time; the row stays in the table. One already
// marked is skipped, so its first user and time are not overwritten.
void TAjanlatLevelForm::TorlesClick()
{
    const int kod = LevelKod();
    if (kod <= 0 || Levelek->FieldByName(QStringLiteral("torolt"))->AsBoolean())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban töröltre állítja a tételt?"))))
        return;
    TervixQuery::ExecSQLParams(
        QStringLiteral("update level set torolt=true, torolte=:user, torolve=now() where kod=:kod"),
        {L("user"), L("kod")}, {TervixCommonTools::AktUserKod, kod});
    // the local mark stays whatever the portal answers
    try {
        if (PortalHooks.PortalLevelTorlesProc)
            PortalHooks.PortalLevelTorlesProc(kod);
    } catch (const std::exception& e) {
        // A portal failure is only logged, and the list below is refreshed all the same.
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
    // The query does not filter on torolt, so the marked letter is still listed and the position
    // can return to it.
    TervixUtils::DataSetFrissitesPozicioval(Levelek, QStringLiteral("kod"), kod);
}

// Outgoing e-mails are looked up by a type and a code; "LVL" goes with the letter's code here.
void TAjanlatLevelForm::KimenoEmailekClick()
{
    if (LevelKod() > 0 && KommunikacioHooks.KimenoEmailekHivas)
        KommunikacioHooks.KimenoEmailekHivas(QStringLiteral("LVL"), LevelKod());
}

void TAjanlatLevelForm::DoClose(TCloseAction& Action)
{
    Levelek->Close();
    TTervixDevExForm::DoClose(Action);
}
