#include "customfields/forms/frmmburlapurlaptipusszerkeszto.h"

#include "customfields/tervixegyenimezokeditor.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/tervixcimkecombo.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <memory>

using frmTervixMsgDialog::TervixErrorMessage;

Tfrm_MBurlap_UrlapTipus_Szerkeszto::Tfrm_MBurlap_UrlapTipus_Szerkeszto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_MBurlap_UrlapTipus_Szerkeszto"));
    SetCaption(QStringLiteral("Űrlap típus szerkesztése"));
    q_ut = CreateTervixQuery(this, QStringLiteral("select * from MBUR_urlaptipus where kod = :kod"), true,
                             QStringLiteral("kod"));
    q_ut->SetDefaultValues(true);
    dxLayoutControl1 = AblakElrendezes(this);

    e_nev = new TcxTextEdit();
    e_nev->setObjectName(QStringLiteral("e_nev"));
    dxLayoutControl1->AddItem(e_nev, QStringLiteral("Név:"));
    lc_entitas = new TcxLookupComboBox();
    lc_entitas->setObjectName(QStringLiteral("lc_entitas"));
    li_entitas = dxLayoutControl1->AddItem(lc_entitas, QStringLiteral("Hozzárendelt adat:"));
    li_entitas->SetVisible(false);
    auto pipa = [&](const char* nev, const QString& felirat) {
        auto* c = new QCheckBox(felirat);
        c->setObjectName(QString::fromLatin1(nev));
        dxLayoutControl1->AddItem(c);
        return c;
    };
    cb_mindenki_irhatja = pipa("cb_mindenki_irhatja", QStringLiteral("Mindenki módosít"));
    cb_terulet = new TcxSzotarComboBox();
    cb_terulet->setObjectName(QStringLiteral("cb_terulet"));
    cb_terulet->SetSzuro(QStringLiteral("urlap_terulet"));
    dxLayoutControl1->AddItem(cb_terulet, QStringLiteral("Terület:"));
    cb_mindenki_olvashatja = pipa("cb_mindenki_olvashatja", QStringLiteral("Mindenki látja"));
    cb_aktiv = pipa("cb_aktiv", QStringLiteral("Aktív"));
    cb_uj_utolso = pipa("cb_uj_utolso", QStringLiteral("Utolsó alapján"));
    cb_uj_masol = new QCheckBox(QStringLiteral("Új (másolással)"));
    cb_uj_masol->setObjectName(QStringLiteral("cb_uj_masol"));
    dxLayoutControl1->AddItem(cb_uj_masol, QStringLiteral("Lap létrehozható:"));
    cb_masolasinaktiv = pipa("cb_masolasinaktiv", QStringLiteral("Másolás inaktívvá állítja az eredetit"));
    auto szotar = [&](const char* nev, const char* szuro, const QString& felirat) {
        auto* c = new TcxSzotarComboBox();
        c->setObjectName(QString::fromLatin1(nev));
        c->SetSzuro(QString::fromLatin1(szuro));
        TLayoutItem* i = dxLayoutControl1->AddItem(c, felirat);
        i->SetVisible(TervixCommonTools::IsNyomda488());
        return c;
    };
    cb_tipus = szotar("cb_tipus", "urlap_tipus", QStringLiteral("Típus:"));
    cb_folyamat = szotar("cb_folyamat", "urlap_folyamat", QStringLiteral("Folyamat:"));
    cb_termek = szotar("cb_termek", "urlap_termek", QStringLiteral("Termék:"));
    TLayoutGroup* gombok = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    btnOK = new TButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnMegsem = new TButton(QStringLiteral("Mégsem"));
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    gombok->AddItem(btnOK);
    gombok->AddItem(btnMegsem);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    btnOK->SetDefault(true);
    btnMegsem->SetCancel(true);

    auto* ds = new TDataSource(this);
    if (dmKonstansok::KonstansData)
        ds->SetDataSet(dmKonstansok::KonstansData->Urlaptipus);
    lc_entitas->SetListSource(ds);
    lc_entitas->SetKeyFieldNames(QStringLiteral("kod"));
    lc_entitas->SetListFieldNames(QStringLiteral("nev"));
    cb_terulet->RefreshList();
    if (TervixCommonTools::IsNyomda488()) {
        cb_tipus->RefreshList();
        cb_folyamat->RefreshList();
        cb_termek->RefreshList();
    }
}

void Tfrm_MBurlap_UrlapTipus_Szerkeszto::Megnyitas(int aKod, int aSorrend)
{
    FKod = aKod;
    q_ut->Close();
    q_ut->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    q_ut->Open();
    if (aKod != -1 && q_ut->IsEmpty())
        throw Exception(QStringLiteral("Hiányzó tétel (kód: %1)!").arg(aKod));
    if (q_ut->IsEmpty()) {
        q_ut->Append();
        q_ut->FieldByName(QStringLiteral("entitas_tipus_kod"))->SetAsInteger(1);
        q_ut->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(aSorrend);
        q_ut->FieldByName(QStringLiteral("mindenki_olvashatja"))->SetAsBoolean(false);
        q_ut->FieldByName(QStringLiteral("mindenki_irhatja"))->SetAsBoolean(false);
        lc_entitas->setEnabled(true);
    } else {
        q_ut->Edit();
        lc_entitas->setEnabled(false);
    }
    auto b = [this](const char* mezo) { return q_ut->FieldByName(QString::fromLatin1(mezo))->AsBoolean(); };
    e_nev->SetEditValue(q_ut->FieldByName(QStringLiteral("nev"))->AsString());
    lc_entitas->SetEditValue(q_ut->FieldByName(QStringLiteral("entitas_tipus_kod"))->AsVariant());
    cb_terulet->SetEditValue(q_ut->FieldByName(QStringLiteral("urlap_terulet_kod"))->AsVariant());
    cb_tipus->SetEditValue(q_ut->FieldByName(QStringLiteral("urlap_tipus_kod"))->AsVariant());
    cb_folyamat->SetEditValue(q_ut->FieldByName(QStringLiteral("urlap_folyamat_kod"))->AsVariant());
    cb_termek->SetEditValue(q_ut->FieldByName(QStringLiteral("urlap_termek_kod"))->AsVariant());
    cb_mindenki_irhatja->setChecked(b("mindenki_irhatja"));
    cb_mindenki_olvashatja->setChecked(b("mindenki_olvashatja"));
    cb_aktiv->setChecked(b("aktiv"));
    cb_uj_utolso->setChecked(b("uj_utolso"));
    cb_uj_masol->setChecked(b("uj_masol"));
    cb_masolasinaktiv->setChecked(b("masolasinaktiv"));
}

void Tfrm_MBurlap_UrlapTipus_Szerkeszto::btnOKClick()
{
    if (VarIsClear(lc_entitas->EditValue()) || VarIsNull(lc_entitas->EditValue())) {
        TervixErrorMessage(QStringLiteral("A típus megadása kötelező!"));
        return;
    }
    auto b = [this](const char* mezo, QCheckBox* c) {
        q_ut->FieldByName(QString::fromLatin1(mezo))->SetAsBoolean(c->isChecked());
    };
    auto v = [this](const char* mezo, const QVariant& ertek) {
        q_ut->FieldByName(QString::fromLatin1(mezo))->SetAsVariant(ertek.isValid() ? ertek : Null());
    };
    q_ut->FieldByName(QStringLiteral("nev"))->SetAsString(e_nev->Text());
    v("entitas_tipus_kod", lc_entitas->EditValue());
    v("urlap_terulet_kod", cb_terulet->EditValue());
    if (TervixCommonTools::IsNyomda488()) {
        v("urlap_tipus_kod", cb_tipus->EditValue());
        v("urlap_folyamat_kod", cb_folyamat->EditValue());
        v("urlap_termek_kod", cb_termek->EditValue());
    }
    b("mindenki_irhatja", cb_mindenki_irhatja);
    b("mindenki_olvashatja", cb_mindenki_olvashatja);
    b("aktiv", cb_aktiv);
    b("uj_utolso", cb_uj_utolso);
    b("uj_masol", cb_uj_masol);
    b("masolasinaktiv", cb_masolasinaktiv);
    q_ut->FieldByName(QStringLiteral("x_mod_date"))->SetAsDateTime(TervixQuery::GetServerTime());
    const int kod = q_ut->FieldByName(QStringLiteral("kod"))->AsInteger();
    q_ut->Post();
    FKod = kod;
    SetModalResult(mrOk);
}

void Tfrm_MBurlap_UrlapTipus_Szerkeszto::btnMegsemClick()
{
    SetModalResult(mrCancel);
}

bool UrlapTipusSzerkesztese(int& vKod, int aSorrend)
{
    std::unique_ptr<Tfrm_MBurlap_UrlapTipus_Szerkeszto> f(new Tfrm_MBurlap_UrlapTipus_Szerkeszto());
    f->Megnyitas(vKod, aSorrend);
    const bool ok = f->ShowModal() == mrOk;
    if (ok)
        vKod = f->FKod;
    else
        f->q_ut->Cancel();
    return ok;
}
