#include "customfields/forms/frmmburlapmezo.h"

#include "base/kxdstools.h"
#include "base/kxgraphicstools.h"
#include "customfields/forms/dmmburlap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

#include <memory>

using frmTervixMsgDialog::TervixConfirmDelete;
using frmTervixMsgDialog::TervixErrorMessage;

bool MezoHasznalatban(int aMezo_Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from MBUR_mezo where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aMezo_Kod);
    kxdstools::OpenAndCheckNotEmpty(q.get(), QStringLiteral("űrlap mező"));
    const int tipus = q->FieldByName(QStringLiteral("urlaptipus_kod"))->AsInteger();
    std::unique_ptr<TTervixQuery> e(CreateTervixQuery(
        nullptr, QStringLiteral("select exists (select 1 from MBUR_urlapok where urlaptipus_kod = :t) or "
                                "exists (select 1 from MBUR_adat where mezo_kod = :m) as van")));
    e->ParamByName(QStringLiteral("t"))->SetAsInteger(tipus);
    e->ParamByName(QStringLiteral("m"))->SetAsInteger(aMezo_Kod);
    e->Open();
    return e->FieldByName(QStringLiteral("van"))->AsBoolean();
}

Tfrm_MBUR_Mezo::Tfrm_MBUR_Mezo(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    FTipusok = MBUrlapMezoTipusTablaLetrehozasa(this);
    dsTipusok = new TDataSource(this);
    dsTipusok->SetDataSet(FTipusok);
    setupUi(this);
    lc_tipus->SetListSource(dsTipusok);
    lc_tipus->SetKeyFieldNames(QStringLiteral("kod"));
    lc_tipus->SetListFieldNames(QStringLiteral("nev"));
    img_kep->SetReadOnly(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(b_betoltes, &QPushButton::clicked, this, [this] { b_betoltesClick(); });
    connect(b_kep_torles, &QPushButton::clicked, this, [this] { b_kep_torlesClick(); });
    lc_tipus->OnEditValueChanged = [this](QObject*) {
        if (FNyitva)
            TipusSzabalyok(true);
    };
}

QString Tfrm_MBUR_Mezo::Tipus() const
{
    return lc_tipus->EditValue().toString();
}

void Tfrm_MBUR_Mezo::Elokeszites(bool aUj, TTervixQuery* aDataSet, int aUrlapTipus_Kod)
{
    FDataSet = aDataSet;
    FUjRekord = aUj;
    lc_tipus->setEnabled(aUj || !MezoHasznalatban(aDataSet->FieldByName(QStringLiteral("kod"))->AsInteger()));
    if (aUj) {
        aDataSet->Append();
        aDataSet->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("?"));
        aDataSet->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(false);
        aDataSet->FieldByName(QStringLiteral("mezo_tipus"))->SetAsString(QStringLiteral("str"));
        aDataSet->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(100);
        aDataSet->FieldByName(QStringLiteral("urlaptipus_kod"))->SetAsInteger(aUrlapTipus_Kod);
    } else {
        aDataSet->Edit();
    }
    FTetelKod = aDataSet->FieldByName(QStringLiteral("kod"))->AsInteger();
    e_nev->SetEditValue(aDataSet->FieldByName(QStringLiteral("nev"))->AsString());
    lc_tipus->SetEditValue(aDataSet->FieldByName(QStringLiteral("mezo_tipus"))->AsString());
    m_leiras->SetEditValue(aDataSet->FieldByName(QStringLiteral("leiras"))->AsString());
    cb_kotelezo->setChecked(aDataSet->FieldByName(QStringLiteral("kotelezo"))->AsBoolean());
    cb_aktiv->setChecked(aDataSet->FieldByName(QStringLiteral("aktiv"))->AsBoolean());
    e_fix_url->SetEditValue(aDataSet->FieldByName(QStringLiteral("fix_url"))->AsString());
    FKepBajtok = aDataSet->FieldByName(QStringLiteral("logo"))->AsBytes();
    FKepExt = aDataSet->FieldByName(QStringLiteral("logo_ext"))->AsString();
    TipusSzabalyok(false);
    FNyitva = true;
    if (Tipus() == QLatin1String("fiximg")) {
        QImage kep;
        MBUrlapKepBetoltesMezobol(aDataSet, kep);
        img_kep->SetPicture(kep);
    }
}

void Tfrm_MBUR_Mezo::TipusSzabalyok(bool aValtas)
{
    const QString t = Tipus();
    const bool fix = t == QLatin1String("bool") || t == QLatin1String("fixurl") || t == QLatin1String("fixszoveg");
    li_fix_url->setVisible(fix);
    e_fix_url->setVisible(fix);
    li_fix_url->setText(t == QLatin1String("bool")     ? QStringLiteral("Felirat:")
                           : t == QLatin1String("fixurl") ? QStringLiteral("Fix hivatkozás:")
                                                          : QStringLiteral("Fix szöveg:"));
    if (aValtas)
        g_kep->setEnabled(t == QLatin1String("fiximg"));
    if (t == QLatin1String("bool")) {
        cb_kotelezo->setChecked(false);
        cb_kotelezo->setEnabled(false);
    } else {
        cb_kotelezo->setEnabled(true);
    }
}

void Tfrm_MBUR_Mezo::b_betoltesClick()
{
    TOpenDialog d;
    d.Title = QStringLiteral("Kép betöltése");
    if (!d.Execute(this))
        return;
    const QString ext = QLatin1Char('.') + QFileInfo(d.FileName).suffix();
    QByteArray bajtok;
    QImage kep;
    try {
        const quint8 tipus = kxgraphicstools::GetPictureTypeByExt(ext);
        QFile f(d.FileName);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(f.errorString());
        bajtok = f.readAll();
        QBuffer buf(&bajtok);
        buf.open(QIODevice::ReadOnly);
        kxgraphicstools::LoadPictureFromStream(kep, buf, tipus, true);
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
        return;
    }
    img_kep->SetPicture(kep);
    FKepBajtok = bajtok;
    FKepExt = ext;
    FKepValtozott = true;
}

void Tfrm_MBUR_Mezo::b_kep_torlesClick()
{
    if (!TervixConfirmDelete(QStringLiteral("a képet")))
        return;
    FKepBajtok.clear();
    FKepExt.clear();
    FKepValtozott = true;
    img_kep->Clear();
}

void Tfrm_MBUR_Mezo::btnOKClick()
{
    if (e_nev->Text().trimmed().isEmpty()) {
        TervixErrorMessage(QStringLiteral("Üres név!"));
        return;
    }
    const QString t = Tipus();
    if (!FTipusok->Locate(QStringLiteral("kod"), t)) {
        TervixErrorMessage(QStringLiteral("Üres vagy érvénytelen típus név!"));
        return;
    }
    if (!FUjRekord && t != FDataSet->FieldByName(QStringLiteral("mezo_tipus"))->AsString() &&
        MezoHasznalatban(FTetelKod)) {
        TervixErrorMessage(QStringLiteral("A mező már használatban van, ezért a típusa nem módosítható!"));
        return;
    }
    FDataSet->FieldByName(QStringLiteral("nev"))->SetAsString(e_nev->Text());
    FDataSet->FieldByName(QStringLiteral("mezo_tipus"))->SetAsString(t);
    FDataSet->FieldByName(QStringLiteral("leiras"))->SetAsString(m_leiras->Text());
    FDataSet->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(cb_kotelezo->isChecked());
    FDataSet->FieldByName(QStringLiteral("aktiv"))->SetAsBoolean(cb_aktiv->isChecked());
    FDataSet->FieldByName(QStringLiteral("fix_url"))->SetAsString(e_fix_url->Text());
    if (t != QLatin1String("fiximg")) {
        FDataSet->FieldByName(QStringLiteral("logo"))->Clear();
        FDataSet->FieldByName(QStringLiteral("logo_ext"))->Clear();
    } else {
        FDataSet->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(false);
        if (FKepValtozott) {
            if (FKepBajtok.isEmpty()) {
                FDataSet->FieldByName(QStringLiteral("logo"))->Clear();
                FDataSet->FieldByName(QStringLiteral("logo_ext"))->Clear();
            } else {
                FDataSet->FieldByName(QStringLiteral("logo"))->SetAsBytes(FKepBajtok);
                FDataSet->FieldByName(QStringLiteral("logo_ext"))->SetAsString(FKepExt);
            }
        }
    }
    FDataSet->FieldByName(QStringLiteral("x_mod_date"))->SetAsDateTime(TervixQuery::GetServerTime());
    FTetelKod = FDataSet->FieldByName(QStringLiteral("kod"))->AsInteger();
    FDataSet->Post();
    SetModalResult(mrOk);
}

bool UrlapMezoSzerkesztese(bool aUj, TTervixQuery* aDataSet, int aUrlapTipus_Kod, int& oKod)
{
    std::unique_ptr<Tfrm_MBUR_Mezo> f(new Tfrm_MBUR_Mezo());
    f->Elokeszites(aUj, aDataSet, aUrlapTipus_Kod);
    const bool ok = f->ShowModal() == mrOk;
    if (ok)
        oKod = f->FTetelKod;
    f->FNyitva = false;
    if (aDataSet->State() == dsEdit || aDataSet->State() == dsInsert)
        aDataSet->Cancel();
    return ok;
}
