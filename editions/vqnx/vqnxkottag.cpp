/*
 * Edits one part row of technology 7 in a modal dialog, beside its list of built-in items and its
 * cost list, and adds smaller dialogs for a built-in production tool and for the part types.
 * EditInfoTag opens the row, puts it in edit and shows the form; the OK handler checks and
 * completes the fields, and the row is posted after the form has closed. Built-in items take
 * another path: each has its own dialog, after which the list is read again from the database. The
 * lock must be applied before the data loads, because the cost list takes its enabled state from
 * it.
 */
#include "editions/vqnx/vqnxkottag.h"

#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtagbacikk.h"
#include "editions/vqnx/vqnxtagbatag.h"

#include "costing/editor/meret.h"
#include "costing/editor/munka.h"
#include "costing/engine/gyekdata_tagtip.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/framektglistak.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/gridcolumns.h"

#include <QComboBox>

#include <memory>
#include "platform/core/utf8.h"

namespace {

// Owns the shared part form: KotTagForm makes it at first use, FreeKotTagForm destroys it.
std::unique_ptr<TVQNXKotTagForm> g_KotTag;

bool Aktiv(TDataSet* d) { return d->Active() && !d->IsEmpty(); }

// Only a browsing row is switched to edit, so an edit or insert already under way keeps its
// pending values.
void Szerkesztesbe(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

}  // namespace

// The query stays closed here; Betoltes opens it once a part is known.
TVQNXBeepulok::TVQNXBeepulok(QObject* Owner)
    : q(CreateTervixQuery(Owner, VQNXData::BeepuloSQL())), ds(new TDataSource(Owner))
{
    ds->SetDataSet(q);
}

void TVQNXBeepulok::Racs(TcxGrid* Grid, const QString& Nev, bool FixOszlop)
{
    TGridColumns oszlopok = {{"nev", "Megnevezés", {}, 240}, {"tagba_perdb", "Db/tag"}, {"tagba_ar", "Egységár"}};
    if (FixOszlop)
        oszlopok.push_back({.FieldName = "tagba_fixpld", .Caption = "Fix", .Kind = epkCheckBox});
    // The grid is read-only because rows change only through the item dialogs.
    tv = CreateGridView(Grid, Nev, ds, oszlopok, {.ReadOnly = true, .CellSelect = false});
}

void TVQNXBeepulok::Betoltes(int Tag) { TervixQuery::ReopenByParam(q, L("kod"), Tag, true); }

// Tipus picks the dialog: 0 another part, 1 an article, anything else a production tool; the key
// -1 asks for a new row. Munka matters only for kind 0. A cancelled dialog leaves the list and its
// cursor as they were.
void TVQNXBeepulok::Uj(int Tipus, int Munka, int Tag)
{
    const bool ok = Tipus == 0   ? VQNXTagbaTag::VQNXTagbaTagSzerkesztes(Munka, Tag, -1)
                    : Tipus == 1 ? VQNXTagBaCikk::VQNXTagBaCikkSzerkesztes(Tag, -1)
                                 : VQNXKotTag::VQNXTagBaGYESzerkesztes(Tag, -1);
    if (!ok)
        return;
    Betoltes(Tag);
    q->Last();
}

// Gye tells whether production tools have their own dialog here. Without it every row that is not
// an article goes to the part dialog; with it a kind other than 0, 1 or 2 opens nothing, and the
// list is not reloaded.
void TVQNXBeepulok::Modositas(int Munka, int Tag, bool Gye)
{
    if (!Aktiv(q))
        return;
    // The key is taken before the dialog, since the reload moves the cursor and Locate needs it to
    // return to the same row.
    const int kod = q->FieldByName(L("tagba_kod"))->AsInteger();
    const int tipus = q->FieldByName(L("tagba_tipus"))->AsInteger();
    bool ok = false;
    if (tipus == 1)
        ok = VQNXTagBaCikk::VQNXTagBaCikkSzerkesztes(Tag, kod);
    else if (tipus == 2 && Gye)
        ok = VQNXKotTag::VQNXTagBaGYESzerkesztes(Tag, kod);
    else if (tipus == 0 || !Gye)
        ok = VQNXTagbaTag::VQNXTagbaTagSzerkesztes(Munka, Tag, kod);
    if (!ok)
        return;
    Betoltes(Tag);
    q->Locate(L("tagba_kod"), kod);
}

void TVQNXBeepulok::Torles(int Tag)
{
    // The row check comes first, so an empty list does not even ask the question.
    if (!Aktiv(q) || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        return;
    // The statement goes straight to the table, past the query, so the list shows the row until it
    // is reloaded.
    DefaultPgConnection()->ExecSQL(L("delete from tagbeepulo where tagba_kod = $1"),
                                   {q->FieldByName(L("tagba_kod"))->AsInteger()});
    Betoltes(Tag);
}

// Ties a two-entry combo to a boolean field: entry 0 stands for true and entry 1 for false, an
// order that Frissites relies on too.
void TVQNXLogikaiListak::Hozzaad(QComboBox* Combo, TDataSource* Forras, const QString& Mezo, const QString& Igaz,
                                 const QString& Hamis)
{
    Combo->clear();
    Combo->addItems({Igaz, Hamis});
    FElemek.append({Combo, Forras, Mezo});
    // The activated signal comes only from a user's choice, so filling the combo from the data
    // never writes back to the row.
    QObject::connect(Combo, &QComboBox::activated, Combo, [Forras, Mezo](int i) {
        TDataSet* d = Forras->DataSet();
        if (!Aktiv(d))
            return;
        Szerkesztesbe(d);
        d->FieldByName(Mezo)->SetAsBoolean(i == 0);
    });
    // One handler per source is enough, as Frissites refreshes all registered combos. The first
    // combo replaces the handler its source has; later ones only fill an empty place. The handler
    // keeps a pointer to this object, which must therefore stay alive while the source can fire.
    if (FElemek.size() == 1 || !Forras->OnDataChange)
        Forras->OnDataChange = [this](TDataSource*, TField*) { Frissites(); };
}

void TVQNXLogikaiListak::Frissites()
{
    for (const TElem& e : FElemek) {
        const QSignalBlocker b(e.Combo);
        TDataSet* d = e.Forras->DataSet();
        // With no dataset, no open row or no such field the combo goes blank (-1), the same as for
        // a null value.
        TField* f = d && Aktiv(d) ? d->FindField(e.Mezo) : nullptr;
        e.Combo->setCurrentIndex(!f || f->IsNull() ? -1 : f->AsBoolean() ? 0 : 1);
    }
}

TVQNXKotTagForm::TVQNXKotTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      Infotag(CreateTervixQuery(this, L("select * from tag where kod=:kod"), true, L("kod"), L("tag_kod_seq"))),
      qTagtip(CreateTervixQuery(this, L("select kod, nev from tagtip order by kod"))),
      dsTag(new TDataSource(this)), dsTagtip(new TDataSource(this)),
      Beepulok(this)
{
    dsTag->setObjectName(L("dsTag"));
    dsTag->SetDataSet(Infotag);
    dsTagtip->SetDataSet(qTagtip);
    setupUi(this);
    // The grid has to exist by now, so this follows setupUi.
    Beepulok.Racs(gridBeepulo, L("tvBeepulo"), false);
    frameKtglistak::KtgListaFrameLetrehozas(frameKtglistak, lcKtg, L("termek"), L("TagKtg"), false, Infotag);
    frameKtglistak->show();
    // The fields are created first, because the FindField calls below look them up and silently
    // skip a missing one.
    Infotag->AddAllFields();
    Infotag->AddCalcField(L("produkcio"), DefaultFieldClass(ftFloat), 0);
    if (auto* iv = qobject_cast<TNumericField*>(Infotag->AddCalcField(L("iv"), DefaultFieldClass(ftFloat), 0)))
        iv->SetDisplayFormat(L("# ### ###"));
    // The text before the semicolon shows for true, the one after it for false: a true fixpld
    // reads "pld", a false one "db/pld", matching the combo's entries below.
    for (auto [n, sz] : {std::pair{"fixpld", "pld;db/pld"}, std::pair{"ivesar", "Ft/ív;Ft/kg"}, std::pair{"phoziv", "ív;%"}})
        if (auto* f = qobject_cast<TBooleanField*>(Infotag->FindField(L(n))))
            f->SetDisplayValues(L(sz));
    // These four installations get no validator on the page counts; the others share
    // TagOLDALValidate for both fields.
    const int nyomda = TervixCommonTools::Nyomda.kod;
    if (nyomda != 325 && nyomda != 485 && nyomda != 369 && nyomda != 5055)
        for (const char* n : {"oldal", "maxoldal"})
            if (TField* f = Infotag->FindField(L(n)))
                f->OnValidate = [](TField* s) { GetGyekData()->TagOLDALValidate(s); };
    Infotag->OnCalcFields = [](TDataSet* d) {
        TDataSet* m = Munka::AktMunka;
        // The sheet count needs the current calculation as well as the part, and is 0 while none
        // is open.
        d->FieldByName(L("iv"))->SetAsFloat(m && m->Active() ? GetGyekData()->GetTagIv(d, m) : 0);
        d->FieldByName(L("produkcio"))->SetAsFloat(GetGyekData()->GetTagProdszam(d));
    };
    Listak.Hozzaad(cbFixpld, dsTag, L("fixpld"), L("pld"), L("db/pld"));
    edIv->SetReadOnly(true);
    edProdukcio->SetReadOnly(true);
    cbTipus->SetListSource(dsTagtip);
    cbTipus->SetKeyFieldNames(L("kod"));
    cbTipus->SetListFieldNames(L("nev"));
    GyekDataModule::TagTipGomb(cbTipus);
    // Part and calculation are read at each click, not now, so the buttons act on the row loaded
    // at that moment.
    const auto tag = [this] { return Infotag->FieldByName(L("kod"))->AsInteger(); };
    const auto munka = [this] { return Infotag->FieldByName(L("munka"))->AsInteger(); };
    connect(btnUjCikk, &QPushButton::clicked, this, [this, tag, munka] { Beepulok.Uj(1, munka(), tag()); });
    connect(btnUjTag, &QPushButton::clicked, this, [this, tag, munka] { Beepulok.Uj(0, munka(), tag()); });
    connect(btnModositas, &QPushButton::clicked, this, [this, tag, munka] { Beepulok.Modositas(munka(), tag(), false); });
    connect(btnTorles, &QPushButton::clicked, this, [this, tag] { Beepulok.Torles(tag()); });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { SzabvanyosMeretClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TVQNXKotTagForm::~TVQNXKotTagForm() = default;

// Does nothing for another technology or a missing row. Edit starts before ShowModal so that
// DoShow finds the row in edit and does not reopen it. Leaving the form other than by OK cancels
// the part row's edit alone, not the built-in items changed meanwhile.
void TVQNXKotTagForm::EditInfoTag(int Kod, int Techkod)
{
    if (Techkod != 7)
        return;
    TervixQuery::ReopenByParam(Infotag, L("kod"), Kod, true);
    if (Infotag->IsEmpty())
        return;
    Infotag->Edit();
    if (ShowModal() == mrOk) {
        if (Infotag->State() != dsBrowse)
            Infotag->Post();
    } else if (Infotag->State() != dsBrowse) {
        Infotag->Cancel();
    }
    Infotag->Close();
}

// Reopens the part row, so it must not run while that row holds unsaved edits.
void TVQNXKotTagForm::TagBetoltes(int Kod)
{
    TervixQuery::ReopenByParam(Infotag, L("kod"), Kod, true);
    Beepulok.Betoltes(Kod);
    // The group box carries the lock set by SetLezart, which decides whether the cost list may be
    // edited.
    if (frameKtglistak)
        frameKtglistak->Setenabled2(Kod, gbTermek->isEnabled());
}

void TVQNXKotTagForm::SetLezart(bool Lezart)
{
    gbTermek->setEnabled(!Lezart);
    gbBeepulok->setEnabled(!Lezart);
    if (frameKtglistak)
        frameKtglistak->Set_enabled(!Lezart);
}

// A page count of 0 keeps the form open with a message. Otherwise maxoldal takes the same number,
// so 16 pages give 16 in both fields; the posting is left to EditInfoTag.
void TVQNXKotTagForm::OkClick()
{
    TField* oldal = Infotag->FieldByName(L("oldal"));
    if (oldal->AsInteger() == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem adott meg terjedelmet!"));
        return;
    }
    Szerkesztesbe(Infotag);
    Infotag->FieldByName(L("maxoldal"))->SetAsInteger(oldal->AsInteger());
    SetModalResult(mrOk);
}

// Giving up the size choice leaves the row untouched and does not start an edit.
void TVQNXKotTagForm::SzabvanyosMeretClick()
{
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    Szerkesztesbe(Infotag);
    Infotag->FieldByName(L("meretx"))->SetAsFloat(x);
    Infotag->FieldByName(L("merety"))->SetAsFloat(y);
    edOldal->setFocus();
}

void TVQNXKotTagForm::DoShow()
{
    dsTag->SetEnabled(true);
    Infotag->SetAutoCalcFields(true);
    if (!qTagtip->Active())
        qTagtip->Open();
    TTervixDevExForm::DoShow();
    edOldal->setFocus();
    // This precedes the loading below, which passes the group box's enabled state on to the cost
    // list.
    SetLezart(MunkaLezarva);
    // The row stays in the edit the caller started.
    const bool szerkesztes = Infotag->State() != dsBrowse && Infotag->Active();
    const int kod = Infotag->Active() ? Infotag->FieldByName(L("kod"))->AsInteger() : 0;
    // TagBetoltes would reopen Infotag and lose the caller's edit, so in that case only the
    // built-in items and the cost list are loaded for the row.
    if (!szerkesztes)
        TagBetoltes(kod);
    else {
        Beepulok.Betoltes(kod);
        if (frameKtglistak)
            frameKtglistak->Setenabled2(kod, gbTermek->isEnabled());
    }
}

void TVQNXKotTagForm::DoClose(TCloseAction& Action)
{
    if (frameKtglistak)
        frameKtglistak->KtgFrameOff();
    TTervixDevExForm::DoClose(Action);
}

TVQNXTagBaGYEForm::TVQNXTagBaGYEForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      qBeepulo(CreateTervixQuery(this, L("select * from Tagbeepulo where tagba_kod=:kod"), true, L("tagba_kod"),
                                 L("tagbeepulo_tagba_kod_seq"))),
      dsBeepulo(new TDataSource(this)), dsGyartoeszkoz(new TDataSource(this))
{
    dsBeepulo->setObjectName(L("dsBeepulo"));
    dsBeepulo->SetDataSet(qBeepulo);
    setupUi(this);
    // The tool list belongs to the shared costing data: it is opened if needed, and this form
    // neither closes nor owns it.
    TTervixQuery* gye = VQNXData::Global()->Gyartoeszkoz;
    if (!gye->Active())
        gye->Open();
    dsGyartoeszkoz->SetDataSet(gye);
    cbCikkszam->SetListSource(dsGyartoeszkoz);
    cbCikkszam->SetKeyFieldNames(L("vqnxgy_cikkszam"));
    cbCikkszam->SetListColumns({{L("vqnxgy_cikkszam"), L("Cikkszám"), 0}, {L("vqnxgy_nev"), L("Megnevezés"), 160}});
    cbCikkszam->SetDropDownListStyle(lsEditList);
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TVQNXTagBaGYEForm::~TVQNXTagBaGYEForm() = default;

// Only lets the form close with OK once an article number is present; BeepuloSzerkesztes then
// posts the row.
void TVQNXTagBaGYEForm::OkClick()
{
    if (qBeepulo->FieldByName(L("tagba_cikkszam"))->AsString().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs cikkszám!"));
        return;
    }
    SetModalResult(mrOk);
}

TVQNXTagtipForm::TVQNXTagtipForm(QObject* AOwner) : TAModForm(AOwner)
{
    AddGridColumns(tvLista, {{"cikkszamhoz", "Cikkszámhoz"}, {"vqnx_cikknevhez", "Cikk névbe"}, {"vqnx_me", "M.e."}});
}

namespace VQNXKotTag {

// The returned pointer stays owned here and is valid until FreeKotTagForm; a later call makes a
// new form.
TVQNXKotTagForm* KotTagForm()
{
    if (!g_KotTag)
        g_KotTag.reset(CreateForm<TVQNXKotTagForm>(nullptr));
    return g_KotTag.get();
}

void FreeKotTagForm() { g_KotTag.reset(); }

// Kind 2 marks the row as a production tool. The form owns the query being edited, so it has to
// live until the call returns.
bool VQNXTagBaGYESzerkesztes(int ATag, int AKod)
{
    std::unique_ptr<TVQNXTagBaGYEForm> f(CreateForm<TVQNXTagBaGYEForm>(nullptr));
    return VQNXData::BeepuloSzerkesztes(f.get(), f->qBeepulo, ATag, 2, AKod);
}

void VQNXTagtipSzerkesztes(TDataSet* Lista, std::function<bool()> Torolheto)
{
    TVQNXTagtipForm f;
    f.Beallitas(Lista, false, true, QString(), std::move(Torolheto));
    // The name part of an article is at most 10 characters.
    TField* nevbe = Lista->FindField(L("vqnx_cikknevhez"));
    // The field belongs to the caller's list and outlives this dialog, so its own change handler
    // is kept here and put back at the end.
    std::function<void(TField*)> regi;
    if (nevbe) {
        regi = nevbe->OnChange;
        // A 12-character text is cut to its first 10 and set again; a text of 10 or fewer goes on
        // to the saved handler.
        nevbe->OnChange = [regi](TField* s) {
            if (s->AsString().size() > 10)
                s->SetAsString(s->AsString().left(10));
            else if (regi)
                regi(s);
        };
    }
    f.ShowModal();
    // A row still in edit is posted however the dialog was closed, while the length limit is still
    // in force.
    if (Lista->Active() && Lista->State() != dsBrowse)
        Lista->Post();
    if (nevbe)
        nevbe->OnChange = regi;
}

}  // namespace VQNXKotTag
