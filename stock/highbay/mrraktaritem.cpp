/*
 * Edits one store record in a modal window, new or existing. The two free functions create the
 * window, call Init and show it; Init fills the editors and leaves qData in insert or edit state
 * unless the window is read only. OK runs SaveData, which copies the editors into the record and
 * posts it, and the saved key travels back in _SelectedKey. Cancel compares the editors with the
 * values noted at the end of Init to decide whether to ask first. Init has to come before
 * ShowModal, because both buttons act on the state it leaves.
 */
#include "stock/highbay/mrraktaritem.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/mrrakhelykezilista.h"
#include "stock/highbay/mrrakhelylista.h"
#include "stock/highbay/mrraktarblokklista.h"
#include "stock/highbay/mrraktarlista.h"

#include <QLineEdit>

#include "platform/core/utf8.h"
#include <memory>

namespace mrRaktar_ItemForm {

// aKod is overwritten before the window opens, so after a cancel the caller cannot go on with a
// code from an earlier call.
bool MagasRaktarUj(int& aKod, QObject* aOwner)
{
    aKod = -1;
    std::unique_ptr<TfrmMagasRaktar_Item, TFormDeleter> f(CreateForm<TfrmMagasRaktar_Item>(aOwner));
    f->Init(0, 0);
    if (f->ShowModal() != mrOk)
        return false;
    aKod = f->_SelectedKey;
    return true;
}

// Zero is refused here because Init would take it as the request for a new store. Editing does not
// change the key, so only the outcome of the window is returned.
bool MagasRaktarModositas(int aKod, QObject* aOwner)
{
    if (aKod == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    std::unique_ptr<TfrmMagasRaktar_Item, TFormDeleter> f(CreateForm<TfrmMagasRaktar_Item>(aOwner));
    f->Init(aKod, aKod);
    return f->ShowModal() == mrOk;
}

}  // namespace mrRaktar_ItemForm

TfrmMagasRaktar_Item::TfrmMagasRaktar_Item(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    qData = CreateTervixQuery(this, L("select * from mrraktar where kod=:kod"), true, L("kod"), L("mrraktar_kod_seq"));
    // The order of these items is part of the stored data: raktartipus is the item index plus one,
    // so index 0 is type 1 and index 1 is type 2. Init and SaveData both convert by this rule;
    // sorting the list or inserting an item would shift the types.
    cbTipus->SetItems({MagasRaktarDatamodule::mrRaktarTipusNeve(1), MagasRaktarDatamodule::mrRaktarTipusNeve(2)});
    cbTipus->SetDropDownListStyle(lsFixedList);
    // A label may be typed as well as picked, so a new label group begins with the first store
    // saved under it.
    cbCimke->SetDropDownListStyle(lsEditList);
    const std::pair<TcxTextEdit*, const char*> tippek[] = {{eIrsz, "Irsz"}, {eVaros, "Város"}, {eUtcaHsz, "Utca, hsz"}};
    // The hint belongs to the Qt line edit inside the editor; an editor built on another kind of
    // control is passed over.
    for (const auto& [e, t] : tippek)
        if (auto* le = qobject_cast<QLineEdit*>(e->InnerControl()))
            le->setPlaceholderText(QString::fromUtf8(t));
    // Both lists need a store that is already in the database. Init enables them for an existing
    // key, the block list only if the store is automatic.
    btnBlokkok->setEnabled(false);
    btnRakhelyek->setEnabled(false);
    // Qt does not support exceptions leaving a slot, so these handlers run inside a catch that
    // shows the message. A save that raises therefore leaves the window open with the typed values
    // still in it.
    auto gomb = [this](TButton* b, void (TfrmMagasRaktar_Item::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnOk, &TfrmMagasRaktar_Item::btnOkClick);
    gomb(btnMegsem, &TfrmMagasRaktar_Item::btnMegsemClick);
    gomb(btnRakhelyek, &TfrmMagasRaktar_Item::btnRakhelyekClick);
    connect(btnBlokkok, &QPushButton::clicked, this, [this] {
        if (_SelectedKey > 0)
            mrRaktarBlokk_ListaForm::MagasRaktarBlokkListaMutatasa(_SelectedKey, this);
    });
}

TfrmMagasRaktar_Item::~TfrmMagasRaktar_Item()
{
    BeforeDestruction();
}

// Text snapshot of the editors for the comparison in btnMegsemClick. A new editor has to be added
// here too, or its change would be dropped without a question.
QStringList TfrmMagasRaktar_Item::Ertekek() const
{
    return {eNev->Text(),   QString::number(cbTipus->ItemIndex()), cbFifo->Checked() ? L("1") : L("0"),
            eIrsz->Text(),  eVaros->Text(),                        eUtcaHsz->Text(),
            eGps->Text(),   cbCimke->Text(),                       eMegjegyzes->Text()};
}

// The read-only settings made here are not taken back later, so one window serves one Init call,
// as in the functions above.
void TfrmMagasRaktar_Item::Init(int aKulcs, int aMasodik)
{
    FCsakOlvas = aMasodik == -1;
    QStringList cimkek;
    auto c = magasraktarbelso::Nyit(L("select distinct cimke from mrraktar where cimke is not null order by cimke"));
    for (; !c->Eof(); c->Next())
        cimkek << c->Fields()[0]->AsString();
    cbCimke->SetItems(cimkek);
    // The query is opened for a new store as well, since Append needs an open data set.
    qData->Close();
    qData->ParamByName(L("kod"))->SetValue(aKulcs);
    qData->Open();
    if (aKulcs > 0) {
        // The row may have gone since the list was read; filling the editors and calling Edit need
        // an existing record.
        if (qData->IsEmpty())
            throw Exception(L("A keresett bejegyzés nem található!"));
        const auto f = [this](const char* m) { return qData->FieldByName(QLatin1String(m)); };
        _SelectedKey = aKulcs;
        eNev->SetText(f("nev")->AsString());
        cbTipus->SetItemIndex(f("raktartipus")->AsInteger() - 1);
        cbFifo->SetChecked(f("fifo_sorrend")->AsBoolean());
        eIrsz->SetText(f("irsz")->AsString());
        eVaros->SetText(f("varos")->AsString());
        eUtcaHsz->SetText(f("utcahsz")->AsString());
        eGps->SetText(f("gps")->AsString());
        cbCimke->SetEditValue(f("cimke")->AsString());
        eMegjegyzes->SetText(f("megjegyzes")->AsString());
        lRogzitette->setText(f("x_ins_user")->AsString() + L("  ") + f("x_ins_date")->AsString());
        lTorolte->setText(f("x_del_user")->AsString() + L("  ") + f("x_del_date")->AsString());
        // Matches SaveData, which writes raktartipus only for an inserted row.
        cbTipus->SetReadOnly(true);
        btnRakhelyek->setEnabled(true);
        btnBlokkok->setEnabled(f("raktartipus")->AsInteger() == MagasRaktarDatamodule::AutomataRaktar);
        if (FCsakOlvas) {
            // Read only: every editor refuses typing, "OK" closes without saving.
            for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{eNev, cbTipus, cbFifo, eIrsz, eVaros, eUtcaHsz,
                                                                           eGps, cbCimke, eMegjegyzes})
                e->SetReadOnly(true);
        } else {
            qData->Edit();
        }
    } else {
        _SelectedKey = 0;
        cbFifo->SetChecked(true);
        qData->Append();
    }
    // Taken after the editors are filled and the FIFO default is set, so an untouched window does
    // not count as changed.
    _record = Ertekek();
}

bool TfrmMagasRaktar_Item::SaveData()
{
    const auto f = [this](const char* m) { return qData->FieldByName(QLatin1String(m)); };
    // An empty editor is stored as null, not as an empty string. The label query in Init leaves
    // nulls out, so stores without a label add no blank suggestion.
    const auto szoveg = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    try {
        // Type, creator and creation time belong to the insert; saving an existing store leaves
        // them as they were.
        if (qData->State() == dsInsert) {
            f("raktartipus")->SetAsInteger(cbTipus->ItemIndex() + 1);
            f("x_ins_user")->SetAsInteger(magasraktarbelso::AktUser());
            f("x_ins_date")->SetAsDateTime(TervixQuery::GetServerTime());
        }
        f("nev")->SetAsString(eNev->Text());
        f("fifo_sorrend")->SetAsBoolean(cbFifo->Checked());
        f("irsz")->SetValue(szoveg(eIrsz->Text()));
        f("varos")->SetValue(szoveg(eVaros->Text()));
        f("utcahsz")->SetValue(szoveg(eUtcaHsz->Text()));
        f("gps")->SetValue(szoveg(eGps->Text()));
        f("cimke")->SetValue(szoveg(cbCimke->Text()));
        f("megjegyzes")->SetValue(szoveg(eMegjegyzes->Text()));
        qData->Post();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(objectName() + L(".SaveData: ") + QString::fromUtf8(e.what()));
        throw;
    }
    // Read after Post, when a new store has its key.
    _SelectedKey = f("kod")->AsInteger();
    if (_SelectedKey < 1)
        return false;
    // Has to follow Post, because the location is inserted by a select from the saved mrraktar
    // row. Later saves of the store repeat the call.
    if (f("raktartipus")->AsInteger() == MagasRaktarDatamodule::KeziRaktar)
        mrRaktarLista::KeziRaktarRakhelye(_SelectedKey);
    return true;
}

void TfrmMagasRaktar_Item::btnOkClick()
{
    if (FCsakOlvas) {
        SetModalResult(mrOk);
        return;
    }
    QString hianyzik;
    // A name of blanks counts as missing. An index of -1 means no type was picked and would be
    // stored as type 0.
    if (eNev->Text().trimmed().isEmpty())
        hianyzik += L("Név\n");
    if (cbTipus->ItemIndex() < 0)
        hianyzik += L("Típus\n");
    if (!hianyzik.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Az alábbi mező(k) kitöltendőek:\r\n") + hianyzik);
        return;
    }
    if (SaveData())
        SetModalResult(mrOk);
}

void TfrmMagasRaktar_Item::btnMegsemClick()
{
    const bool szerkeszt = qData->State() == dsEdit || qData->State() == dsInsert;
    // A read-only window is not in edit or insert state, so it closes without the question.
    if (szerkeszt && Ertekek() != _record
        && !frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?")))
        return;
    if (szerkeszt)
        qData->Cancel();
    SetModalResult(mrCancel);
}

void TfrmMagasRaktar_Item::btnRakhelyekClick()
{
    if (_SelectedKey < 1)
        return;
    if (qData->FieldByName(L("raktartipus"))->AsInteger() == MagasRaktarDatamodule::KeziRaktar)
        mrRakhely_KeziListaForm::KeziRakhelyekMutatasa(_SelectedKey, this);
    else
        MRRakhelyLista::mrRakhelyListaMutatasa(this, _SelectedKey);
}
