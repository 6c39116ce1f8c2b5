/*
 * Lets the user maintain the event rules: a window lists the rules of one partner or task, a tree
 * offers the event types, and an editor sets a rule's condition and recipients. A new rule is
 * stored before the editor opens, because its recipients are saved at once under its key; a rule
 * left without recipients is deleted when the editor closes. The type helpers share one list with
 * one current row, so TipusKeres must find the type before TipusStr or TipusBool reads it. The
 * editor's lists show rows in the order of their queries, and a list row is turned back into a
 * record by counting from the first one.
 */
#include "communication/events/esemenyek.h"

#include "base/kxpgsqltools.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

using TervixCommonTools::CrossTrans;
using TervixFormDevExUnit::TervixQuestion;
using TervixFormDevExUnit::TervixShowMessage;
using TervixJogok::VanJogosultsag;

namespace {

// The list is shared, so a filter left on it could hide the type that is sought. Every access from
// here goes through this function, which also creates the constants when they are first needed.
TDataSet* TipusLista()
{
    using dmKonstansok::KonstansData;
    if (!KonstansData)
        KonstansData = new TKonstansData();
    TDataSet* l = KonstansData->esemenytipus;
    l->SetFiltered(false);
    return l;
}

// Makes the type the list's current row, on which the two readers below depend. Another seek, even
// one made through TipusNev, changes what they return.
bool TipusKeres(int Kod)
{
    return TipusLista()->Locate(QStringLiteral("kod"), Kod);
}

// Reads the current row without checking which type it is, so a successful TipusKeres has to come
// first.
QString TipusStr(const char* Mezo)
{
    return TipusLista()->FieldByName(QString::fromLatin1(Mezo))->AsString();
}

bool TipusBool(const char* Mezo)
{
    return TipusLista()->FieldByName(QString::fromLatin1(Mezo))->AsBoolean();
}

// Leaves the shared list on the type it looked for. Code that goes on reading another type must
// seek that type again.
QString TipusNev(int Kod)
{
    return TipusKeres(Kod) ? TipusStr("nev") : QString();
}

// Copies the pairs out, so the result stays valid after the dataset is closed or freed. The
// dataset is left at its end.
QList<QPair<int, QString>> Ertekek(TDataSet* ds, const QString& Kod, const QString& Nev)
{
    QList<QPair<int, QString>> l;
    for (ds->First(); !ds->Eof(); ds->Next())
        l.append({ds->FieldByName(Kod)->AsInteger(), ds->FieldByName(Nev)->AsString()});
    return l;
}

// The query belongs to the application object and stays open between calls, since the name is
// asked for each recipient row. If the application frees it, the QPointer turns null and the next
// call builds a new one. The names are those read when the query was opened.
QString CsoportNev(int Kod)
{
    static QPointer<TTervixQuery> q;
    if (!q)
        q = CreateTervixQuery(QCoreApplication::instance(), QStringLiteral("select kod, nev from csoport order by kod"));
    if (!q->Active())
        q->Open();
    return q->Locate(QStringLiteral("kod"), Kod) ? q->FieldByName(QStringLiteral("nev"))->AsString()
                                                 : QStringLiteral("Hibás csoport");
}

// A user that gives no value leaves the variant empty, and the name is then an empty text.
QString FelhasznaloNev(int Kod)
{
    QVariant v;
    TervixQuery::LookupFieldValue(QStringLiteral("felhasznalo"), QStringLiteral("kod"), Kod, QStringLiteral("nev"), v);
    return v.toString();
}

// Used by both the rule window and the editor, so recipients look the same in both. Ordering by id
// gives the rows a fixed order, which CimzettTorles needs to find the row behind a list item.
TTervixQuery* CimzettQuery(QObject* Owner)
{
    TTervixQuery* q = CreateTervixQuery(Owner, QStringLiteral("select * from esemenycimzett where kod=:kod order by id"),
                                        true, QStringLiteral("id"), QStringLiteral("esemenycimzett_id_seq"));
    // The stored fields are added first and the calculated name after them, as the query needs
    // both in its field list.
    q->AddAllFields();
    q->AddCalcField(QStringLiteral("cimzettnev"), DefaultFieldClass(ftString), 200);
    q->OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("cimzettnev"))->SetAsString(Esemenyek::EsemenyCimzettNev(ds));
    };
    return q;
}

// Writes one item for each record in the dataset's order, so item 2 belongs to the third record.
// Filtering or sorting the list widget alone would break the lookups that count rows.
void ListaKitoltes(QListWidget* l, TDataSet* ds, const QString& Szoveg)
{
    l->clear();
    for (ds->First(); !ds->Eof(); ds->Next())
        l->addItem(ds->FieldByName(Szoveg)->AsString());
    ds->First();
}

}  // namespace

// ------------------------------------------------------------------ routines

namespace Esemenyek {

// Needs just the four fields read below, so it serves any recipient dataset. Types 4 and 5 both
// keep their target in the email field, an address in one and a phone number in the other; with
// the partner flag set, a fixed text is shown instead. An unknown type gives an empty text.
QString EsemenyCimzettNev(TDataSet* Cimzett)
{
    const int tipus = Cimzett->FieldByName(QStringLiteral("tipus"))->AsInteger();
    const int kod = Cimzett->FieldByName(QStringLiteral("cimzettkod"))->AsInteger();
    const bool partner = Cimzett->FieldByName(QStringLiteral("partneremail"))->AsBoolean();
    const QString email = Cimzett->FieldByName(QStringLiteral("email"))->AsString();
    QString s;
    switch (tipus) {
    case 0: s = QStringLiteral("Partner kapcsolattartója"); break;
    case 1: s = QStringLiteral("Táska gyekese"); break;
    case 2: s = CsoportNev(kod); break;
    case 3: s = FelhasznaloNev(kod); break;
    case 4: s = partner ? QStringLiteral("Partner e-mail címe") : email; break;
    case 5: s = partner ? QStringLiteral("Partner SMS címe") : email; break;
    case 6: s = QStringLiteral("Partner/kontakt e-mail címe"); break;
    case 7: s = QStringLiteral("Partner/kontakt SMS címe"); break;
    case 8: s = QStringLiteral("QorVantá"); break;
    case 9: s = QStringLiteral("Partner belső kapcsolattartója"); break;
    default: break;
    }
    return CrossTrans(s);
}

// Finds the choices for a condition in a fixed order: an SQL text wins over the table name, two
// tables come from the loaded constants, and the others are queried. An unknown table raises, and
// EsemenyModositas turns that into a message.
QList<QPair<int, QString>> FeltetelErtekek(const QString& Tabla, const QString& SQL)
{
    using dmKonstansok::KonstansData;
    // Called for its side effect: it makes sure KonstansData exists before its lists are used
    // below.
    TipusLista();
    const QString t = Tabla.toLower();
    std::unique_ptr<TTervixQuery> q;
    if (!SQL.isEmpty()) {
        // The text comes with the program's own event-type list.
        q.reset(CreateTervixQuery(nullptr, SQL));
    } else if (t == QStringLiteral("engedelykateg")) {
        return Ertekek(KonstansData->Engedelykateg, QStringLiteral("kod"), QStringLiteral("nev"));
    } else if (t == QStringLiteral("isoallapot")) {
        return Ertekek(KonstansData->ISOAllapot, QStringLiteral("KOD"), QStringLiteral("NEV"));
    } else if (t == QStringLiteral("mozgas")) {
        q.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from mozgas order by nev")));
    } else if (t == QStringLiteral("allapot") || t == QStringLiteral("ktghely") || t == QStringLiteral("tervixszotar")) {
        // Only the three names tested above can reach this text, so the table name in the SQL
        // comes from a fixed set.
        q.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from %1 order by kod")
                                               .arg(kxpgsqltools::QuoteIdentifier(t))));  // sql-from-code: QuoteIdent
    } else {
        throw Exception(QStringLiteral("Ismeretlen feltétel tábla: ") + Tabla);
    }
    q->Open();
    return Ertekek(q.get(), QStringLiteral("kod"), QStringLiteral("nev"));
}

// Both codes 0 stand for the general rules. They are set before the window is shown because its
// showEvent already loads the list with them.
void EsemenyekMegjelenitese(int PartnerKod, int TaskaKod)
{
    TEsemenyekForm f;
    f.PartnerKod = PartnerKod;
    f.TaskaKod = TaskaKod;
    f.ShowModal();
}

// Stores a rule with the defaults of its type, then opens the editor on it. The rule must exist
// first, since recipients are saved under its kod while the editor is open.
int EsemenyLetrehozas(int Tipus, int PartnerKod, int TaskaKod)
{
    // The condition is never true, so no rows are fetched; the query serves only to append.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from esemenyek where 1=0"), true,
                                                      QStringLiteral("kod"), QStringLiteral("esemenyek_kod_seq")));
    q->Open();
    // Besides refusing an unknown type, this puts the shared list on the type's row. The defaults
    // below are read from that row, so nothing in between may move it.
    if (!TipusKeres(Tipus))
        throw Exception(QStringLiteral("Ismeretlen eseménytípus: %1").arg(Tipus));
    q->Append();
    q->FBN(QStringLiteral("esemeny"))->SetAsInteger(Tipus);
    q->FBN(QStringLiteral("felteteltabla"))->SetAsString(TipusStr("felteteltabla"));
    q->FBN(QStringLiteral("relacio"))->SetAsString(TipusStr("relacio"));
    q->FBN(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    q->FBN(QStringLiteral("taska"))->SetAsInteger(TaskaKod);
    q->FBN(QStringLiteral("idolehet"))->SetAsBoolean(TipusBool("idolehet"));
    q->FBN(QStringLiteral("cikk"))->SetAsBoolean(TipusBool("cikk"));
    // An empty upper bound would let only an empty text through when the event is sent, so the
    // range starts with an upper bound in place.
    if (TipusBool("cikk"))
        q->FBN(QStringLiteral("cikkig"))->SetAsString(QStringLiteral("999999"));
    // A condition makes sense only if the type allows it and there is a table or an SQL text to
    // offer values from. The result is stored in the rule, and the editor shows or hides its
    // condition group by it.
    const bool feltetel =
        TipusBool("feltetellehet") && (!TipusStr("felteteltabla").isEmpty() || !TipusStr("feltetelsql").isEmpty());
    q->FBN(QStringLiteral("feltetelvan"))->SetAsBoolean(feltetel);
    q->FBN(QStringLiteral("feltetellehet"))->SetAsBoolean(feltetel);
    // Read before Post, so the key has to be in the field as soon as the record is appended.
    const int kod = q->FBN(QStringLiteral("kod"))->AsInteger();
    q->Post();
    EsemenyModositas(kod);
    // The key is returned even if the editor closed without a recipient and the rule was deleted
    // again, so the caller must be ready not to find it.
    return kod;
}

// Loads the rule, runs the editor and saves the result. There is no way to discard: the fields are
// written back after the window closes, however it was closed, and recipients were saved while it
// was open.
void EsemenyModositas(int Kod)
{
    auto f = std::make_unique<TEsemenyModosForm>();
    TervixQuery::ReopenByParam(f->qEsemeny, QStringLiteral("kod"), Kod, true);
    if (f->qEsemeny->Eof()) {
        TervixShowMessage(CrossTrans(QStringLiteral("Az esemény nem található!")));
        return;
    }
    // Sets the shared list on the rule's type for the readings that follow, up to the one that
    // loads the condition values.
    TipusKeres(f->qEsemeny->FBN(QStringLiteral("esemeny"))->AsInteger());
    const QString tabla = TipusStr("felteteltabla");
    // A rule without recipients would reach nobody, so it is removed. This runs on both ways out
    // once the type is known, which also clears away a rule just created whose values could not be
    // loaded.
    auto torlesHaUres = [Kod] {
        if (!TervixQuery::SQLHasRows(QStringLiteral("select id from esemenycimzett where kod = :k"), {QStringLiteral("k")},
                                    {Kod}))
            TervixQuery::ExecSQLParams(QStringLiteral("delete from esemenyek where kod = :k"), {QStringLiteral("k")},
                                       {Kod});
    };
    if (TipusBool("feltetellehet") && !tabla.isEmpty()) {
        try {
            // Must be filled before Betoltes, which builds the combo box from it.
            f->FeltetelErtekek = FeltetelErtekek(tabla, TipusStr("feltetelsql"));
        } catch (const std::exception&) {
            TervixShowMessage(CrossTrans(QStringLiteral("A feltétel tábla")) + QStringLiteral(" (") + tabla +
                              QStringLiteral(") ") + CrossTrans(QStringLiteral("nem nyitható meg!")));
            torlesHaUres();
            return;
        }
    }
    f->Betoltes();
    // Edit mode is entered before the window opens, so the controls' values can be written into
    // the record afterwards.
    f->qEsemeny->Edit();
    f->ShowModal();
    // The controls still hold their values after the modal loop ends, and are copied into the
    // record here, before Post.
    f->FeltetelSzovegEpites();
    if (f->qEsemeny->State() == dsEdit)
        f->qEsemeny->Post();
    // Comes last, when the recipients are final and the rule itself is no longer being edited.
    torlesHaUres();
}

// Fills the address fields of a recipient that the caller has already put in insert or edit state.
// On false the record's fields have not been changed here, and the caller has to cancel.
bool EsemenyEmailCimBekeres(TDataSet* Esemeny, TDataSet* Cimzett)
{
    TEsemenyekEmailCimForm f;
    int partner = Esemeny->FieldByName(QStringLiteral("partner"))->AsInteger();
    const int taska = Esemeny->FieldByName(QStringLiteral("taska"))->AsInteger();
    // A rule tied only to a task has no partner of its own, so the task's partner supplies the
    // addresses. A general rule has neither, and the list stays empty for the user to type into.
    if (partner <= 0 && taska > 0)
        partner = TervixCommonTools::GetTaskaData(taska)->FBN(QStringLiteral("partner"))->AsInteger();
    if (partner > 0) {
        QStringList cimek;
        auto felvesz = [&](const QString& nev, const QString& email) {
            if (email.trimmed().isEmpty())
                return;
            const QString s = (nev + QStringLiteral(" <") + email + u'>').left(100);
            if (!cimek.contains(s))
                cimek << s;
        };
        // The sor column puts the partner's own address before those of its contacts, which follow
        // by name.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select company as nev, email, 0 as sor from partner where code = :p"
                                    " union all select nev, email, 1 from nev where partner = :p order by sor, nev")));
        q->ParamByName(QStringLiteral("p"))->SetAsInteger(partner);
        q->Open();
        for (; !q->Eof(); q->Next())
            felvesz(q->FBN(QStringLiteral("nev"))->AsString(), q->FBN(QStringLiteral("email"))->AsString());
        f.cbEmail->addItems(cimek);
    }
    // Set after the items, because filling an empty combo box makes its first item current and
    // would replace the text.
    f.cbEmail->setEditText(Cimzett->FieldByName(QStringLiteral("email"))->AsString());
    f.cbPartnerEmail->setChecked(Cimzett->FieldByName(QStringLiteral("partneremail"))->AsBoolean());
    if (f.ShowModal() != mrOk)
        return false;
    Cimzett->FieldByName(QStringLiteral("email"))->SetAsString(f.cbEmail->currentText().left(100));
    // The typed address is stored even when the partner flag is set; on sending, the flag decides.
    Cimzett->FieldByName(QStringLiteral("partneremail"))->SetAsBoolean(f.cbPartnerEmail->isChecked());
    return true;
}

// The number lives in the recipient's email field and the partner flag in partneremail, as for
// mail. It is stored as typed, up to 100 characters, and brought to its final form by
// SMSSzamFormazas when a message is sent.
bool EsemenySMSBekeres(TDataSet* Cimzett)
{
    TEsemenyekSMSForm f;
    f.eSzam->setText(Cimzett->FieldByName(QStringLiteral("email"))->AsString());
    f.cbPartnerSMS->setChecked(Cimzett->FieldByName(QStringLiteral("partneremail"))->AsBoolean());
    if (f.ShowModal() != mrOk)
        return false;
    Cimzett->FieldByName(QStringLiteral("email"))->SetAsString(f.eSzam->text().left(100));
    Cimzett->FieldByName(QStringLiteral("partneremail"))->SetAsBoolean(f.cbPartnerSMS->isChecked());
    return true;
}

}  // namespace Esemenyek

// ------------------------------------------------------------------ rule list

TEsemenyekForm::TEsemenyekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Created without a text; Frissites sets the SQL and, the first time, the fields and columns.
    qEsemenyek = CreateTervixQuery(this, QString());
    qCimzettek = CimzettQuery(this);
    dsEsemenyek = new TDataSource(this);
    dsEsemenyek->setObjectName(QStringLiteral("dsEsemenyek"));
    dsEsemenyek->SetDataSet(qEsemenyek);
    setupUi(this);
    // The columns come with the query's fields, on the first refresh.
    tvEsemenyek = CreateGridView(gridEsemenyek, QStringLiteral("tvEsemenyek"), dsEsemenyek, {},
                                 {.Editing = false, .KeyFieldNames = QStringLiteral("kod")});
    // The view joins the window after the form's controls: they follow its
    // last tab stop again, so that Tab starts in the grid.
    QWidget* elozo = nullptr;
    QWidget* site = tvEsemenyek->Site();
    // Follows the focus chain from the view for as long as it stays inside it, remembering the
    // last widget that Tab can reach. The buttons are then linked behind that one, each after the
    // one before.
    for (QWidget* w = site->nextInFocusChain(); site->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            elozo = w;
    for (QWidget* w : std::initializer_list<QWidget*>{gridCimzettek, btnUj, btnModositas, btnTorles, btnBezaras}) {
        setTabOrder(elozo, w);
        elozo = w;
    }
    btnBezaras->SetModalResult(mrCancel);
    // The right covers creating, changing and deleting alike. Without it the window still shows
    // the rules and their recipients.
    const bool jog = VanJogosultsag(20);
    for (TButton* b : {btnUj, btnModositas, btnTorles})
        b->setEnabled(jog);
    connect(btnUj, &QPushButton::clicked, this, [this] { UjModositClick(true); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { UjModositClick(false); });
    connect(btnTorles, &QPushButton::clicked, this, &TEsemenyekForm::TorlesClick);
    tvEsemenyek->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                         Qt::KeyboardModifiers, bool&) {
        // A double click bypasses the button, so the button's state is tested to keep the same
        // right in force.
        if (btnModositas->isEnabled())
            UjModositClick(false);
    };
    // Moving to another rule reloads the recipient list, which follows the current record of the
    // rule query.
    tvEsemenyek->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { CimzettekFrissitese(); };
}

TEsemenyekForm::~TEsemenyekForm() = default;

void TEsemenyekForm::Frissites()
{
    // The key is kept because closing the query loses the current row; it is sought again after
    // the reload.
    const int akt = AktEsemeny();
    qEsemenyek->Close();
    // Both codes must match exactly, so a partner's window does not list the general rules,
    // although those apply to the partner when an event is sent.
    qEsemenyek->SetSQLText(QStringLiteral("select * from esemenyek where taska=:taska and partner=:partner order by esemeny"));
    qEsemenyek->ParamByName(QStringLiteral("taska"))->SetAsInteger(TaskaKod);
    qEsemenyek->ParamByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    // Fields and columns are built on the first refresh only; a second pass would add them twice.
    // The SQL must be set by then, as the fields come from it.
    if (!qEsemenyek->HasFields()) {
        qEsemenyek->AddAllFields();
        qEsemenyek->AddCalcField(QStringLiteral("esemenynev"), DefaultFieldClass(ftString), 100);
        qEsemenyek->AddCalcField(QStringLiteral("kategnev"), DefaultFieldClass(ftString), 100);
        qEsemenyek->OnCalcFields = [](TDataSet* ds) {
            const int tipus = ds->FieldByName(QStringLiteral("esemeny"))->AsInteger();
            QString nev, kateg;
            if (TipusKeres(tipus)) {
                // The name is read before the category is looked up, since TipusNev moves the
                // shared list to the category's row.
                nev = TipusStr("nev");
                const int k = TipusLista()->FieldByName(QStringLiteral("kateg"))->AsInteger();
                kateg = TipusNev(k);
            }
            ds->FieldByName(QStringLiteral("esemenynev"))->SetAsString(nev);
            ds->FieldByName(QStringLiteral("kategnev"))->SetAsString(kateg);
        };
        // Grouped by the hidden category, sorted by the event.
        const TGridColumns oszlopok = {
            {"kategnev", "Kategória", {}, 0, false}, {"esemenynev", "Esemény"}, {"feltetelnev", "Feltétel"}};
        // Column 0 is the hidden category, used for grouping, and column 1 the event name, used
        // for sorting. Both calls depend on the order of the list above.
        AddGridColumns(tvEsemenyek, oszlopok)->SetGroupIndex(0);
        tvEsemenyek->Columns(1)->SetSortIndex(0);
    }
    qEsemenyek->Open();
    tvEsemenyek->DataController()->Groups_FullExpand();
    if (akt > 0)
        SetAktEsemeny(akt);
    // Called directly so that the recipients are also right after a reload that leaves no rule or
    // the same one current.
    CimzettekFrissitese();
}

// 0 means there is no current rule, either because the query is closed or because it is empty. The
// callers test for it before they edit or delete.
int TEsemenyekForm::AktEsemeny() const
{
    if (!qEsemenyek->Active() || qEsemenyek->Eof())
        return 0;
    return qEsemenyek->FieldByName(QStringLiteral("kod"))->AsInteger();
}

void TEsemenyekForm::SetAktEsemeny(int Kod)
{
    tvEsemenyek->DataController()->LocateByKey(Kod);
}

void TEsemenyekForm::CimzettekFrissitese()
{
    // The empty window passes 0 as the key, so recipients of a rule shown earlier do not stay in
    // the list.
    TervixQuery::ReopenByParam(qCimzettek, QStringLiteral("kod"), AktEsemeny(), true);
    ListaKitoltes(gridCimzettek, qCimzettek, QStringLiteral("cimzettnev"));
}

// The header and the list depend on PartnerKod and TaskaKod, which are set after the constructor
// has run, so loading has to wait until the window is shown. A task code of 1 or more goes before
// the partner.
void TEsemenyekForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    if (PartnerKod == 0 && TaskaKod == 0)
        lblFejlec->setText(QStringLiteral("Általános események"));
    else if (TaskaKod < 1)
        lblFejlec->setText(TervixCommonTools::GetPartnerData(PartnerKod)->FBN(QStringLiteral("company"))->AsString() +
                           QStringLiteral(" eseményei"));
    else
        lblFejlec->setText(QStringLiteral("Táska eseményei"));
    Frissites();
}

void TEsemenyekForm::UjModositClick(bool Uj)
{
    // With no rule to change, the button for changing also leads to a new one.
    if (Uj || AktEsemeny() == 0) {
        TUjEsemenyForm v;
        // Leaves without storing anything if the chooser is cancelled or a category, which counts
        // as 0, is selected.
        if (v.ShowModal() != mrOk || v.Valasztott() <= 0)
            return;
        const int kod = Esemenyek::EsemenyLetrehozas(v.Valasztott(), PartnerKod, TaskaKod);
        // The new rule is not in the grid until the query is read again, so the refresh must come
        // before the selection.
        Frissites();
        SetAktEsemeny(kod);
    } else {
        Esemenyek::EsemenyModositas(AktEsemeny());
        Frissites();
    }
    CimzettekFrissitese();
}

void TEsemenyekForm::TorlesClick()
{
    const int kod = AktEsemeny();
    if (kod == 0 || !TervixQuestion(QStringLiteral("Valóban törli a kijelölt eseményt?")))
        return;
    try {
        // Rule and recipients go together or not at all. The recipients are deleted first, so at
        // no point is there a recipient row whose rule is gone.
        TPgTransaction tr(DefaultPgConnection());
        TervixQuery::ExecSQLParams(QStringLiteral("delete from esemenycimzett where kod = :k"), {QStringLiteral("k")},
                                   {kod});
        TervixQuery::ExecSQLParams(QStringLiteral("delete from esemenyek where kod = :k"), {QStringLiteral("k")}, {kod});
        tr.Commit();
    } catch (const std::exception& e) {
        TervixShowMessage(CrossTrans(QStringLiteral("Az esemény nem törölhető!")) + u'\r' + ExceptionMessage(e));
    }
    // Runs after a failed deletion too, so the window shows what the database holds.
    Frissites();
}

void TEsemenyekForm::DoClose(TCloseAction& Action)
{
    // Both queries are closed before the base class handles the closing.
    qEsemenyek->Close();
    qCimzettek->Close();
    TTervixDevExForm::DoClose(Action);
}

// ------------------------------------------------------------------ chooser

TUjEsemenyForm::TUjEsemenyForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    TDataSet* l = TipusLista();
    QHash<int, QTreeWidgetItem*> kategoriak;
    // The first pass creates the categories, marked by a kateg of -1, and the second hangs the
    // events under them. Two passes are needed because an event may stand in the list before its
    // category.
    for (l->First(); !l->Eof(); l->Next())
        if (l->FieldByName(QStringLiteral("kateg"))->AsInteger() == -1) {
            auto* it = new QTreeWidgetItem(Fa, {l->FieldByName(QStringLiteral("nev"))->AsString()});
            // The 0 marks a category as not selectable: Valasztott returns it, and the OK button
            // stays disabled.
            it->setData(0, Qt::UserRole, 0);
            kategoriak.insert(l->FieldByName(QStringLiteral("kod"))->AsInteger(), it);
        }
    for (l->First(); !l->Eof(); l->Next()) {
        // A row whose kateg names no known category gets no place in the tree. This also skips the
        // categories themselves on the second pass.
        QTreeWidgetItem* szulo = kategoriak.value(l->FieldByName(QStringLiteral("kateg"))->AsInteger());
        if (!szulo)
            continue;
        auto* it = new QTreeWidgetItem(szulo, {l->FieldByName(QStringLiteral("nev"))->AsString()});
        it->setData(0, Qt::UserRole, l->FieldByName(QStringLiteral("kod"))->AsInteger());
    }
    connect(Fa, &QTreeWidget::currentItemChanged, this, [this] { btnOK->setEnabled(Valasztott() > 0); });
}

// Returns the code of the selected event type; 0 stands both for no selection and for a category.
int TUjEsemenyForm::Valasztott() const
{
    return Fa->currentItem() ? Fa->currentItem()->data(0, Qt::UserRole).toInt() : 0;
}

// Searches the second level only, where the events are. If the code is not there, the selection
// stays as it was.
void TUjEsemenyForm::Valaszt(int Kod)
{
    for (int i = 0; i < Fa->topLevelItemCount(); ++i)
        for (int j = 0; j < Fa->topLevelItem(i)->childCount(); ++j)
            if (Fa->topLevelItem(i)->child(j)->data(0, Qt::UserRole).toInt() == Kod)
                Fa->setCurrentItem(Fa->topLevelItem(i)->child(j));
}

// ------------------------------------------------------------------ rule editor

TEsemenyModosForm::TEsemenyModosForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qEsemeny = CreateTervixQuery(this, QStringLiteral("select * from esemenyek where kod=:kod"), true,
                                 QStringLiteral("kod"));
    qCimzett = CimzettQuery(this);
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from csoport order by nev"));
    qFelhasznalok = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo where not torol order by nev"));
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    const std::pair<TButton*, int> gombok[] = {{btnKapcsolattarto, 0}, {btnGyekes, 1},     {btnEmail, 4},
                                               {btnSMS, 5},            {btnKontaktEmail, 6}, {btnKontaktSMS, 7},
                                               {btnQorVanta, 8},       {btnBelsos, 9}};
    // Each lambda gets its own copy of the type, since the loop variable no longer exists when the
    // button is clicked. These types need no code of their own, so 0 is passed.
    for (const auto& [b, tipus] : gombok)
        connect(b, &QPushButton::clicked, this, [this, t = tipus] { CimzettFelvetel(t, 0); });

    // Turns a list row into the record's kod by stepping through the dataset: for row 2 it goes to
    // the first record and moves on twice. This works because ListaKitoltes filled the list in the
    // same order. -1 means that the dataset has no such record.
    auto kodAt = [](TDataSet* ds, int sor) {
        ds->First();
        for (int i = 0; i < sor && !ds->Eof(); ++i)
            ds->Next();
        return ds->Eof() ? -1 : ds->FieldByName(QStringLiteral("kod"))->AsInteger();
    };
    auto csoportFel = [this, kodAt] {
        const int k = kodAt(qCsoportok, lbCsoportok->currentRow());
        if (k >= 0)
            CimzettFelvetel(2, k);
    };
    auto userFel = [this, kodAt] {
        const int k = kodAt(qFelhasznalok, lbFelhasznalok->currentRow());
        if (k >= 0)
            CimzettFelvetel(3, k);
    };
    connect(btnCsoport, &QPushButton::clicked, this, csoportFel);
    connect(lbCsoportok, &QListWidget::itemDoubleClicked, this, csoportFel);
    connect(btnFelhasznalo, &QPushButton::clicked, this, userFel);
    connect(lbFelhasznalok, &QListWidget::itemDoubleClicked, this, userFel);
    connect(btnTorles, &QPushButton::clicked, this, &TEsemenyModosForm::CimzettTorles);
}

TEsemenyModosForm::~TEsemenyModosForm() = default;

// Copies the rule into the controls. It needs qEsemeny open on the rule and FeltetelErtekek
// already filled.
void TEsemenyModosForm::Betoltes()
{
    const int tipus = qEsemeny->FBN(QStringLiteral("esemeny"))->AsInteger();
    lblEsemeny->setText(TipusNev(tipus));
    // The condition's label is read from the list's current row below, so the list must stand on
    // this rule's type.
    TipusKeres(tipus);
    const bool feltetel = qEsemeny->FBN(QStringLiteral("feltetellehet"))->AsBoolean();
    // Visibility follows the flags stored in the rule, which were copied from its type when it was
    // created.
    grpFeltetel->setVisible(feltetel);
    feltetelkateg->setText(TipusStr("feltetelnev"));
    lblRelacio->setText(qEsemeny->FBN(QStringLiteral("relacio"))->AsString());
    cbFeltetelvan->setChecked(qEsemeny->FBN(QStringLiteral("feltetelvan"))->AsBoolean());
    cbFeltetel->clear();
    for (const auto& [kod, nev] : FeltetelErtekek)
        cbFeltetel->addItem(nev, kod);
    // The code is kept as the item's data. If the stored value is not among the choices, findData
    // gives -1 and nothing is selected; FeltetelSzovegEpites then leaves the stored value alone.
    cbFeltetel->setCurrentIndex(cbFeltetel->findData(qEsemeny->FBN(QStringLiteral("feltetel"))->AsInteger()));
    grpIdo->setVisible(qEsemeny->FBN(QStringLiteral("idolehet"))->AsBoolean());
    sePerc->setValue(qEsemeny->FBN(QStringLiteral("perc"))->AsInteger());
    grpCikk->setVisible(qEsemeny->FBN(QStringLiteral("cikk"))->AsBoolean());
    eCikktol->setText(qEsemeny->FBN(QStringLiteral("cikktol"))->AsString());
    eCikkig->setText(qEsemeny->FBN(QStringLiteral("cikkig"))->AsString());
    qCsoportok->Open();
    ListaKitoltes(lbCsoportok, qCsoportok, QStringLiteral("nev"));
    qFelhasznalok->Open();
    ListaKitoltes(lbFelhasznalok, qFelhasznalok, QStringLiteral("nev"));
    CimzettekFrissitese();
    // Comes last, as the hidden groups change the space the window needs.
    adjustSize();
}

void TEsemenyModosForm::CimzettekFrissitese()
{
    TervixQuery::ReopenByParam(qCimzett, QStringLiteral("kod"), qEsemeny->FBN(QStringLiteral("kod"))->AsInteger(), true);
    ListaKitoltes(lbCimzettek, qCimzett, QStringLiteral("cimzettnev"));
}

// Adds one recipient and saves it at once, and returns true only if it was stored. The button
// handlers ignore the result, as the list is refreshed here on success.
bool TEsemenyModosForm::CimzettFelvetel(int Tipus, int Cimzettkod)
{
    const int kod = qEsemeny->FBN(QStringLiteral("kod"))->AsInteger();
    if (Tipus == 0 || Tipus == 1 || Tipus == 9)
        Cimzettkod = 0;
    else if (Tipus != 2 && Tipus != 3)
        Cimzettkod = 0;
    // A second row of these types would reach the same user or group again. Adding type 1 twice
    // finds (kod, 1, 0) and stops. Types 4 to 8 are not tested and may occur more than once.
    if ((Tipus <= 3 || Tipus == 9) &&
        TervixQuery::RecordExists(QStringLiteral("esemenycimzett"), QStringLiteral("kod;tipus;cimzettkod"),
                                  {kod, Tipus, Cimzettkod}))
        return false;
    try {
        // The record is opened before the dialogs, because they read their starting values from it
        // and write the answer back into it.
        qCimzett->Append();
        qCimzett->FBN(QStringLiteral("kod"))->SetAsInteger(kod);
        qCimzett->FBN(QStringLiteral("tipus"))->SetAsInteger(Tipus);
        qCimzett->FBN(QStringLiteral("cimzettkod"))->SetAsInteger(Cimzettkod);
        bool ok = true;
        if (Tipus == 4) {
            qCimzett->FBN(QStringLiteral("email"))->Clear();
            ok = Esemenyek::EsemenyEmailCimBekeres(qEsemeny, qCimzett);
        } else if (Tipus == 5) {
            // Gives the number its starting digits, in the form SMSSzamFormazas produces from a
            // leading "06".
            qCimzett->FBN(QStringLiteral("email"))->SetAsString(QStringLiteral("36"));
            ok = Esemenyek::EsemenySMSBekeres(qCimzett);
        }
        if (!ok) {
            qCimzett->Cancel();
            return false;
        }
        qCimzett->Post();
    } catch (const std::exception&) {
        // A failed Post can leave the record in insert state. Cancelling brings the query back to
        // browsing, so the next recipient can be added.
        if (qCimzett->State() != dsBrowse)
            qCimzett->Cancel();
        return false;
    }
    CimzettekFrissitese();
    return true;
}

void TEsemenyModosForm::CimzettTorles()
{
    const int sor = lbCimzettek->currentRow();
    if (sor < 0)
        return;
    // The list item carries no key, so the record is found by its position, counted in the query's
    // id order.
    qCimzett->First();
    for (int i = 0; i < sor && !qCimzett->Eof(); ++i)
        qCimzett->Next();
    if (qCimzett->Eof())
        return;
    try {
        qCimzett->Delete();
    } catch (const std::exception& e) {
        TervixShowMessage(CrossTrans(QStringLiteral("A címzett nem törölhető!")) + u'\r' + ExceptionMessage(e));
    }
    // The list is read again after a failure as well, so it matches the stored recipients.
    CimzettekFrissitese();
}

// Writes the controls back into the rule and builds the condition's display text, which the rule
// window shows in its condition column. It does not post; EsemenyModositas does that.
void TEsemenyModosForm::FeltetelSzovegEpites()
{
    // Fields can be set only while the record is being edited, so a record in browse state is
    // switched first.
    if (qEsemeny->State() == dsBrowse)
        qEsemeny->Edit();
    qEsemeny->FBN(QStringLiteral("feltetelvan"))->SetAsBoolean(cbFeltetelvan->isChecked());
    if (cbFeltetel->currentIndex() >= 0)
        qEsemeny->FBN(QStringLiteral("feltetel"))->SetAsInteger(cbFeltetel->currentData().toInt());
    qEsemeny->FBN(QStringLiteral("perc"))->SetAsInteger(sePerc->value());
    qEsemeny->FBN(QStringLiteral("cikktol"))->SetAsString(eCikktol->text());
    qEsemeny->FBN(QStringLiteral("cikkig"))->SetAsString(eCikkig->text());
    const bool cikk = qEsemeny->FBN(QStringLiteral("cikk"))->AsBoolean();
    // An upper bound left empty takes the lower one, so "500" and nothing becomes the range
    // 500-500, a single article.
    if (cikk && eCikkig->text().isEmpty())
        qEsemeny->FBN(QStringLiteral("cikkig"))->SetAsString(eCikktol->text());
    QString s;
    if (qEsemeny->FBN(QStringLiteral("feltetellehet"))->AsBoolean() && cbFeltetelvan->isChecked())
        s = feltetelkateg->text() + QStringLiteral(" = ") + cbFeltetel->currentText();
    // The part about articles follows the condition, separated by a space; without a condition the
    // trimming removes that space. Bounds 100 and 200 alone give "Cikkszám: 100-200". The fields
    // are read rather than the controls, so a bound filled in just above is shown.
    if (cikk)
        s = (s + u' ' + CrossTrans(QStringLiteral("Cikkszám")) + QStringLiteral(": ") +
             qEsemeny->FBN(QStringLiteral("cikktol"))->AsString() + u'-' +
             qEsemeny->FBN(QStringLiteral("cikkig"))->AsString())
                .trimmed();
    if (s.isEmpty())
        s = CrossTrans(QStringLiteral("Nincs"));
    // Cut to 50 characters, after the empty case has been replaced by a word.
    qEsemeny->FBN(QStringLiteral("feltetelnev"))->SetAsString(s.left(50));
}

// ------------------------------------------------------------------ dialogs

TEsemenyekEmailCimForm::TEsemenyekEmailCimForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // Ticking the partner box locks the address but does not clear it. The link is made here,
    // before EsemenyEmailCimBekeres sets the box from the record, so a stored tick locks the
    // address as well.
    connect(cbPartnerEmail, &QCheckBox::toggled, cbEmail, &QWidget::setDisabled);
}

TEsemenyekSMSForm::TEsemenyekSMSForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}
