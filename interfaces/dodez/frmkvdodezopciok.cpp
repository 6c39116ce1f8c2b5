/*
 * Edits the options of the Dodez link in one modal window. The constructor builds the movement
 * table and the list of postings left in sending, Prepare loads the saved options into the
 * controls, and OK builds a new option record from those controls and saves it. FPartnerKod and
 * the hidden connection fields carry values from load to save, so Prepare has to run before the
 * window is shown. Releasing an interrupted posting acts at once and does not wait for OK.
 */
#include "interfaces/dodez/frmkvdodezopciok.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "interfaces/dodez/dodez_kapcsolodasi_info.h"
#include "interfaces/dodez/dodez_kv_feladasok.h"
#include "partners/partner.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QListWidget>

#include <memory>

Tfrm_KVDodezOpciok::Tfrm_KVDodezOpciok(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // The connection values are kept in the option table; the window only
    // carries them through.
    for (QWidget* w : tsKapcsolodas->findChildren<QWidget*>())
        w->setVisible(false);
    cds_Mozgasok = new TClientDataSet(this);
    cds_Mozgasok->setObjectName(QStringLiteral("cds_Mozgasok"));
    dso_Mozgasok = new TDataSource(this);
    dso_Mozgasok->SetDataSet(cds_Mozgasok);
    // Creates the fields and rows of cds_Mozgasok before the grid columns are bound to them.
    FormCreate();
    // Only the three code columns can be edited, and rows can be neither added nor deleted.
    // Loading and saving rely on this: both look up one row for every movement and raise an error
    // if it is missing.
    tvMozgasok = CreateGridView(cxGrid1, QStringLiteral("tvMozgasok"), dso_Mozgasok,
                                {{.FieldName = QStringLiteral("nev"), .Caption = QStringLiteral("Név"), .ReadOnly = true},
                                 {.FieldName = QStringLiteral("irany"), .Caption = QStringLiteral("Irány"), .ReadOnly = true},
                                 {.FieldName = QStringLiteral("mozgas_kod"), .Caption = QStringLiteral("Dodez mozgás kód")},
                                 {.FieldName = QStringLiteral("raktar_kod"), .Caption = QStringLiteral("Dodez raktár kód")},
                                 {.FieldName = QStringLiteral("ikt_konyv_kod"), .Caption = QStringLiteral("Iktatókönyv kód")}},
                                {.Appending = false, .Inserting = false, .Deleting = false});
    // The left join keeps a posting whose voucher row no longer exists; it appears with an empty
    // number but still with its code. The oldest sending comes first. The query is opened in
    // Prepare, not here.
    q_Megszakadt = CreateTervixQuery(
        this, QStringLiteral("select f.bizfo_kod, coalesce(b.szam, '') as szam, to_char(f.idopont, 'YYYY.MM.DD HH24:MI:SS')"
                             " as ido from dodez_bizonylat_feladas f left join bizfo b on b.kod = f.bizfo_kod"
                             " where f.cel = 'DODEZ' and f.allapot = 'kuldes' order by f.idopont, f.bizfo_kod"));
    dso_Megszakadt = new TDataSource(this);
    dso_Megszakadt->SetDataSet(q_Megszakadt);
    tvMegszakadt = CreateGridView(cxGrid2, QStringLiteral("tvMegszakadt"), dso_Megszakadt,
                                  {{.FieldName = QStringLiteral("szam"), .Caption = QStringLiteral("Bizonylat"), .ReadOnly = true},
                                   {.FieldName = QStringLiteral("bizfo_kod"), .Caption = QStringLiteral("Kód"), .ReadOnly = true},
                                   {.FieldName = QStringLiteral("ido"), .Caption = QStringLiteral("Küldés"), .ReadOnly = true}},
                                  {.Appending = false, .Inserting = false, .Deleting = false});
    cxButton2->SetModalResult(mrCancel);
    connect(btnFeloldas, &QPushButton::clicked, this, [this] { btnFeloldasClick(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { cxButton4Click(); });
}

Tfrm_KVDodezOpciok::~Tfrm_KVDodezOpciok() = default;

void Tfrm_KVDodezOpciok::FormCreate()
{
    for (const char* f : {"kod", "nev", "irany"})
        cds_Mozgasok->FieldDefs().Add(QString::fromLatin1(f), ftWideString, QLatin1String(f) == QLatin1String("kod") ? 50 : 100);
    for (const char* f : {"mozgas_kod", "raktar_kod", "ikt_konyv_kod"})
        cds_Mozgasok->FieldDefs().Add(QString::fromLatin1(f), ftWideString, 40);
    cds_Mozgasok->CreateDataSet();
    // One row for each movement, with its key word in kod. That key, not the row position, ties
    // the row to element n of the Mozgasok options later.
    for (int i = 0; i < DodezMozgasDarab; ++i) {
        const auto m = TDodez_Mozgasok(i);
        cds_Mozgasok->Append();
        cds_Mozgasok->FieldByName(QStringLiteral("kod"))->SetAsString(DodezMozgasok::KulcsSzo(m));
        cds_Mozgasok->FieldByName(QStringLiteral("nev"))->SetAsString(DodezMozgasok::Nev(m));
        cds_Mozgasok->FieldByName(QStringLiteral("irany"))->SetAsString(DodezMozgasok::Irany(m));
        cds_Mozgasok->Post();
    }
}

void Tfrm_KVDodezOpciok::Prepare()
{
    cxPageControl1->setCurrentIndex(0);
    clb_Mozgasnemek->clear();
    // Only movement kinds that change the stock are offered. The sign of keszletmod gives the
    // prefix: a kind named X with -1 is listed as "[-]X", with 1 as "[+]X".
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from mozgas where keszletmod <> 0 order by nev ")));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const int mod = q->FieldByName(QStringLiteral("keszletmod"))->AsInteger();
        auto* item = new QListWidgetItem(
            (mod < 0 ? QStringLiteral("[-]") : QStringLiteral("[+]")) + q->FieldByName(QStringLiteral("nev"))->AsString(),
            clb_Mozgasnemek);
        // The code travels with the item, so ticking and saving do not depend on the label or on
        // the order of the list.
        item->setData(Qt::UserRole, q->FieldByName(QStringLiteral("kod"))->AsInteger());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    TDodez_Kapcsolodasi_Info i;
    i.LoadFromDB();
    // The edits on the hidden page are the only place these values are held until OK. A field
    // dropped here would be saved back empty.
    e_AlapURL->setText(i.AlapURL);
    e_AlapURI->setText(i.AlapURI);
    e_KozosURI->setText(i.KozosURI);
    e_CikkURI->setText(i.CikkURI);
    e_KeszletURI->setText(i.KeszletURI);
    e_UgyfelURI->setText(i.UgyfelURI);
    e_ConDBAlias->setText(i.ConDBAlias);
    e_ConDBUserName->setText(i.ConDBUserName);
    e_ConDBPwd->setText(i.ConDBPwd);
    e_DBAlias->setText(i.DbAlias);
    e_DBUserName->setText(i.DbUserName);
    e_DBPwd->setText(i.DbPwd);
    FPartnerKod = i.KVDodezPartnerKod;
    m_MeAtvaltas->setPlainText(i.MeAtvaltas);
    // The option is a comma-separated list of codes: "3,17" ticks the items with codes 3 and 17,
    // and an empty text ticks none. A saved code with no item in the list is not carried over,
    // because OK collects only ticked items.
    const QStringList kodok = i.KeszletMozgasok.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int n = 0; n < clb_Mozgasnemek->count(); ++n) {
        QListWidgetItem* item = clb_Mozgasnemek->item(n);
        if (kodok.contains(QString::number(item->data(Qt::UserRole).toInt())))
            item->setCheckState(Qt::Checked);
    }
    for (int n = 0; n < DodezMozgasDarab; ++n) {
        kxdstools::LocateOrRaise(cds_Mozgasok, QStringLiteral("kod"), DodezMozgasok::KulcsSzo(TDodez_Mozgasok(n)), TLocateOptions(),
                                 QStringLiteral("mozgás"));
        cds_Mozgasok->Edit();
        cds_Mozgasok->FieldByName(QStringLiteral("mozgas_kod"))->SetAsString(i.Mozgasok[size_t(n)].Mozgas_Kod);
        cds_Mozgasok->FieldByName(QStringLiteral("raktar_kod"))->SetAsString(i.Mozgasok[size_t(n)].Raktar_Kod);
        cds_Mozgasok->FieldByName(QStringLiteral("ikt_konyv_kod"))->SetAsString(i.Mozgasok[size_t(n)].IktatoKonyv_Kod);
        cds_Mozgasok->Post();
    }
    cds_Mozgasok->First();
    // Closed first so that a repeated Prepare reads the postings afresh.
    q_Megszakadt->Close();
    q_Megszakadt->Open();
    btnFeloldas->setEnabled(!q_Megszakadt->IsEmpty());
    PartnerMutatasa();
    // The data calls carry the company password: only over https.
    const bool http = !i.AlapURL.trimmed().isEmpty() && !i.AlapURL.trimmed().startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    lblHttpFigyelmeztetes->setText(
        http ? QStringLiteral("Figyelem: a Dodez szerver címe (%1) nem https cím; a kapcsolat a jelszavakat titkosítatlanul "
                              "küldené, ezért a program nem kapcsolódik. Adjon meg https címet!")
                   .arg(i.AlapURL)
             : QString());
    lblHttpFigyelmeztetes->setVisible(http);
}

void Tfrm_KVDodezOpciok::PartnerMutatasa()
{
    QVariant nev;
    TervixQuery::LookupFieldValue(QStringLiteral("partner"), QStringLiteral("code"), FPartnerKod, QStringLiteral("company"), nev);
    // A null company name leaves the field empty instead of keeping the previous partner's name.
    e_Partner->setText(nev.isNull() ? QString() : nev.toString());
}

void Tfrm_KVDodezOpciok::cxButton4Click()
{
    // The picker works on a copy, so a cancelled choice leaves FPartnerKod alone. The new code
    // reaches the options only with OK.
    int kod = FPartnerKod;
    if (Partner::PartnerValasztoMegnyitas(kod, this)) {
        FPartnerKod = kod;
        PartnerMutatasa();
    }
}

void Tfrm_KVDodezOpciok::btnFeloldasClick()
{
    if (!q_Megszakadt->Active() || q_Megszakadt->IsEmpty())
        return;
    // Taken from the current row before anything closes the query.
    const int kod = q_Megszakadt->FieldByName(QStringLiteral("bizfo_kod"))->AsInteger();
    // The list is read again also when the record changed meanwhile.
    struct TFrissites {
        // The destructor does the refresh, so it happens after FeladasFeloldasa on every way out,
        // an exception included. The button is then disabled if no posting is left.
        Tfrm_KVDodezOpciok* F;
        ~TFrissites()
        {
            F->q_Megszakadt->Close();
            F->q_Megszakadt->Open();
            F->btnFeloldas->setEnabled(!F->q_Megszakadt->IsEmpty());
        }
    } frissites{this};
    Dodez_KV_Feladasok::FeladasFeloldasa(kod, this);
}

void Tfrm_KVDodezOpciok::cxButton1Click()
{
    // A cell still being edited is not yet part of its row; posting it here brings the last typed
    // code into the values read below.
    if (cds_Mozgasok->State() == dsEdit || cds_Mozgasok->State() == dsInsert)
        cds_Mozgasok->Post();
    // Starts from a fresh record, not from the loaded one. Any option that is neither read from a
    // control nor copied from the stored record is therefore saved with its default, so a new
    // option needs a line both here and in Prepare.
    TDodez_Kapcsolodasi_Info i;
    i.AlapURL = e_AlapURL->text();
    i.AlapURI = e_AlapURI->text();
    i.KozosURI = e_KozosURI->text();
    i.CikkURI = e_CikkURI->text();
    i.KeszletURI = e_KeszletURI->text();
    i.UgyfelURI = e_UgyfelURI->text();
    i.ConDBAlias = e_ConDBAlias->text();
    i.ConDBUserName = e_ConDBUserName->text();
    i.ConDBPwd = e_ConDBPwd->text();
    i.DbAlias = e_DBAlias->text();
    i.DbUserName = e_DBUserName->text();
    i.DbPwd = e_DBPwd->text();
    i.KVDodezPartnerKod = FPartnerKod;
    i.MeAtvaltas = m_MeAtvaltas->toPlainText().trimmed();
    // Rebuilt in list order, which is by name: ticking codes 17 and 3 may give "17,3". With
    // nothing ticked the option becomes empty.
    QStringList kodok;
    for (int n = 0; n < clb_Mozgasnemek->count(); ++n)
        if (clb_Mozgasnemek->item(n)->checkState() == Qt::Checked)
            kodok << QString::number(clb_Mozgasnemek->item(n)->data(Qt::UserRole).toInt());
    i.KeszletMozgasok = kodok.join(QLatin1Char(','));
    // Kept as it stands: the window does not show it.
    TDodez_Kapcsolodasi_Info regi;
    regi.LoadFromDB();
    i.CAFajl = regi.CAFajl;
    for (int n = 0; n < DodezMozgasDarab; ++n) {
        kxdstools::LocateOrRaise(cds_Mozgasok, QStringLiteral("kod"), DodezMozgasok::KulcsSzo(TDodez_Mozgasok(n)), TLocateOptions(),
                                 QStringLiteral("mozgás"));
        // The values are given by position: movement code, store code, registry book code. Their
        // order has to match the members of the Mozgasok element.
        i.Mozgasok[size_t(n)] = {cds_Mozgasok->FieldByName(QStringLiteral("mozgas_kod"))->AsString(),
                                 cds_Mozgasok->FieldByName(QStringLiteral("raktar_kod"))->AsString(),
                                 cds_Mozgasok->FieldByName(QStringLiteral("ikt_konyv_kod"))->AsString()};
    }
    i.SaveToDB();
    // Set only after the save, so an error raised by SaveToDB leaves the window open with the
    // entries intact.
    SetModalResult(mrOk);
}

void Tfrm_KVDodezOpciok::cxButton2Click()
{
    SetModalResult(mrCancel);
}

namespace frmKVDodezOpciok {

void DodezOpciokMegnyitasa()
{
    std::unique_ptr<Tfrm_KVDodezOpciok> f(CreateForm<Tfrm_KVDodezOpciok>(nullptr));
    // Fills the controls before they can be seen or saved; OK on an unprepared window would write
    // empty options. The modal result is not needed, since the OK handler has already saved.
    f->Prepare();
    f->ShowModal();
}

}  // namespace frmKVDodezOpciok
