#include "customfields/forms/frmurlapkezeles.h"

#include "customfields/forms/frmmburlapeditor.h"
#include "customfields/forms/frmmburlapurlap.h"
#include "customfields/forms/mburlapeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"
#include "ui/tervixcimkecombo.h"

#include <QCheckBox>
#include <QDateTime>
#include <QVBoxLayout>

#include <memory>

using GuiDatamodule::JogEllenorzes;
using TervixCommonTools::CurUserData;
using TervixCommonTools::IsNyomda488;
using TervixNaplo::Naploz;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using frmTvxNotificationMsg::HideNotificationMsg;

namespace {

// A rights row matches the user: a row of the user, or of one of the user's groups.
const char* const JogEgyezes =
    "(not j.ez_csoport and j.felh_v_csoport_kod = :userkod) or "
    "(j.ez_csoport and j.felh_v_csoport_kod in (select cu.csoport from csopuser cu where cu.userkod = :csopuserkod))";

QString TipusokSQL()
{
    QString sql = QStringLiteral(
        "select t.*, (select count(*) from mbur_urlapok u where u.urlaptipus_kod = t.kod and u.entitas_kod = :taska) "
        "as db, coalesce(lpad(sz.sorrend::text, 6, '0'), '999999') || ': ' || coalesce(sz.nev, '') as teruletnev "
        "from mbur_urlaptipus t left join tervixszotar sz on sz.kod = t.urlap_terulet_kod "
        "where t.aktiv and t.entitas_tipus_kod = :tipuskod and (t.mindenki_olvashatja or t.mindenki_irhatja or "
        ":admin or exists (select 1 from mbur_urlaptipus_jogok j where j.urlaptipus_kod = t.kod and (%1))) "
        "order by teruletnev, t.sorrend, t.nev");
    // sql-from-code: the rights condition above
    return sql.arg(QString::fromLatin1(JogEgyezes));
}

QString JogSQL(const QString& aMindenki, int aJog)
{
    return QStringLiteral("select t.kod from mbur_urlaptipus t where t.entitas_tipus_kod = :tipuskod and (%1:admin or "
                          "exists (select 1 from mbur_urlaptipus_jogok j where j.urlaptipus_kod = t.kod and "
                          "j.jog_tipus = %2 and (%3)))")
        // sql-from-code: condition, right type and rights condition of the callers
        .arg(aMindenki)
        .arg(aJog)
        .arg(QString::fromLatin1(JogEgyezes));
}

bool Benne(TTervixQuery* q, int aKod)
{
    if (!q->Active())
        return false;
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("kod"))->AsInteger() == aKod)
            return true;
    return false;
}

}  // namespace

QString UrlapTeruletCsoportNev(const QString& aTeruletNev)
{
    const int i = int(aTeruletNev.indexOf(QLatin1Char(':')));
    return i < 0 ? aTeruletNev : aTeruletNev.mid(i + 2);
}

Tfrm_Urlapkezeles::Tfrm_Urlapkezeles(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Naploz(QStringLiteral("Űrlap kezelő ablak létrehozás kezdete."));
    setObjectName(QStringLiteral("frm_Urlapkezeles"));
    SetCaption(QStringLiteral("Űrlapok"));
    resize(1000, 640);
    QStringList sqls = {TipusokSQL(), JogSQL(QStringLiteral("t.mindenki_irhatja or "), 1), JogSQL(QString(), 2)};
    TervixUserData::ConvertLegacySQL(sqls);
    Naploz(QStringLiteral("Űrlap típusok."));
    qUrlaptipusok = CreateTervixQuery(this, sqls.at(0));
    Naploz(QStringLiteral("Módosíthatóság."));
    qModosithat = CreateTervixQuery(this, sqls.at(1));
    Naploz(QStringLiteral("Állíthatóság."));
    qInaktivAllithat = CreateTervixQuery(this, sqls.at(2));
    q_urlapok = CreateTervixQuery(
        this, QStringLiteral("select u.*, (select a.ertek_str from mbur_adat a join mbur_mezo m on m.kod = a.mezo_kod "
                             "where a.urlap_kod = u.kod and m.cim order by a.kod limit 1) as cim "
                             "from mbur_urlapok u where u.urlaptipus_kod = :tipuskod and u.entitas_kod = :Entitas_Kod "
                             "and (u.x_aktiv or :mind) order by u.kod"));
    dsUrlaptipusok = new TDataSource(this);
    dsUrlaptipusok->SetDataSet(qUrlaptipusok);
    dso_urlapok = new TDataSource(this);
    dso_urlapok->SetDataSet(q_urlapok);

    dxLayoutControl1 = AblakElrendezes(this);
    TLayoutGroup* fo = dxLayoutControl1->AddGroup(ldHorizontal);
    TLayoutGroup* bal = fo->AddGroup(ldVertical);
    lg_szurok = bal->AddGroup(ldVertical);
    lg_szurok->setObjectName(QStringLiteral("lg_szurok"));
    auto szuro = [&](QCheckBox*& chk, TcxSzotarComboBox*& cb, const char* nev, const QString& felirat) {
        TLayoutGroup* sor = lg_szurok->AddGroup(ldHorizontal);
        chk = new QCheckBox(felirat);
        chk->setObjectName(QStringLiteral("chk_") + QString::fromLatin1(nev).mid(6));
        sor->AddItem(chk);
        cb = new TcxSzotarComboBox();
        cb->setObjectName(QStringLiteral("cb_") + QString::fromLatin1(nev));
        cb->SetSzuro(QString::fromLatin1(nev));
        cb->SetEditValue(0);
        sor->AddItem(cb);
        connect(chk, &QCheckBox::clicked, this, [this] { UrlapParancs([this] { SzurokValtozasa(); }); });
        cb->OnEditValueChanged = [this](QObject*) { UrlapParancs([this] { SzurokValtozasa(); }); };
    };
    szuro(chk_tipus, cb_urlap_tipus, "urlap_tipus", QStringLiteral("Típus:"));
    szuro(chk_folyamat, cb_urlap_folyamat, "urlap_folyamat", QStringLiteral("Folyamat:"));
    szuro(chk_termek, cb_urlap_termek, "urlap_termek", QStringLiteral("Termék:"));
    lg_szurok->SetVisible(false);
    g_urlaptipus = new TcxGrid();
    g_urlaptipus->setObjectName(QStringLiteral("g_urlaptipus"));
    // Grouped by the hidden area.
    const TGridColumns gvUrlaptipusOszlopok = {{"nev", "Név"}, {"db", "Db"}, {"teruletnev", {}, {}, 0, false}};
    gvUrlaptipus = CreateGridView(g_urlaptipus, QStringLiteral("gvUrlaptipus"), dsUrlaptipusok, gvUrlaptipusOszlopok,
                                  {.Editing = false});
    gvUrlaptipus->Columns(2)->SetGroupIndex(0);
    li_urlaptipus = bal->AddItem(g_urlaptipus);
    g_urlapok = UrlapRacs(QStringLiteral("g_urlapok"), dso_urlapok,
                          {{"kod", QStringLiteral("#")},
                           {"letrehozva", QStringLiteral("Időpont")},
                           {"cim", QStringLiteral("Megnevezés")},
                           {"letrehozo_felhasznalo", QStringLiteral("Kitöltötte")},
                           {"x_aktiv", QStringLiteral("Állapot")}});
    bal->AddItem(g_urlapok);
    cb_inaktiv_is = new QCheckBox(QStringLiteral("Inaktív lapok is"));
    bal->AddItem(cb_inaktiv_is);
    TLayoutGroup* gombok = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    auto gomb = [&](TButton*& b, const char* nev, const QString& felirat) {
        b = new TButton(felirat);
        b->setObjectName(QString::fromLatin1(nev));
        gombok->AddItem(b);
    };
    gomb(b_uj, "b_uj", QStringLiteral("Új (üres)"));
    gomb(b_uj_masol, "b_uj_masol", QStringLiteral("Új (másolással)"));
    gomb(b_uj_utolso, "b_uj_utolso", QStringLiteral("Utolsó alapján"));
    gomb(b_inaktiv, "b_inaktiv", QStringLiteral("Inaktív"));
    gomb(b_nyomtatas, "b_nyomtatas", QStringLiteral("Nyomtatás"));
    gomb(b_torzsadatok, "b_torzsadatok", QStringLiteral("Törzsadatok"));
    gomb(b_bezaras, "b_bezaras", QStringLiteral("Bezárás"));
    gomb(b_modositas, "b_modositas", QStringLiteral("Módosítás"));
    gomb(b_megnez, "b_megnez", QStringLiteral("Megnéz"));
    li_modositas = qobject_cast<TLayoutItem*>(b_modositas->parentWidget());
    li_megnez = qobject_cast<TLayoutItem*>(b_megnez->parentWidget());
    li_modositas->SetVisible(false);
    li_megnez->SetVisible(false);
    for (TButton* b : {b_modositas, b_megnez})
        connect(b, &QPushButton::clicked, this,
                [this, b] { UrlapParancs([this, b] { b_modositasClick(b == b_megnez); }); });
    b_uj->setProperty("Tag", 0);
    b_uj_masol->setProperty("Tag", 1);
    b_uj_utolso->setProperty("Tag", 2);
    for (TButton* b : {b_uj, b_uj_masol, b_uj_utolso})
        connect(b, &QPushButton::clicked, this,
                [this, b] { UrlapParancs([this, b] { b_ujClick(b->property("Tag").toInt()); }); });
    connect(b_inaktiv, &QPushButton::clicked, this, [this] { UrlapParancs([this] { b_inaktivClick(); }); });
    connect(b_nyomtatas, &QPushButton::clicked, this, [this] { UrlapParancs([this] { b_nyomtatasClick(); }); });
    connect(b_torzsadatok, &QPushButton::clicked, this, [this] { UrlapParancs([this] { b_torzsadatokClick(); }); });
    connect(b_bezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(cb_inaktiv_is, &QCheckBox::clicked, this, [this] { UrlapokFrissites(AktualisUrlap()); });

    Naploz(QStringLiteral("Paraméterek."));
    q_urlapok->ParamByName(QStringLiteral("mind"))->SetAsBoolean(cb_inaktiv_is->isChecked());
    Naploz(QStringLiteral("Editor felület létrehozása."));
    FUrlap = UrlapNezetLetrehozas(this);
    Naploz(QStringLiteral("Konténer."));
    lcKontener = fo->AddItem(FUrlap->dxlc_kontener);
    lcKontener->SetCaption(QString());
    Naploz(QStringLiteral("Egyéb paraméterek."));
    b_torzsadatok->setEnabled(JogEllenorzes(2) || JogEllenorzes(1860));
    Naploz(QStringLiteral("Űrlap kezelő ablak létrehozás vége."));
    if (IsNyomda488()) {
        lg_szurok->SetVisible(true);
        for (TcxSzotarComboBox* cb : {cb_urlap_tipus, cb_urlap_folyamat, cb_urlap_termek}) {
            cb->RefreshList();
            cb->SetEditValue(0);
        }
        qUrlaptipusok->OnFilterRecord = [this](TDataSet*, bool& accept) { accept = SzuroEgyezik(); };
        FSzures = true;
    }

    qUrlaptipusok->AfterOpen = [this](TDataSet*) {
        if (TField* f = qUrlaptipusok->FindField(QStringLiteral("teruletnev")))
            f->OnGetText = [](TField* sender, QString& text, bool) {
                text = UrlapTeruletCsoportNev(sender->AsString());
            };
        TipusValtas();
        gvUrlaptipus->DataController()->Groups_FullExpand();
    };
    qUrlaptipusok->AfterScroll = [this](TDataSet*) {
        if (!qUrlaptipusok->ControlsDisabled())
            TipusValtas();
    };
    q_urlapok->AfterScroll = [this](TDataSet*) {
        if (!q_urlapok->ControlsDisabled())
            UrlapValtas();
    };
}

Tfrm_Urlapkezeles::~Tfrm_Urlapkezeles()
{
    qUrlaptipusok->AfterOpen = nullptr;
    qUrlaptipusok->AfterScroll = nullptr;
    q_urlapok->AfterScroll = nullptr;
    if (FUrlap) {
        // The embedded layout goes back to its window before both are freed.
        FUrlap->dxLayoutControl1->AddItem(FUrlap->dxlc_kontener);
        delete FUrlap.data();
    }
}

int Tfrm_Urlapkezeles::AktualisTipus() const
{
    return qUrlaptipusok->Active() && !qUrlaptipusok->IsEmpty()
               ? qUrlaptipusok->FieldByName(QStringLiteral("kod"))->AsInteger()
               : -1;
}

int Tfrm_Urlapkezeles::AktualisUrlap() const
{
    return q_urlapok->Active() && !q_urlapok->IsEmpty() ? q_urlapok->FieldByName(QStringLiteral("kod"))->AsInteger()
                                                        : -1;
}

void Tfrm_Urlapkezeles::SzurokValtozasa()
{
    if (qUrlaptipusok->Active())
        TipusokFrissites();
}

bool Tfrm_Urlapkezeles::SzuroEgyezik() const
{
    const struct {
        QCheckBox* chk;
        TcxSzotarComboBox* cb;
        const char* mezo;
    } szurok[] = {{chk_tipus, cb_urlap_tipus, "urlap_tipus_kod"},
                  {chk_folyamat, cb_urlap_folyamat, "urlap_folyamat_kod"},
                  {chk_termek, cb_urlap_termek, "urlap_termek_kod"}};
    for (const auto& sz : szurok)
        if (sz.chk->isChecked() &&
            qUrlaptipusok->FieldByName(QString::fromLatin1(sz.mezo))->AsInteger() != sz.cb->EditValue().toInt())
            return false;
    return true;
}

void Tfrm_Urlapkezeles::JogokInit()
{
    for (TTervixQuery* q : {qUrlaptipusok, qModosithat, qInaktivAllithat}) {
        q->Close();
        q->ParamByName(QStringLiteral("tipuskod"))->SetAsInteger(FEntitas_tipus);
        q->ParamByName(QStringLiteral("admin"))->SetAsBoolean(JogEllenorzes(999));
        q->ParamByName(QStringLiteral("userkod"))->SetAsInteger(CurUserData.kod);
        q->ParamByName(QStringLiteral("csopuserkod"))->SetAsInteger(CurUserData.kod);
    }
    qModosithat->Open();
    qInaktivAllithat->Open();
}

bool Tfrm_Urlapkezeles::Modosithat(int aTipus) const
{
    return Benne(qModosithat, aTipus);
}

bool Tfrm_Urlapkezeles::InaktivAllithat(int aTipus) const
{
    return Benne(qInaktivAllithat, aTipus);
}

void Tfrm_Urlapkezeles::LoadEntitas(int AEntitaskod, bool aTaska_Frissites)
{
    FEntitas_Kod = AEntitaskod;
    if (aTaska_Frissites && FUrlap)
        FUrlap->q_taskainfo->Close();
    q_urlapok->ParamByName(QStringLiteral("Entitas_Kod"))->SetAsInteger(AEntitaskod);
    TParam* p = qUrlaptipusok->ParamByName(QStringLiteral("taska"));
    if (qUrlaptipusok->Active() && !p->IsNull() && p->AsInteger() == AEntitaskod)
        return;
    TipusokFrissites();
}

void Tfrm_Urlapkezeles::TipusokFrissites()
{
    const int regi = AktualisTipus();
    {
        const TDisableControls tiltas(qUrlaptipusok);
        qUrlaptipusok->Close();
        qUrlaptipusok->ParamByName(QStringLiteral("taska"))->SetAsInteger(FEntitas_Kod);
        qUrlaptipusok->SetFilter(FTipusSzuro > 0 ? QStringLiteral("kod=%1").arg(FTipusSzuro) : QString());
        qUrlaptipusok->SetFiltered(FTipusSzuro > 0 || FSzures);
        qUrlaptipusok->Open();
        if (regi >= 0)
            qUrlaptipusok->Locate(QStringLiteral("kod"), regi);
    }
    TipusValtas();
    dxLayoutControl1->Root()->SetVisible(!qUrlaptipusok->IsEmpty());
}

void Tfrm_Urlapkezeles::CloseDS()
{
    qUrlaptipusok->Close();
    q_urlapok->Close();
}

void Tfrm_Urlapkezeles::TipusValtas()
{
    Naploz(QStringLiteral("Űrlap betöltés kezdete."));
    const int tipus = AktualisTipus();
    b_uj->setEnabled(tipus >= 0 && Modosithat(tipus));
    b_inaktiv->setEnabled(tipus >= 0 && InaktivAllithat(tipus));
    b_modositas->setEnabled(b_uj->isEnabled());
    UrlapokFrissites();
    q_urlapok->Last();
    UrlapValtas();
    const bool vanUrlap = q_urlapok->Active() && !q_urlapok->IsEmpty();
    if (FUrlap)
        FUrlap->dxlc_kontener->Root()->SetVisible(vanUrlap);
    b_uj_masol->setEnabled(b_uj->isEnabled() &&
                           qUrlaptipusok->FieldByName(QStringLiteral("uj_masol"))->AsBoolean());
    b_uj_utolso->setEnabled(b_uj->isEnabled() &&
                            qUrlaptipusok->FieldByName(QStringLiteral("uj_utolso"))->AsBoolean());
    Naploz(QStringLiteral("Űrlap betöltés vége."));
}

void Tfrm_Urlapkezeles::UrlapokFrissites(int aKod)
{
    {
        const TDisableControls tiltas(q_urlapok);
        q_urlapok->Close();
        q_urlapok->ParamByName(QStringLiteral("tipuskod"))->SetAsInteger(AktualisTipus());
        q_urlapok->ParamByName(QStringLiteral("Entitas_Kod"))->SetAsInteger(FEntitas_Kod);
        q_urlapok->ParamByName(QStringLiteral("mind"))->SetAsBoolean(cb_inaktiv_is->isChecked());
        q_urlapok->Open();
        if (aKod >= 0)
            q_urlapok->Locate(QStringLiteral("kod"), aKod);
    }
    if (aKod >= 0)
        UrlapValtas();
}

void Tfrm_Urlapkezeles::UrlapValtas()
{
    const int kod = AktualisUrlap();
    if (FUrlap && kod >= 0)
        FUrlap->LoadUrlap(kod);
    if (isVisible())
        HideNotificationMsg();
}

void Tfrm_Urlapkezeles::b_ujClick(int aTag)
{
    const int tipus = AktualisTipus();
    if (tipus < 0)
        return;
    if (aTag == 2)
        q_urlapok->Last();
    const int forras = AktualisUrlap();
    int uj = -1;
    {
        TPgTransaction tr(DefaultPgConnection());
        uj = UjUrlapRekord(tipus, FEntitas_Kod);
        if (aTag > 0 && forras >= 0)
            TervixCommonTools::RowCopy(QStringLiteral("mbur_adat"), QStringLiteral("urlap_kod"), QStringLiteral("kod"),
                                       forras, uj);
        tr.Commit();
    }
    // A form that is not saved is deleted again, also when the editor fails.
    TRestoreGuard torles([uj] { UrlapTorlese(uj); });
    if (!UrlapSzerkesztoMegnyitas(uj, false, false, tipus, FEntitas_Kod, false))
        return;
    torles.Dismiss();
    if (aTag > 0 && forras >= 0 && qUrlaptipusok->FieldByName(QStringLiteral("masolasinaktiv"))->AsBoolean())
        TervixQuery::ExecSQLParams(
            QStringLiteral("update mbur_urlapok set x_aktiv = false, modosito_felhasznalo = :nev, "
                           "modosito_felhasznalo_kod = :kod where kod = :urlap"),
            {QStringLiteral("nev"), QStringLiteral("kod"), QStringLiteral("urlap")},
            {CurUserData.nev, CurUserData.kod, forras});
    TipusokFrissites();
    UrlapokFrissites(uj);
}

void Tfrm_Urlapkezeles::b_inaktivClick()
{
    const int kod = AktualisUrlap();
    if (kod < 0)
        return;
    if (q_urlapok->FieldByName(QStringLiteral("x_aktiv"))->AsBoolean() &&
        !TervixQuestion(QStringLiteral("Valóban inaktívra állítja a lapot?")))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("update mbur_urlapok set x_aktiv = false, modosito_felhasznalo = :nev, "
                                              "modosito_felhasznalo_kod = :kod where kod = :urlap"),
                               {QStringLiteral("nev"), QStringLiteral("kod"), QStringLiteral("urlap")},
                               {CurUserData.nev, CurUserData.kod, kod});
    UrlapokFrissites(kod);
}

void Tfrm_Urlapkezeles::b_modositasClick(bool aCsakOlvashato)
{
    const int kod = AktualisUrlap();
    if (kod < 0)
        return;
    if (UrlapSzerkesztoMegnyitas(kod, aCsakOlvashato, false, AktualisTipus(), FEntitas_Kod, false))
        UrlapokFrissites(kod);
}

void Tfrm_Urlapkezeles::b_nyomtatasClick()
{
    if (FUrlap)
        FUrlap->btnNyomtatas->click();
}

void Tfrm_Urlapkezeles::b_torzsadatokClick()
{
    UrlapTipusokSzerkesztese();
    TipusokFrissites();
}

void Tfrm_Urlapkezeles::Activate()
{
    TTervixDevExForm::Activate();
    if (FElso) {
        FElso = false;
        HideNotificationMsg();
    }
}

void UrlapkezelesMegnyitas(int aEntitas_Tipus, int aEntitas_Kod, int aTipus)
{
    std::unique_ptr<Tfrm_Urlapkezeles> f(new Tfrm_Urlapkezeles());
    f->FEntitas_Kod = aEntitas_Kod;
    f->FEntitas_tipus = aEntitas_Tipus;
    f->FTipusSzuro = aTipus > 0 ? aTipus : 0;
    f->li_urlaptipus->SetVisible(aTipus <= 0);
    f->JogokInit();
    f->LoadEntitas(aEntitas_Kod, false);
    if (f->qUrlaptipusok->IsEmpty()) {
        TervixShowMessage(QStringLiteral("Nincs űrlap kategória!"));
        return;
    }
    f->ShowModal();
}
