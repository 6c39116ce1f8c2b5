/*
 * Edits one order in a modal dialog and saves it together with its dispatch row.
 * Stamp_Rendeles_Szerkesztes drives the sequence: Megnyitas reads the order and puts it in edit,
 * the dialog changes the fields of qRendeles, btnOkClick checks and completes them, and Mentes
 * posts the record and calls DiszpoSor in the same transaction. The handlers share the cursors of
 * qRendeles, qCikk and qPartner, so the customer has to be read again before prices or stock are
 * worked out. Pricing and deadline arithmetic sit in the free functions Egysegar and Hatarido,
 * which use neither the form nor the database.
 */
#include "finishedgoods/stamprendelform.h"

#include "finishedgoods/belyegzocikkekform.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/diszpocimek.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>
#include <memory>
#include "platform/core/datetime.h"
#include "platform/core/utf8.h"

namespace {

void Hiba(const QString& Szoveg) { frmTervixMsgDialog::TervixErrorMessage(Szoveg); }

bool Szerkesztheto(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

// Pieces in stock for one partner and item. A missing row gives 0 through coalesce, and a failing
// query also gives 0, so the caller can't tell the two apart.
int Keszlet(int Partner, int Cikk)
{
    try {
        return GlobalPgConnection
            ->QueryValue(L("select coalesce((select db from belyegzokeszlet where partner=$1 and cikk=$2), 0)"),
                         {Partner, Cikk})
            .toInt();
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace

namespace StampRendeles {

// Works in whole ten-thousandths to keep binary fractions out of the rounding. The margin of 100
// units moves the rounding point from .50 down to .49: 100 at factor 0.905 gives 905000 + 100, so
// 90 with remainder 5100, which becomes 91. An exact half goes to the even neighbour: 90.49 gives
// 905000 and stays 90, while 91.49 gives 915000 and becomes 92.
double Egysegar(double Ar, double Eng, bool Teljesar)
{
    if (Teljesar)
        return Ar;
    const double szorzo = Eng == 0 ? 1 : Eng;
    // In ten-thousandths, so that the half after the margin is exact.
    long long p = std::llround(Ar * szorzo * 10000.0);
    // The margin points away from zero, so a negative price is treated as the mirror image of the
    // positive one.
    p += p < 0 ? -100 : 100;
    long long egesz = p / 10000;
    long long maradek = p % 10000;
    // Division truncates toward zero, so a negative remainder is turned into a floor and a
    // positive remainder before the half test. For -2.49 the value -25000 gives -2 and -5000, then
    // -3 and 5000; -3 is odd, so the result is -2.
    if (maradek < 0) {
        egesz -= 1;
        maradek += 10000;
    }
    if (maradek > 5000 || (maradek == 5000 && egesz % 2 != 0))
        egesz += 1;
    return double(egesz);
}

QDateTime Hatarido(bool Surgos, const QDateTime& At, const QTime& Normal, int Nap)
{
    if (Surgos)
        return At;
    // The cut-off minute itself already counts as late. With a cut-off of 12:00 and Nap = 2, an
    // order at 11:59 on the 10th is due on the 12th and one at 12:00 on the 13th, both at
    // midnight.
    const int tobb = At.time() < Normal ? 0 : 1;
    return QDateTime(At.date().addDays(Nap + tobb), QTime(0, 0));
}

// Joins the caller's transaction, so the dispatch row stands or falls with the caller's other
// changes. The order is read from the table, which means edits still held in a dataset have to be
// posted first.
void DiszpoSor(TPgTransaction& aTr, int Kod, int Gyujtotaska)
{
    TPgConnection* c = aTr.Connection();
    TPgTransaction tr(aTr, TPgNesting::Join);
    // The order's row lock keeps a second confirmation from adding a second row.
    c->ExecSQL(L("select 1 from rendeles where kod=$1 for update"), {Kod});
    // One statement does both cases: r collects the order, u updates an existing dispatch row, and
    // the insert runs only when u returned nothing. Address parts fall back one by one to the
    // partner's when the order's own are null or empty, so an order with only a street of its own
    // still gets the partner's city and zip. The left joins keep an order whose partner, item or
    // delivery mode is missing. With an unknown Kod r is empty and nothing is written.
    c->ExecSQL(
        L("with r as (\n"
          " select r.kod, r.partner, r.hatarido, r.db, r.ar, coalesce(k.sajat, false) as sajat,\n"
          "  coalesce(nullif(r.varos, ''), p.city) as varos, coalesce(nullif(r.utca, ''), p.street) as utca,\n"
          "  coalesce(nullif(r.isz, ''), p.zip) as isz, coalesce(nullif(r.ceg, ''), p.company) as ceg,\n"
          "  coalesce(c.cikkszam, '') || '.' || coalesce(c.nev, '')\n"
          "   || case when coalesce(r.rendszam2, '') <> '' then ' SAP: ' || r.rendszam2 else '' end\n"
          "   || case when coalesce(r.qalvioszam, '') <> '' then ' Qalvio: ' || r.qalvioszam else '' end as megjegyzes\n"
          " from rendeles r\n"
          " left join partner p on p.code = r.partner\n"
          " left join stampcikk c on c.kod = r.cikk\n"
          " left join kiszallit k on k.kod = r.szallitas\n"
          " where r.kod = $1),\n"
          "u as (\n"
          " update szallit s set taskaszam = $2, datum = r.hatarido, pld = r.db, varos = r.varos, utca = r.utca,\n"
          "  isz = r.isz, ceg = r.ceg, tipus = 6, netto = r.ar, afa = 27, sajat = r.sajat,\n"
          "  belyegzopartner = r.partner, megjegyzes = r.megjegyzes, me = 'db'\n"
          " from r where s.belyegzokod = r.kod returning s.kod)\n"
          "insert into szallit (taskaszam, datum, pld, varos, utca, isz, ceg, tipus, netto, afa, sajat,\n"
          " belyegzokod, belyegzopartner, megjegyzes, me)\n"
          "select $2, hatarido, db, varos, utca, isz, ceg, 6, ar, 27, sajat, kod, partner, megjegyzes, 'db'\n"
          "from r where not exists (select 1 from u)"),
        {Kod, Gyujtotaska});
    tr.Commit();
}

void DiszpoSor(int Kod, int Gyujtotaska)
{
    TPgTransaction tr(GlobalPgConnection);
    DiszpoSor(tr, Kod, Gyujtotaska);
    tr.Commit();
}

// The transaction is opened before Post so that a failure in DiszpoSor also takes back the posted
// order. Post has to come first because DiszpoSor reads the saved row. The collecting job bag
// comes from StampData, which the form's constructor loads through Stamp_Opciok_Betoltese.
void Mentes(TTervixQuery* Rendeles)
{
    TPgTransaction tr(GlobalPgConnection);
    if (Szerkesztheto(Rendeles))
        Rendeles->Post();
    DiszpoSor(tr, Rendeles->FBN(L("kod"))->AsInteger(), BelyegzoCikkek::StampData.gyujtotaska);
    tr.Commit();
}

bool Stamp_Rendeles_Szerkesztes(int Kod)
{
    std::unique_ptr<TStampRendelForm> f(CreateForm<TStampRendelForm>(nullptr));
    if (!f->Megnyitas(Kod))
        return false;
    // The OK button only validates and closes, so the record is still unposted here. Cancel drops
    // the pending edits both when the dialog is dismissed and when saving raises; in the second
    // case the user gets the error message and the caller gets false.
    if (f->ShowModal() != mrOk) {
        f->qRendeles->Cancel();
        return false;
    }
    try {
        Mentes(f->qRendeles);
    } catch (const Exception& e) {
        f->qRendeles->Cancel();
        Hiba(e.Message());
        return false;
    }
    return true;
}

}  // namespace StampRendeles

TStampRendelForm::TStampRendelForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qRendeles = CreateTervixQuery(this, L("select * from rendeles where kod=:kod"), true, L("kod"),
                                  L("rendeles_kod_seq"));
    qRendeles->setObjectName(L("qRendeles"));
    dsRendeles = new TDataSource(this);
    dsRendeles->setObjectName(L("dsRendeles"));
    dsRendeles->SetDataSet(qRendeles);
    qCikk = CreateTervixQuery(this, L("select * from stampcikk order by cikkszam"));
    qCikk->setObjectName(L("qCikk"));
    dsCikk = new TDataSource(this);
    dsCikk->setObjectName(L("dsCikk"));
    dsCikk->SetDataSet(qCikk);
    qPartner = CreateTervixQuery(
        this, L("select code, company, city, street, zip, eng, arlista, keszletpartner from partner where code=:code"));
    qRendeles->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(L("datum"))->SetAsVariant(QDateTime(QDate::currentDate(), QTime(0, 0)));
        d->FieldByName(L("szallitva"))->SetAsBoolean(false);
        d->FieldByName(L("szamlazva"))->SetAsBoolean(false);
        d->FieldByName(L("db"))->SetAsInteger(1);
        d->FieldByName(L("rogzitette"))->SetAsInteger(TervixCommonTools::AktUserKod);
        const bool rendelni = qCikk->Active() && !qCikk->IsEmpty() && qCikk->FBN(L("rendelni"))->AsBoolean();
        d->FieldByName(L("rendelve"))->SetAsBoolean(rendelni);
        d->FieldByName(L("ok"))->SetAsBoolean(rendelni);
    };
    SetPosition(poScreenCenter);
    setupUi(this);
    tvCikk = CreateGridView(cxGrid1, L("tvCikk"), dsCikk,
                            {{"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"ar", "Listaár", {}, 0, true, false,
                                                                               L("### ##0.00")}},
                            {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"), .ColumnPrefix = L("colC")});
    BelyegzoCikkek::ArFormatum(qCikk, {L("ar")});
    cbParna->SetSzuro(L("parna"));
    cbSzallitas->SetCimkeTabla(L("kiszallit"));
    cbParna->RefreshList();
    cbSzallitas->RefreshList();
    edAr->SetReadOnly(true);
    BelyegzoCikkek::Stamp_Opciok_Betoltese();
    edCikkKereses->installEventFilter(this);
    connect(edCikkKereses, &QLineEdit::editingFinished, this, [this] { edCikkKeresesExit(); });
    // Takes the current item when focus leaves the grid. Moves between widgets inside the grid are
    // ignored. Uj is null when no widget of the application has the focus, for example after
    // switching to another program, and that counts as leaving too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Regi, QWidget* Uj) {
        if (Regi && cxGrid1->isAncestorOf(Regi) && !(Uj && cxGrid1->isAncestorOf(Uj)))
            CikkValasztas();
    });
    cbSzallitas->OnExit = [this](QObject*) { cbSzallitasExit(); };
    edDb->OnExit = [this](QObject*) { StockFrissites(); };
    connect(btnSurgos, &QPushButton::clicked, this, [this] { btnSurgosClick(); });
    connect(btnNormal, &QPushButton::clicked, this, [this] { btnNormalClick(); });
    connect(btnCimek, &QPushButton::clicked, this, [this] { btnCimekClick(); });
    connect(chAktiv, &QCheckBox::clicked, this, [this] { chAktivClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // Cancel closes directly, whereas OK goes through btnOkClick, which sets the modal result only
    // after its checks.
    btnMegsem->SetModalResult(mrCancel);
}

TStampRendelForm::~TStampRendelForm() = default;

// Has to run before the dialog is shown, because showEvent fills the controls from the open order.
// The item filter is set before qCikk is opened, so the list starts out matching the check box. On
// success the order is left in edit state.
bool TStampRendelForm::Megnyitas(int Kod)
{
    TervixQuery::ReopenByParam(qRendeles, L("kod"), Kod, true);
    if (qRendeles->IsEmpty()) {
        qRendeles->Close();
        Hiba(L("A megrendelés nem található!"));
        return false;
    }
    chAktivClick();
    qCikk->Open();
    qRendeles->Edit();
    return true;
}

void TStampRendelForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    if (!qRendeles->Active())
        return;
    // Puts the grid on the order's own item without repricing the order. When the filter hides
    // that item, Locate fails and the search box keeps its text.
    const int cikk = qRendeles->FBN(L("cikk"))->AsInteger();
    if (qCikk->Locate(L("kod"), cikk, {}))
        edCikkKereses->setText(qCikk->FBN(L("cikkszam"))->AsString());
    // The customer is read before the stock, since StockFrissites takes the stock partner from
    // qPartner.
    PartnerOlvasas();
    HataridoSzin(false);
    StockFrissites();
    chKerdeses->setEnabled(qRendeles->State() == dsInsert);
}

void TStampRendelForm::keyPressEvent(QKeyEvent* e)
{
    // F12 unlocks the unit price and is consumed here, so the base class doesn't see the key.
    if (e->key() == Qt::Key_F12) {
        EgysegarSzerkesztes();
        return;
    }
    TTervixDevExForm::keyPressEvent(e);
}

void TStampRendelForm::PartnerOlvasas()
{
    TervixQuery::ReopenByParam(qPartner, L("code"), qRendeles->FBN(L("partner"))->AsInteger(), true);
    lVevo->setText(qPartner->IsEmpty() ? QString() : qPartner->FBN(L("company"))->AsString());
}

void TStampRendelForm::HataridoSzin(bool Surgos) { edHatarido->SetStyleColor(Surgos ? QColor(Qt::red) : QColor()); }

// Searches by a case-insensitive prefix in item number order: "ab1" stops at the first number
// starting with AB1. With an empty box the cursor isn't moved, and the grid's current row is taken
// into the order.
void TStampRendelForm::edCikkKeresesExit()
{
    const QString mit = edCikkKereses->text().trimmed();
    if (!mit.isEmpty())
        qCikk->Locate(L("cikkszam"), mit, TLocateOptions(loCaseInsensitive | loPartialKey));
    CikkValasztas();
}

// Copies price, purchase price and item key from the grid's current row into the order. The price
// is set in two steps: first the list price with the customer's factor, then the price group's own
// price if there is one. Each run sets the price again, so a price typed after F12 is replaced
// when an item is taken once more. The visibility test keeps focus changes outside the dialog's
// visible time from altering the order.
void TStampRendelForm::CikkValasztas()
{
    if (!isVisible() || !qRendeles->Active() || !qCikk->Active() || qCikk->IsEmpty())
        return;
    TTervixQuery* r = qRendeles;
    if (!Szerkesztheto(r))
        r->Edit();
    edCikkKereses->setText(qCikk->FBN(L("cikkszam"))->AsString());
    PartnerOlvasas();
    // Without a customer the factor is 0, which Egysegar treats as 1, so the list price is used,
    // rounded to a whole number.
    const double eng = qPartner->IsEmpty() ? 0 : qPartner->FBN(L("eng"))->AsFloat();
    const int cikk = qCikk->FBN(L("kod"))->AsInteger();
    const double bear = qCikk->FBN(L("bear"))->AsFloat();
    r->FBN(L("ar"))->SetAsFloat(
        StampRendeles::Egysegar(qCikk->FBN(L("ar"))->AsFloat(), eng, qCikk->FBN(L("teljesar"))->AsBoolean()));
    r->FBN(L("beszar"))->SetAsFloat(bear);
    r->FBN(L("cikk"))->SetAsInteger(cikk);
    r->FBN(L("rendelve"))->SetAsBoolean(!qCikk->FBN(L("rendelni"))->AsBoolean());
    // In parcikk the column partner holds the key of the price group, so the lookup passes arlista
    // and not the customer's code.
    const int arlista = qPartner->IsEmpty() ? 0 : qPartner->FBN(L("arlista"))->AsInteger();
    if (arlista > 0) {
        std::unique_ptr<TTervixQuery> pc(
            CreateTervixQuery(nullptr, L("select * from parcikk where partner=:pkod and cikk=:ckod")));
        pc->ParamByName(L("pkod"))->SetAsInteger(arlista);
        pc->ParamByName(L("ckod"))->SetAsInteger(cikk);
        pc->Open();
        if (!pc->IsEmpty()) {
            double ar = pc->FBN(L("ar"))->AsFloat();
            // A banded row takes its price from the highest band not above the ordered quantity.
            // With bands from 1 at 500 and from 100 at 450, an order of 150 pieces gets 450 and
            // one of 99 gets 500. If the lowest band starts above the quantity, ar becomes 0 and
            // the factor price set earlier stays.
            if (pc->FBN(L("savos"))->AsBoolean()) {
                std::unique_ptr<TTervixQuery> sav(CreateTervixQuery(
                    nullptr, L("select * from parcikksav where kod=:kod and db<=:db order by db desc limit 1")));
                sav->ParamByName(L("kod"))->SetAsInteger(pc->FBN(L("kod"))->AsInteger());
                sav->ParamByName(L("db"))->SetAsInteger(r->FBN(L("db"))->AsInteger());
                sav->Open();
                ar = sav->IsEmpty() ? 0 : sav->FBN(L("ar"))->AsFloat();
            }
            if (ar > 0)
                r->FBN(L("ar"))->SetAsFloat(ar);
            // The purchase price of the group row replaces the item's even when its selling price
            // was 0 and not used. The flag records whether it differs from the item's own purchase
            // price.
            const double beszar = pc->FBN(L("beszar"))->AsFloat();
            r->FBN(L("beszar"))->SetAsFloat(beszar);
            r->FBN(L("egyedibeszar"))->SetAsBoolean(beszar != bear);
        }
    }
    StockFrissites();
}

// The customer's stock is looked up under keszletpartner, which can be another partner than the
// one ordering. The shop's own stock is kept under partner -1. A closed order or a missing
// customer is looked up as key 0.
void TStampRendelForm::StockFrissites()
{
    const int cikk = qRendeles->Active() ? qRendeles->FBN(L("cikk"))->AsInteger() : 0;
    const int kp = qPartner->Active() && !qPartner->IsEmpty() ? qPartner->FBN(L("keszletpartner"))->AsInteger() : 0;
    lMegrendeloKeszlet->setText(FormatFloat(L(",0"), Keszlet(kp, cikk)));
    lDrestovaKeszlet->setText(FormatFloat(L(",0"), Keszlet(-1, cikk)));
}

// Reads cut-off time and days from the order's delivery mode. When the mode isn't found, both stay
// zero; every time of day is then at or past 00:00, so the deadline becomes midnight of the next
// day.
QDateTime TStampRendelForm::gethatarido(bool Surgos) const
{
    QTime normal(0, 0);
    int nap = 0;
    std::unique_ptr<TTervixQuery> k(CreateTervixQuery(nullptr, L("select normal, hatarido from kiszallit where kod=:kod")));
    k->ParamByName(L("kod"))->SetAsInteger(qRendeles->FBN(L("szallitas"))->AsInteger());
    k->Open();
    if (!k->IsEmpty()) {
        normal = DateTimeToQDateTime(k->FBN(L("normal"))->AsDateTime()).time();
        nap = k->FBN(L("hatarido"))->AsInteger();
    }
    return StampRendeles::Hatarido(Surgos, Most(), normal, nap);
}

void TStampRendelForm::cbSzallitasExit()
{
    // Leaving the combo box without an edit in progress must not overwrite the stored deadline.
    if (!Szerkesztheto(qRendeles))
        return;
    qRendeles->FBN(L("hatarido"))->SetAsVariant(gethatarido(qRendeles->FBN(L("surgos"))->AsBoolean()));
}

void TStampRendelForm::btnSurgosClick()
{
    if (!Szerkesztheto(qRendeles))
        qRendeles->Edit();
    qRendeles->FBN(L("hatarido"))->SetAsVariant(Most());
    qRendeles->FBN(L("surgos"))->SetAsBoolean(true);
    HataridoSzin(true);
}

void TStampRendelForm::btnNormalClick()
{
    if (!Szerkesztheto(qRendeles))
        qRendeles->Edit();
    qRendeles->FBN(L("surgos"))->SetAsBoolean(false);
    HataridoSzin(false);
    qRendeles->FBN(L("hatarido"))->SetAsVariant(gethatarido(false));
}

void TStampRendelForm::EgysegarSzerkesztes()
{
    edAr->SetReadOnly(false);
    edAr->SetStyleColor(QColor());
    edAr->setFocus();
}

void TStampRendelForm::btnCimekClick() { diszpocimek::DiszpoCimValasztas(qRendeles); }

// Also called by Megnyitas, so the filter has one source: the state of the check box. Unticking
// clears the filter text and switches filtering off.
void TStampRendelForm::chAktivClick()
{
    qCikk->SetFilter(chAktiv->isChecked() ? L("aktiv = True") : QString());
    qCikk->SetFiltered(chAktiv->isChecked());
}

// Each failed check returns without a modal result, which keeps the dialog open for correction.
void TStampRendelForm::btnOkClick()
{
    TTervixQuery* r = qRendeles;
    if (r->FBN(L("partner"))->AsInteger() == 0) {
        Hiba(L("Nem választott ki megrendelőt!"));
        return;
    }
    if (r->FBN(L("parna"))->IsNull() || r->FBN(L("parna"))->AsInteger() == 0) {
        Hiba(L("Nem választott ki párnát!"));
        cbParna->setFocus();
        return;
    }
    if (!Szerkesztheto(r))
        r->Edit();
    if (r->FBN(L("kerdeses"))->AsBoolean()) {
        r->FBN(L("rendelve"))->SetAsBoolean(false);
        r->FBN(L("beerkezve"))->SetAsBoolean(false);
    }
    // The inner select is wrapped in an outer one so that one row comes back even when no other
    // order has the coupon; its value is then null. A repeated coupon is only a question, and the
    // user may go on.
    const int kupon = r->FBN(L("kupon"))->AsInteger();
    if (kupon > 0) {
        const QVariant masik = GlobalPgConnection->QueryValue(
            L("select (select kod from rendeles where kupon=$1 and kod<>$2 order by kod limit 1)"),
            QVariantList{kupon, r->FBN(L("kod"))->AsInteger()});
        if (!masik.isNull() &&
            !frmTervixMsgDialog::TervixQuestion(L("A kuponszám már szerepel a(z) ") + masik.toString() +
                                                L(" rendelésen! Folytatja?")))
            return;
    }
    // The item is read by the key stored in the order, because the grid's cursor may stand on a
    // different row or the filter may hide the item.
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(nullptr, L("select * from stampcikk where kod=:kod")));
    c->ParamByName(L("kod"))->SetAsInteger(r->FBN(L("cikk"))->AsInteger());
    c->Open();
    if (!c->IsEmpty()) {
        const QDateTime most = QDateTime::currentDateTime();
        const int user = TervixCommonTools::AktUserKod;
        // When the item needs no ordering, or the order is served from stock, ordering and arrival
        // are recorded as done now by the current user, with "-" as the delivery note number.
        if (!c->FBN(L("rendelni"))->AsBoolean() || r->FBN(L("keszletrol"))->AsBoolean()) {
            r->FBN(L("rendelve"))->SetAsBoolean(true);
            r->FBN(L("rendelte"))->SetAsInteger(user);
            r->FBN(L("rendelido"))->SetAsVariant(most);
            r->FBN(L("beerkezve"))->SetAsBoolean(true);
            r->FBN(L("beerkeztette"))->SetAsInteger(user);
            r->FBN(L("beerkeztetesido"))->SetAsVariant(most);
            r->FBN(L("szallitoszam"))->SetAsString(L("-"));
        }
        // Picking and assembly that the item doesn't need are marked as done, with -1 in place of
        // a user key.
        if (!c->FBN(L("szedni"))->AsBoolean()) {
            r->FBN(L("szedes"))->SetAsBoolean(true);
            r->FBN(L("szedte"))->SetAsInteger(-1);
            r->FBN(L("szedesido"))->SetAsVariant(most);
        }
        if (!c->FBN(L("szerelni"))->AsBoolean()) {
            r->FBN(L("szerelve"))->SetAsBoolean(true);
            r->FBN(L("szerelte"))->SetAsInteger(-1);
            r->FBN(L("szerelveido"))->SetAsVariant(most);
        }
    }
    SetModalResult(mrOk);
}
