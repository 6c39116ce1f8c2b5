/*
 * Maintains the form types: the list with its filters, the users and groups holding each kind of
 * right, and the copying of a whole type. ListaFrissites builds and runs the list query, then
 * JogokFrissites loads the rights of the current type for the right kind held in FAktivJog; moving
 * in the list or choosing another radio button repeats only the second step. Commands work on the
 * current row and reload what they changed. The code also supplies the command wrapper and grid
 * builders that the field list dialog uses.
 */
#include "customfields/forms/frmmburlapurlap.h"
#include "customfields/forms/frmmburlapmezok.h"

#include "customfields/forms/frmmburlapeditor.h"
#include "customfields/forms/frmmburlapurlaptipusszerkeszto.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include <memory>
#include "hooks/jobbaghooks.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;

// Runs a command from a click handler and shows a platform Exception as an error message, so that
// it does not travel on into the Qt event loop. Exceptions of other types are not caught here.
void UrlapParancs(const std::function<void()>& aParancs)
{
    try {
        aParancs();
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
    }
}

// Builds a read-only view whose name comes from the grid's object name, "g" giving
// "gDBTableView1", so the grid must be named before this call.
TcxGridDBTableView* UrlapNezet(TcxGrid* g, TDataSource* ds, const TGridColumns& oszlopok)
{
    return CreateGridView(g, g->objectName() + QStringLiteral("DBTableView1"), ds, oszlopok,
                          {.ColumnAutoWidth = true, .Editing = false});
}

// Returns a grid without a parent; the caller has to put it into a layout or give it an owner.
// Pass null for oView when the view itself is not needed.
TcxGrid* UrlapRacs(const QString& nev, TDataSource* ds, const TGridColumns& oszlopok, TcxGridDBTableView** oView)
{
    auto* g = new TcxGrid();
    g->setObjectName(nev);
    TcxGridDBTableView* v = UrlapNezet(g, ds, oszlopok);
    if (oView)
        *oView = v;
    return g;
}

namespace {

// Gives the key of the current row, or -1 when the query is closed or empty, so callers need only
// one test.
int Kod(TTervixQuery* q)
{
    return q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("kod"))->AsInteger() : -1;
}

// A row copy by name: every column of the row, a new key from the
// sequence, and the given columns replaced. The new key.
int SorMasolas(const QString& aTabla, int aKod, const QString& aFelulirasok, const QVariantList& aErtekek,
               const QStringList& aNevek)
{
    // The table name comes from code; the values travel as parameters.
    QVariant uj;
    // The row is turned into jsonb, loses its old key and is merged with an object holding the new
    // one. In a jsonb merge the right side wins, so columns named in aFelulirasok replace the
    // copied values. That text lands inside an argument list and must therefore start with a
    // comma, as in ", 'nev', ...". Columns are not listed, so ones added to the table later are
    // copied too.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("insert into %1 select (jsonb_populate_record(null::%1, to_jsonb(t) - 'kod' || "
                                "jsonb_build_object('kod', nextval(pg_get_serial_sequence('%1', 'kod'))%2))).* "
                                "from %1 t where t.kod = :regi returning kod")
                     // sql-from-code: a form table name and its column list, values bound
                     .arg(aTabla, aFelulirasok)));
    q->ParamByName(QStringLiteral("regi"))->SetAsInteger(aKod);
    // Names and values are paired by position, so aErtekek needs at least as many items as aNevek.
    for (int i = 0; i < aNevek.size(); ++i)
        q->ParamByName(aNevek.at(i))->SetValue(aErtekek.at(i));
    q->ExecSQL();
    // When no row has the key aKod, the select yields nothing, nothing is inserted and no key is
    // returned.
    if (!q->Active() || q->IsEmpty())
        throw Exception(QStringLiteral("Hiányzó tétel (kód: %1)!").arg(aKod));
    return q->FieldByName(QStringLiteral("kod"))->AsInteger();
}

}  // namespace

Tfrm_BMUrlap_Urlap::Tfrm_BMUrlap_Urlap(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetWiki(QStringLiteral("tervix_urlapok"));

    // Created without SQL, because ListaFrissites writes the text anew from the filter boxes at
    // each load.
    ql = CreateTervixQuery(this, QString());
    ql->SetKeyFields(QStringLiteral("kod"));
    // felh_v_csoport_kod holds a group key or a user key, and ez_csoport tells which. Each join
    // carries that flag in its condition, so the value 5 is looked up as group 5 when the flag is
    // true and as user 5 when it is false, never as both.
    QString jogokSQL = QStringLiteral(
        "select j.*, case when j.ez_csoport then c.nev else f.nev end as megnevezes "
        "from mbur_urlaptipus_jogok j left join csoport c on j.ez_csoport and c.kod = j.felh_v_csoport_kod "
        "left join usertabla f on not j.ez_csoport and f.kod = j.felh_v_csoport_kod "
        "where j.urlaptipus_kod = :urlaptipuskod and j.jog_tipus = :jogtipus order by j.ez_csoport, megnevezes");
    // Changes the text in place, so it has to run before the query is created from it.
    TervixUserData::ConvertLegacySQLText(jogokSQL);
    qJogok = CreateTervixQuery(this, jogokSQL);
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from csoport order by nev"));
    qFelhasznalok = CreateTervixQuery(
        this, QStringLiteral("select kod, nev from felhasznalo where x_aktiv and not torol order by nev"));
    dsl = new TDataSource(this);
    dsl->SetDataSet(ql);
    dsJogok = new TDataSource(this);
    dsJogok->SetDataSet(qJogok);
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    dsFelhasznalok = new TDataSource(this);
    dsFelhasznalok->SetDataSet(qFelhasznalok);

    // Creates the widgets; the grids, buttons and boxes used below do not exist before this call.
    setupUi(this);
    auto* dsEntitas = new TDataSource(this);
    // The constants module may not be there; the combo then simply has no rows to offer.
    if (dmKonstansok::KonstansData)
        dsEntitas->SetDataSet(dmKonstansok::KonstansData->Urlaptipus);
    lc_kapcsolodo->SetListSource(dsEntitas);
    lc_kapcsolodo->SetKeyFieldNames(QStringLiteral("kod"));
    lc_kapcsolodo->SetListFieldNames(QStringLiteral("nev"));
    lc_kapcsolodo->SetEditValue(1);

    gv_tipusok = UrlapNezet(g_tipusok, dsl,
                            {{"nev", "Név"},
                             {"entitas_tipus_kod", "Hozzárendelt adat"},
                             {"mindenki_olvashatja", "Mindenki látja"},
                             {"mindenki_irhatja", "Mindenki módosítja"},
                             {"ut_nev", "Terület"},
                             {"aktiv", "Aktív"}});
    UrlapNezet(g_jogok, dsJogok, {{"megnevezes", "Megnevezés"}, {"ez_csoport", "Típus"}});
    UrlapNezet(g_felhasznalok, dsFelhasznalok, {{"nev", "Felhasználó"}});
    UrlapNezet(g_csoportok, dsCsoportok, {{"nev", "Csoport"}});
    // The position in this list becomes the jog_tipus value stored in the database: 0 for
    // rb_megnez, 1 for rb_szerkeszt, 2 for rb_inaktiv. Reordering the buttons here would change
    // the meaning of rights already saved.
    int tag = 0;
    for (QRadioButton* rb : {rb_megnez, rb_szerkeszt, rb_inaktiv}) {
        connect(rb, &QRadioButton::clicked, this, [this, tag] { rbJogClick(tag); });
        ++tag;
    }
    const std::pair<TButton*, void (Tfrm_BMUrlap_Urlap::*)()> parancsok[] = {
        {b_uj, &Tfrm_BMUrlap_Urlap::b_ujClick},         {b_modositas, &Tfrm_BMUrlap_Urlap::b_modositasClick},
        {b_torles, &Tfrm_BMUrlap_Urlap::b_torlesClick}, {b_mezok, &Tfrm_BMUrlap_Urlap::b_mezokClick},
        {b_nezet, &Tfrm_BMUrlap_Urlap::b_nezetClick},   {b_masolas, &Tfrm_BMUrlap_Urlap::b_masolasClick}};
    // The method pointer is captured by value, since the parancsok array is gone once the
    // constructor returns.
    for (const auto& [b, h] : parancsok)
        connect(b, &QPushButton::clicked, this, [this, h] { UrlapParancs([this, h] { (this->*h)(); }); });
    connect(b_frissites, &QPushButton::clicked, this, [this] { ListaFrissites(); });
    connect(b_bezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(b_jog_torles, &QPushButton::clicked, this, [this] { b_jog_torlesClick(); });
    connect(b_felhasznalo_felvesz, &QPushButton::clicked, this, [this] { b_felhasznalo_felveszClick(); });
    connect(b_csoport_felvesz, &QPushButton::clicked, this, [this] { b_csoport_felveszClick(); });
    connect(cb_csak_aktiv, &QCheckBox::clicked, this, [this] { ListaFrissites(); });
    // While ListaFrissites reloads the list the controls are disabled, and the rights are not
    // queried for rows passed on the way; it loads them once itself at the end.
    ql->AfterScroll = [this](TDataSet*) {
        if (!ql->ControlsDisabled())
            JogokFrissites();
    };

    qCsoportok->Open();
    qFelhasznalok->Open();
    ListaFrissites();
}

int Tfrm_BMUrlap_Urlap::AktualisKod() const
{
    return Kod(ql);
}

// Reloads the list under the current filters. A non-negative aKod is the row to select; otherwise
// the row that was current before the reload is looked for again.
void Tfrm_BMUrlap_Urlap::ListaFrissites(int aKod)
{
    const int regi = aKod >= 0 ? aKod : AktualisKod();
    QString sql = QStringLiteral("select t.*, sz.nev as ut_nev from MBUR_urlaptipus t "
                                 "left join tervixszotar sz on sz.kod = t.urlap_terulet_kod where true ");
    if (cb_csak_aktiv->isChecked())
        sql += QStringLiteral(" and t.aktiv ");
    if (cb_kapcsolodo->isChecked())
        sql += QStringLiteral(" and t.entitas_tipus_kod = :entitas ");
    sql += QStringLiteral(" order by t.sorrend, t.nev");
    {
        const TDisableControls tiltas(ql);
        ql->Close();
        ql->SetSQLText(sql);
        // The parameter exists in the SQL only when the condition was added above, so both places
        // must test the same box. An empty combo is sent as 0.
        if (cb_kapcsolodo->isChecked()) {
            const QVariant v = lc_kapcsolodo->EditValue();
            ql->ParamByName(QStringLiteral("entitas"))->SetAsInteger(v.isValid() && !v.isNull() ? v.toInt() : 0);
        }
        ql->Open();
        // The row may be missing from the new result, for example when it was just made inactive
        // while only active types are listed. The rights below are therefore loaded for whichever
        // row is current after the search.
        if (regi >= 0)
            ql->Locate(QStringLiteral("kod"), regi);
    }
    JogokFrissites();
}

// Loads the rights of the current type for the chosen kind and sets up the controls. If the type
// lets everybody read (kind 0) or write (kind 1), single rights have no role: the rights grid is
// hidden, adding is disabled and l_mindenki is shown. Kind 2 has no such flag and stays open for
// editing.
void Tfrm_BMUrlap_Urlap::JogokFrissites()
{
    qJogok->Close();
    const int kod = AktualisKod();
    qJogok->ParamByName(QStringLiteral("urlaptipuskod"))->SetAsInteger(kod);
    qJogok->ParamByName(QStringLiteral("jogtipus"))->SetAsInteger(FAktivJog);
    bool nyitott = true;
    // The flags are read from the current row, so this is skipped when the list is empty; the
    // rights query then runs with -1 as the type.
    if (kod >= 0) {
        if (FAktivJog == 0)
            nyitott = !ql->FieldByName(QStringLiteral("mindenki_olvashatja"))->AsBoolean();
        else if (FAktivJog == 1)
            nyitott = !ql->FieldByName(QStringLiteral("mindenki_irhatja"))->AsBoolean();
    }
    for (QWidget* w : {static_cast<QWidget*>(g_felhasznalok), static_cast<QWidget*>(g_csoportok),
                       static_cast<QWidget*>(b_felhasznalo_felvesz), static_cast<QWidget*>(b_csoport_felvesz)})
        w->setEnabled(nyitott);
    g_jogok->setVisible(nyitott);
    b_jog_torles->setVisible(nyitott);
    l_mindenki->setVisible(!nyitott);
    qJogok->Open();
}

void Tfrm_BMUrlap_Urlap::rbJogClick(int aTag)
{
    FAktivJog = aTag;
    JogokFrissites();
}

void Tfrm_BMUrlap_Urlap::b_felhasznalo_felveszClick()
{
    const int tipus = AktualisKod();
    const int user = Kod(qFelhasznalok);
    if (tipus < 0 || user < 0)
        return;
    // The button is not connected through UrlapParancs, so a failed insert is reported here. The
    // rights are reloaded in either case.
    try {
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into mbur_urlaptipus_jogok (urlaptipus_kod, jog_tipus, ez_csoport, felh_v_csoport_kod) "
                           "values (:t, :j, false, :k)"),
            {QStringLiteral("t"), QStringLiteral("j"), QStringLiteral("k")}, {tipus, FAktivJog, user});
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
    }
    JogokFrissites();
}

void Tfrm_BMUrlap_Urlap::b_csoport_felveszClick()
{
    const int tipus = AktualisKod();
    const int csoport = Kod(qCsoportok);
    if (tipus < 0 || csoport < 0)
        return;
    // qJogok already holds only the current type and right kind, so two columns decide whether the
    // group is present. The flag must be tested as well, because a user may have the same key
    // number as the group.
    for (qJogok->First(); !qJogok->Eof(); qJogok->Next())
        if (qJogok->FieldByName(QStringLiteral("ez_csoport"))->AsBoolean() &&
            qJogok->FieldByName(QStringLiteral("felh_v_csoport_kod"))->AsInteger() == csoport)
            return;
    try {
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into mbur_urlaptipus_jogok (urlaptipus_kod, jog_tipus, ez_csoport, felh_v_csoport_kod) "
                           "values (:t, :j, true, :k)"),
            {QStringLiteral("t"), QStringLiteral("j"), QStringLiteral("k")}, {tipus, FAktivJog, csoport});
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
    }
    JogokFrissites();
}

void Tfrm_BMUrlap_Urlap::b_jog_torlesClick()
{
    // This is the key of the rights row itself, not of the user or group it refers to.
    const int kod = Kod(qJogok);
    if (kod < 0)
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("delete from mbur_urlaptipus_jogok where kod = :kod"),
                               {QStringLiteral("kod")}, {kod});
    JogokFrissites();
}

void Tfrm_BMUrlap_Urlap::b_ujClick()
{
    int sorrend = 0;
    if (ql->Active() && !ql->IsEmpty()) {
        // The list is sorted by sorrend, so its last row gives the highest value shown. If that is
        // 7, the new type is offered 8; with an empty list it is offered 1.
        ql->Last();
        sorrend = ql->FieldByName(QStringLiteral("sorrend"))->AsInteger();
    }
    int kod = -1;
    // kod goes in as -1 to mean a new type and is used afterwards as the key to select, so the
    // call has to fill it in when it returns true.
    if (UrlapTipusSzerkesztese(kod, sorrend + 1))
        ListaFrissites(kod);
}

void Tfrm_BMUrlap_Urlap::b_modositasClick()
{
    int kod = AktualisKod();
    if (kod < 0) {
        b_ujClick();
        return;
    }
    if (UrlapTipusSzerkesztese(kod, 0))
        ListaFrissites(kod);
}

// Does not delete anything: it switches the type between active and inactive, so existing types
// and their fields stay in the database. The question names the state the type would change to.
void Tfrm_BMUrlap_Urlap::b_torlesClick()
{
    const int kod = AktualisKod();
    if (kod < 0)
        return;
    const bool aktiv = ql->FieldByName(QStringLiteral("aktiv"))->AsBoolean();
    if (!TervixQuestion(QStringLiteral("Valóban ") + (aktiv ? QStringLiteral("inaktívra") : QStringLiteral("aktívra")) +
                        QStringLiteral(" állítja a lapot?")))
        return;
    // The new state is computed from the stored value, not from the one in the grid, which may be
    // older.
    TervixQuery::ExecSQLParams(QStringLiteral("update MBUR_urlaptipus set aktiv = not aktiv where kod = :kod"),
                               {QStringLiteral("kod")}, {kod});
    ListaFrissites(kod);
}

void Tfrm_BMUrlap_Urlap::b_mezokClick()
{
    const int kod = AktualisKod();
    if (kod >= 0)
        ::UrlapMezokSzerkesztese(kod);
}

void Tfrm_BMUrlap_Urlap::b_nezetClick()
{
    const int kod = AktualisKod();
    // Only types attached to entity kind 1 have a preview; the test on kod comes first because the
    // field cannot be read without a row.
    if (kod < 0 || ql->FieldByName(QStringLiteral("entitas_tipus_kod"))->AsInteger() != 1)
        return;
    QVariant szam;
    TervixQuery::GetSQLValue(QStringLiteral("select max(szam) from taska"), QString(), szam);
    // The highest number is null when the table has no rows, and 0 is passed then.
    UrlapSzerkesztoMegnyitas(-1, true, true, kod, szam.isValid() && !szam.isNull() ? szam.toInt() : 0, false);
}

// Copies a form type with its fields, their code lists and its rights, and returns the new key.
// Returns -1 if the mezonev column was missing and could not be added, in which case the user has
// already been told; other failures leave as exceptions.
int Tfrm_BMUrlap_Urlap::TipusMasolas(int aKod)
{
    // The field copy below reads and writes mezonev, so the column must exist before it starts.
    // This happens ahead of the transaction and is not part of what the copy commits.
    if (!TervixQuery::FieldExists(QStringLiteral("mbur_mezo"), QStringLiteral("mezonev"))) {
        try {
            const QString oszlop = QStringLiteral("mezonev");
            // Accepts a lower-case identifier of at most 63 characters, the length PostgreSQL
            // keeps by default. A mismatch throws into the handler below and ends with the same
            // message as a failed change.
            if (!QRegularExpression(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$")).match(oszlop).hasMatch())
                throw Exception(oszlop);
            TervixQuery::ExecSQLParams(QStringLiteral("select mbur_mezo_oszlop_felvetele(:oszlop)"),
                                       {QStringLiteral("oszlop")}, {oszlop});
            // The server function added the column: the cached catalog is stale.
            DefaultPgConnection()->ClearCatalogCache();
        } catch (const Exception&) {
            TervixErrorMessage(QStringLiteral("Hiányzó mező, az adatbázis módosítása nem sikerült."));
            return -1;
        }
    }
    // Everything from here to Commit belongs together: a type must not be left with only some of
    // its fields or rights.
    TPgTransaction tr(DefaultPgConnection());
    const int uj = SorMasolas(QStringLiteral("mbur_urlaptipus"), aKod,
                              QStringLiteral(", 'nev', coalesce(t.nev, '') || '*'"), {}, {});
    std::unique_ptr<TTervixQuery> mezok(CreateTervixQuery(
        nullptr, QStringLiteral("select kod from MBUR_mezo where urlaptipus_kod = :t order by kod")));
    mezok->ParamByName(QStringLiteral("t"))->SetAsInteger(aKod);
    mezok->Open();
    for (mezok->First(); !mezok->Eof(); mezok->Next()) {
        const int regi = mezok->FieldByName(QStringLiteral("kod"))->AsInteger();
        // A field keeps its mezonev if it has one; otherwise the copy gets one made from the
        // source key, so field 12 yields "M_12". Copying that copy again keeps "M_12". The cast on
        // :uj is needed because jsonb_build_object accepts arguments of any type and gives the
        // server nothing to infer the parameter's type from.
        const int ujMezo = SorMasolas(QStringLiteral("mbur_mezo"), regi,
                                      QStringLiteral(", 'urlaptipus_kod', :uj::integer, 'mezonev', "
                                                     "coalesce(nullif(t.mezonev, ''), 'M_' || t.kod)"),
                                      {uj}, {QStringLiteral("uj")});
        // Runs inside the loop because each code list has to be attached to the new key of its own
        // field.
        TervixCommonTools::RowCopy(QStringLiteral("MBUR_kodnev"), QStringLiteral("mezo_kod"), QStringLiteral("kod"),
                                   regi, ujMezo);
    }
    TervixCommonTools::RowCopy(QStringLiteral("mbur_urlaptipus_jogok"), QStringLiteral("urlaptipus_kod"),
                               QStringLiteral("kod"), aKod, uj);
    tr.Commit();
    return uj;
}

void Tfrm_BMUrlap_Urlap::b_masolasClick()
{
    const int kod = AktualisKod();
    if (kod < 0)
        return;
    int uj = -1;
    try {
        uj = TipusMasolas(kod);
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
        return;
    }
    // -1 means the copy was given up after its own message, so the list is left as it was.
    if (uj >= 0)
        ListaFrissites(uj);
}

void Tfrm_BMUrlap_Urlap::DoClose(TCloseAction& action)
{
    TTervixDevExForm::DoClose(action);
    // The hook is optional and is called on every close, whether or not a type was changed.
    if (JobbagHooks.TaskaUrlaptipusokLekerdezesProc)
        JobbagHooks.TaskaUrlaptipusokLekerdezesProc();
}

// Opens the dialog modally; the form has no owner and is freed by the unique_ptr on return.
void UrlapTipusokSzerkesztese()
{
    std::unique_ptr<Tfrm_BMUrlap_Urlap> f(new Tfrm_BMUrlap_Urlap());
    f->ShowModal();
}
