// The order form's head pickers: the partner's delivery addresses and
// contacts, the carrier, the vehicle of the dispatch row, the notes and the
// caption of a partner under inventory.

#include "finishedgoods/karurendeles_itemform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "communication/followup/feljegyzesek.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/nevek.h"
#include "partners/partner.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

using keszarubelso::Ertek;
using keszarubelso::Nyit;

namespace {

// Only these two states accept field writes; a browsing or closed dataset gives false.
bool Szerkesztheto(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

// The pickers call this after a choice has been accepted, so a cancelled dialog leaves the head
// out of edit mode. A head that is still being inserted keeps that state, and the writes that
// follow go into the same pending row.
void Szerkesztesbe(TDataSet* d)
{
    if (!Szerkesztheto(d))
        d->Edit();
}

// The contact's first phone, else the partner's.
QString KontaktTelefon(int aNev, int aPartner)
{
    // The nullif calls turn blank numbers into null so that coalesce can pass over them: tel ''
    // with tel2 '123' gives '123'. A contact with no number at all ends as empty text, which sends
    // the next line to the partner's own phone.
    const QString t = Ertek(L("select coalesce(nullif(tel, ''), nullif(tel2, ''), nullif(mobil, ''), '') from nev"
                              " where kod=:kod"),
                            {{"kod", aNev}})
                          .toString();
    return t.isEmpty() ? Ertek(L("select coalesce(tel, '') from partner where code=:p"), {{"p", aPartner}}).toString() : t;
}

}  // namespace

void TfrmKaruRendeles_Item::FillAtvettenevek()
{
    // A closed head query counts as partner 0, so this can run before an order is loaded.
    const int partner = qData->Active() ? qData->FieldByName(QStringLiteral("partner"))->AsInteger() : 0;
    // The server joins the names into one text, one per line, and the next statement splits it
    // again. With no contacts string_agg gives null, read here as empty text; that case is handled
    // apart because splitting an empty string would yield one blank entry instead of an empty
    // list.
    const QString nevek = Ertek(L("select string_agg(nev, E'\\n' order by nev) as nevek from nev where partner=:p"),
                                {{"p", partner}})
                              .toString();
    edKontakt->SetItems(nevek.isEmpty() ? QStringList() : nevek.split(QLatin1Char('\n')));
}

int TfrmKaruRendeles_Item::ValasztottAuto() const
{
    // The combo box counts only while the vehicle may be chosen on the form. Otherwise the value
    // comes from the stored dispatch data of the order, whatever the combo shows.
    if (FAutoValaszthato)
        return cbAuto->EditValue().toInt();
    return karurendeles_itemform::KaruRendeles_DiszpoAuto(SelectedKey);
}

void TfrmKaruRendeles_Item::LeltarAllapot()
{
    const int partner = qData->Active() ? qData->FieldByName(QStringLiteral("partner"))->AsInteger() : 0;
    // The partner test comes first, so the inventory check isn't made for an order without a
    // partner.
    const bool leltar = partner > 0 && keszarudatamodule::KaruLeltarFolyamatban(false, partner);
    SetCaption(leltar ? L("Készáru megrendelés ** Aktív leltár folyamatban **") : L("Készáru megrendelés"));
    // The line and delivery buttons are hidden during an inventory and come back on the next call
    // once it is over, so this has to run again whenever the partner changes.
    for (QPushButton* b : {btnTetelUj, btnTetelTorles, btnTetelCikk, btnTetelKiutal, btnSzallitoElonezet,
                           btnTetelLezar, btnSzallitora})
        b->setVisible(!leltar);
    FLeltar = leltar;
    FillAtvettenevek();
}

void TfrmKaruRendeles_Item::KotelezoSzinek()
{
    // FieldByName needs the open query's fields, so nothing is marked before the head is loaded.
    if (!qData->Active())
        return;
    TField* kelt = qData->FieldByName(QStringLiteral("kelt"));
    // The start of storage is marked as required only where IsAlabontasosKeszlet holds; elsewhere
    // the order date stands alone.
    if (TervixCommonTools::IsAlabontasosKeszlet())
        keszarubelso::KotelezoSzinek(this, {{edKelt, kelt}, {edTarolas, qData->FieldByName(QStringLiteral("tarolas_kezdete"))}});
    else
        keszarubelso::KotelezoSzinek(this, {{edKelt, kelt}});
}

void TfrmKaruRendeles_Item::FeljegyzesGomb()
{
    Feljegyzesek::FeljegyzesekGombBeallitasa(QStringLiteral("KRU"), SelectedKey, btnFeljegyzesek);
}

void TfrmKaruRendeles_Item::btnFeljegyzesekClick()
{
    // Notes are tied to the order by its key, and an unsaved order has none yet.
    if (SelectedKey <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Csak már elmentett rendelésekhez adhat feljegyzést!"), -1, this);
        return;
    }
    // The button is set again after the call so that it reflects the notes as they then stand.
    Feljegyzesek::FeljegyzesekMegjelenitese(-1, QStringLiteral("KRU"), SelectedKey, false);
    FeljegyzesGomb();
}

void TfrmKaruRendeles_Item::btnCimClick()
{
    const int partner = qData->FieldByName(QStringLiteral("partner"))->AsInteger();
    if (partner <= 0)
        return;
    // Apart from kod, the columns bear the same names as the head's fields; the copy loop below
    // relies on this.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select kod,ceg,orszagkod2,isz,varos,utca,kontakt,tel from partcimek where partner=:partner")));
    q->ParamByName(QStringLiteral("partner"))->SetAsInteger(partner);
    q->Open();
    // The emptiness test is needed besides the dialog result: accepting an empty list leaves no
    // current row to copy from.
    if (frmTervixSQLFuttatas::AdathalmazMutatasa(QStringLiteral("partnercimvalasztas"), L("Partnercím választás"),
                                                 q.get(), this, width() - 100, height() - 40, true, L("Részletek"),
                                                 L("Info"), {}, {}, {}, {}, {}, {}, false, QString(), {}) != mrOk ||
        q->IsEmpty())
        return;
    Szerkesztesbe(qData);
    // Null values are copied too, so no part of the former address or contact stays behind among
    // these fields.
    for (const char* m : {"ceg", "orszagkod2", "isz", "varos", "utca", "kontakt", "tel"})
        qData->FieldByName(L(m))->SetAsVariant(q->FieldByName(L(m))->AsVariant());
}

void TfrmKaruRendeles_Item::btnKontaktClick()
{
    const int partner = qData->FieldByName(QStringLiteral("partner"))->AsInteger();
    if (partner <= 0)
        return;
    const QString nev = qData->FieldByName(QStringLiteral("kontakt"))->AsString();
    // The head stores the contact's name, not its key, so the key is looked up to give the picker
    // a starting point. Of two contacts with the same name the lower kod wins; a name typed by
    // hand that matches nobody gives 0.
    int kontakt = Ertek(L("select kod from nev where partner=:p and nev=:nev order by kod limit 1"),
                        {{"p", partner}, {"nev", nev}})
                      .toInt();
    if (!Nevek::KapcsolattartoValasztas(partner, kontakt, nev, QString()) || kontakt <= 0)
        return;
    FillAtvettenevek();
    Szerkesztesbe(qData);
    // The name is read back by the chosen key, since nev still holds the text from before the
    // choice.
    qData->FieldByName(QStringLiteral("kontakt"))
        ->SetAsString(Ertek(L("select coalesce(nev, '') from nev where kod=:kod"), {{"kod", kontakt}}).toString());
    qData->FieldByName(QStringLiteral("tel"))->SetAsString(KontaktTelefon(kontakt, partner));
}

void TfrmKaruRendeles_Item::btnFuvarozoClick()
{
    int partner = 0;
    int nev = 0;
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, false) || partner <= 0)
        return;
    Szerkesztesbe(qData);
    qData->FieldByName(QStringLiteral("fuvarozo"))
        ->SetAsString(Ertek(L("select coalesce(company, '') from partner where code=:p"), {{"p", partner}}).toString());
    // The contact field is optional in the query, hence FindField and the null test. When a
    // carrier is chosen without a contact the field is emptied, so the previous carrier's contact
    // doesn't remain beside the new company.
    if (TField* f = qData->FindField(QStringLiteral("fuvarozonev")))
        f->SetAsString(nev > 0 ? Ertek(L("select coalesce(nev, '') from nev where kod=:kod"), {{"kod", nev}}).toString()
                               : QString());
}
