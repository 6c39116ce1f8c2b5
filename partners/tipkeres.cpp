/*
 * Builds partner search queries from the filter controls of a form, runs them into its grid,
 * exports the results and returns the code of the chosen partner. Szuro copies the controls into a
 * TPartnerSzuro; ListaSQL or NevesExportSQL turns it into SQL text with named values, and Kotes
 * binds these once the text is set on the query. StartClick fills qLista, the data set shared by
 * the grid, the plain export, the custom-field export and ValasztottKod. PartnerLekerdezes shows
 * the form modally and keeps one instance between calls, so filters and results survive; a nested
 * call gets a temporary form.
 */
#include "partners/tipkeres.h"

#include "customfields/cxtervixegyenimezobutton.h"
#include "customfields/frmegyenimezoktobbszoroseditor.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/core/datetime.h"
#include "platform/db/params.h"
#include "platform/gui/guitools.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "partners/partnerracs.h"
#include "ui/tervixsqlfuttato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace TipKeres {

// Binds the collected values by name. The SQL text has to be on the query already, since the
// parameters are looked up in it. Nevek and Ertekek are parallel lists: the value at index i
// belongs to the name at index i.
void TParameteresSQL::Kotes(TTervixQuery* Query) const
{
    for (int i = 0; i < Nevek.size(); ++i) {
        TParam* p = Query->ParamByName(Nevek.at(i));
        const QVariant& v = Ertekek.at(i);
        // The parameter type follows the variant's type, so a builder decides it by what it passes
        // to Param: an int goes as an integer, a QDate as a date. A type without a branch here,
        // such as a 64-bit integer, is sent as text.
        if (v.typeId() == QMetaType::QDate)
            p->SetAsDate(QDateToDateTime(v.toDate()));
        else if (v.typeId() == QMetaType::Int)
            p->SetAsInteger(v.toInt());
        else if (v.typeId() == QMetaType::Double)
            p->SetAsFloat(v.toDouble());
        else if (v.typeId() == QMetaType::Bool)
            p->SetAsBoolean(v.toBool());
        else
            p->SetAsString(v.toString());
    }
}

namespace {

// Names are ordered the Hungarian way whatever the database's collation.
const QString Rendezes = QStringLiteral(" order by company collate \"hu-HU-x-icu\"");

// Both are left joins, so a partner without a contact or internal user stays in the result with
// empty names. The text expects the partner table under the alias p, and the select and group by
// lists use k and b.
const QString Felhasznalok = QStringLiteral(" left join felhasznalo k on k.kod = p.ugyintezo"
                                            " left join felhasznalo b on b.kod = p.belsos");

// Collects the pieces of one query while the filters are walked. Join and condition texts gather
// here, but names and values go straight into the result behind Cel, which must outlive this
// object.
struct TEpito {
    QString Joinok, Feltetelek;
    TParameteresSQL* Cel;
    // Appends to both lists together, which keeps their indexes in step for Kotes. A name used
    // several times in the SQL is added once.
    void Param(const QString& Nev, const QVariant& Ertek)
    {
        Cel->Nevek << Nev;
        Cel->Ertekek << Ertek;
    }
};

// The spin boxes give doubles while the SQL compares whole numbers. Rounding goes to the nearest
// integer, halves away from zero: 2.5 gives 3, where a plain cast would cut it to 2.
int Egesz(double v)
{
    return int(std::lround(v));
}

// The joins and conditions of the ticked filters; the label join is the caller's.
void Szurok(const TPartnerSzuro& s, TEpito& e)
{
    // Revenue and headcount share one join, so the alias pb is introduced once even when both are
    // ticked. Being an inner join, it drops partners with no partbisnode row. With only the
    // headcount ticked at 10 to 50, the join gains "and pb.letszam between :lettol and :letig",
    // bound to 10 and 50.
    if (s.Arbevetel || s.Letszam) {
        e.Joinok += QStringLiteral(" inner join partbisnode pb on pb.partnerkod = p.code");
        if (s.Arbevetel) {
            e.Joinok += QStringLiteral(" and pb.arbevetel between :arbtol and :arbig");
            e.Param(QStringLiteral("arbtol"), Egesz(s.ArbevetelTol));
            e.Param(QStringLiteral("arbig"), Egesz(s.ArbevetelIg));
        }
        if (s.Letszam) {
            e.Joinok += QStringLiteral(" and pb.letszam between :lettol and :letig");
            e.Param(QStringLiteral("lettol"), Egesz(s.LetszamTol));
            e.Param(QStringLiteral("letig"), Egesz(s.LetszamIg));
        }
    }
    if (s.Kiszamlazott) {
        // The date range and the cancellation tests sit in the join, not in the where part. A
        // partner without a matching invoice therefore stays in the list with an empty sum; in the
        // where part these tests would remove it.
        e.Joinok += QStringLiteral(" left join szamfo szf on szf.partner = p.code and szf.kelt between :szamlatol and"
                                   " :szamlaig and not szf.storno and not szf.stornozott");
        e.Param(QStringLiteral("szamlatol"), s.SzamlaTol);
        e.Param(QStringLiteral("szamlaig"), s.SzamlaIg);
    }
    if (s.OrszagTipus) {
        if (s.CsakKulfoldiek) {
            // The foreign-only choice wins over the combo, whose index is then not bound. A null
            // country type counts as 0, so it is left out here but found in the other branch when
            // the combo stands on its first entry.
            e.Feltetelek += QStringLiteral(" and coalesce(p.orszagtipus, 0) in (1, 2)");
        } else {
            e.Feltetelek += QStringLiteral(" and coalesce(p.orszagtipus, 0) = :orszagtipus");
            e.Param(QStringLiteral("orszagtipus"), s.OrszagTipusIndex);
        }
    }
    // ilike: the case-blind match a trigram index serves.
    if (s.Nev) {
        e.Feltetelek += QStringLiteral(" and p.company ilike :nev escape '\\'");
        // The name is the one text trimmed before it becomes a pattern, and the one whose second
        // argument comes from a check box; the other text filters pass true there. The backslash
        // named in the escape clause has to match the escaping done by SQLLikeMinta.
        e.Param(QStringLiteral("nev"), TervixQuery::SQLLikeMinta(s.NevSzoveg.trimmed(), s.Barhol, true));
    }
    if (s.TervixID) {
        e.Feltetelek += QStringLiteral(" and p.code = :tervixid");
        e.Param(QStringLiteral("tervixid"), Egesz(s.Kod));
    }
    if (s.Kapcsolattarto) {
        // One user is matched in three places through the same parameter. The partneruser test is
        // an exists and not a join, so several matching rows cannot multiply the partner's invoice
        // rows and inflate the sum.
        e.Feltetelek += QStringLiteral(" and (p.ugyintezo = :kapcs or p.belsos = :kapcs or exists (select 1 from"
                                       " partneruser pu where pu.partner = p.code and pu.userkod = :kapcs))");
        e.Param(QStringLiteral("kapcs"), s.Felhasznalo);
    }
    if (s.Megjegyzes) {
        e.Feltetelek += QStringLiteral(" and p.memo ilike :memo escape '\\'");
        e.Param(QStringLiteral("memo"), TervixQuery::SQLLikeMinta(s.MegjegyzesSzoveg, true, true));
    }
    // The custom-field condition has no flag of its own and is appended as it stands. It must be
    // empty or start with its own "and", refer to the partner as p, and carry its values in the
    // text, because no parameters are bound for it.
    e.Feltetelek += s.EgyeniMezoFeltetel;
    if (s.SzamlazasiNev) {
        e.Feltetelek += QStringLiteral(" and p.ceg ilike :szamlanev escape '\\'");
        e.Param(QStringLiteral("szamlanev"), TervixQuery::SQLLikeMinta(s.SzamlazasiNevSzoveg, true, true));
    }
    if (s.Orszag) {
        e.Feltetelek += QStringLiteral(" and p.orszag ilike :orszag escape '\\'");
        e.Param(QStringLiteral("orszag"), TervixQuery::SQLLikeMinta(s.OrszagSzoveg, true, true));
    }
    if (s.Rogzitve) {
        // The cast drops the time of day, so the last day counts in full. A partner recorded on 14
        // March at 15:30 is found with an upper limit of 14 March; compared as a timestamp, that
        // limit would mean midnight and miss it.
        e.Feltetelek += QStringLiteral(" and cast(p.rogzitve as date) between :rogztol and :rogzig");
        e.Param(QStringLiteral("rogztol"), s.RogzitveTol);
        e.Param(QStringLiteral("rogzig"), s.RogzitveIg);
    }
    if (s.Aszf) {
        switch (s.AszfMod) {
        case TPartnerSzuro::aszfNincs:
            e.Feltetelek += QStringLiteral(" and not p.aszf");
            break;
        case TPartnerSzuro::aszfLejart:
            // A partner whose terms expire today is not yet expired here, as the comparison is
            // strict. An empty expiry date matches neither this case nor the range below, because
            // a comparison with null is not true.
            e.Feltetelek += QStringLiteral(" and p.aszf and p.aszflejar < current_date");
            break;
        case TPartnerSzuro::aszfLejar:
            e.Feltetelek += QStringLiteral(" and p.aszf and p.aszflejar between :aszftol and :aszfig");
            e.Param(QStringLiteral("aszftol"), s.AszfTol);
            e.Param(QStringLiteral("aszfig"), s.AszfIg);
            break;
        }
    }
}

// Adds the label filter. The inner join keeps partners that carry the chosen label and is placed
// in front of whatever joins are already collected. Without the tick, nothing is added or bound.
void Cimke(const TPartnerSzuro& s, TEpito& e)
{
    if (!s.Tipus)
        return;
    e.Joinok = QStringLiteral(" inner join parttip pt on pt.partner = p.code and pt.tipus = :tipus") + e.Joinok;
    e.Param(QStringLiteral("tipus"), s.TipusKod);
}

}  // namespace

// Builds the grid's query. "where 1=1" lets each condition start with "and", so any combination of
// filters, even none, gives valid SQL. A name filter alone yields "where 1=1 and p.company ilike
// :nev ...".
TParameteresSQL ListaSQL(const TPartnerSzuro& s)
{
    TParameteresSQL r;
    TEpito e{{}, {}, &r};
    Cimke(s, e);
    Szurok(s, e);
    // The distinct select is wrapped because PostgreSQL accepts only selected expressions in the
    // order by of a distinct query, and the name with a collation is not one. Grouping by p.code
    // alone covers the other partner columns as long as code is the primary key; the two user
    // names come from other tables and must be listed.
    r.SQL = QStringLiteral("select * from (select distinct p.code, p.company, p.city, p.street, p.zip, p.tel, p.fax,"
                           " p.web, p.email, p.rogzitette, p.rogzitve, p.orszag, k.nev as kapcsolattartonev,"
                           " b.nev as belsosnev") +
            (s.Kiszamlazott ? QStringLiteral(", sum(szf.netto) as szamlazott") : QString()) +
            QStringLiteral(" from partner p") + Felhasznalok + e.Joinok + QStringLiteral(" where 1=1") + e.Feltetelek +
            (s.Kiszamlazott ? QStringLiteral(" group by p.code, k.nev, b.nev") : QString()) + QStringLiteral(") l") +
            Rendezes;
    return r;
}

// Builds the export with one row per contact person; a partner without contacts still gets one
// row. With Szurt false the filters are ignored and nothing is bound. Unlike ListaSQL, it always
// tests x_aktiv.
TParameteresSQL NevesExportSQL(const TPartnerSzuro& s, bool Szurt)
{
    TParameteresSQL r;
    TEpito e{{}, {}, &r};
    // The sum and its group by may appear only when Szurok has added the szf join. In the
    // unfiltered export that alias does not exist, even if the invoice box is ticked.
    const bool szamla = Szurt && s.Kiszamlazott;
    if (Szurt) {
        Cimke(s, e);
        Szurok(s, e);
    }
    // The wrapper lets the ordering use plain output names. Code and kod after the company name
    // keep the contacts of one partner together when two partners share a name, and make the row
    // order repeatable.
    r.SQL = QStringLiteral("select * from (select p.code, p.company, p.city, p.street, p.zip, p.tel, p.fax, p.web,"
                           " p.email, p.adoszam, p.ceg as szamla_nev, p.varos as szamla_varos, p.utca as szamla_utca,"
                           " p.isz as szamla_isz, n.kod, n.nev, n.beosztas, n.email, n.memo, n.tel as kontakt_tel,"
                           " n.mobil, sz.nev as szerepkor, k.nev as kapcsolattartonev, b.nev as belsosnev,"
                           " p.rogzitette, p.rogzitve, n.nyelv") +
            (szamla ? QStringLiteral(", sum(szf.netto) as szamlazott") : QString()) +
            QStringLiteral(" from partner p left join nev n on n.partner = p.code") + Felhasznalok +
            QStringLiteral(" left join tervixszotar sz on sz.kod = n.nev_szerepkor") + e.Joinok +
            QStringLiteral(" where not p.x_aktiv") + e.Feltetelek +
            (szamla ? QStringLiteral(" group by p.code, n.kod, k.nev, b.nev, sz.nev") : QString()) +
            QStringLiteral(") l") + Rendezes + QStringLiteral(", code, kod");
    return r;
}

// Takes no filter and has no parameters, so the caller needs no Kotes. All partner columns are
// selected, including the fizmod and engedely keys that TeljesExportClick resolves to names.
QString TeljesExportSQL()
{
    return QStringLiteral("select p.*, k.nev as kapcsolattartonev, b.nev as belsosnev from partner p") + Felhasznalok +
           QStringLiteral(" where not p.x_aktiv order by p.company collate \"hu-HU-x-icu\"");
}

// Copies the listed partners into a new temporary table and returns its name; the caller has to
// drop it. The table can hold fewer rows than Kodok, since the x_aktiv test applies here too.
QString KodokTemporalisTablaba(const QList<int>& Kodok)
{
    QString nev;
    TervixQuery::UniqueTempTableName(nev);
    TervixQuery::ExecSQLText(QStringLiteral("create temp table ") + nev +
                             QStringLiteral(" (code integer, company varchar(200), city varchar(100),"
                                            " street varchar(200), zip varchar(10))"));
    QStringList kodok;
    for (int k : Kodok)
        kodok << QString::number(k);
    // The codes travel as one array literal in a single parameter: 12 and 57 become "{12,57}". An
    // empty list becomes "{}", which matches nothing and leaves the table empty. A repeated code
    // still inserts its partner once.
    TervixQuery::ExecSQLParams(QStringLiteral("insert into ") + nev +
                                   QStringLiteral(" select code, company, city, street, zip from partner"
                                                  " where not x_aktiv and code = any(cast(:kodok as integer[]))"),
                               {QStringLiteral("kodok")},
                               {QStringLiteral("{") + kodok.join(QLatin1Char(',')) + QStringLiteral("}")});
    TervixQuery::CreateIndexes(nev, {QStringLiteral("code")});
    return nev;
}

}  // namespace TipKeres

namespace {

using PartnerRacs::TOszlop;
// Component name, field name and caption of each grid column. The list is read when the grid is
// built and again at each opening of qLista, so it has to stay at namespace scope.
const std::initializer_list<TOszlop> ListaOszlopok = {
    {"colCode", "code", "Kód"},          {"colCompany", "company", "Név"},     {"colCity", "city", "Város"},
    {"colStreet", "street", "Utca"},     {"colZip", "zip", "Irsz."},           {"colTel", "tel", "Telefon"},
    {"colFax", "fax", "Fax"},            {"colWeb", "web", "Web"},             {"colEmail", "email", "E-mail"},
    {"colRogzitette", "rogzitette", "Rögzítette"}, {"colRogzitve", "rogzitve", "Rögzítve"},
    {"colOrszag", "orszag", "Ország"},   {"colKapcsolattarto", "kapcsolattartonev", "Kapcsolattartó"},
    {"colBelsos", "belsosnev", "Belsős"}, {"colSzamlazott", "szamlazott", "Számlázott"},
};

}  // namespace

// The query and its data source must exist before Init, which ties the grid to them. The query
// only receives its SQL here; it is first opened by StartClick.
TTipKeresForm::TTipKeresForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qLista = CreateTervixQuery(this, TipKeres::ListaSQL({}).SQL);
    qLista->setObjectName(QStringLiteral("qLista"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(qLista);
    Init();
}

TTipKeresForm::~TTipKeresForm() = default;

// The design is tipkeres.ui; the grid's columns, the combos' entries and
// the run-time states here.
void TTipKeresForm::Init()
{
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);

    cmbOrszagTipus->addItems(dmKonstansok::OrszagTipusNevek());
    cmbOrszagTipus->setCurrentIndex(0);
    TLayoutGroup* csoport = nullptr;
    cxTervixEgyeniMezoButton::EgyeniMezoButtonLetrehozas(this, lcEgyeniMezo->Root(), QStringLiteral("partner"),
                                                         btnEgyeniMezo, csoport, false, QString(), 0);
    CimkeFrissites();
    {
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from felhasznalo order by nev, kod")));
        q->Open();
        for (; !q->Eof(); q->Next())
            cmbKapcsolattarto->addItem(q->FieldByName(QStringLiteral("nev"))->AsString(),
                                       q->FieldByName(QStringLiteral("kod"))->AsInteger());
        // If the current user is not in the list, findData gives -1 and the combo stays without a
        // selection. Szuro turns that into user code 0.
        cmbKapcsolattarto->setCurrentIndex(cmbKapcsolattarto->findData(TervixCommonTools::AktUserKod));
    }
    // The expiry range looks ahead and the other two look back, 30 days each. On 15 March the
    // expiry range is 15 March to 14 April.
    const QDate ma = QDate::currentDate();
    deAszfTol->setDate(ma);
    deAszfIg->setDate(ma.addDays(30));
    deRogzTol->setDate(ma.addDays(-30));
    deRogzIg->setDate(ma);
    deSzamlaTol->setDate(ma.addDays(-30));
    deSzamlaIg->setDate(ma);
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    for (QWidget* w : {static_cast<QWidget*>(cbArbevetel), static_cast<QWidget*>(seArbTol),
                       static_cast<QWidget*>(seArbIg), static_cast<QWidget*>(cbLetszam),
                       static_cast<QWidget*>(seLetTol), static_cast<QWidget*>(seLetIg)})
        w->setVisible(profil.PartnerMeretSzuro());
    btnVovidev->setVisible(profil.Csalad1());

    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsLista, ListaOszlopok);
    colSzamlazott = TableView1->GetColumnByFieldName(QStringLiteral("szamlazott"));
    // The szamlazott field is in the result only with the invoice filter, so the column starts
    // hidden and StartClick shows or hides it for each query.
    colSzamlazott->SetVisible(false);
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    // A double click ends the dialog just as the OK button does; PartnerLekerdezes then reads the
    // code from the current row.
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        SetModalResult(mrOk);
    };
    // The export's column heads are the grid's captions.
    qLista->AfterOpen.AddListener([](TDataSet* ds) {
        for (const TOszlop& o : ListaOszlopok)
            if (TField* f = ds->FindField(QString::fromLatin1(o.Mezo)))
                f->SetDisplayLabel(QString::fromUtf8(o.Felirat));
    });

    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { ExportClick(); });
    // The argument selects the scope: 0 applies the current filters, 1 exports without them.
    connect(btnExportNevekkel, &QPushButton::clicked, this, [this] { ExportNevekkelClick(0); });
    connect(btnTeljesListaNevekkel, &QPushButton::clicked, this, [this] { ExportNevekkelClick(1); });
    connect(btnTeljesExport, &QPushButton::clicked, this, [this] { TeljesExportClick(); });
    connect(btnExportEgyeniMezokkel, &QPushButton::clicked, this, [this] { ExportEgyeniMezokkelClick(); });
    connect(btnVovidev, &QPushButton::clicked, this, [this] { VovidevClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { SzurokClick(); });
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] {
        TipKeres::LekerdezesParameterKezeloMegnyitasProc(this);
    });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

// The right is checked at each showing and not in Init, because the shared form is reused and the
// right may have changed since it was built.
void TTipKeresForm::DoShow()
{
    TTervixDevExForm::DoShow();
    const bool jog = GuiDatamodule::JogEllenorzes(3);
    for (TButton* b : {btnExport, btnExportNevekkel, btnTeljesExport, btnTeljesListaNevekkel})
        b->setEnabled(jog);
}

// Reloads the labels and keeps the selected one by its code, not its position. If that label is
// gone, findData gives -1 and the first entry is taken instead.
void TTipKeresForm::CimkeFrissites()
{
    const QVariant elozo = cmbTipus->currentData();
    cmbTipus->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, nev from tervixszotar where szuro = 'ptipus' order by nev, kod")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cmbTipus->addItem(q->FieldByName(QStringLiteral("nev"))->AsString(),
                          q->FieldByName(QStringLiteral("kod"))->AsInteger());
    cmbTipus->setCurrentIndex(std::max(0, cmbTipus->findData(elozo)));
}

// Takes a snapshot of the controls. Values are copied whether or not their box is ticked; the SQL
// builders look at the flags, so the value of an unticked filter has no effect.
TipKeres::TPartnerSzuro TTipKeresForm::Szuro() const
{
    TipKeres::TPartnerSzuro s;
    s.Tipus = cbTipus->isChecked();
    s.TipusKod = cmbTipus->currentData().toInt();
    s.Arbevetel = cbArbevetel->isChecked();
    s.ArbevetelTol = seArbTol->value();
    s.ArbevetelIg = seArbIg->value();
    s.Letszam = cbLetszam->isChecked();
    s.LetszamTol = seLetTol->value();
    s.LetszamIg = seLetIg->value();
    s.Kiszamlazott = cbKiszamlazott->isChecked();
    s.SzamlaTol = deSzamlaTol->date();
    s.SzamlaIg = deSzamlaIg->date();
    s.OrszagTipus = cbOrszagTipus->isChecked();
    s.CsakKulfoldiek = rbCsakKulfoldiek->isChecked();
    s.OrszagTipusIndex = cmbOrszagTipus->currentIndex();
    s.Nev = cbNev->isChecked();
    s.NevSzoveg = edNev->text();
    s.Barhol = cbBarhol->isChecked();
    s.TervixID = cbTervixID->isChecked();
    s.Kod = seTervixID->value();
    s.Kapcsolattarto = cbKapcsolattarto->isChecked();
    s.Felhasznalo = cmbKapcsolattarto->currentIndex() < 0 ? 0 : cmbKapcsolattarto->currentData().toInt();
    s.Megjegyzes = cbMegjegyzes->isChecked();
    s.MegjegyzesSzoveg = edMegjegyzes->text();
    s.SzamlazasiNev = cbSzamlazasiNev->isChecked();
    s.SzamlazasiNevSzoveg = edSzamlazasiNev->text();
    s.Orszag = cbOrszag->isChecked();
    s.OrszagSzoveg = edOrszag->text();
    s.Rogzitve = cbRogzitve->isChecked();
    s.RogzitveTol = deRogzTol->date();
    s.RogzitveIg = deRogzIg->date();
    s.Aszf = cbAszf->isChecked();
    // The combo index is cast straight to the enum, so the order of the combo's entries must
    // follow the enum's values. No selection, -1, is raised to 0.
    s.AszfMod = TipKeres::TPartnerSzuro::TAszf(std::max(0, cmbAszf->currentIndex()));
    s.AszfTol = deAszfTol->date();
    s.AszfIg = deAszfIg->date();
    if (btnEgyeniMezo)
        btnEgyeniMezo->SQLFeltetel_Generalas_Alap(QStringLiteral("p.code"), s.EgyeniMezoFeltetel);
    return s;
}

// Runs the search with the current filters. The old result is closed before the text changes, and
// the values are bound after it, as Kotes looks them up in the new text.
void TTipKeresForm::StartClick()
{
    const TipKeres::TPartnerSzuro s = Szuro();
    const TipKeres::TParameteresSQL q = TipKeres::ListaSQL(s);
    qLista->Close();
    qLista->SetSQLText(q.SQL);
    q.Kotes(qLista);
    TervixUtils::DataSetFrissites(qLista);
    colSzamlazott->SetVisible(s.Kiszamlazott);
}

// Exports the rows already loaded. Filters changed since the last search have no effect here; a
// search is run only if there is no open result.
void TTipKeresForm::ExportClick()
{
    if (!qLista->Active())
        StartClick();
    QString fajl;
    TervixUtils::ExportHTMLFajlba(qLista, true, fajl);
}

// Queries afresh from the controls as they stand now, so its partners can differ from those in the
// grid. The grid's own result is not touched.
void TTipKeresForm::ExportNevekkelClick(int Tag)
{
    const TipKeres::TParameteresSQL q = TipKeres::NevesExportSQL(Szuro(), Tag == 0);
    TTervixSQLFuttato futtato;
    futtato.SetSQLText(q.SQL);
    q.Kotes(&futtato);
    {
        // The wait cursor covers only the opening of the query; its scope ends before Futtatas
        // runs.
        const TWaitCursor homokora;
        futtato.Open();
    }
    futtato.Futtatas();
    futtato.Close();
}

void TTipKeresForm::TeljesExportClick()
{
    TTervixSQLFuttato futtato;
    futtato.SetSQLText(TipKeres::TeljesExportSQL());
    futtato.SetMezoCimek({QStringLiteral("company=Megnevezés"), QStringLiteral("ceg=Számlázási név"),
                          QStringLiteral("hitelkeret=Kintlévőség keret"), QStringLiteral("engedelynev=Engedély"),
                          QStringLiteral("kapcsolattartonev=Kapcsolattartó"), QStringLiteral("belsosnev=Belsős"),
                          QStringLiteral("fizmodnev=Fizetési mód")});
    // The payment method and the permission category by their names from
    // the constants module.
    futtato.AddAllFields();
    TTervixClientDataSet* fizmodok = dmKonstansok::FizetesiModokDataSet(&futtato);
    futtato.AddLookUpField(QStringLiteral("fizmodnev"), TWideStringField::Create, 200, fizmodok,
                           QStringLiteral("fizmod"), QStringLiteral("kod"), QStringLiteral("nev"));
    if (dmKonstansok::KonstansData)
        futtato.AddLookUpField(QStringLiteral("engedelynev"), TWideStringField::Create, 20,
                               dmKonstansok::KonstansData->Engedelykateg, QStringLiteral("engedely"),
                               QStringLiteral("kod"), QStringLiteral("nev"));
    futtato.Open();
    futtato.Futtatas();
    futtato.Close();
}

void TTipKeresForm::ExportEgyeniMezokkelClick()
{
    if (!qLista->Active())
        StartClick();
    if (qLista->IsEmpty()) {
        TervixShowMessage(QStringLiteral("Nincs lekérdezett adat!"));
        return;
    }
    QList<int> kodok;
    {
        // The grid is frozen while the loop walks the rows, and the bookmark puts the user back on
        // the row they were on. The block ends before the editor opens, so the grid is live again
        // by then.
        const TDisableControls tiltas(qLista);
        const TBookmark jel = qLista->GetBookmark();
        for (qLista->First(); !qLista->Eof(); qLista->Next())
            kodok << qLista->FieldByName(QStringLiteral("code"))->AsInteger();
        qLista->GotoBookmark(jel);
    }
    const QString tabla = TipKeres::KodokTemporalisTablaba(kodok);
    {
        // The guard drops the temporary table when the block is left, also by an exception from
        // the editor. It is created only after the table exists, and the editor must be finished
        // with the table when it returns.
        TRestoreGuard vissza([&] { TervixQuery::DropTable(tabla, true); });
        frmEgyeniMezokTobbszoros::EgyeniMezokTobbszorosSzerkesztes(
            QStringLiteral("Lekérdezés egyéni mezőkkel"), objectName() + QStringLiteral("_PARTNER_EGYENI_MEZOK"), tabla,
            {QStringLiteral("code=Kód"), QStringLiteral("company=Cég"), QStringLiteral("city=Város"),
             QStringLiteral("street=Utca"), QStringLiteral("zip=Irsz.")},
            QStringLiteral("partner"), QStringLiteral("code"), false);
    }
}

void TTipKeresForm::VovidevClick()
{
    if (!qLista->Active() || qLista->IsEmpty())
        return;
    // What posting the partners to that outside system means is not settled:
    // the question is asked and nothing is posted.
    TervixQuestion(QStringLiteral("Biztos, hogy feladja az összes itt szereplő partnert?"));
}

void TTipKeresForm::SzurokClick()
{
    pnlSzurok->setVisible(!pnlSzurok->isVisible());
}

// Clears the ticks only. The entered texts, numbers and dates stay, so ticking a filter again
// brings back its former values.
void TTipKeresForm::TorlesClick()
{
    for (QCheckBox* c : {cbTipus, cbArbevetel, cbLetszam, cbKiszamlazott, cbOrszagTipus, cbNev, cbTervixID,
                         cbKapcsolattarto, cbMegjegyzes, cbSzamlazasiNev, cbOrszag, cbRogzitve, cbAszf})
        c->setChecked(false);
}

// Gives the code of the grid's current row, or -1 without one. Pressing OK before any search
// therefore gives the caller the same result as cancelling.
int TTipKeresForm::ValasztottKod() const
{
    if (!qLista->Active() || qLista->IsEmpty())
        return -1;
    return qLista->FieldByName(QStringLiteral("code"))->AsInteger();
}

namespace TipKeres {

namespace {
// The pointer becomes null by itself if the form is destroyed elsewhere, and PartnerLekerdezes
// then builds a new one.
QPointer<TTipKeresForm> FKozos;
}

// Does not create the form: the result is null before the first PartnerLekerdezes and after the
// release.
TTipKeresForm* KozosForm()
{
    return FKozos.data();
}

// Returns the chosen partner's code, or -1 on cancel or without a current row.
int PartnerLekerdezes(QWidget* Hivo)
{
    // The shared form is already on screen, so it cannot be shown modally a second time. The code
    // is read before the temporary form is freed, because the return value is computed before f
    // goes out of scope.
    if (FKozos && FKozos->isVisible()) {
        // A nested call: a form of its own, freed afterwards.
        std::unique_ptr<TTipKeresForm, TFormDeleter> f(CreateForm<TTipKeresForm>(nullptr));
        f->FHivo = Hivo;
        return f->ShowModal() == mrOk ? f->ValasztottKod() : -1;
    }
    if (!FKozos)
        FKozos = CreateForm<TTipKeresForm>(nullptr);
    FKozos->FHivo = Hivo;
    return FKozos->ShowModal() == mrOk ? FKozos->ValasztottKod() : -1;
}

// Clearing the pointer makes a later PartnerLekerdezes start with a new form, without the earlier
// filters and results.
void PartnerLekerdezesFelszabaditas()
{
    TFormDeleter()(FKozos.data());
    FKozos = nullptr;
}

}  // namespace TipKeres
